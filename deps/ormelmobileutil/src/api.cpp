// The C interface. Downloads and streams, parses of media addresses, streams and simple pages
// (and, with yt-dlp installed, of pages it reads, and its address checks), media conversion,
// lyrics, the proxy, zip files and the login-cookie table are real; searching, suggestions, remote
// requests and the RSA texts answer that they have nothing (see the README).
#include "libormelmobileutil.h"

#include "codes.h"
#include "dispatcher.h"
#include "engine.h"
#include "jobs.h"
#include "log.h"
#include "login_sites.h"
#include "lyrics.h"
#include "media.h"
#include "parse.h"
#include "proxy.h"
#include "site_match.h"
#include "transfer_driver.h"
#include "unzip.h"
#include "ytdlp.h"

#include <curl/curl.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <sys/stat.h>

using omu::Engine;
using omu::Event;
using omu::JobRunner;

namespace {

std::string text_of(const char *text)
{
    return text ? std::string(text) : std::string();
}

const char *const kNothingFound = "{\"code\":{\"error\":\"3008\"}}";

int answer_later(Event::Kind kind, int code, std::string text)
{
    Event e;
    e.kind = kind;
    e.id = Engine::instance().newId();
    e.a = code;
    e.text = std::move(text);
    const int id = e.id;
    Engine::instance().answer(std::move(e));
    return id;
}

void clear_output(char *out)
{
    if (out)
        out[0] = '\0';
}

// Starts a request that runs on a thread of its own and answers through the events it posts.
int start_job(JobRunner::Work work)
{
    const int id = Engine::instance().newId();
    Engine::instance().runtime()->jobs->start(id, std::move(work));
    return id;
}

int start_parse(const omu::ParseRequest &request)
{
    return start_job([request](JobRunner::Context &job) {
        const omu::ParseAnswer answer = omu::run_parse(request, job.cancelled());
        Event e;
        e.kind = Event::RemoteServer;
        e.id = job.id();
        e.a = answer.code;
        e.text = answer.text;
        job.post(std::move(e));
    });
}

bool exists(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string without_suffix(const std::string &path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash + 2)
               ? path
               : path.substr(0, dot);
}

// The host sets its callbacks when it starts using the library: the address checks' helper
// starts then, in the background.
template<typename Slot, typename Callback> void set_callback(Slot &slot, Callback callback)
{
    slot = callback;
    static std::once_flag warmed;
    std::call_once(warmed, [] { omu::warm_site_matcher(); });
}

void answer_path(JobRunner::Context &job, Event::Kind kind, const std::string &path)
{
    Event e;
    e.kind = kind;
    e.id = job.id();
    e.text = path;
    job.post(std::move(e));
}

} // namespace

extern "C" {

void setDownloadingCallback(OmuDownloadingCallback callback)
{
    set_callback(omu::callbacks().downloading, callback);
}
void setDownloadBeginCallback(OmuDownloadBeginCallback callback)
{
    set_callback(omu::callbacks().downloadBegin, callback);
}
void setDownloadDoneCallback(OmuDownloadDoneCallback callback)
{
    set_callback(omu::callbacks().downloadDone, callback);
}
void setDownloadOperateStateCallback(OmuDownloadOperateStateCallback callback)
{
    set_callback(omu::callbacks().operateState, callback);
}
void setParseUtubedlUrlCallback(OmuParseUtubedlUrlCallback callback)
{
    set_callback(omu::callbacks().parsePage, callback);
}
void setRequestFromRemoteWwebServerCallback(OmuRequestFromRemoteWwebServerCallback callback)
{
    set_callback(omu::callbacks().remoteServer, callback);
}
void setSearchResultCallback(OmuSearchResultCallback callback)
{
    set_callback(omu::callbacks().searchResult, callback);
}
void setAssociateCallback(OmuAssociateCallback callback)
{
    set_callback(omu::callbacks().associate, callback);
}
void setAssociateHistoryCallback(OmuAssociateHistoryCallback callback)
{
    set_callback(omu::callbacks().associateHistory, callback);
}
void setPerformRemoteUrlCallback(OmuPerformRemoteUrlCallback callback)
{
    set_callback(omu::callbacks().performRemoteUrl, callback);
}
void setConvertProgressCallback(OmuConvertProgressCallback callback)
{
    set_callback(omu::callbacks().convertProgress, callback);
}
void setConvertSubtitleToLyricsCallback(OmuConvertSubtitleToLyricsCallback callback)
{
    set_callback(omu::callbacks().subtitleToLyrics, callback);
}
void setConvertVideoToMp3Callback(OmuConvertVideoToMp3Callback callback)
{
    set_callback(omu::callbacks().videoToMp3, callback);
}
void setSitesLoginUrlInfoCallback(OmuSitesLoginUrlInfoCallback callback)
{
    set_callback(omu::callbacks().sitesLogin, callback);
}

int downloadFile(const char *url, const char *savePath, bool flag, int flags, int quality,
                 const char *extra)
{
    (void)flag;
    omu::DownloadRequest request;
    request.id = Engine::instance().newId();
    request.url = text_of(url);
    request.savePath = text_of(savePath);
    request.flags = flags;
    request.quality = quality;
    request.extra = text_of(extra);
    Engine::instance().runtime()->driver->add(request);
    return request.id;
}

void pauseDownload(int callbackId)
{
    if (auto r = Engine::instance().runningRuntime()) {
        if (r->driver->pause(callbackId)) {
            r->dispatcher->purge(callbackId);
            r->dispatcher->waitIdle(callbackId);
            Event e;
            e.kind = Event::OperateState;
            e.id = callbackId;
            e.a = omu::kStatePaused;
            r->dispatcher->post(std::move(e));
        }
    }
}

void goonDownload(int callbackId)
{
    if (auto r = Engine::instance().runningRuntime())
        r->driver->goOn(callbackId);
}

void cancelDownoad(int callbackId)
{
    if (auto r = Engine::instance().runningRuntime()) {
        r->driver->cancel(callbackId);
        r->jobs->cancel(callbackId);
        r->dispatcher->purge(callbackId);
        r->dispatcher->waitIdle(callbackId);
    }
}

void stopDownload(int callbackId)
{
    if (auto r = Engine::instance().runningRuntime())
        r->driver->stop(callbackId);
}

void setHightSpeedDownload(int callbackId, bool on)
{
    if (auto r = Engine::instance().runningRuntime())
        r->driver->setHighSpeed(callbackId, on);
}

int setDownloadTask(int count)
{
    return Engine::instance().setMaxRunning(count);
}

void terminationAll(void)
{
    Engine::instance().terminateAll();
}

int parseUrl(int fileType, const char *url, int quality, const char *subtitleFormat,
             const char *subtitleLanguage, const char *savePath, const char *cookies, bool flag,
             const char *param)
{
    (void)subtitleFormat, (void)flag; // subtitles are given as the page names them
    omu::ParseRequest request;
    request.fileType = fileType;
    request.url = text_of(url);
    request.quality = quality;
    request.subtitleLanguage = text_of(subtitleLanguage);
    request.savePath = text_of(savePath);
    request.cookies = text_of(cookies);
    request.param = text_of(param);
    return start_parse(request);
}

int requestFromRemoteWwebServer(const char *url, const char *cookies)
{
    return start_parse(omu::batch_request(text_of(url), text_of(cookies)));
}

int parseUtubedlUrl(const char *url, const char *cookies)
{
    if (omu::ytdlp_program().empty())
        return answer_later(Event::ParsePage, 200, kNothingFound);
    const std::string address = text_of(url);
    const std::string cookieText = text_of(cookies);
    return start_job([address, cookieText](JobRunner::Context &job) {
        const std::string found = omu::ytdlp_page_answer(address, cookieText, job.cancelled());
        Event e;
        e.kind = Event::ParsePage;
        e.id = job.id();
        e.a = 200;
        e.text = found.empty() ? kNothingFound : found;
        job.post(std::move(e));
    });
}

int search(const char *url, const char *cookies)
{
    (void)url, (void)cookies;
    return answer_later(Event::SearchResult, 200, kNothingFound);
}

bool isSearchlistUrl(const char *url)
{
    return omu::match_site(text_of(url)).list;
}

bool isSearchMixedUlr(const char *url)
{
    return omu::match_site(text_of(url)).mixedSearch;
}

bool isUrlInSupportedSites(const char *url)
{
    return omu::match_site(text_of(url)).supported;
}

bool isLoginCookiesTagMatched(const char *domain, const char *cookieName)
{
    return omu::is_login_cookie(text_of(domain), text_of(cookieName));
}

int associate(const char *text)
{
    (void)text;
    return answer_later(Event::Associate, 0, "[]");
}

void associateHistory(void)
{
    answer_later(Event::AssociateHistory, 0, "[]");
}

void saveAssociateHistory(const char *text)
{
    (void)text; // no history is kept
}

void eraseAssociateHistory(const char *text)
{
    (void)text;
}

int getMediaDuration(const char *path)
{
    const std::string file = text_of(path);
    if (file.empty())
        return 0;
    const omu::MediaInfo info = omu::probe_media(file, false, 0);
    return int(std::lround(info.duration));
}

bool setMediaMetadatas(const char *first, const char *second)
{
    if (text_of(first) != "loginSites" || !omu::set_login_sites(text_of(second)))
        return false;
    Event e;
    e.kind = Event::SitesLogin;
    e.text = omu::login_sites_announcement();
    Engine::instance().answer(std::move(e));
    return true;
}

int convertSubtitleToLyrics(const char *path)
{
    const std::string in = text_of(path);
    return start_job([in](JobRunner::Context &job) {
        const std::string out = without_suffix(in) + ".lrc";
        answer_path(job, Event::SubtitleToLyrics,
                    omu::convert_subtitle_file(in, out) ? out : std::string());
    });
}

int convertVideoToMp3(int quality, const char *path, int reserved)
{
    (void)reserved;
    const std::string in = text_of(path);
    return start_job([in, quality](JobRunner::Context &job) {
        // Beside the video under its name; an MP3 of that name that is not the video stays.
        const std::string base = without_suffix(in);
        std::string out = base + ".mp3";
        for (int n = 1; out != in && exists(out); ++n)
            out = base + "(" + std::to_string(n) + ").mp3";
        const std::string target = out == in ? in + ".converting" : out;
        const auto progress = [&job](int percent) {
            Event e;
            e.kind = Event::ConvertProgress;
            e.id = job.id();
            e.a = 1;
            e.b = percent;
            job.post(std::move(e));
        };
        omu::Outcome outcome = omu::convert_to_mp3(in, target, quality, progress, &job.cancelled());
        if (outcome == omu::Outcome::Done && target != out
            && std::rename(target.c_str(), out.c_str()) != 0)
            outcome = omu::Outcome::Failed;
        if (outcome != omu::Outcome::Done)
            std::remove(target.c_str());
        answer_path(job, Event::VideoToMp3, outcome == omu::Outcome::Done ? out : std::string());
    });
}

int performRemoteUrl(const char *first, const char *second, bool flag)
{
    (void)first, (void)second, (void)flag;
    omu::log_line("performRemoteUrl is not supported");
    return answer_later(Event::PerformRemoteUrl, CURLE_NOT_BUILT_IN, std::string());
}

void setProxyServer(const char *first, const char *second)
{
    omu::set_proxy(text_of(first), text_of(second));
}

void unzipfile(const char *path)
{
    omu::unzip_file(text_of(path));
}

void checkUpdateYoutbueDl(const char *path)
{
    (void)path;
    // Told, not changed: the system's package manager keeps yt-dlp up to date.
    start_job([](JobRunner::Context &) {
        const std::string version = omu::ytdlp_version();
        if (version.empty())
            omu::log_line("checkUpdateYoutbueDl: yt-dlp is not installed; nothing is updated");
        else
            omu::log_line("checkUpdateYoutbueDl: yt-dlp %s is installed; nothing is updated",
                          version.c_str());
    });
}

void rsaEncrypt(const char *text, char *out)
{
    (void)text;
    clear_output(out); // no keys
}

void rsaDecrypt(const char *text, char *out)
{
    (void)text;
    clear_output(out);
}

} // extern "C"
