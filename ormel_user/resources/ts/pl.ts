<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
</TS>
