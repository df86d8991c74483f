#include <QtTest>

#include "common/external_program.h"
#include "job_test_helpers.h"
#include "media/ffmpeg_job.h"
#include "media_factory.h"

#include <QRegularExpression>
#include <QStandardPaths>

typedef QList<double> Progress;

class TestFfmpegJob : public QObject
{
    Q_OBJECT

    QTemporaryDir m_stubs;
    QTemporaryDir m_work;

    static bool sameProgress(const Progress &actual, const Progress &expected)
    {
        if (actual.size() != expected.size())
            return false;
        for (int i = 0; i < actual.size(); ++i)
            if (qAbs(actual.at(i) - expected.at(i)) > 1e-9)
                return false;
        return true;
    }

    static QString show(const Progress &p)
    {
        QStringList s;
        for (double v : p)
            s << QString::number(v, 'g', 10);
        return s.join(", ");
    }

    static QStringList readLines(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    static bool runToEnd(FfmpegJob &job)
    {
        job.start();
        return wait_for_end(job);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stubs.isValid() && m_work.isValid());
        // Prints the file named by $1 to standard error, records $@, exits with $2 (0 if unset).
        write_stub(m_stubs.path(), "ffmpeg",
                   "printf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/calls\"\n"
                   "[ -f \"$1\" ] && cat \"$1\" >&2\n"
                   "case \"$2\" in [0-9]*) exit \"$2\" ;; esac\n");
    }

    void init()
    {
        set_external_program_dir(m_stubs.path());
        QFile::remove(m_stubs.filePath("calls"));
    }
    void cleanup() { set_external_program_dir(QString()); }

    void childGetsNiceAndTheApplicationFfmpeg()
    {
        FfmpegJob job;
        const QStringList args {"-y", "-i", "in put.wav", "-c:a", "libmp3lame", "out.mp3"};
        job.setArguments(args);
        QVERIFY(runToEnd(job));
        QCOMPARE(job.getJobState(), AbstractJob::Finished);

        const QString nice = QStandardPaths::findExecutable("nice");
        QVERIFY(QFileInfo(nice).isAbsolute());
        QCOMPARE(job.program(), nice);
        const QString ffmpeg = QDir(m_stubs.path()).absoluteFilePath("ffmpeg");
        QCOMPARE(job.arguments(), QStringList({"-n", "3", ffmpeg}) + args);
        QCOMPARE(readLines(m_stubs.filePath("calls")), args); // each one a single argument
        QVERIFY(job.log().startsWith(ffmpeg + " " + args.join(" ") + "\n"));
        QCOMPARE(job.getArguments(), args);
    }

    void pendingNames()
    {
        FfmpegJob a, b;
        const QRegularExpression pattern(
            "^\\.pending_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
        QVERIFY2(pattern.match(a.getTempFileName()).hasMatch(), qPrintable(a.getTempFileName()));
        QCOMPARE(a.getTempFileName().size(), 45);
        QVERIFY(a.getTempFileName() != b.getTempFileName());
        QCOMPARE(a.objectName(), QString("ffmpegjob"));
        QCOMPARE(a.getJobState(), AbstractJob::New);
    }

    void progressFromStandardError_data()
    {
        QTest::addColumn<qint64>("durationMs"); // -1: not set
        QTest::addColumn<QByteArray>("stderrText");
        QTest::addColumn<Progress>("expected"); // after the 0 of start(), before the final 100

        QTest::newRow("fixed duration ignores Duration lines")
            << qint64(60000)
            << QByteArray("  Duration: 00:00:10.00, start: 0.000000, bitrate: 1411 kb/s\n"
                          "size=  1kB time=00:00:30.00 bitrate= 1.0kbits/s speed=1x\n")
            << Progress {50.0};
        QTest::newRow("durations of two inputs add up")
            << qint64(-1)
            << QByteArray("  Duration: 00:00:10.00, start: 0.000000, bitrate: 1 kb/s\n"
                          "  Duration: 00:00:10.00, start: 0.000000, bitrate: 1 kb/s\n"
                          "size=  1kB time=00:00:05.00 bitrate= 1.0kbits/s\n")
            << Progress {0.0, 0.0, 25.0};
        QTest::newRow("N/A adds 0, no start adds nothing")
            << qint64(-1)
            << QByteArray("  Duration: N/A, start: 0.000000, bitrate: N/A\n"
                          "  Duration: 00:00:10.00 bitrate: 1 kb/s\n"
                          "  Duration: 00:00:04.00, start: 0.000000\n"
                          "time=00:00:02.00 bitrate=1\n")
            << Progress {0.0, 0.0, 50.0};
        QTest::newRow("beyond the total and repeats are dropped")
            << qint64(-1)
            << QByteArray("Duration: 00:00:10.00, start: 0\n"
                          "time=00:00:05.00 bitrate=1\n"
                          "time=00:00:05.00 bitrate=1\n"
                          "time=00:00:20.00 bitrate=1\n"
                          "time=00:00:10.00 bitrate=1\n")
            << Progress {0.0, 50.0, 100.0};
        QTest::newRow("fraction kept")
            << qint64(-1)
            << QByteArray("Duration: 00:00:03.00, start: 0\ntime=00:00:01.00 bitrate=1\n")
            << Progress {0.0, 100.0 / 3.0};
        QTest::newRow("no duration, no parsed progress")
            << qint64(-1) << QByteArray("time=00:00:01.00 bitrate=1\ntime=00:00:02.00 bitrate=1\n")
            << Progress {};
        QTest::newRow("time N/A is 0")
            << qint64(8000) << QByteArray("time=N/A bitrate=N/A\ntime=00:00:02.00 bitrate=1")
            << Progress {25.0};
    }

    void progressFromStandardError()
    {
        QFETCH(qint64, durationMs);
        QFETCH(QByteArray, stderrText);
        QFETCH(Progress, expected);

        const QString text = m_work.filePath("stderr.txt");
        QVERIFY(touch_file(text, stderrText));
        FfmpegJob job;
        job.setArguments({text, "0"});
        if (durationMs >= 0) {
            job.setDurationMS(durationMs);
            QCOMPARE(job.log(), QString("duration set to: %1 ms\n").arg(durationMs));
        }
        JobRecorder rec;
        rec.watch(&job);
        QVERIFY(runToEnd(job));
        QCOMPARE(job.getJobState(), AbstractJob::Finished);
        const Progress all = Progress {0.0} + expected + Progress {100.0};
        QVERIFY2(sameProgress(rec.progress, all), qPrintable(show(rec.progress)));
        // Every output line lands in the log.
        QVERIFY(job.log().contains(QString::fromUtf8(stderrText.split('\n').first())));
    }

    void secondStage_data()
    {
        QTest::addColumn<QString>("firstExit");
        QTest::addColumn<QString>("secondExit");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("endState");
        QTest::addColumn<Progress>("progress");

        QTest::newRow("fallback succeeds")
            << "1"
            << "0" << QStringList {"first", "second"} << int(AbstractJob::Finished)
            << Progress {0.0, 0.0, 0.0, 50.0, 100.0};
        QTest::newRow("fallback fails too")
            << "1"
            << "2" << QStringList {"first", "second"} << int(AbstractJob::Failed)
            << Progress {0.0, 0.0, 0.0, 50.0};
        QTest::newRow("first stage succeeds")
            << "0"
            << "0" << QStringList {"first"} << int(AbstractJob::Finished) << Progress {0.0, 100.0};
    }

    void secondStage()
    {
        QFETCH(QString, firstExit);
        QFETCH(QString, secondExit);
        QFETCH(QStringList, calls);
        QFETCH(int, endState);
        QFETCH(Progress, progress);

        // Both stages print a duration and a time; only the second stage's count.
        const QString text = m_work.filePath("both.txt");
        QVERIFY(touch_file(text, "Duration: 00:00:10.00, start: 0\ntime=00:00:05.00 bitrate=1\n"));
        FfmpegJob job;
        job.setArguments({text, firstExit, "first"});
        job.setSecondStageArguments({text, secondExit, "second"});
        QStringList actions;
        job.setPostJobAction(new RecordingAction(&actions, "success"));
        job.setPostJobFailedAction(new RecordingAction(&actions, "failed"));
        JobRecorder rec;
        rec.watch(&job);
        const int id = job.getJobId();
        QVERIFY(runToEnd(job));

        QStringList called;
        for (const QString &line : readLines(m_stubs.filePath("calls")))
            if (line == "first" || line == "second")
                called << line;
        QCOMPARE(called, calls);
        QCOMPARE(int(job.getJobState()), endState);
        QCOMPARE(rec.states, (QList<AbstractJob::JobState> {AbstractJob::Running,
                                                            AbstractJob::JobState(endState)}));
        QVERIFY2(sameProgress(rec.progress, progress), qPrintable(show(rec.progress)));
        QCOMPARE(actions.size(), 1); // one ending step, after the last stage only
        QCOMPARE(job.getJobId(), id);
        QVERIFY(!job.isInSecondStage());
        if (endState == AbstractJob::Failed)
            QVERIFY(job.log().endsWith(QString("Failed with exit code %1\n").arg(secondExit)));

        // A new start begins with the first stage again.
        QFile::remove(m_stubs.filePath("calls"));
        QVERIFY(runToEnd(job));
        QCOMPARE(readLines(m_stubs.filePath("calls")).value(2), QString("first"));
    }

    void stopDuringTheFirstStage()
    {
        write_stub(m_stubs.path(), "ffmpeg",
                   "printf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/calls\"\n"
                   "while [ ! -e \"$1\" ]; do sleep 0.02; done\nexit 1\n");
        FfmpegJob job;
        job.setArguments({m_work.filePath("never"), "first"});
        job.setSecondStageArguments({m_work.filePath("never"), "second"});
        auto *failed = new RecordingAction(nullptr, "failed");
        job.setPostJobFailedAction(failed);
        job.start();
        QVERIFY(job.waitForStarted(10000));
        job.stop();
        QTRY_COMPARE_WITH_TIMEOUT(job.state(), QProcess::NotRunning, 10000);
        QCOMPARE(job.getJobState(), AbstractJob::Stopped);
        QCOMPARE(failed->runs, 0);
        QVERIFY(!job.log().contains("Stopped by user"));
        QVERIFY(!readLines(m_stubs.filePath("calls")).contains("second"));
        initTestCase(); // restore the ordinary stub
    }

    void fakeProgressIgnoresOutput()
    {
        const QString release = m_work.filePath("release-fake");
        write_stub(m_stubs.path(), "ffmpeg",
                   "echo 'Duration: 00:00:10.00, start: 0' >&2\n"
                   "echo 'time=00:00:05.00 bitrate=1' >&2\n"
                   "while [ ! -e \"$1\" ]; do sleep 0.02; done\n");
        FfmpegJob job;
        job.setFakeProgress();
        job.setArguments({release});
        QSignalSpy progress(&job, &AbstractJob::progressUpdated);
        job.start();
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 3, 5000);
        QVERIFY(touch_file(release));
        QTRY_COMPARE_WITH_TIMEOUT(job.getJobState(), AbstractJob::Finished, 10000);
        Progress seen;
        for (const QList<QVariant> &args : progress)
            seen << args.at(0).toDouble();
        QCOMPARE(seen.mid(0, 3), (Progress {0.0, 1.0, 2.0}));
        QCOMPARE(seen.last(), 100.0);
        QVERIFY(!seen.contains(50.0));
        initTestCase();
    }

    void realConversionFilesItsOutput()
    {
        set_external_program_dir(QString());
        MediaFactory media(m_work.filePath("media"));
        // An input whose "Duration:" line carries a start time, as most containers print it.
        const QString input = media.tone("tone.mp3", 440, 2.0);
        QVERIFY2(!input.isEmpty(), qPrintable(media.lastError()));

        FfmpegJob job;
        const QString temp = m_work.filePath(job.getTempFileName() + ".m4a");
        const QString filed = m_work.filePath("tone.m4a");
        job.setObjectName(temp);
        job.setArguments({"-y", "-i", input, "-c:a", "aac", temp});
        QStringList events;
        auto *action = new RecordingAction(&events, "filed");
        action->moveFile(temp, filed);
        job.setPostJobAction(action);
        job.setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
        connect(&job, &AbstractJob::progressUpdated, this,
                [&](double p) { events << QString("progress:%1").arg(p); });
        connect(&job, &AbstractJob::jobStateChanged, this,
                [&](int, AbstractJob::JobState s) { events << QString("state:%1").arg(s); });
        QVERIFY(runToEnd(job));

        QCOMPARE(job.getJobState(), AbstractJob::Finished);
        QCOMPARE(events.first(), QString("state:2"));
        QCOMPARE(events.mid(events.size() - 3), (QStringList {"filed", "progress:100", "state:3"}));
        // ffmpeg's own report measured the run: 0 from start, 0 from "Duration", then rising.
        double last = -1;
        for (const QString &e : events) {
            if (!e.startsWith("progress:"))
                continue;
            const double p = e.mid(9).toDouble();
            QVERIFY2(p >= last, qPrintable(events.join(' ')));
            last = p;
        }
        QVERIFY2(events.count("progress:0") >= 2, qPrintable(events.join(' ')));
        QVERIFY(QFileInfo(filed).size() > 0);
        QVERIFY(!QFile::exists(temp));
        QVERIFY(job.log().contains("Duration: 00:00:02."));
        QVERIFY(job.log().contains(
            QRegularExpression("Completed successfully in \\d\\d:\\d\\d:\\d\\d\n$")));
    }

    void realFailureDeletesTheTemporaryOutput()
    {
        set_external_program_dir(QString());
        MediaFactory media(m_work.filePath("media"));
        const QString broken = media.corrupt("broken.mp4");
        FfmpegJob job;
        const QString temp = m_work.filePath(job.getTempFileName() + ".mp3");
        QVERIFY(touch_file(temp)); // ffmpeg leaves what it began; here a file stands for it
        job.setObjectName(temp);
        job.setArguments({"-y", "-i", broken, temp});
        job.setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
        QTest::ignoreMessage(QtDebugMsg, qPrintable("remove temp file: " + temp));
        QVERIFY(runToEnd(job));
        QCOMPARE(job.getJobState(), AbstractJob::Failed);
        QVERIFY(!QFile::exists(temp));
        QVERIFY(job.log().contains(QRegularExpression("Failed with exit code [1-9]\\d*\n$")));
    }

    // ffmpeg exits 0 when its output cannot be written out; its lines are the only sign.
    void unwrittenOutputFails_data()
    {
        QTest::addColumn<bool>("realFfmpeg");
        QTest::addColumn<QStringList>("arguments"); // stub: the text it prints, its exit code
        QTest::addColumn<bool>("fails");
        QTest::newRow("mp3 to a full device")
            << true << QStringList {"-y", "-f", "lavfi", "-i", "sine=d=2", "-f", "mp3", "/dev/full"}
            << true;
        QTest::newRow("flac to a full device")
            << true
            << QStringList {"-y", "-f", "lavfi", "-i", "sine=d=2", "-f", "flac", "/dev/full"}
            << true;
        QTest::newRow("trailer line run into a progress line")
            << false
            << QStringList {"size=  0kB time=00:00:00.00 speed= 0x    Error writing trailer of "
                            "/out/a.mp3: No space left on device\n",
                            "0"}
            << true;
        QTest::newRow("the words in an input's name")
            << false
            << QStringList {"Input #0, mp3, from '/in/Error closing file x: y.mp3':\n", "0"}
            << false;
    }

    void unwrittenOutputFails()
    {
        QFETCH(bool, realFfmpeg);
        QFETCH(QStringList, arguments);
        QFETCH(bool, fails);
        if (realFfmpeg) {
            if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
                QSKIP("no writable /dev/full");
            set_external_program_dir(QString());
        } else {
            const QString text = m_work.filePath("stderr.txt");
            QVERIFY(touch_file(text, arguments.first().toUtf8()));
            arguments.first() = text;
        }
        FfmpegJob job;
        job.setArguments(arguments);
        if (fails)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("ffmpeg ended with 0 but could not write"));
        QVERIFY(runToEnd(job));
        QCOMPARE(job.getJobState(), fails ? AbstractJob::Failed : AbstractJob::Finished);
        QCOMPARE(job.log().contains("Output not written: "), fails);
    }

    void destructorRemovesPendingOutput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("removed");
        QTest::newRow("pending file") << ".pending_abc.mp4" << true << true;
        QTest::newRow("other file") << "kept.mp4" << true << false;
        QTest::newRow("missing pending file") << ".pending_gone.mp4" << false << false;
    }

    void destructorRemovesPendingOutput()
    {
        QFETCH(QString, name);
        QFETCH(bool, create);
        QFETCH(bool, removed);
        const QString path = m_work.filePath(name);
        if (create)
            QVERIFY(touch_file(path));
        {
            FfmpegJob job;
            job.setObjectName(path);
            if (removed)
                QTest::ignoreMessage(QtDebugMsg, qPrintable("Remove temp file: " + path));
        }
        QCOMPARE(QFile::exists(path), create && !removed);
    }
};

QTEST_GUILESS_MAIN(TestFfmpegJob)
#include "tst_ffmpeg_job.moc"
