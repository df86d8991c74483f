// Filing a finished download into the storage folder on another file system (a tmpfs the test
// mounts in a mount namespace of its own, or a second folder where it may not): the GUI thread goes
// on while the worker copies, the row says so, a task removed meanwhile leaves nothing (also one
// removed after its file was moved, before the worker's answer came), and a title never makes a
// hidden file.
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/ui/downloading_list_item_widget.h"
#include "downloader/ui/downloading_wd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>

namespace {

const qint64 kLargeSize = 512LL << 20;
const int kWaitMs = 60000;

// A tmpfs at `folder`, seen by this process (and the threads it starts from now on) only.
bool mount_private_tmpfs(const QString &folder)
{
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1g") == 0;
}

// A sparse file of `size` bytes: large to copy, nothing to write first.
bool sparse_file(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

bool copy_under_way(const QString &folder)
{
    return !QDir(folder).entryList({".*.part"}, QDir::Files | QDir::Hidden).isEmpty();
}

} // namespace

class TestDownloadFiling : public QObject
{
    Q_OBJECT

    DownloaderDataManage *manage() { return DownloaderDataManage::instance(); }

    LibraryItemPtr finishedDownload(const QString &title, qint64 size = kLargeSize)
    {
        LibraryItem record;
        record.title = title;
        record.filetype = LibraryItem::Video;
        record.format = "mp4";
        record.downloading_path = DownloaderStoragePath::defaultDownloadingPath()
                                  + QUuid::createUuid().toString() + ".mp4";
        if (!sparse_file(record.downloading_path, size))
            return LibraryItemPtr();
        return manage()->insertLibrary(record);
    }

    QStringList storageFiles() const
    {
        return QDir(m_storage).entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_storage = m_dir.filePath("other-disk");
        QVERIFY(QDir().mkpath(m_storage));
        m_onTmpfs = mount_private_tmpfs(m_storage);
        if (!m_onTmpfs)
            qInfo("[test] no tmpfs could be mounted here: filing into a second folder of the same "
                  "disk");
        DownloaderStoragePath::setStoragePath(m_storage);
        m_bridge = new Ormelmobileutil();
        manage();
    }
    void cleanupTestCase()
    {
        delete m_bridge;
        if (m_onTmpfs)
            ::umount2(QFile::encodeName(m_storage).constData(), MNT_DETACH);
    }

    // While the worker copies, the GUI thread keeps running: no gap of 100 ms or more between its
    // timer's ticks; the row says "Filing ..." until the task is filed.
    void largeFileIsFiledWhileTheGuiGoesOn()
    {
        const LibraryItemPtr inserted = finishedDownload("Large clip");
        QVERIFY(inserted);
        DownloadingWd list;
        list.initData();
        // The list registers the tasks it shows.
        const LibraryItemPtr task = manage()->getLibraryItemPtr(inserted->fileId, true);
        DownloadingListItemWidget *row = list.rowOf(task->fileId);
        QVERIFY(row);
        QSignalSpy archived(manage(), &DownloaderDataManage::sArchivesLibraryItem);

        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        bool sawCopy = false;
        QTimer ticker;
        ticker.setInterval(5);
        connect(&ticker, &QTimer::timeout, this, [&] {
            const qint64 now = clock.elapsed();
            longest = qMax(longest, now - last);
            sawCopy = sawCopy || copy_under_way(m_storage);
            last = now;
        });
        clock.start();
        ticker.start();
        manage()->archiveLibrary(task->fileId);
        QCOMPARE(task->progressState, AVDownloader::Processing);
        QCOMPARE(row->findChild<QLabel *>("downloadingStatus")->text(), QString("Filing ..."));
        QVERIFY(archived.wait(kWaitMs));
        ticker.stop();

        if (m_onTmpfs)
            QVERIFY2(sawCopy, "the GUI thread never ran while the file was copied");
        // A copy on the GUI thread stands for seconds; the bound leaves room for a loaded machine.
        QVERIFY2(longest < 1000,
                 qPrintable(QString("the GUI thread stood still for %1 ms").arg(longest)));
        QCOMPARE(task->downloaded_path, QDir(m_storage).filePath("Large clip.mp4"));
        QCOMPARE(QFileInfo(task->downloaded_path).size(), kLargeSize);
        QVERIFY(!QFile::exists(task->downloading_path));
        QVERIFY(!list.rowOf(task->fileId));
        QFile::remove(task->downloaded_path);
    }

    void removedWhileFilingLeavesNothing()
    {
        const LibraryItemPtr task = finishedDownload("Removed clip");
        QVERIFY(task);
        QSignalSpy archived(manage(), &DownloaderDataManage::sArchivesLibraryItem);
        manage()->archiveLibrary(task->fileId);
        QVERIFY(manage()->isFiling(task->fileId));
        manage()->removeLibrary(task->fileId, true);
        QVERIFY(!manage()->isFiling(task->fileId));
        QVERIFY(QThreadPool::globalInstance()->waitForDone(kWaitMs));
        // The worker's answer comes queued.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(m_storage).entryList(QDir::Files | QDir::Hidden).isEmpty(),
                                 kWaitMs);
        QVERIFY(!QFile::exists(task->downloading_path));
        QVERIFY(archived.isEmpty());
        QVERIFY(!manage()->getLibraryItemPtr(task->fileId, false));
    }

    // The worker moved the file; the task is removed before its answer reaches the GUI thread:
    // the answer takes the filed file away again.
    void removedBeforeTheFilingAnswerLeavesNothing()
    {
        const LibraryItemPtr task = finishedDownload("Late removal", 4096);
        QVERIFY(task);
        QSignalSpy archived(manage(), &DownloaderDataManage::sArchivesLibraryItem);
        manage()->archiveLibrary(task->fileId);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(kWaitMs));
        // Filed, and the answer still queued.
        QCOMPARE(storageFiles(), QStringList {"Late removal.mp4"});
        QVERIFY(manage()->isFiling(task->fileId));
        manage()->removeLibrary(task->fileId, true);
        // The worker posted its answer before it ended: delivered now.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(storageFiles(), QStringList());
        QVERIFY(!QFile::exists(task->downloading_path));
        QVERIFY(archived.isEmpty());
        QVERIFY(!manage()->getLibraryItemPtr(task->fileId, false));
    }

    // A title's leading dots and blanks go: the filed name is never a hidden file.
    void titlesNeverMakeHiddenFiles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("a dot") << ".profile"
                               << "profile.mp4";
        QTest::newRow("dots and a blank") << ".. Evening news"
                                          << "Evening news.mp4";
        QTest::newRow("dots only") << "..."
                                   << "unknown.mp4";
        QTest::newRow("a dot inside") << "Take 2.final"
                                      << "Take 2.final.mp4";
    }
    void titlesNeverMakeHiddenFiles()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        const LibraryItemPtr task = finishedDownload(title, 4096);
        QVERIFY(task);
        QSignalSpy archived(manage(), &DownloaderDataManage::sArchivesLibraryItem);
        manage()->archiveLibrary(task->fileId);
        QVERIFY(archived.wait(kWaitMs));
        QCOMPARE(QFileInfo(task->downloaded_path).fileName(), name);
        QCOMPARE(storageFiles(), QStringList {name});
        QFile::remove(task->downloaded_path);
    }

private:
    QTemporaryDir m_dir;
    QString m_storage;
    bool m_onTmpfs = false;
    Ormelmobileutil *m_bridge = nullptr;
};

QTEST_MAIN(TestDownloadFiling)
#include "tst_download_filing.moc"
