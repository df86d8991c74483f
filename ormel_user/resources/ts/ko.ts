<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>비밀번호는 6~18자여야 합니다.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>이메일을 입력하세요.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>비밀번호가 앞에서 입력한 것과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
</context>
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
    <name>BallWd</name>
    <message>
        <source>BallWd</source>
        <translation>BallWd</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>현재 기본 비밀번호로 로그인되어 있습니다.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>계정을 안전하게 보호하려면 변경하세요.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>비밀번호는 6~18자여야 합니다</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>현재 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6자 이상 입력하세요</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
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
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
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
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
</TS>
