<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Nessun problema. Ti invieremo un&apos;e-mail per aiutarti a reimpostare la password.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Inserisci l&apos;e-mail registrata</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Torna all&apos;accesso</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Controlla la posta in arrivo o lo spam per reimpostare la password.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Nessun problema. Ti invieremo un&apos;e-mail per aiutarti
a reimpostare la password.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Password dimenticata &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nuovo? Registrati  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Accesso eseguito</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Accesso non riuscito.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Registrati gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Registrandoti accetti i nostri Termini di utilizzo.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Hai già un account? Accedi &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registrazione completata.</translation>
    </message>
</context>
</TS>
