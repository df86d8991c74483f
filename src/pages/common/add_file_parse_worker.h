#pragma once

#include "pages/common/add_file_cancel_delegate.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// What the add-file workers of the tool pages share (the media worker, the image worker): the
// walk over the given files and folders in a counting and a parse phase, the cancel flag, the
// progress reports and the lists of refused files. A subclass looks at one file in probeFile().
//
// The walk: a path that names a file (also through a symbolic link) is taken as it is; a folder is
// walked recursively, files only, without hidden files and symbolic links; a path that names
// nothing is refused ("The file does not exist.") and an empty one passed over. The flag is
// checked before each file found in a folder and after each entry.
//
// The parse phase looks at several files at once on a pool of about as many threads as there are
// cores; what became of each file (a row, a refusal) is reported in the order the files were met.
//
// Configured on the GUI thread before its thread starts; afterwards only setCanceled() may be
// called from outside. Every signal is emitted on the worker's thread.
class FFProbe;

class AddFileParseWorker : public QObject, public IAddFileCancelDelegate
{
    Q_OBJECT

public:
    // A probe runs this much nicer than the window (which makes the rows) and the jobs (at 3),
    // beside the others of the add; one that runs out of time is tried once more at the window's
    // priority with the longer limit before its file is given up (a busy machine starves nice
    // processes first).
    static constexpr int ProbeNiceness = 10;
    static constexpr int ProbeTimeoutMs = 3000;
    static constexpr int ProbeRetryTimeoutMs = 15000;
    static constexpr int ThumbnailTimeoutMs = 30000;
    static constexpr int ThumbnailWidth = 130;
    static constexpr int ThumbnailHeight = 84;

    // How many files the parse phase looks at at once.
    static int parallelCount();

    ~AddFileParseWorker() override;

    // Files and folders to add.
    void setFolderOrFileList(const QStringList &list) { m_folderOrFileList = list; }
    // Lower-case suffixes the page accepts, without a dot.
    void setSupportedFileSuffixList(const QStringList &list) { m_supportedFileSuffixList = list; }

    // Before the run: other limits for the two tries of a probe (tests shorten them).
    void setProbeTimeouts(int firstMs, int retryMs)
    {
        m_probeTimeoutMs = firstMs;
        m_probeRetryTimeoutMs = retryMs;
    }

    // Any thread; the run stops at its next check.
    void setCanceled() override;
    bool isCanceled() const { return m_canceled.load(std::memory_order_relaxed); }

public slots:
    // Counts, then parses; ends with sFinishedWithReasons and then sFinished, also after a cancel.
    void process();

signals:
    void sProgressUpdated(QString fileName, int current, int total);
    // The end of the run with the refused files.
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList);
    // The same, just before it, with, for each file of `cantParseFileList`, why it could not be
    // added.
    void sFinishedWithReasons(QStringList unsupportedFileList, QStringList cantParseFileList,
                              QStringList cantParseReasons);

protected:
    // What becomes of one file that has been looked at (emitting its row, refusing it); run on the
    // worker's thread, in the order the files were met. May be empty.
    using Outcome = std::function<void()>;

    // With `parseAfterCanceledCount` the parse phase starts even when the counting phase was
    // canceled: its walk then ends at the first check, but a file given first is still looked at.
    explicit AddFileParseWorker(bool parseAfterCanceledCount, QObject *parent = nullptr);

    // On the worker's thread before the parse phase: what probeFile() needs from outside (program
    // paths, folders) is fetched here.
    virtual void beforeParse() { }
    // Looks at one file of a supported suffix, on a pool thread beside other files: it reads
    // nothing of the worker but isCanceled() and what beforeParse() fixed.
    virtual Outcome probeFile(const QString &path) = 0;

    // Lists the file (by its absolute path) among those that could not be added, with the reason.
    // Any thread; the listing itself happens on the worker's thread, in order.
    Outcome refuse(const QString &path, const QString &reason);

    enum class ProbeRead { Read, Failed, TimedOut };
    // Runs `probe` on `file` (see ProbeNiceness): Read when it read the file in time, TimedOut
    // when the retry ran out of time too, Failed otherwise. A pool thread may call it.
    ProbeRead runProbe(FFProbe &probe, const QString &file) const;
    // The reason of a file whose probe ran out of time.
    static QString probeTimedOutReason();

private:
    template<class Given, class Found> void walk(Given given, Found found);
    // Counts and reports the file and sends its analytics; false when the page does not take its
    // suffix, the file then being listed as unsupported.
    bool beginParseFile(const QString &path);
    void parseAll();

    std::atomic<bool> m_canceled {false};
    const bool m_parseAfterCanceledCount;
    QStringList m_folderOrFileList;
    QStringList m_supportedFileSuffixList;
    QStringList m_unsupportedFileList;
    QStringList m_cantParseFileList;
    QStringList m_cantParseReasons;
    int m_totalCount = 0;
    int m_currentCount = 0;
    int m_probeTimeoutMs = ProbeTimeoutMs;
    int m_probeRetryTimeoutMs = ProbeRetryTimeoutMs;
};
