#include "media/audio_preview_copy.h"

#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/tied_process.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUuid>

namespace {

// Keeps copy names well below the file name limit whatever the source is called.
constexpr int kBaseNameChars = 48;
constexpr int kLogTailBytes = 2048;

QString source_key(const QString &source)
{
    const QFileInfo info(source);
    const QString key = info.absoluteFilePath() + QLatin1Char('\n') + QString::number(info.size())
                        + QLatin1Char('\n')
                        + QString::number(info.lastModified().toMSecsSinceEpoch());
    return QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

AudioPreviewCopy::AudioPreviewCopy(const QString &cacheFolder, QObject *parent)
    : QObject(parent)
    , m_folder(cacheFolder.isEmpty() ? defaultCacheFolder() : cacheFolder)
{
}

AudioPreviewCopy::~AudioPreviewCopy()
{
    for (auto it = m_copies.begin(); it != m_copies.end(); ++it) {
        QProcess *process = it.key();
        process->disconnect(this);
        process->kill();
        process->waitForFinished(5000);
        QFile::remove(it->temporary);
    }
}

bool AudioPreviewCopy::needsCopy(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("wma"), Qt::CaseInsensitive) == 0
           || suffix.compare(QLatin1String("ac3"), Qt::CaseInsensitive) == 0;
}

QString AudioPreviewCopy::defaultCacheFolder()
{
    const QString folder = StoragePath::defaultCachePath();
    return folder.isEmpty() ? QDir::tempPath() : QDir::cleanPath(folder);
}

QString AudioPreviewCopy::copyPath(const QString &source) const
{
    QString base = QFileInfo(source).completeBaseName().left(kBaseNameChars);
    if (!base.isEmpty() && QChar(base.back()).isHighSurrogate())
        base.chop(1);
    return m_folder + QLatin1Char('/') + base + QLatin1Char('.') + source_key(source)
           + QLatin1String(".mp3");
}

QString AudioPreviewCopy::cachedCopy(const QString &source) const
{
    const QString path = copyPath(source);
    return QFileInfo(path).isFile() ? path : QString();
}

bool AudioPreviewCopy::isRunning(const QString &source) const
{
    for (const Copy &copy : m_copies) {
        if (copy.source == source)
            return true;
    }
    return false;
}

void AudioPreviewCopy::start(const QString &source)
{
    if (isRunning(source))
        return;
    const QString ffmpeg = find_external_program(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || !QDir().mkpath(m_folder)) {
        qWarning().noquote() << "[preview copy] cannot copy" << source
                             << (ffmpeg.isEmpty() ? "(ffmpeg not found)" : "(no cache folder)");
        QTimer::singleShot(0, this, [this, source] { emit sFinished(source, QString(), false); });
        return;
    }

    Copy copy;
    copy.source = source;
    copy.target = copyPath(source);
    copy.temporary = m_folder + QLatin1String("/.")
                     + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(".part");
    auto *process = new TiedProcess(this);
    m_copies.insert(process, copy);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process](int code, QProcess::ExitStatus status) {
                finish(process, status == QProcess::NormalExit && code == 0);
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(process, false);
    });
    // Read as it comes, so ffmpeg never blocks on a full pipe; the end is kept for the log.
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, &QProcess::readyRead, this, [this, process] {
        QByteArray &log = m_copies[process].log;
        log += process->readAll();
        if (log.size() > kLogTailBytes)
            log = log.right(kLogTailBytes);
    });
    process->start(ffmpeg,
                   {"-y", "-i", source, "-acodec", "libmp3lame", "-f", "mp3", copy.temporary});
}

void AudioPreviewCopy::finish(QProcess *process, bool ok)
{
    const auto it = m_copies.find(process);
    if (it == m_copies.end())
        return;
    it->log += process->readAll();
    const Copy copy = *it;
    m_copies.erase(it);
    process->disconnect(this);
    process->deleteLater();

    if (ok && QFileInfo(copy.temporary).size() > 0) {
        // Another copy of the same source may have landed meanwhile; either serves.
        if (QFileInfo::exists(copy.target) || QFile::rename(copy.temporary, copy.target)) {
            QFile::remove(copy.temporary);
            emit sFinished(copy.source, copy.target, true);
            return;
        }
        qWarning().noquote() << "[preview copy] cannot rename" << copy.temporary << "to"
                             << copy.target;
    } else {
        qWarning().noquote() << "[preview copy] ffmpeg failed for" << copy.source << ":"
                             << process->errorString() << QString::fromUtf8(copy.log).trimmed();
    }
    QFile::remove(copy.temporary);
    emit sFinished(copy.source, QString(), false);
}
