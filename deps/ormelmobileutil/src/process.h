#pragma once
// Child programs (ffmpeg, ffprobe): found in the running program's folder first, then on the search
// path; started with an argument list, never through a shell; time-limited and cancellable.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace omu {

// Full path of the program, or "" when it is found nowhere.
std::string find_program(const std::string &name);

struct ProcessRun
{
    std::vector<std::string> args;                // args[0] is the program's full path
    int timeoutMs = 0;                            // 0: no limit
    const std::atomic<bool> *cancel = nullptr;    // kills the program
    const std::atomic<bool> *interrupt = nullptr; // asks it to end (SIGINT), once
    // Each line of standard output, as it arrives (the whole output is kept as well).
    std::function<void(const std::string &)> onLine;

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
