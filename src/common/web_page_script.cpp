#include "common/web_page_script.h"

#include <QJsonDocument>

namespace {

QString unicode_escape(ushort code)
{
    return QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
}

} // namespace

QString js_string_literal(const QString &text)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('\'');
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            literal += c;
            literal += text.at(++i);
            continue;
        }
        switch (code) {
        case '\\':
            literal += QLatin1String("\\\\");
            break;
        case '\'':
            literal += QLatin1String("\\'");
            break;
        case '\n':
            literal += QLatin1String("\\n");
            break;
        case '\r':
            literal += QLatin1String("\\r");
            break;
        case '\t':
            literal += QLatin1String("\\t");
            break;
        default:
            if (code < 0x20 || code == 0x7f || code == 0x2028 || code == 0x2029 || code == '<'
                || code == '>' || c.isSurrogate())
                literal += unicode_escape(code);
            else
                literal += c;
        }
    }
    literal += QLatin1Char('\'');
    return literal;
}

QString web_call_script(const QJsonObject &message)
{
    const QString json = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    return QStringLiteral("window.cToJs (%1);").arg(js_string_literal(json));
}
