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
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>パスワードをお忘れの方</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>ご安心ください。パスワードを再設定するためのメールをお送りします。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 登録済みのメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>メールを送信</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> ログインに戻る</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>受信トレイまたは迷惑メールを確認してパスワードを再設定してください。</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>ご安心ください。パスワードを再設定するための
メールをお送りします。</translation>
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
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>新規登録</translation>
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
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>無料で登録</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>登録すると、利用規約に同意したものとみなされます。</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>アカウントをお持ちの方はログイン &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>登録が完了しました。</translation>
    </message>
</context>
</TS>
