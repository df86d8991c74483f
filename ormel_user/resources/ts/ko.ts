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
        <translation type="vanished">로그인</translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="vanished">로그인</translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="vanished">이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="vanished">비밀번호</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="vanished">비밀번호 저장</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation type="vanished">비밀번호 찾기 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation type="vanished">처음이신가요? 가입하기  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation type="vanished">로그인되었습니다</translation>
    </message>
</context>
</TS>
