#include "dialogs/password_rule.h"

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
        return QStringLiteral("Please enter your password.");
    if (sent.size() < kMinLength || sent.size() > kMaxLength)
        return QStringLiteral("Password must be 6-18 characters.");
    return QString();
}
