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
        <translation type="vanished">Inloggen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="vanished">Inloggen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="vanished">E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="vanished">Wachtwoord</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="vanished">Wachtwoord onthouden</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation type="vanished">Wachtwoord vergeten &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation type="vanished">Nieuw hier? Aanmelden  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation type="vanished">Ingelogd</translation>
    </message>
</context>
</TS>
