#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QProcess;

// MP3 copies of sources the waveform page cannot play (WMA and AC3), kept in a cache folder.
// A copy is named after its source's absolute path, size and modification time, so another file
// of the same name, or the same file changed, gets a copy of its own. ffmpeg writes a temporary
// name that is renamed to the copy's name only after it exited with code 0. GUI thread.
class AudioPreviewCopy : public QObject
{
    Q_OBJECT
public:
    // Copies go to `cacheFolder`, or to defaultCacheFolder() when it is empty.
    explicit AudioPreviewCopy(const QString &cacheFolder = QString(), QObject *parent = nullptr);
    // Ends the copies still being made and removes their temporary files.
    ~AudioPreviewCopy() override;

    // Whether the page needs a copy of `path` (suffix "wma" or "ac3", in any case).
    static bool needsCopy(const QString &path);
    // The program's cache folder (StoragePath::defaultCachePath), shared by every dialog that
    // shows copies; the system's temporary folder when there is none.
    static QString defaultCacheFolder();

    QString cacheFolder() const { return m_folder; }
    // Where the copy of `source` is (or would be) kept.
    QString copyPath(const QString &source) const;
    // The copy of `source` when it exists, else an empty string.
    QString cachedCopy(const QString &source) const;

    // Makes the copy of `source` unless it is being made already; sFinished follows once for it.
    void start(const QString &source);
    bool isRunning(const QString &source) const;

signals:
    // `copy` is the copy's path when `ok`, else empty.
    void sFinished(const QString &source, const QString &copy, bool ok);

private:
    void finish(QProcess *process, bool ok);

    struct Copy
    {
        QString source;
        QString temporary;
        QString target;
        QByteArray log;
    };

    QString m_folder;
    QHash<QProcess *, Copy> m_copies;
};
