// An export finished while another program held the history database: saved in the output folder
// but not in the history, its row says so and stays. Once the lock ends the record is written,
// by itself within seconds or at the next export's filing, exactly once, the Finished tab shows
// it and the row leaves the list as finished. Inside the window with every page, with real
// ffmpeg, rnnoise and the real history database.
// TONVEXA_TEST_NEEDS_DISPLAY (QtWebEngine does not run on the offscreen platform)

#include "pages/av_enhancer/av_enhancer_page.h"

#include "base/database.h"
#include "media/job_manager.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/common/add_file_runner.h"
#include "pages/common/finished_list_widget.h"
#include "widgets/std_button.h"

#include "filing_test_helpers.h"
#include "media_factory.h"
#include "webengine_test_setup.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using widget_test::child;

namespace {

constexpr int kRunMs = 90000;

// The history records of `path`.
int records_of(const QString &path)
{
    int count = 0;
    for (const auto &item : Database::instance()->getConvertHistoryItems(Database::Enhancer))
        count += item.dest_path == path ? 1 : 0;
    return count;
}

} // namespace

class TestEnhancerLateRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));

        m_window = &test_window();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_page = m_window->findChild<AVEnhancerPage *>("audioEnhancerPage");
        QVERIFY(m_page);
        m_window->showPage(WindowPage::Enhancer);
        // The Finished tab reads the history when first shown, and follows it from then on.
        child<StdButton>(m_page, "btnFinished")->click();
        child<StdButton>(m_page, "btnProcessing")->click();
    }

    void cleanup()
    {
        m_lock.reset();
        list()->removeAll();
        m_page->updateUI();
        QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
    }

    void cleanupTestCase() { widget_test::reject_visible_dialogs(); }

    void recordWrittenOnceTheLockEnds_data()
    {
        QTest::addColumn<bool>("nextExport");
        QTest::newRow("by itself within seconds") << false;
        QTest::newRow("at the next export's filing") << true;
    }

    void recordWrittenOnceTheLockEnds()
    {
        QFETCH(bool, nextExport);
        const QString out = use_new_output_folder(m_dir.path());
        QStringList inputs;
        for (const char *name : {"held", "next"}) {
            inputs << m_media->toneInNoise(QString(name) + ".wav", 220.0, 1.0);
            QVERIFY2(!inputs.last().isEmpty(), qPrintable(m_media->lastError()));
        }
        QSignalSpy added(m_page->addFileRunner(), &AddFileRunner::sActionFinished);
        m_page->doAddFileAsync(inputs);
        QVERIFY(added.wait(kRunMs));
        QCOMPARE(list()->count(), 2);
        QPointer<AVEnhancerListItemWidget> held = list()->rowAt(0);
        QPointer<AVEnhancerListItemWidget> next = list()->rowAt(1);
        auto *finished = m_page->findChild<FinishedListWidget *>();
        QVERIFY(finished);
        const int shownBefore = finished->count();

        // Exported while another program holds the history.
        m_lock = std::make_unique<HistoryLock>();
        QVERIFY(m_lock->isHeld());
        QTest::mouseClick(child<QPushButton>(held, "btnConvert"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(held->getJobState(), AbstractJob::Finished, kRunMs);
        const QString saved = out + "/held.mp3";
        QVERIFY(QFileInfo(saved).size() > 0);
        QCOMPARE(held->item()->filingOutcome().state, FilingOutcome::NotRecorded);
        // (The line keeps its closing mark with the word before it.)
        QCOMPARE(child<QLabel>(held, "contactSupportTeam")->text().replace(QChar::Nbsp, ' '),
                 QString("Saved, but not in the Finished list >"));
        QCOMPARE(list()->count(), 2);
        QCOMPARE(records_of(saved), 0);
        QCOMPARE(finished->count(), shownBefore);

        m_lock.reset();
        if (nextExport) {
            QTest::mouseClick(child<QPushButton>(next, "btnConvert"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!next, kRunMs);
            // Written before the next export's record.
            QTRY_VERIFY(!held);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!held, 30000);
            QVERIFY(next);
        }
        QCOMPARE(records_of(saved), 1);
        QCOMPARE(finished->count(), shownBefore + (nextExport ? 2 : 1));
        QCOMPARE(list()->count(), nextExport ? 0 : 1);
    }

private:
    AVEnhancerListWidget *list() const { return m_page->listWidget(); }

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    StandInWindow *m_window = nullptr;
    AVEnhancerPage *m_page = nullptr;
    std::unique_ptr<HistoryLock> m_lock;
};

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestEnhancerLateRecord test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_enhancer_late_record.moc"
