<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Wachtwoord vergeten</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Geen zorgen. We sturen u een e-mail waarmee u uw wachtwoord opnieuw kunt instellen.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Voer uw geregistreerde e-mailadres in</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail versturen</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Terug naar inloggen</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Kijk in uw inbox of spam om het wachtwoord opnieuw in te stellen.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Geen zorgen. We sturen u een e-mail waarmee u
uw wachtwoord opnieuw kunt instellen.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Wachtwoord onthouden</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Wachtwoord vergeten &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nieuw hier? Aanmelden  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Ingelogd</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggen mislukt.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Gratis aanmelden</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Door u aan te melden gaat u akkoord met onze Gebruiksvoorwaarden.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Al een account? Inloggen &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Aanmelding gelukt.</translation>
    </message>
</context>
</TS>
