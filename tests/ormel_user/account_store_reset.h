#pragma once
// Puts the accounts library's store back to a first start between test cases: every setting the
// login touches empty, the login not remembered, no remembered addresses.

#include "config.h"
#include "database.h"

inline void reset_account_store()
{
    using namespace ormel_internal;
    Config *c = Config::Instance();
    c->setRememberUserLogin(false);
    for (auto setter :
         {&Config::setMemberName, &Config::setUserInfo, &Config::setRememberUserAccount,
          &Config::setRememberUserPwd, &Config::setRegisterEmail, &Config::setRegisterPwdNotice,
          &Config::setAccountEmail, &Config::setAccountToken})
        (c->*setter)(QString());
    for (const QString &email : Database::Instance()->allLoginEmailList())
        Database::Instance()->deleteLoginEmail(email);
}
