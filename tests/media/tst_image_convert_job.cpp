#include <QtTest>

#include "common/external_program.h"
#include "job_test_helpers.h"
#include "media/image_convert_job.h"
#include "media_factory.h"

#include <QImageReader>
#include <QRegularExpression>

class TestImageConvertJob : public QObject
{
    Q_OBJECT

    QTemporaryDir m_stubs;
    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(m_stubs.isValid() && m_work.isValid());
        // The bundled tool's place: its output is the last argument, $1 says what to do.
        write_stub(m_stubs.path(), "image_converter/bin/convert",
                   "mode=$1; for a; do out=$a; done\n"
                   "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/calls\"\n"
                   "echo 'convert: some warning' >&2\n"
                   "case $mode in\n"
                   "  write0) echo data > \"$out\"; exit 0 ;;\n"
                   "  none0) exit 0 ;;\n"
                   "  write1) echo data > \"$out\"; exit 1 ;;\n"
                   "  empty1) : > \"$out\"; exit 1 ;;\n"
                   "  none1) exit 1 ;;\n"
                   "  write2) echo data > \"$out\"; exit 2 ;;\n"
                   "  hup) echo data > \"$out\"; kill -HUP $$ ;;\n"
                   "  wait) while [ ! -e \"$2\" ]; do sleep 0.02; done ;;\n"
                   "esac\n");
    }

    void cleanup() { set_external_program_dir(QString()); }

    void pendingNameAndDefaults()
    {
        ImageConvertJob a, b;
        const QRegularExpression pattern(
            "^\\.pending\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}$");
        QVERIFY2(pattern.match(a.getTempFileName()).hasMatch(), qPrintable(a.getTempFileName()));
        QCOMPARE(a.getTempFileName().size(), 46);
        QVERIFY(a.getTempFileName() != b.getTempFileName());
        QCOMPARE(a.objectName(), QString("ImageConvertJob"));
        QCOMPARE(a.readChannel(), QProcess::StandardOutput);
    }

    void realConversion()
    {
        QTemporaryDir empty;
        set_external_program_dir(empty.path()); // no bundle here: the tool on the search path
        MediaFactory media(m_work.filePath("media"));
        const QString input = media.image("picture.png", QSize(64, 48));
        QVERIFY2(!input.isEmpty(), qPrintable(media.lastError()));

        ImageConvertJob job;
        const QString temp = m_work.filePath(job.getTempFileName() + ".jpg");
        job.setObjectName(temp);
        const QStringList args {input, "-resize", "32x24", temp};
        job.setArguments(args);
        QStringList events;
        job.setPostJobAction(new RecordingAction(&events, "filed"));
        connect(&job, &AbstractJob::progressUpdated, this,
                [&](double p) { events << QString("progress:%1").arg(p); });
        connect(&job, &AbstractJob::jobStateChanged, this,
                [&](int, AbstractJob::JobState s) { events << QString("state:%1").arg(s); });
        job.start();
        QVERIFY(wait_for_end(job));

        QCOMPARE(job.getJobState(), AbstractJob::Finished);
        QCOMPARE(job.program(), AbstractJob::niceProgram());
        QVERIFY(QFileInfo(job.arguments().at(2)).isAbsolute());
        QCOMPARE(job.arguments(),
                 QStringList({"-n", "3", ImageConvertJob::convertProgram()}) + args);
        QCOMPARE(events.mid(0, 2), (QStringList {"state:2", "progress:0"}));
        QCOMPARE(events.mid(events.size() - 3), (QStringList {"filed", "progress:100", "state:3"}));
        QImageReader reader(temp);
        QCOMPARE(reader.size(), QSize(32, 24));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QVERIFY(job.log().contains("Completed successfully in "));
        QVERIFY(!job.log().contains(input)); // the command line goes to the debug log only
    }

    void bundledToolComesFirst()
    {
        set_external_program_dir(m_stubs.path());
        ImageConvertJob job;
        job.setArguments({"write0", m_work.filePath("out.png")});
        job.start();
        QVERIFY(wait_for_end(job));
        QCOMPARE(job.arguments().at(2),
                 QDir(m_stubs.path()).absoluteFilePath("image_converter/bin/convert"));
        QCOMPARE(job.getJobState(), AbstractJob::Finished);
    }

    void exitCodes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("state");
        QTest::newRow("0 with output") << "write0" << int(AbstractJob::Finished);
        QTest::newRow("0 without output") << "none0" << int(AbstractJob::Finished);
        QTest::newRow("1 with output") << "write1" << int(AbstractJob::Finished);
        // The tool also exits 1 on real errors: no output, no success.
        QTest::newRow("1 without output") << "none1" << int(AbstractJob::Failed);
        QTest::newRow("1 with empty output") << "empty1" << int(AbstractJob::Failed);
        QTest::newRow("2 with output") << "write2" << int(AbstractJob::Failed);
        QTest::newRow("crash with code 1") << "hup" << int(AbstractJob::Failed);
    }

    void exitCodes()
    {
        QFETCH(QString, mode);
        QFETCH(int, state);
        set_external_program_dir(m_stubs.path());
        const QString out = m_work.filePath(QString("out-%1.png").arg(mode));
        QFile::remove(out);
        ImageConvertJob job;
        job.setArguments({mode, out});
        auto *success = new RecordingAction(nullptr, "success");
        auto *failed = new RecordingAction(nullptr, "failed");
        job.setPostJobAction(success);
        job.setPostJobFailedAction(failed);
        job.start();
        QVERIFY(wait_for_end(job));
        if (mode == "hup") {
            QCOMPARE(job.exitStatus(), QProcess::CrashExit);
            QCOMPARE(job.exitCode(), 1);
        }
        QCOMPARE(int(job.getJobState()), state);
        QCOMPARE(success->runs, state == AbstractJob::Finished ? 1 : 0);
        QCOMPARE(failed->runs, state == AbstractJob::Failed ? 1 : 0);
    }

    void thumbnailCommand_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("middle"); // between "-verbose" and the target
        QTest::newRow("PNG in capitals") << "a.PNG" << QStringList {"a.PNG", "-resize", "130x84"};
        QTest::newRow("jpg") << "b.jpg" << QStringList {"b.jpg", "-resize", "130x84"};
        QTest::newRow("GIF in capitals") << "c.GIF" << QStringList {"c.GIF[0]"};
        QTest::newRow("psd") << "d.psd" << QStringList {"d.psd[0]"};
        QTest::newRow("svg") << "e.svg" << QStringList {"e.svg"};
    }

    void thumbnailCommand()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, middle);
        set_external_program_dir(m_stubs.path());
        ImageConvertJob job;
        const QString target = m_work.filePath("thumb.png");
        job.startThumbnail(source, target);
        QCOMPARE(job.getJobState(), AbstractJob::Running);
        const QStringList expected = QStringList {"-verbose"} + middle + QStringList {target};
        QCOMPARE(job.getArguments(), expected);
        QVERIFY(job.waitForFinished(10000));
        QFile calls(m_stubs.filePath("image_converter/bin/calls"));
        QVERIFY(calls.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts), expected);
    }

    void realThumbnail()
    {
        QTemporaryDir empty;
        set_external_program_dir(empty.path());
        MediaFactory media(m_work.filePath("media"));
        const QString input = media.image("big.png", QSize(320, 240));
        QVERIFY(!input.isEmpty());
        const QString target = m_work.filePath("thumbnail.png");
        ImageConvertJob job;
        job.startThumbnail(input, target);
        QVERIFY(job.waitForFinished(30000));
        QCOMPARE(job.getJobState(), AbstractJob::Finished);
        QCOMPARE(QImageReader(target).size(), QSize(112, 84));
    }

    void fakeProgressEvery400ms()
    {
        set_external_program_dir(m_stubs.path());
        const QString release = m_work.filePath("release");
        ImageConvertJob job;
        job.setArguments({"wait", release, m_work.filePath("unused.png")});
        QSignalSpy progress(&job, &AbstractJob::progressUpdated);
        QElapsedTimer clock;
        clock.start();
        job.start();
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 3, 5000);
        QVERIFY(clock.elapsed() >= 600); // two 400 ms steps, allowing for coarse timers
        QVERIFY(touch_file(release));
        QVERIFY(wait_for_end(job));
        QList<double> seen;
        for (const QList<QVariant> &args : progress)
            seen << args.at(0).toDouble();
        QCOMPARE(seen.mid(0, 3), (QList<double> {0.0, 1.0, 2.0}));
        QCOMPARE(seen.last(), 100.0);
        // A new run climbs from 0 again.
        QVERIFY(QFile::remove(release));
        progress.clear();
        job.start();
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 2, 5000);
        QCOMPARE(progress.at(1).at(0).toDouble(), 1.0);
        QVERIFY(touch_file(release));
        QVERIFY(wait_for_end(job));
    }
};

QTEST_GUILESS_MAIN(TestImageConvertJob)
#include "tst_image_convert_job.moc"
