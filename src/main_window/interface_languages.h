#pragma once

#include <QString>
#include <QVector>

// A language of the option menu: the name shown (the same in every interface language), the code
// stored and installed, and the English name sent with the analytics event.
struct InterfaceLanguage
{
    const char *displayName; // UTF-8
    const char *code;
    const char *analyticsValue;
};

// The option menu's languages, in menu order.
const QVector<InterfaceLanguage> &interface_languages();

// `code` when the program has a translation for it ("nl" and "sv" too, which the menu does not
// offer); the empty code for anything else.
QString translation_code(const QString &code);
