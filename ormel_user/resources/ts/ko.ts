<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>로딩 중</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>비밀번호 찾기 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>처음이신가요? 가입하기  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>로그인되었습니다</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>로그인하지 못했습니다.</translation>
    </message>
</context>
</TS>
