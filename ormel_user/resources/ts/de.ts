<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Keine Sorge. Per E-Mail helfen wir Ihnen, Ihr Passwort zurückzusetzen.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Bitte geben Sie Ihre registrierte E-Mail ein</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Bitte prüfen Sie Posteingang/Spam, um das Passwort zurückzusetzen.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Keine Sorge. Per E-Mail helfen wir Ihnen,
Ihr Passwort zurückzusetzen.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Passwort vergessen &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Neu hier? Registrieren  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Erfolgreich angemeldet</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Kostenlos registrieren</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Mit der Registrierung stimmen Sie unseren Nutzungsbedingungen zu.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Schon ein Konto? Anmelden &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Erfolgreich registriert.</translation>
    </message>
</context>
</TS>
