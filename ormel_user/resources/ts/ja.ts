<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>パスワードをお忘れですか &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>初めての方は登録  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>ログインに失敗しました。</translation>
    </message>
</context>
</TS>
