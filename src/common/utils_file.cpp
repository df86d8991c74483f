#include "common/utils_file.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <utility>

QString file_seperator()
{
    return QStringLiteral("/");
}

QString file_dir(const QString &path)
{
    return QFileInfo(path).path();
}

bool file_exists(const QString &path)
{
    return QFileInfo::exists(path);
}

QString check_and_makedir(const QString &path)
{
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

QString generate_not_duplication_filename(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QString base = info.baseName();
    if (base.isEmpty())
        base = QStringLiteral("unknown");
    QString suffix = info.completeSuffix();

    // A name past the file system's limit, "(n)" included, is cut at its end, so that the same
    // wanted name always gives the same cut name and the count goes on from there.
    QString fitted = fit_file_base_name(base, suffix);
    const int lastDot = info.fileName().lastIndexOf(QLatin1Char('.'));
    if (fitted.isEmpty() && lastDot > 0) {
        // What follows the first dot alone is too long: only the last suffix follows the count.
        base = info.fileName().left(lastDot);
        suffix = info.fileName().mid(lastDot + 1);
        fitted = fit_file_base_name(base, suffix);
    }
    if (!fitted.isEmpty())
        base = fitted;

    QString candidate = folder + QLatin1Char('/') + base + QLatin1Char('.') + suffix;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = folder + QLatin1Char('/') + base + QStringLiteral("(%1).").arg(n) + suffix;
    return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
}

QString fit_file_base_name(const QString &base, const QString &suffix, int maxBytes)
{
    const int room = 8; // "(999999)"
    int budget = maxBytes - room - (suffix.isEmpty() ? 0 : 1 + suffix.toUtf8().size());
    QString result;
    const QVector<uint> points = base.toUcs4();
    for (const uint point : points) {
        const QString character = QString::fromUcs4(&point, 1);
        const int bytes = character.toUtf8().size();
        if (bytes > budget)
            break;
        budget -= bytes;
        result += character;
    }
    return result;
}

bool is_directory_empty(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists()) {
        qWarning().noquote() << QStringLiteral("Directory does not exist: ") + path;
        return true;
    }
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

bool find_file_for_delete(const QString &folder, const QString &suffix, const QDateTime &now)
{
    QDir dir(folder);
    if (!dir.exists())
        return false;

    const QDateTime limit = now.addDays(-90);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == QLatin1String(".") || entry.fileName() == QLatin1String(".."))
            continue;
        if (entry.isDir()) {
            find_file_for_delete(entry.absoluteFilePath(), QString(), now);
            continue;
        }
        if (!entry.suffix().isEmpty() && entry.suffix() != suffix)
            continue;
        const QDateTime born = entry.birthTime();
        if (!born.isValid() || limit.secsTo(born) >= 0)
            continue;
        qDebug() << "Delete file:" << entry.size() << entry.fileName() << entry.absolutePath();
        dir.remove(entry.fileName());
    }
    return true;
}

QUrl local_file_url(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

namespace {

std::function<void(const QUrl &)> &open_failure_handler()
{
    static std::function<void(const QUrl &)> handler;
    return handler;
}

} // namespace

bool open_with_desktop(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    qWarning().noquote() << "[open] nothing could open" << url.toString();
    report_open_failure(url);
    return false;
}

void report_open_failure(const QUrl &url)
{
    if (const auto &handler = open_failure_handler())
        handler(url);
}

void set_open_failure_handler(std::function<void(const QUrl &url)> handler)
{
    open_failure_handler() = std::move(handler);
}

void open_file_folder(const QString &path)
{
    open_with_desktop(local_file_url(path));
}

bool open_file(const QString &path)
{
    return open_with_desktop(local_file_url(path));
}

void open_file_folder_and_select_file(const QString &path)
{
    open_file_folder(file_dir(QFileInfo(path).absoluteFilePath()));
}

void open_url(const QString &address)
{
    open_with_desktop(QUrl(address, QUrl::TolerantMode));
}
