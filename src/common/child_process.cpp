#include "common/child_process.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

// The child's own stack until it execs; what runs there is a few calls deep.
constexpr size_t kChildStackSize = 64 * 1024;
// How long a killed child may take to end in the destructor.
constexpr int kStopWaitMs = 1000;
// How often the end is looked for where the kernel gives no process descriptor.
constexpr int kExitPollMs = 10;

int pidfd_open(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

void close_fd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// What the child needs, prepared by the parent: the child may not allocate.
struct ChildStart
{
    ChildProcess *process = nullptr;
    const char *program = nullptr;
    char **argv = nullptr;
    char **envp = nullptr;
    const char *workingDirectory = nullptr;
    int in = -1;
    int out = -1;
    int err = -1;
    int niceness = 0;
    sigset_t mask;
    // Written by the child when it cannot exec (the memory is shared).
    int error = 0;
};

} // namespace

// The child's path from its start to exec. Only async-signal-safe calls.
int ChildProcess::runChild(void *arg)
{
    auto *start = static_cast<ChildStart *>(arg);
    // Handlers of this program must not run in the child: back to the defaults (ignored
    // signals stay ignored, as exec keeps them), then the mask the parent had.
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction action;
        if (::sigaction(sig, nullptr, &action) != 0 || action.sa_handler == SIG_IGN
            || action.sa_handler == SIG_DFL)
            continue;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = SIG_DFL;
        ::sigaction(sig, &action, nullptr);
    }
    ::sigprocmask(SIG_SETMASK, &start->mask, nullptr);

    if (::dup2(start->in, STDIN_FILENO) < 0 || ::dup2(start->out, STDOUT_FILENO) < 0
        || ::dup2(start->err, STDERR_FILENO) < 0
        || (start->workingDirectory && ::chdir(start->workingDirectory) != 0)) {
        start->error = errno;
        ::_exit(127);
    }
    if (start->niceness != 0)
        ::setpriority(PRIO_PROCESS, 0, ::getpriority(PRIO_PROCESS, 0) + start->niceness);
    start->process->setupChildProcess();
    ::execve(start->program, start->argv, start->envp);
    start->error = errno;
    ::_exit(127);
}

ChildProcess::ChildProcess(QObject *parent)
    : QObject(parent)
{
    // For queued connections and signal spies.
    static const int registered = [] {
        qRegisterMetaType<QProcess::ExitStatus>();
        return qRegisterMetaType<QProcess::ProcessError>();
    }();
    Q_UNUSED(registered)
}

ChildProcess::~ChildProcess()
{
    if (m_pid <= 0)
        return;
    // Nothing reaches a receiver from a half-destroyed object.
    blockSignals(true);
    ::kill(pid_t(m_pid), SIGKILL);
    if (waitForFinished(kStopWaitMs))
        return;
    // Stuck in the kernel (a hung network file system): waiting longer would hang us too.
    qWarning().noquote() << "[process]" << m_pid << "did not end within" << kStopWaitMs
                         << "ms of being killed; left to end on its own";
    closeAll();
}

void ChildProcess::failToStart(const QString &reason)
{
    m_error = QProcess::FailedToStart;
    m_errorString = reason;
    closeAll();
    emit errorOccurred(QProcess::FailedToStart);
}

bool ChildProcess::start(const QString &program, const QStringList &arguments)
{
    if (m_pid > 0)
        return false;
    m_outBuffer.clear();
    m_errBuffer.clear();
    m_exitCode = 0;
    m_exitStatus = QProcess::NormalExit;
    m_error = QProcess::UnknownError;
    m_errorString.clear();

    const QString path =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        failToStart(QStringLiteral("No such program: %1").arg(program));
        return false;
    }

    // The strings stay alive in the parent until the child has exec'd.
    const QByteArray programBytes = QFile::encodeName(path);
    std::vector<QByteArray> argBytes;
    argBytes.reserve(size_t(arguments.size()) + 1);
    argBytes.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        argBytes.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &bytes : argBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    const QByteArray directory = QFile::encodeName(m_workingDirectory);

    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const bool ownErr = m_errorChannel == CaptureErrors;
    int err = -1;
    if (in >= 0 && ::pipe2(outPipe, O_CLOEXEC) == 0) {
        if (ownErr && ::pipe2(errPipe, O_CLOEXEC) == 0)
            err = errPipe[1];
        else if (m_errorChannel == MergeErrors)
            err = outPipe[1];
        else if (m_errorChannel == DiscardErrors)
            err = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    }
    void *stack = err >= 0 ? ::mmap(nullptr, kChildStackSize, PROT_READ | PROT_WRITE,
                                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0)
                           : MAP_FAILED;
    if (stack == MAP_FAILED) {
        const int code = errno;
        for (int fd : {in, outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
            if (fd >= 0)
                ::close(fd);
        if (m_errorChannel == DiscardErrors && err >= 0)
            ::close(err);
        failToStart(QStringLiteral("Cannot prepare the child: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(code))));
        return false;
    }

    ChildStart child;
    child.process = this;
    child.program = programBytes.constData();
    child.argv = argv.data();
    child.envp = environ;
    child.workingDirectory = directory.isEmpty() ? nullptr : directory.constData();
    child.in = in;
    child.out = outPipe[1];
    child.err = err;
    child.niceness = m_niceness;

    // No handler may run in the child before it has reset them.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &child.mask);
    const pid_t pid = ::clone(&ChildProcess::runChild, static_cast<char *>(stack) + kChildStackSize,
                              CLONE_VM | CLONE_VFORK | SIGCHLD, &child);
    const int cloneError = errno;
    pthread_sigmask(SIG_SETMASK, &child.mask, nullptr);
    ::munmap(stack, kChildStackSize);

    ::close(in);
    ::close(outPipe[1]);
    if (ownErr)
        ::close(errPipe[1]);
    else if (m_errorChannel == DiscardErrors)
        ::close(err);
    m_out.fd = outPipe[0];
    m_err.fd = ownErr ? errPipe[0] : -1;

    if (pid < 0) {
        failToStart(QStringLiteral("Cannot start %1: %2")
                        .arg(path, QString::fromLocal8Bit(std::strerror(cloneError))));
        return false;
    }
    if (child.error != 0) {
        ::waitpid(pid, nullptr, 0);
        failToStart(QStringLiteral("Cannot run %1: %2")
                        .arg(path, QString::fromLocal8Bit(std::strerror(child.error))));
        return false;
    }
    m_pid = pid;
    m_pidFd = pidfd_open(pid);
    for (int fd : {m_out.fd, m_err.fd})
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    watch();
    return true;
}

void ChildProcess::watch()
{
    // A thread without an event loop (a pool's) reads in waitForFinished() only.
    if (!QAbstractEventDispatcher::instance(thread()) || QThread::currentThread() != thread())
        return;
    auto notify = [this](Pipe &pipe, void (ChildProcess::*ready)()) {
        if (pipe.fd < 0)
            return;
        pipe.notifier = new QSocketNotifier(pipe.fd, QSocketNotifier::Read, this);
        connect(pipe.notifier, &QSocketNotifier::activated, this, [this, &pipe, ready] {
            if (readPipe(pipe, &pipe == &m_out ? m_outBuffer : m_errBuffer))
                emit(this->*ready)();
        });
    };
    notify(m_out, &ChildProcess::readyReadStandardOutput);
    notify(m_err, &ChildProcess::readyReadStandardError);
    if (m_pidFd >= 0) {
        m_exitNotifier = new QSocketNotifier(m_pidFd, QSocketNotifier::Read, this);
        connect(m_exitNotifier, &QSocketNotifier::activated, this, &ChildProcess::reap);
    } else {
        m_exitPoll = new QTimer(this);
        connect(m_exitPoll, &QTimer::timeout, this, &ChildProcess::reap);
        m_exitPoll->start(kExitPollMs);
    }
}

bool ChildProcess::readPipe(Pipe &pipe, QByteArray &buffer)
{
    bool got = false;
    char chunk[16384];
    while (pipe.fd >= 0) {
        const ssize_t n = ::read(pipe.fd, chunk, sizeof chunk);
        if (n > 0) {
            buffer.append(chunk, int(n));
            got = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno != EAGAIN)
            closePipe(pipe);
        break;
    }
    return got;
}

void ChildProcess::readAvailable()
{
    if (readPipe(m_out, m_outBuffer))
        emit readyReadStandardOutput();
    if (readPipe(m_err, m_errBuffer))
        emit readyReadStandardError();
}

void ChildProcess::reap()
{
    if (m_pid <= 0)
        return;
    int status = 0;
    const pid_t ended = ::waitpid(pid_t(m_pid), &status, WNOHANG);
    if (ended == 0)
        return;
    if (ended < 0)
        status = 0; // reaped elsewhere (SIGCHLD ignored): nothing is known
    m_pid = 0;
    // What the child wrote before it ended; a descendant that keeps the pipes open is not waited
    // for.
    readAvailable();
    closeAll();
    if (WIFSIGNALED(status)) {
        m_exitStatus = QProcess::CrashExit;
        m_exitCode = WTERMSIG(status);
        m_error = QProcess::Crashed;
        m_errorString = QStringLiteral("The process crashed");
        emit errorOccurred(QProcess::Crashed);
    } else {
        m_exitStatus = QProcess::NormalExit;
        m_exitCode = WEXITSTATUS(status);
    }
    emit finished(m_exitCode, m_exitStatus);
}

bool ChildProcess::waitForFinished(int msecs)
{
    if (m_pid <= 0)
        return false;
    const QDeadlineTimer deadline(msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                            : QDeadlineTimer(msecs));
    while (m_pid > 0) {
        pollfd fds[3];
        nfds_t count = 0;
        int exitIndex = -1;
        for (int fd : {m_out.fd, m_err.fd})
            if (fd >= 0)
                fds[count++] = pollfd {fd, POLLIN, 0};
        if (m_pidFd >= 0) {
            exitIndex = int(count);
            fds[count++] = pollfd {m_pidFd, POLLIN, 0};
        }
        const qint64 left = deadline.remainingTime();
        int timeout = left < 0 ? -1 : int(qMin<qint64>(left, INT_MAX));
        // Without a process descriptor the end is looked for every few milliseconds.
        if (m_pidFd < 0)
            timeout = timeout < 0 ? kExitPollMs : qMin(timeout, kExitPollMs);
        if (::poll(fds, count, timeout) < 0 && errno != EINTR)
            return false;
        readAvailable();
        if (m_pidFd < 0 || (exitIndex >= 0 && fds[exitIndex].revents))
            reap();
        if (m_pid > 0 && deadline.hasExpired())
            return false;
    }
    return true;
}

QByteArray ChildProcess::readAllStandardOutput()
{
    if (m_pid > 0)
        readPipe(m_out, m_outBuffer);
    return std::exchange(m_outBuffer, QByteArray());
}

QByteArray ChildProcess::readAllStandardError()
{
    if (m_pid > 0)
        readPipe(m_err, m_errBuffer);
    return std::exchange(m_errBuffer, QByteArray());
}

void ChildProcess::terminate()
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGTERM);
}

void ChildProcess::kill()
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGKILL);
}

void ChildProcess::closePipe(Pipe &pipe)
{
    delete pipe.notifier;
    pipe.notifier = nullptr;
    close_fd(pipe.fd);
}

void ChildProcess::closeAll()
{
    closePipe(m_out);
    closePipe(m_err);
    delete m_exitNotifier;
    m_exitNotifier = nullptr;
    delete m_exitPoll;
    m_exitPoll = nullptr;
    close_fd(m_pidFd);
}
