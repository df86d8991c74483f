#include "base/storage_path.h"

#include "base/config.h"
#include "common/utils_file.h"
#include "common/utils_net.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

const char *const kHiddenRoot = ".10c5d0172/";

// Display names a language file may hold instead of a code, looked up in this order.
struct LanguageName
{
    const char *name;
    const char *code;
};
const LanguageName S_Lans[] = {
    {"English", ""},       {"Italian", "it"},    {"German", "de"},  {"French", "fr"},
    {"Polish", "pl"},      {"Portuguese", "pt"}, {"Swedish", "sv"}, {"Spanish", "es"},
    {"Netherlands", "nl"}, {"Japanese", "ja"},
};

QString withSeparator(const QString &path)
{
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('/');
}

// The code of the system language, for the languages the program offers.
QString systemLanguageCode()
{
    switch (QLocale().language()) {
    case QLocale::Italian:
        return QStringLiteral("it");
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::Polish:
        return QStringLiteral("pl");
    case QLocale::Portuguese:
        return QStringLiteral("pt");
    case QLocale::Swedish:
        return QStringLiteral("sv");
    case QLocale::Spanish:
        return QStringLiteral("es");
    case QLocale::Dutch:
        return QStringLiteral("nl");
    case QLocale::Japanese:
        return QStringLiteral("ja");
    default:
        return QString(QLatin1String(""));
    }
}

// Reads the language file's code; false when the file does not open.
bool readLanguageFile(QString *code)
{
    QFile file(StoragePath::languageFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString line = QString::fromUtf8(file.readLine());
    file.close();
    line.remove(QStringLiteral("\r\n"));
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    for (const LanguageName &row : S_Lans) {
        if (line == QLatin1String(row.name)) {
            *code = QString::fromLatin1(row.code);
            return true;
        }
    }
    *code = line;
    return true;
}

} // namespace

StoragePath *StoragePath::instance()
{
    static StoragePath *const storage = new StoragePath();
    return storage;
}

StoragePath::StoragePath(QObject *parent)
    : QObject(parent)
{
}

StoragePath::~StoragePath() = default;

QString StoragePath::defaultAppDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QLatin1Char('/');
}

QString StoragePath::defaultDBPath()
{
    return check_and_makedir(defaultAppDataPath() + QLatin1String(kHiddenRoot)
                             + QStringLiteral("dd03a29b/257bd3/ef764b/"));
}

QString StoragePath::defaultDBPathName()
{
    return defaultDBPath() + QStringLiteral(".ormel.db");
}

QString StoragePath::defaultCachePath()
{
    return check_and_makedir(defaultAppDataPath() + QLatin1String(kHiddenRoot)
                             + QStringLiteral("cache/"));
}

QString StoragePath::defaultTempPath()
{
    return check_and_makedir(defaultAppDataPath() + QLatin1String(kHiddenRoot)
                             + QStringLiteral("temp/"));
}

QString StoragePath::unfiledOutputPath()
{
    // Not in the temporary folder, which quitting removes.
    return check_and_makedir(defaultAppDataPath() + QStringLiteral("unfiled/"));
}

QString StoragePath::defaultOrmelPath()
{
    return check_and_makedir(defaultAppDataPath() + QStringLiteral(".ormel/"));
}

QString StoragePath::urlSnapshotPath(const QString &url)
{
    const QString folder =
        check_and_makedir(defaultAppDataPath() + QStringLiteral("../") + QLatin1String(kHiddenRoot)
                          + QStringLiteral("5a869/58bb80/snapshot/"));
    return folder + md5(url) + QStringLiteral(".png");
}

QString StoragePath::defaultVideoPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QLatin1Char('/');
}

QString StoragePath::defaultMusicPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QLatin1Char('/');
}

QString StoragePath::defaultStoragePath()
{
    return defaultVideoPath() + QCoreApplication::applicationName() + QLatin1Char('/');
}

QString StoragePath::defaultPlayerHtmlPath()
{
    return QStringLiteral("file:///") + QCoreApplication::applicationDirPath()
           + QStringLiteral("/../Resources/");
}

QString StoragePath::storagePath()
{
    QString path = Config::instance()->getSettingStoragePath();
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::MusicLocation)
               + QStringLiteral("/Tonvexa");
    if (!path.isEmpty()) {
        path = withSeparator(path);
        check_and_makedir(path);
    }
    if (path.isEmpty() || !QDir(path).exists() || !QDir(path).isReadable()) {
        const QString unusable = path;
        path = withSeparator(QFileInfo(defaultStoragePath()).absolutePath());
        setStoragePath(path);
        // Made now, so that an output filed right after the fallback has a folder to land in.
        check_and_makedir(path);
        qWarning().noquote() << "[storage] output folder" << unusable << "unusable, now" << path;
    }
    return path;
}

void StoragePath::setStoragePath(const QString &path)
{
    Config *config = Config::instance();
    if (path == config->getSettingStoragePath())
        return;
    config->setSettingStoragePath(path);
    emit instance()->sStoragePathChanged(path);
}

QString StoragePath::lastAddFileDir()
{
    const QString dir = Config::instance()->getLastAddFileDir();
    if (!dir.isEmpty())
        return dir;
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}

void StoragePath::setLastAddFileDir(const QString &dir)
{
    Config::instance()->setLastAddFileDir(dir);
}

QString StoragePath::languageFilePath()
{
    return defaultStoragePath() + QStringLiteral(".lan");
}

QString StoragePath::lan(const QString &code)
{
    if (code.isEmpty()) {
        QString stored;
        return readLanguageFile(&stored) ? stored : systemLanguageCode();
    }

    // On a fresh install the application-named folder does not exist yet.
    check_and_makedir(defaultStoragePath());
    QFile file(languageFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        qWarning().noquote() << "[storage] language not stored:" << file.fileName()
                             << file.errorString();
        return QString(QLatin1String(""));
    }
    const QByteArray bytes = code == QLatin1String("en") ? QByteArray() : code.toUtf8();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        qWarning().noquote() << "[storage] language not stored:" << file.fileName()
                             << file.errorString();
        return QString(QLatin1String(""));
    }
    return code;
}

QString StoragePath::getLang()
{
    QString stored;
    return readLanguageFile(&stored) ? stored : QString(QLatin1String(""));
}
