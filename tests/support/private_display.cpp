#include "private_display.h"

#include <QByteArray>
#include <QStandardPaths>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateDisplay::~PrivateDisplay()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
}

bool PrivateDisplay::start(int width, int height)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        ::close(fds[0]);
        // The server ends with the test, also when the test is aborted or killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // -noreset: what a test sets on the root window stays while no client is connected.
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                 "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    m_pid = pid;

    // The server writes its display number once it accepts clients.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (number.empty())
        return false;
    m_name = QStringLiteral(":") + QString::fromStdString(number);
    ::setenv("DISPLAY", m_name.toLatin1().constData(), 1);
    return true;
}

void DisplayHelper::TiedHelper::setupChildProcess()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

bool DisplayHelper::startProgram(const QString &program, const QStringList &arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    return m_process.waitForStarted(10000);
}

void DisplayHelper::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool TrayHost::start()
{
    return startProgram(QStringLiteral("trayer"),
                        {"--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width",
                         "120", "--heighttype", "pixel", "--height", "32", "--SetDockType", "false",
                         "--SetPartialStrut", "false", "--transparent", "false"});
}

bool CompositingManager::start()
{
    return startProgram(QStringLiteral("xcompmgr"), QStringList());
}

bool run_xdotool(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit
           && xdotool.exitCode() == 0;
}
