// Linked into every test program: before any other code of the program runs (static objects,
// main, the application object), the program moves into a temporary HOME, XDG folders and TMPDIR
// of its own, removed when it exits. A test run by hand (an IDE, "./tst_storage_path -v2") then
// never reads or writes the real home, just as under CTest. A program already started by
// run_isolated.sh keeps that wrapper's folders, which its helper processes share.
//
// Plain C++ and POSIX, no Qt: it runs before Qt is set up, and the accounts tests take it too.
// Compiled into each test program (tonvexa_test_isolation in tests/CMakeLists.txt) with the
// program's platform and the source and build folders.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Plain data, set before the program's other static objects are made (a std::string here would
// be constructed afterwards, emptying it again).
char g_root[4096];
pid_t g_owner = 0;

std::string env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// run_isolated.sh (or this code in a parent test) made the folders: HOME lies inside its root.
bool already_isolated()
{
    const std::string root = env("TONVEXA_TEST_ROOT");
    return !root.empty() && env("HOME") == root + "/home";
}

void remove_root()
{
    // A child that forked without exec must not take the parent's folders with it.
    if (!g_root[0] || ::getpid() != g_owner)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(g_root, ignored);
}

void isolate()
{
    std::string base = env("TMPDIR");
    if (base.empty())
        base = "/tmp";
    std::string pattern = base + "/tonvexa-test.XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {
        // Better no test at all than one in the real home.
        std::perror("[test isolation] cannot make a temporary folder");
        std::abort();
    }
    if (buffer.size() > sizeof g_root) {
        std::fputs("[test isolation] temporary folder name too long\n", stderr);
        std::abort();
    }
    std::memcpy(g_root, buffer.data(), buffer.size());
    g_owner = ::getpid();
    std::atexit(remove_root);

    const struct
    {
        const char *variable;
        const char *folder;
    } places[] = {{"HOME", "home"},
                  {"XDG_CONFIG_HOME", "config"},
                  {"XDG_DATA_HOME", "data"},
                  {"XDG_CACHE_HOME", "cache"},
                  {"XDG_RUNTIME_DIR", "runtime"},
                  {"TMPDIR", "tmp"}};
    for (const auto &place : places) {
        const std::string path = std::string(g_root) + "/" + place.folder;
        if (::mkdir(path.c_str(), 0700) != 0) {
            std::perror("[test isolation] cannot make a folder");
            std::abort();
        }
        ::setenv(place.variable, path.c_str(), 1);
    }
    ::setenv("TONVEXA_TEST_ROOT", g_root, 1);
#if TONVEXA_TEST_NO_SESSION_BUS
    // The accounts tests keep secrets: without their wrapper scripts, no secret service of the
    // user's desktop session may answer them.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tonvexa-test-bus", 1);
#endif
}

__attribute__((constructor(101))) void prepare_test_process()
{
    if (!already_isolated())
        isolate();
    // What CTest would hand over, for a program started by hand.
    ::setenv("TONVEXA_SOURCE_DIR", TONVEXA_DEFAULT_SOURCE_DIR, 0);
    ::setenv("TONVEXA_BUILD_DIR", TONVEXA_DEFAULT_BUILD_DIR, 0);
    // The platform CTest would choose ("offscreen", empty for a test that needs the display),
    // unless the caller chose one.
    if (TONVEXA_TEST_PLATFORM[0] && env("QT_QPA_PLATFORM").empty())
        ::setenv("QT_QPA_PLATFORM", TONVEXA_TEST_PLATFORM, 1);
}

} // namespace
