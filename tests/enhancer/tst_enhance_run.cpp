// The owner of an enhancer row's work on its own, without any widget, with the real job queue,
// denoise workers and ffmpeg (behind a wrapper that records its calls): results kept per mode and
// their files removed when a newer run of the mode replaces them or the owner goes, a replaced run
// still going cancelled, and the export chain from the export run to its export job's end.

#include "enhancer/enhance_run.h"

#include "enhancer/denoise_thread.h"
#include "enhancer/denoise_unit.h"
#include "enhancer/enhancer_scheduler.h"

#include "base/config.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "media/media_row_record.h"

#include "enhancer_test_helpers.h"
#include "media_factory.h"
#include "output_format_records.h"

#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kRunMs = 60000;

QString name_of(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

class TestEnhanceRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void newerRunReplacesTheFilesOfItsMode();
    void replacedRunStillGoingIsCancelled();
    void exportChainFollowsItsJob_data();
    void exportChainFollowsItsJob();
    void workCountsForTheQuitInEveryStage_data();
    void workCountsForTheQuitInEveryStage();
    void lateReportOfAnEndedRunChangesNothing_data();
    void lateReportOfAnEndedRunChangesNothing();
    void exportJobIsBuiltFromTheChoices_data();
    void exportJobIsBuiltFromTheChoices();

private:
    // The runs' reports, in order.
    struct Watch
    {
        QStringList reports;
        QObject context;
    };
    void watch(EnhanceRun &run, Watch &w)
    {
        connect(
            &run, &EnhanceRun::sRunEnded, &w.context, [&w](int mode, const QString &stem, bool ok) {
                w.reports << QString("%1 %2 %3")
                                 .arg(mode == EnhanceRun::Music ? "music" : "voice", name_of(stem))
                                 .arg(ok);
            });
        connect(&run, &EnhanceRun::sCommitConverter, &w.context,
                [&w](const QString &path) { w.reports << "commit " + name_of(path); });
        connect(&run, &EnhanceRun::sStageChanged, &w.context, [&w](EnhanceRun::Stage stage) {
            w.reports << QString("stage %1")
                             .arg(QMetaEnum::fromType<EnhanceRun::Stage>().valueToKey(int(stage)));
        });
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    std::unique_ptr<FfmpegRecorder> m_recorder;
    EnhancerInput m_input;
};

void TestEnhanceRun::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    m_input.fileName = m_media->toneInNoise("voice.wav", 220.0, 1.0, 48000, 1, 0.05);
    m_input.durationSeconds = 1;
    QVERIFY2(!m_input.fileName.isEmpty(), qPrintable(m_media->lastError()));
    m_recorder = std::make_unique<FfmpegRecorder>(m_dir.filePath("app"), m_media->ffmpegPath());
    QVERIFY(!m_recorder->path().isEmpty());
}

void TestEnhanceRun::init()
{
    m_recorder->clear();
    set_external_program_dir(m_dir.filePath("app"));
    Config::instance()->setEnhancerSetting(false, false);
}

void TestEnhanceRun::cleanup()
{
    QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
    QTRY_VERIFY2(enhancer_run_files().isEmpty(), qPrintable(enhancer_run_files().join(' ')));
}

void TestEnhanceRun::cleanupTestCase()
{
    set_external_program_dir(QString());
}

void TestEnhanceRun::newerRunReplacesTheFilesOfItsMode()
{
    auto run = std::make_unique<EnhanceRun>(m_input);
    Watch w;
    watch(*run, w);
    QCOMPARE(run->mode(), int(EnhanceRun::Voice));

    const QString first = run->startEnhancer(true);
    QVERIFY(first.startsWith(StoragePath::defaultTempPath() + ".voice_"));
    QTRY_COMPARE_WITH_TIMEOUT(w.reports, QStringList {"voice " + name_of(first) + " 1"}, kRunMs);
    QCOMPARE(enhancer_run_files(), QStringList {name_of(first) + ".out.wav"});
    // Display runs are not the row's work.
    QCOMPARE(run->stage(), EnhanceRun::Stage::Idle);

    // A second Voice run replaces the first one's result at once; a Music run keeps the Voice one.
    const QString second = run->startEnhancer(true);
    QVERIFY(!QFile::exists(first + ".out.wav"));
    run->setMode(EnhanceRun::Music);
    const QString music = run->startEnhancer(true);
    QVERIFY(music.startsWith(StoragePath::defaultTempPath() + ".music_"));
    QTRY_COMPARE_WITH_TIMEOUT(run->runsUnderWay(), 0, kRunMs);
    QTRY_COMPARE(enhancer_run_files().size(), 2);
    QVERIFY(QFile::exists(second + ".out.wav") && QFile::exists(music + ".out.wav"));
    QCOMPARE(run->stem(EnhanceRun::Voice), second);
    QCOMPARE(run->stem(EnhanceRun::Music), music);

    // The results go with the owner.
    run.reset();
    QVERIFY(enhancer_run_files().isEmpty());
}

void TestEnhanceRun::replacedRunStillGoingIsCancelled()
{
    EnhanceRun run(m_input);
    Watch w;
    watch(run, w);
    m_recorder->setPcmHang();
    const QString replaced = run.startEnhancer(true);
    QTRY_VERIFY_WITH_TIMEOUT(!m_recorder->callsWith("s16le").isEmpty(), kRunMs);
    const QList<qint64> hanging = m_recorder->pids();

    // Its decoding is ended at once, and it reports nothing.
    m_recorder->clear();
    const QString latest = run.startEnhancer(true);
    for (qint64 pid : hanging)
        QTRY_VERIFY(process_ended(pid));
    QTRY_COMPARE_WITH_TIMEOUT(w.reports, QStringList {"voice " + name_of(latest) + " 1"}, kRunMs);
    QCOMPARE(run.runsUnderWay(), 0);
    QTRY_COMPARE(enhancer_run_files(), QStringList {name_of(latest) + ".out.wav"});
    QVERIFY(!QFile::exists(replaced + ".out.wav"));
}

void TestEnhanceRun::exportChainFollowsItsJob_data()
{
    QTest::addColumn<bool>("taken"); // someone builds the export job from the commit
    QTest::newRow("exported") << true;
    QTest::newRow("nobody exports") << false;
}

void TestEnhanceRun::exportChainFollowsItsJob()
{
    QFETCH(bool, taken);

    EnhanceRun run(m_input);
    Watch w;
    watch(run, w);
    const QString output = m_dir.filePath("exported.wav");
    QFile::remove(output);
    QObject exporter;
    if (taken) {
        // What a row does: an export job of the committed file, handed to the run.
        connect(&run, &EnhanceRun::sCommitConverter, &exporter, [&](const QString &path) {
            auto *job = new FfmpegJob;
            job->setArguments({"-y", "-i", path, output});
            QVERIFY(run.startExport(job));
        });
    }

    const QString stem = run.startEnhancer(false);
    QCOMPARE(run.stage(), EnhanceRun::Stage::Denoising);
    QVERIFY(run.isWorking());
    QVERIFY(!run.latestRunInteractive());
    const QStringList reached {"stage Denoising", "voice " + name_of(stem) + " 1",
                               "commit " + name_of(stem) + ".out.wav"};
    if (!taken) {
        // The chain ends with nothing to export.
        QTRY_COMPARE_WITH_TIMEOUT(w.reports, reached + QStringList("stage Idle"), kRunMs);
        QVERIFY(!run.isWorking());
        return;
    }
    const QStringList exported = reached + QStringList({"stage Exporting", "stage Finished"});
    QTRY_COMPARE_WITH_TIMEOUT(w.reports, exported, kRunMs);
    QVERIFY(!run.isWorking());
    QVERIFY(!JobManager::instance()->hasIncomplete());
    QVERIFY(QFileInfo(output).size() > 44);
    QCOMPARE(run.failure(), EnhanceRun::Failure::None);

    // Finished work is not exported again.
    QVERIFY(!run.startExport(new FfmpegJob));
    m_recorder->clear();
    run.exportSelected();
    QCOMPARE(run.stage(), EnhanceRun::Stage::Finished);
    QCOMPARE(run.runsUnderWay(), 0);
    QVERIFY(m_recorder->calls().isEmpty());
    // Its export job stays in the queue, finished, until the owner goes.
    QVERIFY(JobManager::instance()->getJob(run.exportJobId()));
}

void TestEnhanceRun::workCountsForTheQuitInEveryStage_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("jobUnderWay"); // a job of the queue waits or runs in that stage
    QTest::newRow("decoding") << "decode" << true;
    QTest::newRow("WAV conversion") << "wav" << false;
    QTest::newRow("loudness step") << "loudness" << false;
    QTest::newRow("export") << "export" << true;
}

// The row's work is incomplete for the quit question in every stage, between its jobs too; the
// queue's clean-up at quit ends it at once.
void TestEnhanceRun::workCountsForTheQuitInEveryStage()
{
    QFETCH(QString, stage);
    QFETCH(bool, jobUnderWay);

    Config::instance()->setEnhancerSetting(false, stage == "loudness");
    EnhanceRun run(m_input);
    QObject exporter;
    connect(&run, &EnhanceRun::sCommitConverter, &exporter, [&](const QString &path) {
        auto *job = new FfmpegJob;
        job->setArguments({"-hide_banner", "-y", "-i", path, m_dir.filePath("held.wav")});
        QVERIFY(run.startExport(job));
    });
    if (stage == "decode")
        m_recorder->setPcmHang();
    else if (stage == "wav")
        m_recorder->setWavHang();
    else if (stage == "loudness")
        m_recorder->setLoudnessHang();
    else
        m_recorder->setExportHang();
    QVERIFY(!JobManager::instance()->hasIncomplete());

    run.startEnhancer(false);
    const QString mark = stage == "decode"     ? "s16le"
                         : stage == "wav"      ? "-filter:a"
                         : stage == "loudness" ? "loudnorm=I=-16:TP=-1.5:LRA=11"
                                               : "-hide_banner";
    QTRY_VERIFY_WITH_TIMEOUT(!m_recorder->callsWith(mark).isEmpty(), kRunMs);
    if (stage == "export")
        QTRY_VERIFY(JobManager::instance()->getJob(run.exportJobId())->getJobState()
                    == AbstractJob::Running);
    bool underWay = false;
    for (AbstractJob *job : JobManager::instance()->jobs())
        underWay = underWay || job->getJobState() == AbstractJob::Waiting
                   || job->getJobState() == AbstractJob::Running;
    QCOMPARE(underWay, jobUnderWay);
    QVERIFY(run.isWorking());
    QVERIFY(JobManager::instance()->hasIncomplete());

    // Yes to the quit question.
    const QList<qint64> pids = m_recorder->pids();
    JobManager::instance()->cleanup();
    QCOMPARE(run.stage(), EnhanceRun::Stage::Idle);
    QCOMPARE(run.runsUnderWay(), 0);
    QVERIFY(!JobManager::instance()->hasIncomplete());
    for (qint64 pid : pids)
        QTRY_VERIFY2(process_ended(pid), qPrintable(QString::number(pid)));
    QFile::remove(m_dir.filePath("held.wav"));
}

void TestEnhanceRun::lateReportOfAnEndedRunChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancelled") << "cancel";
    QTest::newRow("replaced by a newer export") << "replace";
}

void TestEnhanceRun::lateReportOfAnEndedRunChangesNothing()
{
    QFETCH(QString, how);
    // An export run whose decoding fails: it reports 0 as soon as the decoding has ended.
    EnhancerInput gone = m_input;
    gone.fileName = m_dir.filePath("gone.wav");
    auto run = std::make_unique<EnhanceRun>(gone);
    Watch w;
    watch(*run, w);

    // When its decoding has ended, this thread waits until the run's report is on its way to
    // it, and only then ends the run: the report arrives after the end.
    QSemaphore reported;
    QPointer<DenoiseThread> worker;
    bool ended = false;
    QObject context;
    connect(EnhancerScheduler::instance(), &EnhancerScheduler::sUnitStarted, &context,
            [&](EnhancerUnit *unit) {
                auto *denoise = qobject_cast<DenoiseUnit *>(unit);
                if (!denoise || unit->parent() != run.get() || worker)
                    return;
                worker = denoise->worker();
                connect(
                    worker, &DenoiseThread::sRunState, worker,
                    [&reported](int) { reported.release(); }, Qt::DirectConnection);
                const int decoding = worker->enhancerMode()->getJobId();
                connect(JobManager::instance(), &JobManager::jobStateChanged, &context,
                        [&, decoding](int id, AbstractJob::JobState state) {
                            if (id != decoding || state != AbstractJob::Failed || ended)
                                return;
                            QVERIFY(reported.tryAcquire(1, kRunMs));
                            ended = true;
                            if (how == "cancel") {
                                run->cancel();
                            } else {
                                run->setInput(m_input);
                                run->startEnhancer(false);
                            }
                        });
            });
    run->startEnhancer(false);
    QTRY_VERIFY_WITH_TIMEOUT(ended, kRunMs);
    // The thread goes after its report was delivered.
    QTRY_VERIFY_WITH_TIMEOUT(!worker, kRunMs);
    QVERIFY(!w.reports.contains("stage Failed"));
    QCOMPARE(run->failure(), EnhanceRun::Failure::None);
    QVERIFY(run->failureReason().isEmpty());
    if (how == "cancel") {
        QCOMPARE(run->stage(), EnhanceRun::Stage::Idle);
        QCOMPARE(w.reports, QStringList({"stage Denoising", "stage Idle"}));
        return;
    }
    // The newer export goes on to its own end: its result, which nobody takes here.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no export was started"));
    QTRY_COMPARE_WITH_TIMEOUT(run->stage(), EnhanceRun::Stage::Idle, kRunMs);
    QVERIFY(!w.reports.contains("stage Failed"));
    QVERIFY(w.reports.last().startsWith("stage Idle"));
    QVERIFY(std::any_of(w.reports.cbegin(), w.reports.cend(),
                        [](const QString &report) { return report.startsWith("commit "); }));
}

void TestEnhanceRun::exportJobIsBuiltFromTheChoices_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<QString>("written"); // the suffix of the job's temporary output
    QTest::newRow("MP3") << "MP3" << false << "mp3";
    QTest::newRow("MP3, stream copy first") << "MP3" << true << "mp3";
    QTest::newRow("ringtone") << "M4R" << false << "m4a";
}

void TestEnhanceRun::exportJobIsBuiltFromTheChoices()
{
    QFETCH(QString, suffix);
    QFETCH(bool, fast);
    QFETCH(QString, written);

    EnhanceRun run(m_input);
    QList<int> told;
    connect(&run, &EnhanceRun::sJobStateChanged, &run,
            [&told](AbstractJob::JobState state) { told << state; });
    EnhancerExportChoice choice;
    choice.format = make_audio_output(suffix, AudioFormat::SameAsSource, "Same as source");
    choice.fast = fast;
    choice.durationMs = 1000;
    const QString source = m_input.fileName;

    // Without a record there is nothing to file the export for.
    QVERIFY(!run.startExport(source, choice));
    QCOMPARE(run.exportJobId(), -1);

    MediaRowRecord record(Database::Enhancer);
    record.setFileName(m_input.fileName);
    run.setRecord(&record);
    QVERIFY(run.startExport(source, choice));
    QCOMPARE(record.getSourceFileName(), source);
    const auto *job =
        qobject_cast<const FfmpegJob *>(JobManager::instance()->getJob(run.exportJobId()));
    QVERIFY(job);
    const QFileInfo output(job->objectName());
    QCOMPARE(output.absolutePath(), QFileInfo(StoragePath::defaultTempPath()).absolutePath());
    QCOMPARE(output.suffix(), written);
    QVERIFY(job->getArguments().contains(source));
    QVERIFY(job->getArguments().contains(output.absoluteFilePath()));
    QCOMPARE(!job->getSecondStageArguments().isEmpty(), fast);
    QCOMPARE(run.stage(), EnhanceRun::Stage::Exporting);
    QCOMPARE(told.value(0), int(AbstractJob::Waiting));
    QVERIFY(run.jobState() == AbstractJob::Waiting || run.jobState() == AbstractJob::Running);

    // Cancel shows the work stopped, then new; the job goes.
    const int id = run.exportJobId();
    told.clear();
    run.cancel();
    QCOMPARE(told, QList<int>({AbstractJob::Stopped, AbstractJob::New}));
    QVERIFY(!JobManager::instance()->getJob(id));
    QCOMPARE(run.exportJobId(), -1);
    run.setRecord(nullptr);
}

QTEST_GUILESS_MAIN(TestEnhanceRun)
#include "tst_enhance_run.moc"
