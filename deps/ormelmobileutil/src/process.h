#pragma once
// Child programs (ffmpeg, ffprobe, yt-dlp): found in the running program's folder first, then on
// the search path; started with an argument list, never through a shell; time-limited and
// cancellable. Every child ends with the thread that started it (the parent death signal), so none
// outlives the program, also not one killed with SIGKILL; the threads that start children wait
// for them.
#include <atomic>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace omu {

// Full path of the program, or "" when it is found nowhere.
std::string find_program(const std::string &name);

// A child started with spawn_child: its standard input, output and error are the given
// descriptors (-1: /dev/null). The environment is this program's with the proxy of
// setProxyServer (proxy.h) for the child.
struct SpawnPlan
{
    std::vector<std::string> args; // args[0] is the program's full path
    int in = -1;
    int out = -1;
    int err = -1;
    std::vector<int> extra; // become descriptors 3, 4, ... of the child ("pipe:3" for ffmpeg)
};

// The child's pid, or -1 (errno set) when it could not be started or could not exec.
pid_t spawn_child(SpawnPlan &plan);

struct ProcessRun
{
    std::vector<std::string> args;                // args[0] is the program's full path
    int timeoutMs = 0;                            // 0: no limit
    const std::atomic<bool> *cancel = nullptr;    // kills the program
    const std::atomic<bool> *interrupt = nullptr; // asks it to end (SIGINT), once
    // Each line of standard output, as it arrives (the whole output is kept as well).
    std::function<void(const std::string &)> onLine;
    // Each line of standard error, as it arrives.
    std::function<void(const std::string &)> onErrorLine;
    // Descriptors 3, 4, ... of the child (see SpawnPlan).
    std::vector<int> extraFds;
    // Called once the child runs (or could not be started), on the calling thread: the place to
    // close the caller's copies of extraFds.
    std::function<void()> onStarted;

    bool started = false;
    bool timedOut = false;
    bool cancelled = false;
    int exitCode = -1; // -1 unless the program ended by itself
    std::string out;   // standard output, at most 4 MiB
    std::string err;   // the last 2 KiB of standard error
};

// Runs the program and waits for it; true when it ran and exited with 0.
bool run_process(ProcessRun &run);

} // namespace omu
