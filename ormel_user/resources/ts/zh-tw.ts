<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation type="vanished">登入</translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="vanished">登入</translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="vanished">電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="vanished">密碼</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="vanished">記住密碼</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation type="vanished">忘記密碼 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation type="vanished">新用戶？註冊  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation type="vanished">登入成功</translation>
    </message>
</context>
</TS>
