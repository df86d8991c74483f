<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>Bitte geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Das Passwort muss 6-18 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Das Passwort stimmt nicht mit dem vorherigen überein.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
</context>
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
        <translation>Sie sind derzeit mit dem Standardpasswort angemeldet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Bitte ändern Sie es, um Ihr Konto zu schützen.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Passwort mit 6-18 Zeichen</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Erfolgreich geändert.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Mindestens 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ihr Passwort wurde geändert.</translation>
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
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
</TS>
