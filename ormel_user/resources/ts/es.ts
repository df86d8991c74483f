<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation type="vanished">Iniciar sesión</translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="vanished">Iniciar sesión</translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="vanished">Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="vanished">Contraseña</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="vanished">Recordar contraseña</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation type="vanished">¿Olvidó la contraseña? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation type="vanished">¿Nuevo aquí? Regístrese  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation type="vanished">Sesión iniciada correctamente</translation>
    </message>
</context>
</TS>
