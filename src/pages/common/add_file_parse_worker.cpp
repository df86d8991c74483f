#include "pages/common/add_file_parse_worker.h"

#include "network/ga_events.h"
#include "network/ganalytics.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

AddFileParseWorker::AddFileParseWorker(bool parseAfterCanceledCount, QObject *parent)
    : QObject(parent)
    , m_parseAfterCanceledCount(parseAfterCanceledCount)
{
    // The analytics client is made on first use: here, on the GUI thread, not on the worker's
    // thread where its timer would never run.
    GAnalytics::instance();
}

AddFileParseWorker::~AddFileParseWorker() = default;

void AddFileParseWorker::setCanceled()
{
    m_canceled.store(true, std::memory_order_relaxed);
}

template <class Given, class Found>
void AddFileParseWorker::walk(Given given, Found found)
{
    for (const QString &path : qAsConst(m_folderOrFileList)) {
        const QFileInfo info(path);
        if (info.isFile()) {
            given(path);
        } else if (info.isDir()) {
            QDirIterator it(path, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                if (isCanceled())
                    return;
                found(path, file);
            }
        }
        if (isCanceled())
            return;
    }
}

void AddFileParseWorker::process()
{
    walk([this](const QString &) { ++m_totalCount; },
         [this](const QString &folder, const QString &) {
             ++m_totalCount;
             emit sProgressUpdated(tr("Count the number of files for %1").arg(folder), m_currentCount,
                                   m_totalCount);
         });
    if (m_parseAfterCanceledCount || !isCanceled())
        walk([this](const QString &path) { parseFile(path); },
             [this](const QString &, const QString &file) { parseFile(file); });
    emit sFinished(m_unsupportedFileList, m_cantParseFileList);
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

void AddFileParseWorker::addCantParseFile(const QString &path)
{
    m_cantParseFileList << QFileInfo(path).absoluteFilePath();
}
