<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>Please enter your password.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Password must be 6-18 characters.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Network error. Please try again.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Please enter your email.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>The password does not match the previous one.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Please enter a valid email address.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Please enter your name.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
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
        <translation>You are currently logged in with the default password.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Please change it to keep your account safe.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Password must be 6-18 characters</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirm New Password</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Changed successfully.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Enter your current password</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Use 6 or more characters</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Your password has been changed.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Forget Password</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Don&apos;t worry. We will send an email to help you reset your password.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Please enter your registered Email</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Return to Login</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Please check your inbox/spam to reset password.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Don&apos;t worry. We will send an email to help
you reset your password.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Forgot password &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>New here? Sign up  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Logged in successfully</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Failed to login.</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Sign Up</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Sign up for Free</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>By signing up, you agree to our Term of Use.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Already have an account? Log in &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Sign up successfully.</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
</context>
</TS>
