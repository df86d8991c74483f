#pragma once

// A child process of the start-up tests whose stdout is read line by line.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>

class ProbeProcess
{
public:
    static QString probePath()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/tonvexa_app_probe");
    }

    explicit ProbeProcess(const QString &program = probePath())
        : m_program(program)
    {
    }

    ~ProbeProcess() { stop(); }

    bool start(const QStringList &arguments)
    {
        m_process.start(m_program, arguments);
        return m_process.waitForStarted(10000);
    }

    QProcess &process() { return m_process; }

    // The next unread stdout line (without its newline); empty when none came within the time.
    QByteArray nextLine(int timeoutMs = 15000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!m_process.canReadLine()) {
            if (deadline.hasExpired())
                return QByteArray();
            if (!m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))
                && m_process.state() == QProcess::NotRunning && !m_process.canReadLine())
                return QByteArray();
        }
        return m_process.readLine().trimmed();
    }

    QByteArray standardError()
    {
        m_stderr += m_process.readAllStandardError();
        return m_stderr;
    }

    // Closes stdin (the long-running modes then quit) and waits for the end.
    bool finish(int timeoutMs = 10000)
    {
        m_process.closeWriteChannel();
        const bool ended =
            m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
        standardError();
        return ended;
    }

    // As finish(), killed when it does not end; at once after a failed check of the test, which
    // may have left it waiting for what never comes.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        if (QTest::currentTestFailed() || !finish(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QString m_program;
    QProcess m_process;
    QByteArray m_stderr;
};
