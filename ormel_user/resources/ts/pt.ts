<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AccountMessages</name>
    <message>
        <source>Please enter your password.</source>
        <translation>Digite sua senha.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Digite seu e-mail.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>A senha não corresponde à anterior.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Digite seu nome.</translation>
    </message>
</context>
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
        <translation>Você está conectado com a senha padrão.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Altere-a para manter sua conta segura.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Senha de 6 a 18 caracteres</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Alterado com sucesso.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Use 6 ou mais caracteres</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Sua senha foi alterada.</translation>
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
    <name>MaskWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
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
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
</context>
</TS>
