#pragma once

// The host's configuration: request addresses, the product's numbers and the dialogs' colours.

#include <QString>

namespace ormel_internal {

class Parse
{
public:
    static Parse *Instance();

    void parseStyle(QString json);
    void parseApiUrls(QString json);

    int site = 0;
    int product = 0;
    int platform = 0;
    QString register_url;
    QString reset_password_url;
    QString change_email_url;
    QString check_email_url;
    QString login_url;
    QString token_user_info_url;
    QString forget_password_email_url;
    QString default_set_password_url;
    QString normal_color;
    QString hover_color;
    QString disabled_color;
    QString checkbox;

private:
    Parse() = default;
};

} // namespace ormel_internal
