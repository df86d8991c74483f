#include "dialogs/password_rule.h"

#include <QCoreApplication>

namespace {
constexpr int kMinLength = 6;
constexpr int kMaxLength = 18;
} // namespace

QString sent_password(const QString &fieldText)
{
    return fieldText.simplified();
}

QString sent_text(const QString &fieldText)
{
    return QString(fieldText).remove(QLatin1Char('"')).simplified();
}

QString password_problem(const QString &sent)
{
    if (sent.isEmpty())
        return account_message(QT_TRANSLATE_NOOP("AccountMessages", "Please enter your password."));
    if (sent.size() < kMinLength || sent.size() > kMaxLength)
        return account_message(
            QT_TRANSLATE_NOOP("AccountMessages", "Password must be 6-18 characters."));
    return QString();
}

QString account_message(const char *source)
{
    return QCoreApplication::translate("AccountMessages", source);
}

QString network_error_message()
{
    return account_message(
        QT_TRANSLATE_NOOP("AccountMessages", "Network error. Please try again."));
}

QString missing_email_message()
{
    return account_message(QT_TRANSLATE_NOOP("AccountMessages", "Please enter your email."));
}
