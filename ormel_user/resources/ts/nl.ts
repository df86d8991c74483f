<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>Voer uw wachtwoord in.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Het wachtwoord moet 6-18 tekens bevatten.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Voer uw e-mailadres in.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Het wachtwoord komt niet overeen met het vorige.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Voer uw naam in.</translation>
    </message>
</context>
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
        <translation>U bent momenteel aangemeld met het standaardwachtwoord.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Wijzig het om uw account veilig te houden.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Wachtwoord moet 6-18 tekens bevatten</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Wijziging geslaagd.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Voer uw huidige wachtwoord in</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Gebruik 6 of meer tekens</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Uw wachtwoord is gewijzigd.</translation>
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
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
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
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
</context>
</TS>
