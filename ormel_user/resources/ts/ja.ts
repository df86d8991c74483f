<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>パスワードは6～18文字で入力してください。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>パスワードが前の入力と一致しません。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>名前を入力してください。</translation>
    </message>
</context>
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
        <translation>現在、初期パスワードでログインしています。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>アカウントを安全に保つため、変更してください。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>パスワードは6～18文字で入力してください</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>変更しました。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>現在のパスワードを入力してください</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6文字以上を使用してください</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>パスワードが変更されました。</translation>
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
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
</TS>
