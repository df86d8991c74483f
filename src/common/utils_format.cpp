#include "common/utils_format.h"

#include "common/file_name_codec.h"

#include <QFontMetrics>

QString format_size_string(qint64 size, bool dash)
{
    if (size <= 0 && dash)
        return QStringLiteral("--");
    if (size < 1024)
        return QStringLiteral("%1B").arg(size);
    if (size < 1048576)
        return QString::number(size / 1024.0, 'f', 2) + QStringLiteral("KB");
    if (size < 1073741824)
        return QString::number(size / 1048576.0, 'f', 2) + QStringLiteral("MB");
    return QString::number(size / 1073741824.0, 'f', 2) + QStringLiteral("GB");
}

QString format_duration_string(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00");
    const QChar zero('0');
    if (seconds < 3600)
        return QStringLiteral("%1:%2")
            .arg(seconds / 60, 2, 10, zero)
            .arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg((seconds % 3600) / 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

QString seconds_to_hhmmss(qint64 seconds)
{
    const QChar zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg((seconds / 60) % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

QString milliseconds_to_hhmmsszzz(qint64 milliseconds)
{
    return seconds_to_hhmmss(milliseconds / 1000) + QLatin1Char('.')
           + QStringLiteral("%1").arg(milliseconds % 1000, 3, 10, QChar('0'));
}

qint64 hhmmss_to_seconds(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    qint64 total = 0;
    qint64 weight = 1;
    for (int i = parts.size() - 1; i >= 0; --i) {
        QString part = parts.at(i);
        const int dot = part.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            part.truncate(dot);
        total += qint64(part.toInt(nullptr, 10)) * weight;
        weight *= 60;
    }
    return total;
}

qint64 hhmmss_to_miniseconds(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    double total = 0.0;
    double weight = 1.0;
    for (int i = parts.size() - 1; i >= 0; --i) {
        total = parts.at(i).toDouble() * weight + total;
        weight *= 60.0;
    }
    // Rounded, not truncated: 1.001 s is 1000.9999... ms as a double product.
    return qRound64(1000.0 * total);
}

QString format_path_name_string(const QString &name)
{
    static const QChar revertchars[] = {'\\', '/', ':',  '*', '?', '"', '<',
                                        '>',  '|', '\'', '%', '_', '#'};
    static const QString ustrs = QString::fromUcs4(U"\U0001F979");

    QString result = name.simplified();
    for (int i = int(sizeof(revertchars) / sizeof(revertchars[0])) - 1; i >= 0; --i)
        result.replace(revertchars[i], QLatin1Char(' '));
    result.replace(ustrs, QStringLiteral(" "));
    // A byte of a name that is not UTF-8 (kept as U+DC80..U+DCFF, common/file_name_codec.h) is
    // read as Latin-1, the likeliest encoding of such names: the new name is valid UTF-8.
    for (int i = 0; i < result.size(); ++i)
        if (is_kept_byte(result, i))
            result[i] = QChar(ushort(result.at(i).unicode() - 0xDC00));
    if (result.size() > 128)
        result.truncate(result.at(127).isHighSurrogate() ? 127 : 128); // never half a character
    return result;
}

QString format_sqlite_text(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\''), QStringLiteral("''"));
    return result;
}

QString format_search_text(const QString &text)
{
    QString result = text.simplified();
    for (const QChar c : {'\\', '*', '"', '<', '>', '|', '\''})
        result.remove(c);
    return result;
}

QString format_elide_text(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString format_middle_elide_text(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

QString format_tooltip_text(const QString &text)
{
    return QStringLiteral("<html><head/><body><p><span style=\"font-size:12pt; color:#333333; "
                          "background-color:white\">")
           + text + QStringLiteral("</span></p></body></html>");
}
