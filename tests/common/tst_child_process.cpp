#include <QtTest>

#include "common/child_process.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kShell = QStringLiteral("/bin/sh");

// A child whose own settings are made in the child: a umask of its own.
class MaskedChild : public ChildProcess
{
protected:
    void setupChildProcess() override { ::umask(027); }
};

bool process_exists(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

} // namespace

class TestChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void channels_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("captured apart")
            << int(ChildProcess::CaptureErrors) << QByteArray("out\n") << QByteArray("err\n");
        QTest::newRow("merged") << int(ChildProcess::MergeErrors) << QByteArray("out\nerr\n")
                                << QByteArray();
        QTest::newRow("errors discarded")
            << int(ChildProcess::DiscardErrors) << QByteArray("out\n") << QByteArray();
    }

    void channels()
    {
        QFETCH(int, channel);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        ChildProcess child;
        child.setErrorChannel(ChildProcess::ErrorChannel(channel));
        QVERIFY(child.start(
            kShell, {"-c", "echo out; echo err >&2; read line; echo \"[$line]\" >&2; exit 3"}));
        QCOMPARE(child.state(), QProcess::Running);
        QVERIFY(child.processId() > 0);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.state(), QProcess::NotRunning);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 3);
        // Standard input reads nothing.
        QCOMPARE(child.readAllStandardOutput(),
                 out + (channel == ChildProcess::MergeErrors ? "[]\n" : ""));
        QCOMPARE(child.readAllStandardError(), err.isEmpty() ? err : err + "[]\n");
    }

    // Arguments, the environment and the working folder reach the program as they are.
    void argumentsEnvironmentAndFolder()
    {
        QTemporaryDir dir;
        const QStringList arguments {"a b", "", "\"quoted\"", "$HOME", "naïve 日本"};
        qputenv("TONVEXA_CHILD_TEST", "value");
        ChildProcess child;
        child.setWorkingDirectory(dir.path());
        QVERIFY(child.start(
            kShell,
            QStringList {"-c", "printf '%s\\n' \"$@\" \"$TONVEXA_CHILD_TEST\" \"$PWD\"", "sh"}
                + arguments));
        QVERIFY(child.waitForFinished(10000));
        qunsetenv("TONVEXA_CHILD_TEST");
        const QStringList expected =
            arguments + QStringList {"value", QDir(dir.path()).canonicalPath(), ""};
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split('\n'), expected);
        // A bare name is looked up on the search path.
        ChildProcess bare;
        QVERIFY(bare.start("true", {}));
        QVERIFY(bare.waitForFinished(10000));
        QCOMPARE(bare.exitCode(), 0);
    }

    void cannotStart_data()
    {
        QTest::addColumn<QString>("program"); // "plain file": one without execute permission
        QTest::newRow("missing") << "/nonexistent/program";
        QTest::newRow("unknown bare name") << "tonvexa-no-such-program";
        QTest::newRow("a folder") << "/tmp";
        QTest::newRow("not executable") << "plain file";
    }

    void cannotStart()
    {
        QFETCH(QString, program);
        QTemporaryDir dir;
        if (program == "plain file") {
            program = dir.filePath("plain");
            QFile plain(program);
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write("#!/bin/sh\nexit 0\n");
        }
        ChildProcess child;
        QSignalSpy errors(&child, &ChildProcess::errorOccurred);
        QVERIFY(!child.start(program, {"x"}));
        QCOMPARE(child.error(), QProcess::FailedToStart);
        QVERIFY(!child.errorString().isEmpty());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(child.state(), QProcess::NotRunning);
        QVERIFY(!child.waitForFinished(100));
    }

    void killedChildCrashed()
    {
        ChildProcess child;
        QSignalSpy errors(&child, &ChildProcess::errorOccurred);
        QVERIFY(child.start("sleep", {"30"}));
        QVERIFY(!child.waitForFinished(50));
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(child.exitCode(), int(SIGKILL));
        QCOMPARE(child.error(), QProcess::Crashed);
        QCOMPARE(errors.count(), 1);

        // A child may be started again afterwards.
        QVERIFY(child.start("true", {}));
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    }

    // With an event loop the output and the end arrive as signals.
    void signalsFromTheEventLoop()
    {
        ChildProcess child;
        QSignalSpy finished(&child, &ChildProcess::finished);
        QSignalSpy output(&child, &ChildProcess::readyReadStandardOutput);
        QByteArray read;
        connect(&child, &ChildProcess::readyReadStandardOutput, this,
                [&] { read += child.readAllStandardOutput(); });
        QVERIFY(child.start(kShell, {"-c", "echo first; sleep 0.3; echo second; exit 5"}));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 5);
        QVERIFY(output.count() >= 1);
        QCOMPARE(read + child.readAllStandardOutput(), QByteArray("first\nsecond\n"));
    }

    void destructionEndsTheChild()
    {
        qint64 pid = 0;
        {
            ChildProcess child;
            QVERIFY(child.start("sleep", {"30"}));
            pid = child.processId();
            QVERIFY(process_exists(pid));
        }
        // Killed and reaped: no such process, not even a zombie.
        QVERIFY(!process_exists(pid));
    }

    // The set-up step and the niceness apply to the child, not here.
    void setupRunsInTheChild()
    {
        const int ownNiceness = ::getpriority(PRIO_PROCESS, 0);
        ChildProcess nicer;
        nicer.setNiceness(5);
        QVERIFY(nicer.start("nice", {}));
        QVERIFY(nicer.waitForFinished(10000));
        QCOMPARE(nicer.readAllStandardOutput().trimmed().toInt(), qMin(19, ownNiceness + 5));
        QCOMPARE(::getpriority(PRIO_PROCESS, 0), ownNiceness);

        const mode_t before = ::umask(022);
        MaskedChild child;
        QVERIFY(child.start(kShell, {"-c", "umask"}));
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("0027"));
        QCOMPARE(::umask(before), mode_t(022));
    }
};

QTEST_GUILESS_MAIN(TestChildProcess)
#include "tst_child_process.moc"
