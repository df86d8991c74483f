#include "parse.h"

#include "utils.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace ormel_internal {

namespace {

QString text_member(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

// Whole numbers within the int range only; anything else reads as 0.
int int_member(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

} // namespace

Parse *Parse::Instance()
{
    static Parse instance;
    return &instance;
}

void Parse::parseStyle(QString json)
{
    QJsonObject object;
    parse_json(json, &object);
    normal_color = text_member(object, "normal_color");
    hover_color = text_member(object, "hover_color");
    disabled_color = text_member(object, "disabled_color");
    checkbox = text_member(object, "checkbox");
}

void Parse::parseApiUrls(QString json)
{
    QJsonObject object;
    parse_json(json, &object);
    register_url = text_member(object, "register_url");
    reset_password_url = text_member(object, "reset_password_url");
    change_email_url = text_member(object, "change_email_url");
    check_email_url = text_member(object, "check_email_url");
    login_url = text_member(object, "login_url");
    token_user_info_url = text_member(object, "token_user_info_url");
    forget_password_email_url = text_member(object, "forget_password_email_url");
    default_set_password_url = text_member(object, "default_set_password_url");
    site = int_member(object, "api_arg_site");
    product = int_member(object, "api_arg_product");
    platform = int_member(object, "api_arg_platform");
}

} // namespace ormel_internal
