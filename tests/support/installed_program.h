#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>

// An installed Tonvexa started by a test as its user would start it (through a link, a chroot,
// ...), its standard output and error gathered in `output`:
//
//   InstalledProgram tonvexa;
//   tonvexa.process.setProcessEnvironment(env);
//   QVERIFY(tonvexa.start(program, {"-t"}));
//   QTRY_VERIFY2_WITH_TIMEOUT(tonvexa.started(), qPrintable(tonvexa.output), 30000);
//   QVERIFY2(tonvexa.endsCleanlyWhenTold(30000), qPrintable(tonvexa.output));
//
// A program still running when the object goes is killed.
class InstalledProgram
{
public:
    InstalledProgram()
    {
        process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [this] {
            output += QString::fromLocal8Bit(process.readAllStandardOutput());
        });
    }
    ~InstalledProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    bool start(const QString &program, const QStringList &arguments)
    {
        process.start(program, arguments);
        return process.waitForStarted(30000);
    }

    // Started with -t: the options read, the main window built (it starts the companion's
    // server), the event loop running (it runs the deferred start-up, which asks the accounts
    // library to log in).
    bool started() const
    {
        return output.contains(QLatin1String("[main] Tonvexa 1.0.0\n"))
               && output.contains(QLatin1String("corlith server started"))
               && output.contains(QLatin1String("[tryLogin]"));
    }

    // Told to end (SIGTERM), it ends within `timeoutMs` with status 0.
    bool endsCleanlyWhenTold(int timeoutMs)
    {
        return ::kill(pid_t(process.processId()), SIGTERM) == 0
               && process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    QProcess process;
    QString output;
};
