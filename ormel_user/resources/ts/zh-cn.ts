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
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>别担心，我们会发送一封邮件帮助您重置密码。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 请输入您注册的邮箱</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 返回登录</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>请查看收件箱/垃圾邮件以重置密码。</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>别担心，我们会发送一封邮件
帮助您重置密码。</translation>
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
        <translation>登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>忘记密码 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>新用户？注册  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>登录失败。</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>免费注册</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>注册即表示您同意我们的使用条款。</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>已有账号？登录 &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>注册成功。</translation>
    </message>
</context>
</TS>
