<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>密码须为 6-18 个字符。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>请输入邮箱。</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>密码与前一次输入的不一致。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>请输入您的名字。</translation>
    </message>
</context>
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
        <translation>您当前使用默认密码登录。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>请修改密码以保障账户安全。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>密码须为 6-18 个字符</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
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
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>请使用 6 个或更多字符</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>您的密码已修改。</translation>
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
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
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
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
</TS>
