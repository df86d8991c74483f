<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Wpisz adres e-mail.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Hasło nie zgadza się z poprzednim.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Wpisz swoje imię.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>BallWd</name>
    <message>
        <source>BallWd</source>
        <translation>BallWd</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Jesteś zalogowany przy użyciu domyślnego hasła.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Zmień je, aby chronić swoje konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Hasło musi mieć od 6 do 18 znaków</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono pomyślnie.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Wpisz obecne hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Użyj co najmniej 6 znaków</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Hasło zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Nie pamiętasz hasła</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Bez obaw. Wyślemy e-mail, który pomoże zresetować hasło.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Wpisz zarejestrowany adres e-mail</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Powrót do logowania</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Sprawdź skrzynkę odbiorczą lub spam, aby zresetować hasło.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Bez obaw. Wyślemy e-mail, który pomoże
zresetować hasło.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Nie pamiętasz hasła? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nowy? Zarejestruj się  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Zalogowano pomyślnie</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Nie udało się zalogować.</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Zarejestruj się za darmo</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Rejestrując się, akceptujesz nasze Warunki korzystania.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Masz już konto? Zaloguj się &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Rejestracja zakończona.</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
</TS>
