#pragma once

#include "pages/common/add_file_cancel_delegate.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>

// What the add-file workers of the tool pages share (the media worker, the image worker): the
// walk over the given files and folders in a counting and a parse phase, the cancel flag, the
// progress reports and the two lists of refused files. A subclass probes one file in parseFile().
//
// The walk: a path that names a file (also through a symbolic link) is taken as it is; a folder is
// walked recursively, files only, without hidden files and symbolic links; anything else is passed
// over. The flag is checked before each file found in a folder and after each entry.
//
// Configured on the GUI thread before its thread starts; afterwards only setCanceled() may be
// called from outside. Every signal is emitted on the worker's thread.
class AddFileParseWorker : public QObject, public IAddFileCancelDelegate
{
    Q_OBJECT

public:
    static constexpr int ProbeTimeoutMs = 3000;
    static constexpr int ThumbnailTimeoutMs = 30000;
    static constexpr int ThumbnailWidth = 130;
    static constexpr int ThumbnailHeight = 84;

    ~AddFileParseWorker() override;

    // Files and folders to add.
    void setFolderOrFileList(const QStringList &list) { m_folderOrFileList = list; }
    // Lower-case suffixes the page accepts, without a dot.
    void setSupportedFileSuffixList(const QStringList &list) { m_supportedFileSuffixList = list; }

    // Any thread; the run stops at its next check.
    void setCanceled() override;
    bool isCanceled() const { return m_canceled.load(std::memory_order_relaxed); }

public slots:
    // Counts, then parses; ends with sFinished, also after a cancel.
    void process();

signals:
    void sProgressUpdated(QString fileName, int current, int total);
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList);

protected:
    // With `parseAfterCanceledCount` the parse phase starts even when the counting phase was
    // canceled: its walk then ends at the first check, but a file given first is still looked at.
    explicit AddFileParseWorker(bool parseAfterCanceledCount, QObject *parent = nullptr);

    // The per-file step of the parse phase, for each file in turn.
    virtual void parseFile(const QString &path) = 0;

    // The start of parseFile(): counts and reports the file and sends its analytics; false when
    // the page does not take its suffix, the file then being listed as unsupported.
    bool beginParseFile(const QString &path);
    // Lists the file (by its absolute path) among those that failed the probe.
    void addCantParseFile(const QString &path);

private:
    template <class Given, class Found>
    void walk(Given given, Found found);

    std::atomic<bool> m_canceled{false};
    const bool m_parseAfterCanceledCount;
    QStringList m_folderOrFileList;
    QStringList m_supportedFileSuffixList;
    QStringList m_unsupportedFileList;
    QStringList m_cantParseFileList;
    int m_totalCount = 0;
    int m_currentCount = 0;
};
