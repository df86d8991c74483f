<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>Veuillez saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit comporter de 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Veuillez saisir votre e-mail.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Le mot de passe ne correspond pas au précédent.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
</context>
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
        <translation>Vous êtes actuellement connecté avec le mot de passe par défaut.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Veuillez le modifier pour protéger votre compte.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Mot de passe de 6 à 18 caractères</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifié avec succès.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Saisissez votre mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Utilisez au moins 6 caractères</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été modifié.</translation>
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
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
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
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
</TS>
