#include <QtTest>

#include "common/external_program.h"
#include "job_test_helpers.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_encoder_list.h"

#include <QThread>

namespace {

const char kListingHead[] = "Encoders:\n"
                            " V..... = Video\n"
                            " A..... = Audio\n"
                            " ------\n";

} // namespace

// The encoders ffmpeg offers, asked once off the GUI thread, and the 3GP audio that follows them.
class TestFfmpegEncoderList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_stubs;

private slots:
    void initTestCase() { QVERIFY(m_stubs.isValid()); }
    void cleanup() { set_external_program_dir(QString()); }

    void parseEncoderCodecs_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<bool>("amrNb");
        QTest::addColumn<bool>("aac");

        const QString head = kListingHead;
        QTest::newRow("library AMR-NB encoder")
            << head
                   + " A..... aac                  AAC (Advanced Audio Coding)\n"
                     " A..... libopencore_amrnb    OpenCORE AMR-NB (Adaptive Multi-Rate "
                     "Narrow-Band) (codec amr_nb)\n"
            << true << true;
        QTest::newRow("no AMR-NB encoder")
            << head
                   + " V..... h263                 H.263 / H.263-1996\n"
                     " A....D aac                  AAC (Advanced Audio Coding)\n"
            << false << true;
        // Legend lines above the rule name no encoder.
        QTest::newRow("legend only") << QString("Encoders:\n A..... = amr_nb\n") << false << false;
        QTest::newRow("nothing") << QString() << false << false;
    }

    void parseEncoderCodecs()
    {
        QFETCH(QString, listing);
        QFETCH(bool, amrNb);
        QFETCH(bool, aac);
        const QStringList codecs = FfmpegEncoderList::parseEncoderCodecs(listing);
        QCOMPARE(codecs.contains("amr_nb"), amrNb);
        QCOMPARE(codecs.contains("aac"), aac);
    }

    // The listing runs on a worker thread and only once, whoever asks; an ffmpeg that cannot
    // answer lists nothing.
    void asksOnceOffTheGuiThread_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("amrNb");

        QTest::newRow("with AMR-NB") << QByteArray("printf '%s' \"$LISTING\"\n") << true;
        QTest::newRow("ffmpeg fails") << QByteArray("exit 1\n") << false;
    }

    void asksOnceOffTheGuiThread()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, amrNb);

        qputenv("LISTING",
                QByteArray(kListingHead) + " A..... libopencore_amrnb    AMR-NB (codec amr_nb)\n");
        const QString calls = m_stubs.filePath("calls");
        QFile::remove(calls);
        QVERIFY(!write_stub(m_stubs.path(), "ffmpeg",
                            "echo \"$*\" >> \"$(dirname \"$0\")/calls\"\n" + answer)
                     .isEmpty());
        set_external_program_dir(m_stubs.path());

        FfmpegEncoderList list;
        QSignalSpy finished(&list, &FfmpegEncoderList::sFinished);
        list.start();
        QVERIFY(!list.isFinished());
        QVERIFY(finished.wait(10000));
        QCOMPARE(list.hasEncoderFor("amr_nb"), amrNb);
        list.start();
        QCOMPARE(finished.count(), 1);
        QFile f(calls);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), QString("-hide_banner -encoders\n"));
    }

    // Asking before the listing was started starts it and waits for it.
    void askingWaitsForTheListing()
    {
        QVERIFY(!write_stub(m_stubs.path(), "ffmpeg", "printf '%s' \"$LISTING\"\n").isEmpty());
        set_external_program_dir(m_stubs.path());
        qputenv("LISTING", QByteArray(kListingHead) + " A..... aac    AAC\n");
        FfmpegEncoderList list;
        QVERIFY(list.hasEncoderFor("aac"));
        QVERIFY(list.isFinished());
    }

    // The builder's context follows this ffmpeg's encoders: Debian's ffmpeg writes no AMR-NB, and
    // 3GP outputs then carry AAC.
    void contextFollowsThisFfmpeg()
    {
        const bool amrNb = FfmpegEncoderList::instance()->hasEncoderFor("amr_nb");
        AVOutputFormat format;
        format.suffix = "3GP";
        AVCutInfo cutInfo;
        cutInfo.sourceWidth = 320;
        cutInfo.sourceHeight = 240;
        const QStringList args =
            FFmpegCommand::convertVideo("in.mp4", "out.3gp", format, cutInfo, nullptr);
        const int codec = args.indexOf("-c:a");
        QVERIFY(codec > 0);
        QCOMPARE(args.value(codec + 1), amrNb ? QString("amr_nb") : QString("aac"));
    }
};

QTEST_GUILESS_MAIN(TestFfmpegEncoderList)
#include "tst_ffmpeg_encoder_list.moc"
