#include "upgrade_manage/upgrade_info.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

namespace {

bool truthy(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0.0;
    if (value.isString()) {
        const QString text = value.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("1")
               || text == QLatin1String("yes");
    }
    return false;
}

// A JSON string or number as text ("version": 3.1 is read as "3.1").
QString text_of(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toVariant().toString();
    return value.toString().trimmed();
}

QByteArray digest_of(const QJsonValue &value)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    const QString text = value.toString().trimmed();
    if (!hex.match(text).hasMatch())
        return QByteArray();
    return QByteArray::fromHex(text.toLatin1());
}

} // namespace

bool read_upgrade_info(const QByteArray &document, UpgradeInfo *info)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return false;
    const QJsonObject object = json.object();
    UpgradeInfo read;
    read.forceUpdate = truthy(object.value(QStringLiteral("forceUpdate")));
    read.version = text_of(object.value(QStringLiteral("version")));
    read.date = text_of(object.value(QStringLiteral("date")));
    read.remark = object.value(QStringLiteral("remark")).toString();
    read.sha256 = digest_of(object.value(QStringLiteral("sha256")));
    if (info)
        *info = read;
    return true;
}

QList<qulonglong> version_fields(const QString &version)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QList<qulonglong> fields;
    const QString text = version.trimmed();
    if (text.isEmpty())
        return fields;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const qulonglong number = part.toULongLong(&ok);
        if (!ok || !digits.match(part).hasMatch())
            return {};
        fields << number;
    }
    return fields;
}

bool is_newer_version(const QString &candidate, const QString &current)
{
    const QList<qulonglong> a = version_fields(candidate);
    const QList<qulonglong> b = version_fields(current);
    if (a.isEmpty() || b.isEmpty())
        return false;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qulonglong x = a.value(i, 0);
        const qulonglong y = b.value(i, 0);
        if (x != y)
            return x > y;
    }
    return false;
}
