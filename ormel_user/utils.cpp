#include "utils.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QJsonDocument>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cctype>

namespace ormel_internal {

int parse_json(const QString &text, QJsonObject *out)
{
    QByteArray utf8 = text.toUtf8();
    const int nul = utf8.indexOf('\0');
    if (nul >= 0)
        utf8.truncate(nul);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return -1;
    if (out)
        *out = doc.object();
    return 0;
}

QString format_middle_elide_text(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

QString file_dir(const QString &path)
{
    return QFileInfo(path).path();
}

bool is_url(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('\n'))
        || trimmed.contains(QLatin1Char(' ')))
        return false;
    static const QRegularExpression re(
        QStringLiteral("^((http|https|ftp)://|(www)\\.)(\\w+)(\\.?[\\.a-z0-9/:?%&=\\-_+#;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(trimmed).hasMatch();
}

bool path_exists(const QString &path)
{
    return QFileInfo::exists(path);
}

bool make_path(const QString &path)
{
    if (path_exists(path))
        return true;
    return QDir().mkpath(path);
}

int text_width(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace ormel_internal

using namespace ormel_internal;

bool dir_exists(const QString &path)
{
    return path_exists(path);
}

bool mkpath_dir(QString path)
{
    return make_path(path);
}

QString format_dir_path(QString path)
{
    if (path.isEmpty())
        return QString();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    return path;
}

QString format_duration_string_use_hms(int seconds)
{
    if (seconds <= 0)
        return QStringLiteral("00m00s");
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (seconds < 3600)
        return QStringLiteral("%1m%2s").arg(two(seconds / 60), two(seconds % 60));
    return QStringLiteral("%1h%2m%3s")
        .arg(two(seconds / 3600), two((seconds % 3600) / 60), two(seconds % 60));
}

int format_text_width(QString text, QFont font)
{
    return text_width(text, font);
}

void reset_widget_width(QString text, int minWidth, QWidget *widget, int margin)
{
    if (!widget)
        return;
    const int w = text_width(text, widget->font());
    widget->setFixedWidth(minWidth >= w ? minWidth : w + 2 * margin);
}

// Splits a simplified text at blanks and returns the distinct pieces in code-unit order.
static QStringList sorted_distinct_words(const QString &text, bool urlsOnly)
{
    const QStringList pieces = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList words;
    for (const QString &piece : pieces) {
        if (!urlsOnly || is_url(piece))
            words << piece;
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

QStringList format_urls_array(QString text)
{
    text.replace(QLatin1Char(';'), QLatin1Char(' '));
    return sorted_distinct_words(text, false);
}

QStringList format_urls_text_keepall(QString text)
{
    text.replace(QLatin1Char('|'), QLatin1Char(' '));
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return sorted_distinct_words(text, true);
}

QString removeSpacesBeforeSlashes(QString text)
{
    QByteArray bytes = text.toUtf8();
    int from = 0;
    for (;;) {
        const int slash = bytes.indexOf('/', from);
        if (slash < 0)
            break;
        int start = slash;
        while (start > 0 && bytes.at(start - 1) == ' ')
            --start;
        bytes.remove(start, slash - start);
        from = start + 1;
    }
    return QString::fromUtf8(bytes);
}

// A local path becomes a file address with every character kept (spaces, "#", "%").
void open_file(QString path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void open_file_folder_and_select_file(QString path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(file_dir(path)));
}

QString format_tooltip_text(QString text)
{
    return QStringLiteral(
               "<html><head/><body><p><span style=\" font-family:'PingFangSC-Regular','Open Sans',"
               "'Arial'; font-size:12pt; color:#333333;\">")
           + text + QStringLiteral("</span></p></body></html>");
}

bool is_png_file(QString path)
{
    if (QImage(path).isNull())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    if (head.size() == 4 && head == QByteArray::fromHex("89504e47"))
        return true;
    return head.size() >= 3 && head.left(3) == QByteArray::fromHex("ffd8ff");
}

QString check_and_makedir_with_subdir(const QString &base, const QString &sub)
{
    const QString path = base + sub;
    if (!path_exists(path))
        QDir().mkpath(path);
    return path;
}

QString system_picture_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

bool is_url_v2(QString text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char(' ')))
        return false;
    static const QRegularExpression re(
        QStringLiteral(
            "^((http|https|ftp)://|www\\.)[a-zA-Z0-9\\-]+(\\.[a-zA-Z0-9\\-]+)+([/?].*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

QString country_code()
{
    const QString name = QLocale::system().name();
    const int underscore = name.indexOf(QLatin1Char('_'));
    return (underscore < 0 ? name : name.mid(underscore + 1)).toLower();
}

QPixmap rounded_pixmap(const QPixmap &pixmap, int radius)
{
    QPixmap result(pixmap.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, pixmap.width(), pixmap.height()), radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, pixmap);
    return result;
}

QString hexToRgbaString(const QString &hex, float alpha)
{
    if (hex.size() != 7 || !hex.startsWith(QLatin1Char('#')))
        return QString();
    for (int i = 1; i < 7; ++i) {
        if (!isxdigit(hex.at(i).toLatin1()))
            return QString();
    }
    const int r = hex.mid(1, 2).toInt(nullptr, 16);
    const int g = hex.mid(3, 2).toInt(nullptr, 16);
    const int b = hex.mid(5, 2).toInt(nullptr, 16);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(r)
        .arg(g)
        .arg(b)
        .arg(double(alpha), 0, 'g', 6);
}

void string_to_rgba(QString text, int &r, int &g, int &b, int &a)
{
    text.remove(QLatin1Char(' '));
    static const QRegularExpression re(QStringLiteral("rgba\\((\\d+),(\\d+),(\\d+),([\\d.]+)\\)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) {
        r = g = b = a = 0;
        qDebug() << "Invalid input string!";
        return;
    }
    r = m.captured(1).toInt();
    g = m.captured(2).toInt();
    b = m.captured(3).toInt();
    a = int(m.captured(4).toDouble());
}

QColor rgba_to_qcolor(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(
        "rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*([01]?(\\.\\d+)?)\\s*\\)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QColor();
    QColor color(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    color.setAlpha(int(255 * m.captured(4).toDouble()));
    return color;
}
