<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>Ange ditt lösenord.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Lösenordet måste ha 6-18 tecken.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Ange din e-postadress.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Lösenordet stämmer inte med det föregående.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Ange ditt namn.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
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
        <translation>Du är inloggad med standardlösenordet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Byt det för att hålla ditt konto säkert.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Lösenordet måste ha 6-18 tecken</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändringen lyckades.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Använd minst 6 tecken</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ditt lösenord har ändrats.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Glömt lösenord</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett e-postmeddelande som hjälper dig att återställa lösenordet.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Ange din registrerade e-postadress</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Tillbaka till inloggning</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Kontrollera inkorgen eller skräpposten för att återställa lösenordet.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett e-postmeddelande som hjälper
dig att återställa lösenordet.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Laddar</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kom ihåg lösenordet</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Glömt lösenordet? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Ny här? Registrera dig  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Inloggningen lyckades</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggningen misslyckades.</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Registrera dig gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Genom att registrera dig godkänner du våra användarvillkor.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Har du redan ett konto? Logga in &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registreringen lyckades.</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
</context>
</TS>
