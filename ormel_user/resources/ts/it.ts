<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>La password deve avere da 6 a 18 caratteri.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Inserisci l&apos;e-mail.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>La password non corrisponde a quella precedente.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
</context>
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
        <translation>Hai effettuato l&apos;accesso con la password predefinita.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Modificala per proteggere il tuo account.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Password di 6-18 caratteri</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifica riuscita.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Usa almeno 6 caratteri</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>La password è stata modificata.</translation>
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
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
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
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
</context>
</TS>
