#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the version document announces.
struct UpgradeInfo
{
    bool forceUpdate = false;
    QString version;
    QString date;
    QString remark;
    QByteArray sha256; // the installer's SHA-256 as 32 raw bytes; empty when absent or malformed
};

// Reads the version document, a JSON object with "forceUpdate", "version", "date", "remark" and
// "sha256" (64 hex digits). False when the text is no JSON object; missing members stay empty.
bool read_upgrade_info(const QByteArray &document, UpgradeInfo *info);

// The numeric fields of a dotted version ("3.0.10" gives 3, 0, 10); empty when a field is not a
// plain number or the text is empty.
QList<qulonglong> version_fields(const QString &version);
// True when `candidate` is a later version than `current`, compared field by field as numbers with
// missing fields counting 0. A version that does not parse is never newer, nor is anything newer
// than a current version that does not parse.
bool is_newer_version(const QString &candidate, const QString &current);
