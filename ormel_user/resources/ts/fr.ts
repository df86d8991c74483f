<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Pas d&apos;inquiétude. Nous vous enverrons un e-mail pour réinitialiser votre mot de passe.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Saisissez votre e-mail enregistré</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Retour à la connexion</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Consultez votre boîte de réception ou vos spams pour réinitialiser le mot de passe.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Pas d&apos;inquiétude. Nous vous enverrons un e-mail pour
réinitialiser votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Mot de passe oublié &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nouveau ? Inscrivez-vous  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Échec de la connexion.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Inscription gratuite</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>En vous inscrivant, vous acceptez nos Conditions d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Déjà un compte ? Se connecter &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Inscription réussie.</translation>
    </message>
</context>
</TS>
