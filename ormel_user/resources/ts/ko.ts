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
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호를 재설정할 수 있는 이메일을 보내 드립니다.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 가입한 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>받은편지함 또는 스팸함을 확인하여 비밀번호를 재설정하세요.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호를 재설정할 수 있는
이메일을 보내 드립니다.</translation>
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
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>가입하기</translation>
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
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>무료로 가입하기</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>가입하면 이용 약관에 동의하게 됩니다.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>이미 계정이 있으신가요? 로그인 &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>가입이 완료되었습니다.</translation>
    </message>
</context>
</TS>
