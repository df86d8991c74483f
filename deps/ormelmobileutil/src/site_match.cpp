#include "site_match.h"

#include "log.h"
#include "process.h"
#include "ytdlp.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace omu {

namespace {

constexpr int kStartMs = 20000;
constexpr int kAnswerMs = 5000;

// yt-dlp's own file first on the path: a zip application imports from itself. Generic takes any
// address and says nothing of the site.
const char *const kScript = R"(import sys
sys.path.insert(0, sys.argv[1])
try:
    from yt_dlp.extractor import gen_extractor_classes
    ies = [ie for ie in gen_extractor_classes() if ie.ie_key() != 'Generic']
    [ie.suitable('https://warm.invalid/') for ie in ies]
except Exception:
    print('none', flush=True)
    sys.exit(1)
print('ready', flush=True)
for line in sys.stdin:
    url = line.strip()
    found = None
    for ie in ies:
        try:
            if ie.suitable(url):
                found = ie
                break
        except Exception:
            pass
    if found is None:
        print('0 0 0', flush=True)
        continue
    kind = getattr(found, '_RETURN_TYPE', None) or 'video'
    print('1 %d %d' % (kind in ('playlist', 'any'), found.ie_key().endswith('SearchURL')), flush=True)
)";

// The interpreter yt-dlp's first line names, with its argument ("/usr/bin/env python3").
std::vector<std::string> interpreter_of(const std::string &program)
{
    std::ifstream in(program);
    std::string line;
    if (!std::getline(in, line) || line.compare(0, 2, "#!") != 0)
        return {};
    std::vector<std::string> words;
    size_t at = 2;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string::npos)
            break;
        const size_t end = line.find_first_of(" \t\r", start);
        words.push_back(
            line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? line.size() : end;
    }
    if (words.size() == 2 && words[0] == "/usr/bin/env")
        return {find_program(words[1])};
    if (words.size() == 1 && words[0].find("python") != std::string::npos)
        return words;
    return {};
}

class Matcher
{
public:
    ~Matcher()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void warm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }

    SiteMatch ask(const std::string &url)
    {
        if (url.empty() || url.find_first_of("\r\n") != std::string::npos)
            return SiteMatch();
        warm();
        auto question = std::make_shared<Question>();
        question->url = url;
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto deadline =
            std::chrono::steady_clock::now()
            + std::chrono::milliseconds(m_ready ? kAnswerMs : kStartMs + kAnswerMs);
        if (m_failed)
            return SiteMatch();
        m_questions.push_back(question);
        m_wake.notify_all();
        if (!m_answered.wait_until(lock, deadline, [&] { return question->done || m_failed; })) {
            log_line("site check: no answer of yt-dlp in time");
            question->abandoned = true;
        }
        return question->done ? question->answer : SiteMatch();
    }

private:
    struct Question
    {
        std::string url;
        SiteMatch answer;
        bool done = false;
        bool abandoned = false;
    };

    // A line of the helper's output within `ms`; false when it has none.
    bool readLine(int fd, std::string &pending, std::string &line, int ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const size_t end = pending.find('\n');
            if (end != std::string::npos) {
                line = pending.substr(0, end);
                pending.erase(0, end + 1);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                return false;
            pollfd p = {fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, int(std::min<long long>(left, 200)));
            if (ready < 0 && errno != EINTR)
                return false;
            if (ready <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            pending.append(buffer, size_t(n));
        }
    }

    void fail()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failed = true;
        m_answered.notify_all();
    }

    // The helper is this thread's child: it ends with the thread, and the thread with the library.
    void run()
    {
        const std::string program = ytdlp_program();
        std::vector<std::string> args =
            program.empty() ? std::vector<std::string>() : interpreter_of(program);
        if (args.empty() || args[0].empty()) {
            log_line("site check: yt-dlp's Python is not found; no address is known");
            fail();
            return;
        }
        args.insert(args.end(), {"-E", "-s", "-c", kScript, program});
        // A socket, not a pipe: a helper that died makes a write fail instead of a SIGPIPE.
        int ends[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            fail();
            return;
        }
        const int fd = ends[0];
        SpawnPlan plan;
        plan.args = args;
        plan.in = ends[1];
        plan.out = ends[1];
        const pid_t pid = spawn_child(plan);
        ::close(ends[1]);
        std::string pending, line;
        if (pid < 0 || !readLine(fd, pending, line, kStartMs) || line != "ready") {
            log_line("site check: yt-dlp's extractors could not be loaded");
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
            ::close(fd);
            fail();
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ready = true;
        }
        for (;;) {
            std::shared_ptr<Question> q;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_questions.empty(); });
                if (m_stop)
                    break;
                q = m_questions.front();
                m_questions.pop_front();
            }
            const std::string text = q->url + "\n";
            bool ok = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size())
                      && readLine(fd, pending, line, kAnswerMs);
            SiteMatch answer;
            if (ok) {
                int a = 0, b = 0, c = 0;
                ok = std::sscanf(line.c_str(), "%d %d %d", &a, &b, &c) == 3;
                answer.supported = a == 1;
                answer.list = answer.supported && b == 1;
                answer.mixedSearch = answer.supported && c == 1;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            q->answer = answer;
            q->done = true;
            m_answered.notify_all();
            if (!ok) {
                log_line("site check: yt-dlp's helper stopped answering");
                m_failed = true;
                break;
            }
        }
        ::close(fd); // the helper ends at the end of its input
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_answered;
    std::deque<std::shared_ptr<Question>> m_questions;
    bool m_ready = false;
    bool m_failed = false;
    bool m_stop = false;
    std::thread m_thread;
};

Matcher &matcher()
{
    static Matcher instance;
    return instance;
}

} // namespace

SiteMatch match_site(const std::string &url)
{
    return matcher().ask(url);
}

void warm_site_matcher()
{
    matcher().warm();
}

} // namespace omu
