#include "process.h"

#include "log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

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
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    std::vector<char *> argv;
    for (std::string &arg : run.args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, run.args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close_fd(outPipe[1]);
    close_fd(errPipe[1]);
    if (spawned != 0) {
        close_fd(outPipe[0]);
        close_fd(errPipe[0]);
        log_line("cannot run %s: %s", run.args[0].c_str(), std::strerror(spawned));
        return false;
    }
    run.started = true;

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(run.timeoutMs);
    std::string pending;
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
