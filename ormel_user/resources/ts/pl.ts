<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation type="vanished">Zaloguj się</translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="vanished">Zaloguj</translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="vanished">E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="vanished">Hasło</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="vanished">Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation type="vanished">Nie pamiętasz hasła? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation type="vanished">Nowy? Zarejestruj się  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation type="vanished">Zalogowano pomyślnie</translation>
    </message>
</context>
</TS>
