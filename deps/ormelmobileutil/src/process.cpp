#include "process.h"

#include "log.h"
#include "proxy.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace omu {

namespace {

constexpr size_t kMaxOut = 4 * 1024 * 1024;
constexpr size_t kKeptErr = 2048;

bool executable_file(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)
           && ::access(path.c_str(), X_OK) == 0;
}

std::string program_folder()
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return std::string();
    const std::string exe(buffer, size_t(n));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

void close_fd(int &fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// The child's own stack until it execs; what runs there is a few calls deep.
constexpr size_t kChildStackSize = 64 * 1024;

// What the child needs, prepared by the parent: the child shares the parent's memory until it
// execs and may not allocate.
constexpr int kMaxExtra = 8;

struct ChildStart
{
    const char *program = nullptr;
    char **argv = nullptr;
    char **envp = nullptr;
    int fds[3] = {-1, -1, -1};
    int extra[kMaxExtra] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int extraCount = 0;
    pid_t parent = 0;
    sigset_t mask;
    int error = 0; // written by the child when it cannot exec
};

// The child's path from its start to exec: only async-signal-safe calls.
int run_child(void *arg)
{
    auto *start = static_cast<ChildStart *>(arg);
    // The host's handlers must not run in the child: back to the defaults (ignored signals stay
    // ignored, as exec keeps them), then the mask the parent had.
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
    // Out of the way of the targets first, then onto 0, 1, 2 and 3, 4, ...
    int moved[3 + kMaxExtra];
    const int count = 3 + start->extraCount;
    for (int i = 0; i < count; ++i) {
        moved[i] =
            ::fcntl(i < 3 ? start->fds[i] : start->extra[i - 3], F_DUPFD_CLOEXEC, 3 + kMaxExtra);
        if (moved[i] < 0) {
            start->error = errno;
            ::_exit(127);
        }
    }
    for (int i = 0; i < count; ++i) {
        if (::dup2(moved[i], i) < 0) {
            start->error = errno;
            ::_exit(127);
        }
    }
    // Killed when the thread that started it ends, so also when the program is killed; a program
    // that ended before this line leaves the child with another parent.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != start->parent)
        ::_exit(127);
    ::execve(start->program, start->argv, start->envp);
    start->error = errno;
    ::_exit(127);
}

} // namespace

std::string find_program(const std::string &name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return std::string();
    const std::string folder = program_folder();
    if (!folder.empty() && executable_file(folder + "/" + name))
        return folder + "/" + name;
    const char *path = std::getenv("PATH");
    const std::string dirs = path ? path : "";
    size_t from = 0;
    while (from <= dirs.size()) {
        const size_t sep = std::min(dirs.find(':', from), dirs.size());
        const std::string dir = dirs.substr(from, sep - from);
        if (!dir.empty() && dir[0] == '/' && executable_file(dir + "/" + name))
            return dir + "/" + name;
        from = sep + 1;
    }
    return std::string();
}

pid_t spawn_child(SpawnPlan &plan)
{
    if (plan.args.empty() || plan.args[0].empty()) {
        errno = ENOENT;
        return -1;
    }
    std::vector<char *> argv;
    for (std::string &arg : plan.args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    std::vector<std::string> environment = child_environment();
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(&entry[0]);
    envp.push_back(nullptr);

    int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0)
        return -1;
    ChildStart start;
    start.program = plan.args[0].c_str();
    start.argv = argv.data();
    start.envp = envp.data();
    start.fds[0] = plan.in >= 0 ? plan.in : null;
    start.fds[1] = plan.out >= 0 ? plan.out : null;
    start.fds[2] = plan.err >= 0 ? plan.err : null;
    if (plan.extra.size() > size_t(kMaxExtra)) {
        close_fd(null);
        errno = EINVAL;
        return -1;
    }
    for (size_t i = 0; i < plan.extra.size(); ++i)
        start.extra[i] = plan.extra[i];
    start.extraCount = int(plan.extra.size());
    start.parent = ::getpid();
    void *stack = ::mmap(nullptr, kChildStackSize, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) {
        const int code = errno;
        close_fd(null);
        errno = code;
        return -1;
    }
    // No handler may run in the child before it has reset them.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &start.mask);
    // The vfork way: the child borrows this memory until it execs, so a start costs the same
    // in a host of any size.
    const pid_t pid = ::clone(&run_child, static_cast<char *>(stack) + kChildStackSize,
                              CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
    const int cloneError = errno;
    pthread_sigmask(SIG_SETMASK, &start.mask, nullptr);
    ::munmap(stack, kChildStackSize);
    close_fd(null);
    if (pid < 0) {
        errno = cloneError;
        return -1;
    }
    if (start.error != 0) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        errno = start.error;
        return -1;
    }
    return pid;
}

bool run_process(ProcessRun &run)
{
    run.started = false;
    run.timedOut = false;
    run.cancelled = false;
    run.exitCode = -1;
    run.out.clear();
    run.err.clear();
    if (run.args.empty() || run.args[0].empty())
        return false;

    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
        close_fd(outPipe[0]);
        close_fd(outPipe[1]);
        log_line("cannot run %s: %s", run.args[0].c_str(), std::strerror(errno));
        return false;
    }
    SpawnPlan plan;
    plan.args = run.args;
    plan.out = outPipe[1];
    plan.err = errPipe[1];
    plan.extra = run.extraFds;
    const pid_t pid = spawn_child(plan);
    const int spawnError = errno;
    close_fd(outPipe[1]);
    close_fd(errPipe[1]);
    if (run.onStarted)
        run.onStarted();
    if (pid < 0) {
        close_fd(outPipe[0]);
        close_fd(errPipe[0]);
        log_line("cannot run %s: %s", run.args[0].c_str(), std::strerror(spawnError));
        return false;
    }
    run.started = true;

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(run.timeoutMs);
    std::string pending;
    std::string pendingErr;
    bool killed = false;
    bool interrupted = false;
    while (outPipe[0] >= 0 || errPipe[0] >= 0) {
        if (!killed && !interrupted && run.interrupt && run.interrupt->load()) {
            ::kill(pid, SIGINT);
            interrupted = true;
        }
        if (!killed
            && ((run.cancel && run.cancel->load())
                || (run.timeoutMs > 0 && Clock::now() >= deadline))) {
            run.cancelled = run.cancel && run.cancel->load();
            run.timedOut = !run.cancelled;
            ::kill(pid, SIGKILL);
            killed = true;
        }
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, 100) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[8192];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                close_fd(i == 0 ? outPipe[0] : errPipe[0]);
                continue;
            }
            if (i == 1) {
                run.err.append(buffer, size_t(n));
                if (run.onErrorLine) {
                    pendingErr.append(buffer, size_t(n));
                    size_t end;
                    while ((end = pendingErr.find('\n')) != std::string::npos) {
                        run.onErrorLine(pendingErr.substr(0, end));
                        pendingErr.erase(0, end + 1);
                    }
                }
                if (run.err.size() > kKeptErr)
                    run.err.erase(0, run.err.size() - kKeptErr);
                continue;
            }
            if (run.out.size() < kMaxOut)
                run.out.append(buffer, std::min(size_t(n), kMaxOut - run.out.size()));
            if (run.onLine) {
                pending.append(buffer, size_t(n));
                size_t end;
                while ((end = pending.find('\n')) != std::string::npos) {
                    run.onLine(pending.substr(0, end));
                    pending.erase(0, end + 1);
                }
            }
        }
    }
    if (!killed && (outPipe[0] >= 0 || errPipe[0] >= 0)) {
        ::kill(pid, SIGKILL); // poll failed: do not wait for a program nobody reads
        killed = true;
    }
    close_fd(outPipe[0]);
    close_fd(errPipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!killed && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run.exitCode == 0;
}

} // namespace omu
