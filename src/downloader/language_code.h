#pragma once

#include <QString>
#include <QVector>

// One subtitle language: its English name and its two-letter ISO 639-1 code.
struct LanguageCodeEntry
{
    QString name;
    QString code;
};

// The 184 subtitle languages the download dialogs offer, in the order they show them.
extern const QVector<LanguageCodeEntry> LanguageCode;
