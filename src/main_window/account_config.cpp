#include "main_window/account_config.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "base/url_config.h"

namespace {
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
} // namespace

QString account_urls_json(const UrlConfig &config)
{
    return compact({
        {"register_url", config.registerUser()},
        {"reset_password_url", config.resetPassword()},
        {"change_email_url", QString(QLatin1String(""))},
        {"check_email_url", config.checkEmail()},
        {"login_url", config.login()},
        {"token_user_info_url", config.getUserInfo()},
        {"forget_password_email_url", config.forgetPasswordEmail()},
        {"default_set_password_url", config.setPassword()},
        {"api_arg_site", config.argSite()},
        {"api_arg_product", config.argProduct()},
        {"api_arg_product_str", config.argProductName()},
        {"api_arg_platform", config.argPlatform()},
        {"api_arg_platform_str", config.argPlatformName()},
    });
}

QString account_style_json()
{
    return compact({
        {"normal_color", "#7419e3"},
        {"hover_color", "#9E5EEB"},
        {"checkbox", ":/image/user/checkbox_checked.png"},
    });
}
