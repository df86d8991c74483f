// The child processes of the program end with it, also when it is killed with SIGKILL: a helper
// run of this test starts one the way the program does (a queued job on the GUI thread, a job run
// and waited for on a worker thread, both TiedProcess; a probe on a pool thread, a ChildProcess),
// and the test kills it.
#include <QtTest>

#include "common/background_call.h"
#include "job_test_helpers.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/stat.h>

namespace {

// A real ffmpeg run of two minutes, in real time. It writes nothing to its pipes, so nothing but
// the end of its parent can end it early.
QStringList long_ffmpeg_arguments(const QString &output)
{
    return {"-nostdin", "-v", "quiet",           "-nostats", "-y",  "-re", "-f",
            "lavfi",    "-i", "anullsrc=r=8000", "-t",       "120", output};
}

// The pids of the running processes whose parent is `parent`.
QList<qint64> children_of(qint64 parent)
{
    QList<qint64> children;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so count from its closing bracket.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(0) != "Z" && fields.at(1).toLongLong() == parent)
            children << pid;
    }
    return children;
}

} // namespace

class TestTiedProcess : public QObject
{
    Q_OBJECT

    QList<qint64> m_leftChildren;

private slots:
    void cleanup()
    {
        // A child that outlived its killed parent is not left running after a failure.
        for (qint64 pid : qAsConst(m_leftChildren))
            ::kill(pid_t(pid), SIGKILL);
        m_leftChildren.clear();
    }

    void childEndsWithTheKilledProgram_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("queued job on the GUI thread") << "queued";
        QTest::newRow("job waited for on a worker thread") << "worker";
        QTest::newRow("probe on a pool thread") << "pool";
    }

    void childEndsWithTheKilledProgram()
    {
        QFETCH(QString, way);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // A probe of a pipe that nobody writes waits for ever.
        const QString fifo = work.filePath("silent.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      {"--start-child", way, fifo, work.path()});
        QVERIFY(program.waitForStarted(10000));
        QList<qint64> children;
        QTRY_VERIFY_WITH_TIMEOUT(!(children = children_of(program.processId())).isEmpty(), 20000);
        m_leftChildren = children;

        QCOMPARE(::kill(pid_t(program.processId()), SIGKILL), 0);
        QVERIFY(program.waitForFinished(10000));
        for (qint64 child : qAsConst(children))
            QTRY_VERIFY2_WITH_TIMEOUT(has_ended(child),
                                      qPrintable(QString("child %1 runs on").arg(child)), 10000);
        m_leftChildren.clear();
    }
};

// "--start-child <way> <fifo> <folder>": starts one long child the given way, then runs until
// it is killed.
static int startChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString way = QString::fromLocal8Bit(argv[2]);
    const QString fifo = QString::fromLocal8Bit(argv[3]);
    const QString output = QString::fromLocal8Bit(argv[4]) + "/out.wav";
    if (way == "queued") {
        auto *job = new FfmpegJob;
        JobManager::instance()->addJob(job);
        job->setArguments(long_ffmpeg_arguments(output));
        job->waitToStart();
        JobManager::instance()->startNewJob();
    } else if (way == "worker") {
        QThread *thread = QThread::create([output] {
            FfmpegJob job;
            job.setArguments(long_ffmpeg_arguments(output));
            job.start();
            job.waitForFinished(-1);
        });
        thread->start();
    } else {
        run_in_background(
            &app, [fifo] { return FFProbe().run(fifo, 600000); }, [](bool) {});
    }
    return app.exec();
}

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--start-child") == 0)
        return startChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestTiedProcess test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tied_process.moc"
