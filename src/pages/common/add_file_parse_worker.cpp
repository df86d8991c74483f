#include "pages/common/add_file_parse_worker.h"

#include "media/ffprobe.h"
#include "network/ga_events.h"
#include "network/ganalytics.h"

#include <QDebug>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// The outcomes of the files in hand, in the order they were met: each either known at once or
// the result of a probe on the pool. Outcomes are run on the thread that adds them, front first,
// as soon as the front one is there; at most a window of files is in hand at once.
class OrderedProbes
{
public:
    using Outcome = std::function<void()>;

    explicit OrderedProbes(int threads)
        : m_window(size_t(threads) * 2)
    {
        m_pool.setMaxThreadCount(threads);
        m_pool.setExpiryTimeout(-1);
    }

    ~OrderedProbes() { m_pool.waitForDone(); }

    void addReady(Outcome outcome)
    {
        auto slot = std::make_shared<Slot>();
        slot->done = true;
        slot->outcome = std::move(outcome);
        m_slots.push_back(std::move(slot));
        runReady(false);
    }

    void addProbe(std::function<Outcome()> probe)
    {
        auto slot = std::make_shared<Slot>();
        m_slots.push_back(slot);
        m_pool.start([this, slot, probe = std::move(probe)] {
            Outcome outcome = probe();
            std::lock_guard<std::mutex> lock(m_mutex);
            slot->outcome = std::move(outcome);
            slot->done = true;
            m_ready.notify_all();
        });
        runReady(false);
        while (m_slots.size() >= m_window)
            runReady(true);
    }

    // Runs the outcomes at the front that are there; with `waitForFront`, waits for the first one.
    void runReady(bool waitForFront)
    {
        while (!m_slots.empty()) {
            std::shared_ptr<Slot> front = m_slots.front();
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (!front->done && !waitForFront)
                    return;
                m_ready.wait(lock, [&] { return front->done; });
            }
            m_slots.pop_front();
            waitForFront = false;
            if (front->outcome)
                front->outcome();
        }
    }

    void finish()
    {
        while (!m_slots.empty())
            runReady(true);
    }

private:
    struct Slot
    {
        bool done = false;
        Outcome outcome;
    };

    const size_t m_window;
    QThreadPool m_pool;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::shared_ptr<Slot>> m_slots;
};

} // namespace

AddFileParseWorker::AddFileParseWorker(bool parseAfterCanceledCount, QObject *parent)
    : QObject(parent)
    , m_parseAfterCanceledCount(parseAfterCanceledCount)
{
    // The analytics client is made on first use: here, on the GUI thread, not on the worker's
    // thread where its timer would never run.
    GAnalytics::instance();
}

AddFileParseWorker::~AddFileParseWorker() = default;

int AddFileParseWorker::parallelCount()
{
    return qMax(1, QThread::idealThreadCount());
}

void AddFileParseWorker::setCanceled()
{
    m_canceled.store(true, std::memory_order_relaxed);
}

template<class Given, class Found> void AddFileParseWorker::walk(Given given, Found found)
{
    for (const QString &path : qAsConst(m_folderOrFileList)) {
        const QFileInfo info(path);
        if (info.isDir()) {
            QDirIterator it(path, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                if (isCanceled())
                    return;
                found(path, file);
            }
        } else if (!path.isEmpty()) {
            // A file, or a path that names nothing (any more): the parse phase tells them apart.
            given(path, info.isFile());
        }
        if (isCanceled())
            return;
    }
}

void AddFileParseWorker::process()
{
    walk([this](const QString &, bool isFile) { m_totalCount += isFile ? 1 : 0; },
         [this](const QString &folder, const QString &) {
             ++m_totalCount;
             emit sProgressUpdated(tr("Count the number of files for %1").arg(folder),
                                   m_currentCount, m_totalCount);
         });
    if (m_parseAfterCanceledCount || !isCanceled())
        parseAll();
    emit sFinishedWithReasons(m_unsupportedFileList, m_cantParseFileList, m_cantParseReasons);
    emit sFinished(m_unsupportedFileList, m_cantParseFileList);
}

void AddFileParseWorker::parseAll()
{
    beforeParse();
    // The pool probes ahead; what a file comes to (its progress report, analytics, row or refusal)
    // is reported in order, as if the files were looked at one after another. A file met after a
    // cancel check (every one but the first path given) leaves no trace once the run is canceled.
    OrderedProbes probes(parallelCount());
    bool first = true;
    auto inOrder = [this](const QString &path, bool guarded, bool isFile,
                          Outcome probed) -> Outcome {
        return [this, path, guarded, isFile, probed] {
            if (guarded && isCanceled())
                return;
            if (isFile && !beginParseFile(path))
                return;
            if (probed)
                probed();
        };
    };
    auto take = [&](const QString &path, bool isFile) {
        const bool guarded = !std::exchange(first, false);
        if (!isFile) {
            probes.addReady(
                inOrder(path, guarded, false, refuse(path, tr("The file does not exist."))));
        } else if (!m_supportedFileSuffixList.contains(QFileInfo(path).suffix().toLower())) {
            probes.addReady(inOrder(path, guarded, true, Outcome()));
        } else {
            probes.addProbe([this, path, guarded, inOrder] {
                // A canceled run probes no file it would not report.
                if (guarded && isCanceled())
                    return Outcome();
                return inOrder(path, guarded, true, probeFile(path));
            });
        }
    };
    walk([&](const QString &path, bool isFile) { take(path, isFile); },
         [&](const QString &, const QString &file) {
             first = false;
             take(file, true);
         });
    probes.finish();
}

bool AddFileParseWorker::beginParseFile(const QString &path)
{
    ++m_currentCount;
    emit sProgressUpdated(path, m_currentCount, m_totalCount);

    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    ga_send_event_import_file_suffix(suffix);
    ga_send_event_import_file_size(info.size());
    if (m_supportedFileSuffixList.contains(suffix))
        return true;
    m_unsupportedFileList << info.absoluteFilePath();
    return false;
}

AddFileParseWorker::Outcome AddFileParseWorker::refuse(const QString &path, const QString &reason)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return [this, absolute, reason] {
        m_cantParseFileList << absolute;
        m_cantParseReasons << reason;
    };
}

AddFileParseWorker::ProbeRead AddFileParseWorker::runProbe(FFProbe &probe,
                                                           const QString &file) const
{
    probe.setNiceness(ProbeNiceness);
    if (!probe.start(file))
        return ProbeRead::Failed;
    if (!probe.wait(m_probeTimeoutMs)) {
        probe.stop();
        if (isCanceled())
            return ProbeRead::Failed;
        qDebug().noquote() << "[add file] the probe ran out of time; trying again at normal"
                           << "priority:" << file;
        probe.setNiceness(0);
        if (!probe.start(file))
            return ProbeRead::Failed;
        if (!probe.wait(m_probeRetryTimeoutMs)) {
            probe.stop();
            qWarning().noquote() << "[add file] the probe ran out of time again:" << file;
            return ProbeRead::TimedOut;
        }
    }
    return probe.error() ? ProbeRead::Failed : ProbeRead::Read;
}

QString AddFileParseWorker::probeTimedOutReason()
{
    return tr("The file took too long to read");
}
