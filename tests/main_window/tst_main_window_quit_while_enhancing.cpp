// The quit question while an enhancer row works, in the real main window with its enhancer page,
// the real job queue, denoise workers and ffmpeg (behind a wrapper that records its calls and
// holds a step): between the row's jobs too, No keeps the row working and Yes ends every stage.
// On the offscreen platform there is no tray: closing the window is the quit.
#include <QtTest>

#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "base/config.h"
#include "client_configuration.h"
#include "common/external_program.h"
#include "enhancer/enhance_run.h"
#include "main_window/main_window.h"
#include "media/job_manager.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_page.h"

#include "enhancer_test_helpers.h"
#include "main_window_test_helpers.h"
#include "media_factory.h"
#include "widget_test_helpers.h"

using widget_test::child;

namespace {

constexpr int kRunMs = 60000;
const char kQuitQuestion[] = "Converting processing will be canceled after quit. Sure to quit?";

} // namespace

class TestMainWindowQuitWhileEnhancing : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    std::unique_ptr<FfmpegRecorder> m_recorder;
    QString m_voice;
    QPointer<MainWindow> m_window;
    AVEnhancerPage *m_page = nullptr;
    int m_quits = 0;

    AVEnhancerListWidget *list() const { return m_page->listWidget(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
        m_voice = m_media->toneInNoise("voice.wav", 220.0, 2.0, 48000, 1, 0.05);
        QVERIFY2(!m_voice.isEmpty(), qPrintable(m_media->lastError()));
        m_recorder = std::make_unique<FfmpegRecorder>(m_dir.filePath("app"), m_media->ffmpegPath());
        set_external_program_dir(m_dir.filePath("app"));
        Config::instance()->enableUltrafastConversion(false);

        QVERIFY(m_server.start());
        serve_client_configuration(m_server, {{"productUrl", ""}});
        m_window = MainWindow::instance();
        m_window->setQuitHandler([this] { ++m_quits; });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_page = m_window->findChild<AVEnhancerPage *>("audioEnhancerPage");
        QVERIFY(m_page);
    }

    void cleanup()
    {
        list()->removeAll();
        m_page->updateUI();
        QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
        m_recorder->clear();
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    void quitAsksWhileARowWorks_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<bool>("yes");
        // Between the row's jobs: no job of the queue waits or runs.
        QTest::newRow("WAV conversion, No") << "wav" << false;
        QTest::newRow("loudness step, No") << "loudness" << false;
        QTest::newRow("WAV conversion, Yes") << "wav" << true;
        QTest::newRow("loudness step, Yes") << "loudness" << true;
        QTest::newRow("export, No") << "export" << false;
    }

    void quitAsksWhileARowWorks()
    {
        QFETCH(QString, stage);
        QFETCH(bool, yes);

        Config::instance()->setEnhancerSetting(false, stage == "loudness");
        m_page->listWidget()->updateAllSetting();
        QSignalSpy added(m_page->addFileRunner(), &AddFileRunner::sActionFinished);
        m_page->doAddFileAsync({m_voice});
        QVERIFY(added.wait(kRunMs));
        QPointer<AVEnhancerListItemWidget> row = list()->rowAt(0);
        QVERIFY(row);
        if (stage == "wav")
            m_recorder->setWavHang();
        else if (stage == "loudness")
            m_recorder->setLoudnessHang();
        else
            m_recorder->setExportHang();
        QTest::mouseClick(child<QPushButton>(row, "btnConvert"), Qt::LeftButton);
        const QString mark = stage == "wav"        ? "-filter:a"
                             : stage == "loudness" ? "loudnorm=I=-16:TP=-1.5:LRA=11"
                                                   : "-hide_banner";
        QTRY_VERIFY_WITH_TIMEOUT(!m_recorder->callsWith(mark).isEmpty(), kRunMs);
        QVERIFY(row->isRunning());
        bool jobUnderWay = false;
        for (AbstractJob *job : JobManager::instance()->jobs())
            jobUnderWay = jobUnderWay || job->getJobState() == AbstractJob::Waiting
                          || job->getJobState() == AbstractJob::Running;
        QCOMPARE(jobUnderWay, stage == "export");

        const int quitsBefore = m_quits;
        QuestionAnswerer answerer(yes);
        m_window->close();
        QCOMPARE(answerer.asked, QStringList {kQuitQuestion});
        QCOMPARE(m_quits - quitsBefore, yes ? 1 : 0);
        if (!m_window->isVisible()) {
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window));
        }
        if (!yes) {
            // The row works on, in the same stage.
            QVERIFY(row && row->isRunning());
            QCOMPARE(row->enhanceRun()->stage(), stage == "export" ? EnhanceRun::Stage::Exporting
                                                 : stage == "wav"  ? EnhanceRun::Stage::Denoising
                                                                   : EnhanceRun::Stage::Levelling);
            QVERIFY(JobManager::instance()->hasIncomplete());
            return;
        }
        // Yes ends every stage of the row's work with the jobs.
        QVERIFY(row && !row->isRunning());
        QCOMPARE(row->enhanceRun()->stage(), EnhanceRun::Stage::Idle);
        QVERIFY(!JobManager::instance()->hasIncomplete());
        for (qint64 pid : m_recorder->pids())
            QTRY_VERIFY2(process_ended(pid), qPrintable(QString::number(pid)));
        QTRY_VERIFY2(enhancer_run_files().isEmpty(), qPrintable(enhancer_run_files().join(' ')));
    }
};

QTEST_MAIN(TestMainWindowQuitWhileEnhancing)
#include "tst_main_window_quit_while_enhancing.moc"
