#include <QtTest>

#include "media_factory.h"
#include "widget_test_helpers.h"

#include "dialogs/add_file_failed_dialog.h"
#include "media/av_file_parse_worker.h"
#include "media/file_filter.h"
#include "pages/add_files/add_file_runner.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSemaphore>
#include <atomic>

using namespace widget_test;

namespace {

// A worker that holds its run until the test opens its gate; it notes whether it was deleted only
// after its run had returned.
class GateWorker : public QObject, public IAddFileCancelDelegate
{
    Q_OBJECT

public:
    enum Fate { Alive, DeletedAfterRun, DeletedDuringRun };

    explicit GateWorker(std::atomic<int> *fate, QStringList unsupported = {})
        : m_fate(fate)
        , m_unsupported(unsupported)
    {
    }
    ~GateWorker() override { m_fate->store(m_returned ? DeletedAfterRun : DeletedDuringRun); }

    void setCanceled() override { canceled = true; }
    void open() { m_gate.release(); }

    std::atomic<bool> canceled {false};

public slots:
    void process()
    {
        emit sProgressUpdated("/in/held.mp4", 1, 1);
        m_gate.acquire();
        emit sFinishedWithReasons(m_unsupported, {}, {});
        emit sFinished(m_unsupported, {});
        m_returned = true;
    }

signals:
    void sProgressUpdated(QString fileName, int current, int total);
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList);
    void sFinishedWithReasons(QStringList unsupportedFileList, QStringList cantParseFileList,
                              QStringList cantParseReasons);

private:
    std::atomic<int> *m_fate;
    QStringList m_unsupported;
    QSemaphore m_gate;
    std::atomic<bool> m_returned {false};
};

// A worker that accepts `count` files at once, as fast as a pool of probes may, then ends.
class FloodWorker : public QObject, public IAddFileCancelDelegate
{
    Q_OBJECT

public:
    explicit FloodWorker(int count)
        : m_count(count)
    {
    }
    void setCanceled() override { }

public slots:
    void process()
    {
        for (int i = 0; i < m_count; ++i)
            emit sFileAdded(QString::number(i));
        emit sFinishedWithReasons({}, {}, {});
        emit sFinished({}, {});
    }

signals:
    void sProgressUpdated(QString fileName, int current, int total);
    void sFileAdded(QString file);
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList);
    void sFinishedWithReasons(QStringList unsupportedFileList, QStringList cantParseFileList,
                              QStringList cantParseReasons);

private:
    const int m_count;
};

// Rows that take a while to make, noting how many turns of the event loop they spread over.
class SlowRows : public QObject
{
    Q_OBJECT

public:
    QStringList made;
    int turnsSeen = 0;

    void onFileAdded(const QString &file)
    {
        made << file;
        QElapsedTimer work;
        work.start();
        while (work.elapsed() < 2) {
        }
    }
};

// Closes the failure dialog with OK as soon as it shows, noting its tip and list.
struct FailureDialogWatcher
{
    QTimer timer;
    QString tip;
    QStringList listed;
    QString title;
    int seen = 0;
    QStringList *events = nullptr;

    explicit FailureDialogWatcher(QStringList *log)
        : events(log)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<AddFileFailedDialog *>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                ++seen;
                title = child<QLabel>(dialog, "lblDialogTitle")->text();
                tip = child<QLabel>(dialog, "lblTip")->text();
                QAbstractItemModel *model = child<QListView>(dialog, "listView")->model();
                for (int i = 0; model && i < model->rowCount(); ++i)
                    listed << model->index(i, 0).data().toString();
                events->append("failure dialog");
                QTest::mouseClick(child<QPushButton>(dialog, "btnYes"), Qt::LeftButton);
            }
        });
        timer.start();
    }
};

} // namespace

class TestAddFileRunner : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void initTestCase() { QVERIFY(m_work.isValid()); }

    void folderThroughRunner()
    {
        const QString folder = m_work.filePath("folder");
        MediaFactory media(folder);
        QVERIFY(!media.video("a.mp4", QSize(160, 120), 25, 1.5, true).isEmpty());
        QVERIFY(!media.tone("b.mp3", 440, 1.0).isEmpty());
        QVERIFY(!media.corrupt("c.mp4").isEmpty());
        QFile text(folder + "/d.txt");
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("text") == 4);
        text.close();

        QWidget page;
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        AddFileRunner runner(&page);
        AddFileDialog *popup = runner.dialog();
        QCOMPARE(popup->parentWidget(), &page);

        QStringList events;
        FailureDialogWatcher watcher(&events);
        auto *worker = new AVFileParseWorker;
        std::atomic<bool> workerGone {false};
        connect(
            worker, &QObject::destroyed, worker, [&] { workerGone = true; }, Qt::DirectConnection);
        worker->setSupportedFileSuffixList(FileFilter::mediaSuffixList());
        worker->setFolderOrFileList({folder});
        connect(worker, &AVFileParseWorker::sFileAdded, &page,
                [&](const AVFileParseWorker::AVFileInfo &info) {
                    QCOMPARE(QThread::currentThread(), page.thread());
                    QVERIFY(!info.thumbnail.isNull());
                    events << "added " + QFileInfo(info.path).fileName();
                });
        bool finishedOnGuiThread = false;
        runner.start(worker, [&] {
            finishedOnGuiThread = QThread::currentThread() == page.thread();
            events << "finish step";
        });
        QPointer<QThread> thread = worker->thread();
        QVERIFY(thread != page.thread());
        QVERIFY(popup->isVisible() && popup->isModal());
        QCOMPARE(popup->cancelDelegate(), static_cast<IAddFileCancelDelegate *>(worker));
        QCOMPARE(runner.runningCount(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(events.contains("finish step"), 30000);
        QVERIFY(finishedOnGuiThread);
        events.sort(); // the walk's order is the file system's
        QCOMPARE(events,
                 QStringList({"added a.mp4", "added b.mp3", "failure dialog", "finish step"}));
        QCOMPARE(watcher.seen, 1);
        QCOMPARE(watcher.title, QString("Add file"));
        QCOMPARE(watcher.tip, QString("The format is not supported or the file is invalid."));
        QCOMPARE(watcher.listed, QStringList({folder + "/d.txt", folder + "/c.mp4"}));

        QVERIFY(!popup->isVisible());
        QCOMPARE(popup->cancelDelegate(), nullptr);
        QCOMPARE(child<QLabel>(popup, "lblPercent")->text(), QString("4/4"));
        QCOMPARE(runner.runningCount(), 0);
        // The worker and its thread go once the thread has ended.
        QTRY_VERIFY_WITH_TIMEOUT(workerGone && thread.isNull(), 5000);
    }

    void lateCanceledActionLeavesNewerPopup()
    {
        QWidget page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        AddFileRunner runner(&page);
        AddFileDialog *popup = runner.dialog();
        QStringList ends;
        connect(&runner, &AddFileRunner::sActionFinished, this, [&] { ends << "end"; });

        std::atomic<int> fateA {GateWorker::Alive}, fateB {GateWorker::Alive};
        auto *a = new GateWorker(&fateA);
        auto *b = new GateWorker(&fateB);
        runner.start(a, [&] { ends << "a"; });
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(popup, "lblPercent")->text(), QString("1/1"), 5000);

        // The user cancels; the worker is slow to notice. Then files come in again.
        QTest::mouseClick(child<QPushButton>(popup, "btnClose"), Qt::LeftButton);
        QVERIFY(a->canceled && !popup->isVisible());
        runner.start(b, [&] { ends << "b"; });
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->cancelDelegate(), static_cast<IAddFileCancelDelegate *>(b));

        a->open();
        QTRY_COMPARE_WITH_TIMEOUT(ends, QStringList({"a", "end"}), 5000);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->cancelDelegate(), static_cast<IAddFileCancelDelegate *>(b));
        QVERIFY(!b->canceled);
        QTRY_COMPARE_WITH_TIMEOUT(fateA.load(), int(GateWorker::DeletedAfterRun), 5000);

        b->open();
        QTRY_COMPARE_WITH_TIMEOUT(ends, QStringList({"a", "end", "b", "end"}), 5000);
        QVERIFY(!popup->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(fateB.load(), int(GateWorker::DeletedAfterRun), 5000);
    }

    // Rows come in the files' order, a slice of each turn at a time, so the window goes on
    // painting; the action ends after the last row. Cancel drops the rows not made yet.
    void rowsArePaced_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("all rows") << false;
        QTest::newRow("canceled") << true;
    }

    void rowsArePaced()
    {
        QFETCH(bool, cancel);
        constexpr int kFiles = 200;
        QWidget page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        AddFileRunner runner(&page);
        SlowRows rows;
        int rowsAtEnd = -1;
        connect(&runner, &AddFileRunner::sActionFinished, this,
                [&] { rowsAtEnd = rows.made.size(); });
        // Turns of the event loop while the rows are made.
        QTimer turns;
        connect(&turns, &QTimer::timeout, this, [&] {
            if (!rows.made.isEmpty() && rows.made.size() < kFiles)
                ++rows.turnsSeen;
        });
        turns.start(0);

        auto *worker = new FloodWorker(kFiles);
        runner.makeRowsOf(worker, &rows, &SlowRows::onFileAdded);
        runner.start(worker);
        if (cancel) {
            QTRY_VERIFY_WITH_TIMEOUT(rows.made.size() > 10, 10000);
            QVERIFY(runner.dialog()->isVisible());
            QTest::mouseClick(child<QPushButton>(runner.dialog(), "btnClose"), Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(rowsAtEnd >= 0, 30000);
        QCOMPARE(rowsAtEnd, rows.made.size());
        QCOMPARE(runner.waitingRowCount(), 0);
        QVERIFY(!runner.dialog()->isVisible());
        if (cancel) {
            QVERIFY2(rows.made.size() < kFiles, qPrintable(QString::number(rows.made.size())));
        } else {
            QCOMPARE(rows.made.size(), kFiles);
            QVERIFY2(rows.turnsSeen > 3, qPrintable(QString::number(rows.turnsSeen)));
        }
        for (int i = 0; i < rows.made.size(); ++i)
            QCOMPARE(rows.made.at(i), QString::number(i));
    }

    void pageGoneWhileWorkerRuns()
    {
        std::atomic<int> fate {GateWorker::Alive};
        auto *worker = new GateWorker(&fate, {"/in/a.txt"});
        {
            QWidget page;
            auto *runner = new AddFileRunner(&page);
            runner->start(worker);
            QTRY_VERIFY_WITH_TIMEOUT(runner->dialog()->isVisible(), 2000);
        }
        // The worker was told to stop, and still goes once its run is over: nothing is shown.
        QVERIFY(worker->canceled);
        worker->open();
        QTRY_COMPARE_WITH_TIMEOUT(fate.load(), int(GateWorker::DeletedAfterRun), 5000);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<AddFileFailedDialog *>(w));
    }
};

QTEST_MAIN(TestAddFileRunner)
#include "tst_add_file_runner.moc"
