// The preview plays in the preview dialog, whose player paints through OpenGL:
// TONVEXA_TEST_NEEDS_DISPLAY.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "compressor_test_helpers.h"
#include "dialogs/video_preview_dialog.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "media_factory.h"
#include "pages/av_compressor/av_compressor_item_settings_dialog.h"
#include "player/mpv_player_widget.h"
#include "player/player_panel.h"
#include "player_test_helpers.h"
#include "widget_test_helpers.h"
#include "widgets/loading_button.h"

using namespace widget_test;

namespace {

int running_jobs(const JobManager *manager)
{
    int running = 0;
    for (AbstractJob *job : manager->jobs())
        running += job->getJobState() == AbstractJob::Running ? 1 : 0;
    return running;
}

// What one preview showed, and how the settings dialog ended.
struct PreviewRun
{
    int result = -1;
    AbstractJob::JobState stateAfterClick = AbstractJob::New;
    bool previewEnded = false; // the preview was played, or failed
    QString title;
    QWidget *parent = nullptr;
    bool marked = false;
    bool played = false;
    QStringList progressTexts;
};

enum class Ending { OK, Close, Escape };

// Opens the dialog, presses Preview, plays the preview once it shows (then closes it) and ends the
// dialog as `ending` says. `afterClick` runs right after the press.
PreviewRun run_preview(AVCompressorItemSettingsDialog &dialog, Ending ending,
                       const std::function<void()> &afterClick = {})
{
    PreviewRun run;
    auto *progress = child<LoadingButton>(&dialog, "btnPreviewProgress");
    auto *previewButton = child<QPushButton>(&dialog, "btnPreview");
    QObject context;
    QObject::connect(&dialog.getPreviewJob(), &AbstractJob::progressUpdated, &context,
                     [&] { run.progressTexts << progress->textLabel()->text(); });

    // The preview dialog runs modally above the settings: it is handled from its own event loop.
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, &context, [&] {
        auto *preview = qobject_cast<VideoPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        watcher.stop();
        run.title = preview->title();
        run.parent = preview->parentWidget();
        run.marked = preview->property("DontEffectMaskLayer").toBool();
        run.played = QTest::qWaitFor(
            [&] {
                MpvPlayerWidget *player = preview->playerPanel()->player();
                return player && !player->isPaused() && player->position() > 0;
            },
            15000);
        QTest::mouseClick(child<QPushButton>(preview, "btnClose"), Qt::LeftButton);
    });
    watcher.start();

    run.result = exec_with(&dialog, [&] {
        QTest::mouseClick(previewButton, Qt::LeftButton);
        run.stateAfterClick = dialog.getPreviewJob().getJobState();
        if (afterClick)
            afterClick();
        run.previewEnded = QTest::qWaitFor(
            [&] {
                const QWidget *modal = QApplication::activeModalWidget();
                const AbstractJob::JobState state = dialog.getPreviewJob().getJobState();
                const bool played = state == AbstractJob::Finished && !run.title.isEmpty();
                return (played || state == AbstractJob::Failed) && previewButton->isVisible()
                       && !(modal && modal->inherits("VideoPreviewDialog"));
            },
            90000);
        switch (ending) {
        case Ending::OK:
            QTest::mouseClick(child<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
            break;
        case Ending::Close:
            QTest::mouseClick(child<QPushButton>(&dialog, "btnClose"), Qt::LeftButton);
            break;
        case Ending::Escape:
            key_click(&dialog, Qt::Key_Escape);
            break;
        }
    });
    return run;
}

// Binds the dialog to the row and shows the default setting with `suffix` chosen.
void open_for_row(AVCompressorItemSettingsDialog &dialog, const AVConverterListWidgetItem *row,
                  const QString &suffix)
{
    dialog.initItem(row);
    AVCompressorItemSettingsDialog::CompressSetting setting;
    setting.suffix = suffix;
    dialog.setCompressSetting(setting);
}

} // namespace

class TestAVCompressorPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_clip;     // 30 s of video with sound
    QString m_ringtone; // 5 s of AAC in a ".m4r"

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PlayerPanel::setPlayerFactory(&quiet_player);
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_clip = media.video("clip.mp4", QSize(160, 120), 25, 30.0, true);
        const QString m4a = media.tone("ring.m4a", 440, 5.0);
        QVERIFY2(!m_clip.isEmpty() && !m4a.isEmpty(), qPrintable(media.lastError()));
        m_ringtone = m_dir.filePath("ring.m4r");
        QVERIFY(QFile::rename(m4a, m_ringtone));
    }

    // The preview does not queue: it runs at once beside three running jobs and one waiting, and
    // holds the first 20 seconds in the chosen format.
    void startsAtOnceWhileTheQueueIsFull()
    {
        JobManager *manager = JobManager::instance();
        QList<int> busy;
        for (int i = 0; i < 4; ++i) {
            auto *job = new FfmpegJob;
            job->setArguments({"-hide_banner", "-re", "-f", "lavfi", "-i",
                               "anullsrc=r=8000:cl=mono", "-t", "600", "-f", "null", "-"});
            manager->addJob(job);
            busy << job->getJobId();
            job->waitToStart();
        }
        manager->startNewJob();
        QTRY_COMPARE_WITH_TIMEOUT(running_jobs(manager), 3, 10000);

        auto row = probed_compressor_row(m_clip);
        QVERIFY(row);
        AVCompressorItemSettingsDialog dialog(nullptr);
        open_for_row(dialog, row.get(), "WMV");

        int runningBeside = 0;
        AbstractJob::JobState fourth = AbstractJob::New;
        bool queued = true;
        const PreviewRun run = run_preview(dialog, Ending::Close, [&] {
            runningBeside = running_jobs(manager);
            fourth = manager->getJob(busy.last())->getJobState();
            queued = manager->getJob(dialog.getPreviewJob().getJobId()) != nullptr;
        });
        for (int id : busy)
            manager->removeAndDeleteJob(id);

        QCOMPARE(run.stateAfterClick, AbstractJob::Running);
        QCOMPARE(runningBeside, 3);
        QCOMPARE(fourth, AbstractJob::Waiting);
        QVERIFY(!queued);
        QVERIFY(run.previewEnded);
        QCOMPARE(dialog.getPreviewJob().getJobState(), AbstractJob::Finished);
        QCOMPARE(run.title, QString("clip.mp4"));
        QCOMPARE(run.parent, &dialog);
        QVERIFY(run.marked);
        QVERIFY(run.played);

        // Measured against the 30 s source and scaled to the 20 s preview, never past 100%.
        QVERIFY(!run.progressTexts.isEmpty());
        QCOMPARE(run.progressTexts.last(), QString("100%"));
        for (const QString &text : run.progressTexts) {
            QVERIFY2(text.endsWith('%'), qPrintable(text));
            QVERIFY2(text.chopped(1).toInt() <= 100, qPrintable(text));
        }

        FFProbe probe;
        QVERIFY(probe.run(dialog.getPreviewFile(), 3000));
        QVERIFY2(qAbs(probe.mediaDuration() - 20.0) <= 0.2,
                 qPrintable(QString::number(probe.mediaDuration())));
        QCOMPARE(probe.videoCodec(), QString("wmv2"));
    }

    // Without a muxer for ".m4r", a ringtone's preview is encoded as ".m4a" and plays.
    void ringtonePreviewPlays()
    {
        auto row = probed_compressor_row(m_ringtone);
        QVERIFY(row);
        AVCompressorItemSettingsDialog dialog(nullptr);
        open_for_row(dialog, row.get(), QString());
        const PreviewRun run = run_preview(dialog, Ending::Close);
        QVERIFY(run.previewEnded);
        QCOMPARE(dialog.getPreviewJob().getJobState(), AbstractJob::Finished);
        QCOMPARE(run.title, QString("ring.m4r"));
        QVERIFY(run.played);
        QVERIFY(dialog.getPreviewFile().endsWith("/compress_preview.m4a"));
        FFProbe probe;
        QVERIFY(probe.run(dialog.getPreviewFile(), 3000));
        QCOMPARE(probe.audioCodec(), QString("aac"));
    }

    void endingKeepsOrRemovesThePreview_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK") << int(Ending::OK) << int(QDialog::Accepted) << false;
        QTest::newRow("Close") << int(Ending::Close) << int(QDialog::Rejected) << true;
        QTest::newRow("Esc") << int(Ending::Escape) << int(QDialog::Rejected) << true;
    }

    void endingKeepsOrRemovesThePreview()
    {
        QFETCH(int, ending);
        auto row = probed_compressor_row(m_clip);
        QVERIFY(row);
        AVCompressorItemSettingsDialog dialog(nullptr);
        open_for_row(dialog, row.get(), "MP4");
        const PreviewRun run = run_preview(dialog, Ending(ending));
        QVERIFY(run.previewEnded);
        QTEST(run.result, "result");
        QTEST(QFile::exists(dialog.getPreviewFile()), "kept");
    }
};

QTEST_MAIN(TestAVCompressorPreview)
#include "tst_av_compressor_preview.moc"
