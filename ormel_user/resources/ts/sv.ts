<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Laddar</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kom ihåg lösenordet</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Glömt lösenordet? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Ny här? Registrera dig  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Inloggningen lyckades</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggningen misslyckades.</translation>
    </message>
</context>
</TS>
