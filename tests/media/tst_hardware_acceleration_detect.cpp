#include <QtTest>

#include "base/config.h"
#include "base/database.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "job_test_helpers.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/hardware_acceleration_detect.h"
#include "media/job_manager.h"
#include "media/post_job_action.h"
#include "media_factory.h"

namespace {

QStringList g_log;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        g_log << message;
}

// The log lines of one call.
struct LogCapture
{
    QtMessageHandler previous;
    LogCapture()
        : previous(qInstallMessageHandler(collect))
    {
        g_log.clear();
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    QStringList lines(const QString &part) const { return g_log.filter(part); }
};

} // namespace

// The encoder test runs the real ffmpeg (no VideoToolbox here: every test fails); a passing test
// is played by a stub ffmpeg that records its arguments.
class TestHardwareAccelerationDetect : public QObject
{
    Q_OBJECT

    QTemporaryDir m_stubs;
    QString m_calls;

    QStringList stubCalls() const
    {
        QFile f(m_calls);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stubs.isValid());
        m_calls = m_stubs.filePath("calls");
        // Records the line, writes the test output (an MP4 named last), succeeds.
        QVERIFY(!write_stub(m_stubs.path(), "ffmpeg",
                            "echo \"$*\" >> \"$(dirname \"$0\")/calls\"\n"
                            "for last; do :; done\n"
                            "case \"$last\" in *.mp4) echo x > \"$last\" ;; esac\n")
                     .isEmpty());
    }

    void cleanup()
    {
        set_external_program_dir(QString());
        Config::instance()->enableHardwareAcceleration(false);
    }

    // No row yet, a failing test: the empty answer is stored and used without a new test; the
    // conversion falls back to libx264.
    void failingTestStoresEmptyAnswer()
    {
        Database *db = Database::instance();
        QVERIFY(!db->hasConfig("hwacc_h264"));
        {
            LogCapture log;
            QCOMPARE(HardwareAccelerationDetect().chooseHardwareEncoder("h264"), QString());
            QCOMPARE(log.lines("h264_videotoolbox not support! ffmpeg exitcode").size(), 1);
            const QStringList timer =
                log.lines("Function is_hardware_encoder_supported h264_videotoolbox elapsed time:");
            QCOMPARE(timer.size(), 1);
            QVERIFY2(timer.first().startsWith("Function ")
                         && timer.first().endsWith(" milliseconds"),
                     qPrintable(timer.first()));
        }
        QVERIFY(db->hasConfig("hwacc_h264"));
        QCOMPARE(db->configValue("hwacc_h264"), QString());
        QVERIFY(!QFile::exists(HardwareAccelerationDetect::testOutputPath()));

        // The sample input was made and is a video ffmpeg reads.
        FFProbe probe;
        QVERIFY(probe.run(HardwareAccelerationDetect::sampleInputPath(), 10000));
        QVERIFY(probe.hasVideo());

        LogCapture again;
        QCOMPARE(HardwareAccelerationDetect().chooseHardwareEncoder("h264"), QString());
        QVERIFY(again.lines("support").isEmpty());

        Config::instance()->enableHardwareAcceleration(true);
        const QStringList args = FFmpegCommand::convertVideo("in.mp4", "out.mp4", AVOutputFormat(),
                                                             AVCutInfo(), nullptr);
        QCOMPARE(args,
                 (QStringList {"-hide_banner", "-y", "-loop", "1", "-i", args.value(5), "-hwaccel",
                               "auto", "-i", "in.mp4", "-c:v", "libx264", "-shortest", "-fflags",
                               "+shortest", "-max_interleave_delta", "100M", "out.mp4"}));
        QVERIFY(again.lines("support").isEmpty());
        QFile::remove(args.value(5));
    }

    // With hardware acceleration on and no hardware encoder, a conversion through the queue
    // gives an H.264 file by the software encoder.
    void softwarePathConverts()
    {
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        const QString input = media.video("in.mp4", QSize(160, 120), 10, 1.0, true);
        QVERIFY2(!input.isEmpty(), qPrintable(media.lastError()));
        Config::instance()->enableHardwareAcceleration(true);

        JobManager queue;
        auto *job = new FfmpegJob();
        const QString temp = StoragePath::defaultTempPath() + job->getTempFileName() + ".mp4";
        const QString filed = dir.filePath("out.mp4");
        queue.addJob(job);
        const int id = job->getJobId();
        job->setObjectName(temp);
        AVCutInfo cut;
        cut.sourceWidth = 160;
        cut.sourceHeight = 120;
        job->setArguments(FFmpegCommand::convertVideo(input, temp, AVOutputFormat(), cut, nullptr));
        auto *action = new RecordingAction(nullptr, "filed");
        action->moveFile(temp, filed);
        job->setPostJobAction(action);
        job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
        QSignalSpy ended(&queue, &JobManager::jobStateChanged);
        job->waitToStart();
        queue.startNewJob();
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty()
                                     && ended.last().at(1).value<AbstractJob::JobState>()
                                            >= AbstractJob::Finished,
                                 30000);
        QCOMPARE(ended.last().at(0).toInt(), id);
        QCOMPARE(ended.last().at(1).value<AbstractJob::JobState>(), AbstractJob::Finished);
        FFProbe probe;
        QVERIFY(probe.run(filed, 10000));
        QCOMPARE(probe.videoCodec(), QString("h264"));
    }

    // A passing test stores its encoder; later calls return it without testing.
    void passingTestStoresEncoder()
    {
        Database *db = Database::instance();
        QVERIFY(!db->hasConfig("hwacc_vp9"));
        set_external_program_dir(m_stubs.path());
        QCOMPARE(HardwareAccelerationDetect().chooseHardwareEncoder("vp9"),
                 QString("vp9_videotoolbox"));
        QCOMPARE(db->configValue("hwacc_vp9"), QString("vp9_videotoolbox"));
        const QStringList tests = stubCalls().filter("-c:v vp9_videotoolbox");
        QCOMPARE(tests.size(), 1);
        QCOMPARE(tests.first(), QString("-y -i %1 -ss 00:00:00 -t 0.01 -c:v vp9_videotoolbox %2")
                                    .arg(HardwareAccelerationDetect::sampleInputPath(),
                                         HardwareAccelerationDetect::testOutputPath()));
        // The stub wrote the test output; the test removed it.
        QVERIFY(!QFile::exists(HardwareAccelerationDetect::testOutputPath()));

        QCOMPARE(HardwareAccelerationDetect().chooseHardwareEncoder("vp9"),
                 QString("vp9_videotoolbox"));
        QCOMPARE(stubCalls().filter("-c:v vp9_videotoolbox").size(), 1);

        Config::instance()->enableHardwareAcceleration(true);
        AVOutputFormat webm;
        webm.suffix = "webm";
        AVCutInfo cut;
        cut.sourceWidth = 160;
        QCOMPARE(FFmpegCommand::convertVideo("in", "out", webm, cut, nullptr),
                 (QStringList {"-hide_banner", "-y", "-hwaccel", "auto", "-i", "in", "-c:v",
                               "vp9_videotoolbox", "-crf", "26", "-b:v", "0", "-deadline",
                               "realtime", "-row-mt", "1", "out"}));
        QCOMPARE(stubCalls().filter("-c:v vp9_videotoolbox").size(), 1);
    }

    // A stored answer naming any encoder is returned unchanged, without a test.
    void storedAnswerIsReturned()
    {
        Database::instance()->upsertConfig("hwacc_hevc", "hevc_custom_encoder");
        set_external_program_dir(m_stubs.path());
        const int calls = stubCalls().size();
        QCOMPARE(HardwareAccelerationDetect().chooseHardwareEncoder("hevc"),
                 QString("hevc_custom_encoder"));
        QCOMPARE(stubCalls().size(), calls);
    }

    void supportedByExitCode()
    {
        set_external_program_dir(m_stubs.path());
        QVERIFY(HardwareAccelerationDetect::isHardwareEncoderSupported("anything"));
        set_external_program_dir(QString());
        QVERIFY(!HardwareAccelerationDetect::isHardwareEncoderSupported("no_such_encoder"));
        QVERIFY(HardwareAccelerationDetect::isHardwareEncoderSupported("mpeg4"));
        QVERIFY(!QFile::exists(HardwareAccelerationDetect::testOutputPath()));
    }
};

QTEST_MAIN(TestHardwareAccelerationDetect)
#include "tst_hardware_acceleration_detect.moc"
