<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>Introduzca su contraseña.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>La contraseña debe tener de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Introduzca su correo electrónico.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>La contraseña no coincide con la anterior.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduzca una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Introduzca su nombre.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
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
        <translation>Ha iniciado sesión con la contraseña predeterminada.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Cámbiela para mantener su cuenta segura.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Contraseña de 6 a 18 caracteres</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Cambiado correctamente.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Introduzca su contraseña actual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Use 6 o más caracteres</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Su contraseña ha sido cambiada.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Contraseña olvidada</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>No se preocupe. Le enviaremos un correo para ayudarle a restablecer su contraseña.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Introduzca su correo electrónico registrado</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Volver a iniciar sesión</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Revise su bandeja de entrada o spam para restablecer la contraseña.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>No se preocupe. Le enviaremos un correo para ayudarle
a restablecer su contraseña.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>¿Olvidó la contraseña? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>¿Nuevo aquí? Regístrese  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Sesión iniciada correctamente</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>No se pudo iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Regístrese gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Al registrarse, acepta nuestras Condiciones de uso.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>¿Ya tiene una cuenta? Inicie sesión &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registro completado.</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
</TS>
