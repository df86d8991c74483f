#pragma once

#include <QJsonObject>
#include <QString>

// Scripts for the program's own web pages (waveform page and the like).

// `text` as a single-quoted JavaScript string literal, quotes included, whose value is exactly
// `text`: backslashes, quotes, line breaks, other control characters, U+2028/U+2029, "<" and ">"
// and unpaired surrogates are escaped, so the literal cannot end early or close a script element.
QString js_string_literal(const QString &text);

// "window.cToJs ('<json>');" with the message's compact JSON text as the literal.
QString web_call_script(const QJsonObject &message);
