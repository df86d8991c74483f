<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>密碼須為 6-18 個字元。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>網路錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>請輸入電子郵件。</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>密碼與前一次輸入的不一致。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>請輸入您的名字。</translation>
    </message>
</context>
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
        <translation>您目前使用預設密碼登入。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>請修改密碼以保障帳戶安全。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>密碼須為 6-18 個字元</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>修改成功。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>目前密碼</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>請輸入目前密碼</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>請使用 6 個或更多字元</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>您的密碼已修改。</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>別擔心，我們會寄送一封郵件協助您重設密碼。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 請輸入您註冊的電子郵件</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>寄送郵件</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 返回登入</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>請查看收件匣/垃圾郵件以重設密碼。</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>別擔心，我們會寄送一封郵件
協助您重設密碼。</translation>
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
        <translation>登入</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>記住密碼</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>忘記密碼 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>新用戶？註冊  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>登入成功</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>登入失敗。</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>免費註冊</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>註冊即表示您同意我們的使用條款。</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>已有帳號？登入 &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>註冊成功。</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
</context>
</TS>
