<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Esqueceu a senha</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para ajudar você a redefinir sua senha.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Digite seu e-mail cadastrado</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Voltar para o login</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Verifique sua caixa de entrada ou spam para redefinir a senha.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para ajudar
você a redefinir sua senha.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Esqueceu a senha? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Novo aqui? Cadastre-se  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Sessão iniciada com sucesso</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Falha ao iniciar sessão.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Cadastre-se grátis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Ao se cadastrar, você concorda com nossos Termos de uso.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Já tem uma conta? Entrar &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Cadastro concluído.</translation>
    </message>
</context>
</TS>
