<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation type="vanished">登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="vanished">登录</translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="vanished">邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="vanished">密码</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="vanished">记住密码</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation type="vanished">忘记密码 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation type="vanished">新用户？注册  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation type="vanished">登录成功</translation>
    </message>
</context>
</TS>
