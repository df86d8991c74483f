#include <QtTest>

#include "base/database.h"
#include "common/external_program.h"
#include "job_test_helpers.h"
#include "media/hardware_encoder_check.h"

// The encoder test of the conversion codecs, off the GUI thread. A stub ffmpeg plays the test: it
// records its arguments, waits for a release file, and passes only for H.264.
class TestHardwareEncoderCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_stubs;

    QString release() const { return m_stubs.filePath("release"); }

    QStringList testCalls() const
    {
        QFile f(m_stubs.filePath("calls"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts).filter("-c:v");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stubs.isValid());
        // The stub makes no sample input: that file is shared by every test program in the
        // application folder, and the others need a real video there. A test waits (at most
        // 60 s) for the release file.
        QVERIFY(!write_stub(m_stubs.path(), "ffmpeg",
                            "case \"$*\" in *testsrc*) exit 1 ;; esac\n"
                            "echo \"$*\" >> \"$(dirname \"$0\")/calls\"\n"
                            "n=0\n"
                            "while [ ! -e \"$(dirname \"$0\")/release\" ] && [ $n -lt 3000 ]; do\n"
                            "  sleep 0.02; n=$((n + 1))\n"
                            "done\n"
                            "case \"$*\" in *h264_videotoolbox*) exit 0 ;; *) exit 1 ;; esac\n")
                     .isEmpty());
        set_external_program_dir(m_stubs.path());
    }

    void init()
    {
        QVERIFY(Database::instance()->exec("DELETE FROM config WHERE param LIKE 'hwacc_%'"));
        QFile::remove(release());
        QFile::remove(m_stubs.filePath("calls"));
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    // start() returns while the test still runs (the stub waits for this thread to release it);
    // the answers are stored when it ends, and nothing is tested twice.
    void testsOffTheGuiThread()
    {
        HardwareEncoderCheck check;
        QSignalSpy finished(&check, &HardwareEncoderCheck::sFinished);
        // A failed check ends the held run at once: the check's end waits for its thread.
        const auto releaseAtEnd = qScopeGuard([&] { touch_file(release()); });
        check.start();
        QVERIFY(check.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(testCalls().size(), 1, 30000);
        QVERIFY(!Database::instance()->hasConfig("hwacc_h264"));

        QVERIFY(touch_file(release()));
        QVERIFY(finished.wait(30000));
        QVERIFY(!check.isRunning());
        QCOMPARE(testCalls().size(), 2);
        QCOMPARE(Database::instance()->configValue("hwacc_h264"), QString("h264_videotoolbox"));
        QVERIFY(Database::instance()->hasConfig("hwacc_vp9"));
        QCOMPARE(Database::instance()->configValue("hwacc_vp9"), QString());

        QCOMPARE(check.encoder("h264"), QString("h264_videotoolbox"));
        QCOMPARE(check.encoder("vp9"), QString());
        check.start();
        QVERIFY(!check.isRunning());
        QCOMPARE(testCalls().size(), 2);
        QCOMPARE(finished.count(), 1);
    }

    // Asked before the test ended, encoder() waits for it and gives its answer; the run is
    // finished once, though its thread's end is reported again afterwards.
    void encoderWaitsForTheRunningTest()
    {
        QVERIFY(touch_file(release()));
        HardwareEncoderCheck check;
        QSignalSpy finished(&check, &HardwareEncoderCheck::sFinished);
        check.start();
        QCOMPARE(check.encoder("vp9"), QString());
        QVERIFY(!check.isRunning());
        QCOMPARE(Database::instance()->configValue("hwacc_h264"), QString("h264_videotoolbox"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(finished.count(), 1);
    }

    // A codec tested before is not tested again; only the missing one is.
    void onlyMissingAnswersAreTested()
    {
        QVERIFY(touch_file(release()));
        Database::instance()->upsertConfig("hwacc_h264", "h264_stored");
        HardwareEncoderCheck check;
        QCOMPARE(check.encoder("h264"), QString("h264_stored"));
        QVERIFY(!check.isRunning());
        QCOMPARE(check.encoder("vp9"), QString());
        QCOMPARE(testCalls().size(), 1);
        QVERIFY(testCalls().value(0).contains("-c:v vp9_videotoolbox"));
        QCOMPARE(Database::instance()->configValue("hwacc_h264"), QString("h264_stored"));
    }
};

QTEST_MAIN(TestHardwareEncoderCheck)
#include "tst_hardware_encoder_check.moc"
