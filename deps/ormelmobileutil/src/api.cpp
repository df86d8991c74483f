// The C interface. Downloads are real; parsing, searching, suggestions and media conversion answer
// that they found nothing (see the README).
#include "libormelmobileutil.h"

#include "dispatcher.h"
#include "engine.h"
#include "log.h"
#include "transfer_driver.h"

#include <curl/curl.h>

#include <cstdio>
#include <string>

using omu::Engine;
using omu::Event;

namespace {

std::string text_of(const char *text)
{
    return text ? std::string(text) : std::string();
}

std::string json_string(const std::string &text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

const char *const kNothingFound = "{\"code\":{\"error\":\"3008\"}}";

// A parse answer that names no media, for the task of param.
std::string no_media_answer(const std::string &param)
{
    return "{\"param\":" + json_string(param) + ",\"ext\":\"\",\"downloadInfo\":{\"code\":{\"error\":\"3008\"}}}";
}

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

} // namespace

extern "C" {

void setDownloadingCallback(OmuDownloadingCallback callback) { omu::callbacks().downloading = callback; }
void setDownloadBeginCallback(OmuDownloadBeginCallback callback) { omu::callbacks().downloadBegin = callback; }
void setDownloadDoneCallback(OmuDownloadDoneCallback callback) { omu::callbacks().downloadDone = callback; }
void setDownloadOperateStateCallback(OmuDownloadOperateStateCallback callback) { omu::callbacks().operateState = callback; }
void setParseUtubedlUrlCallback(OmuParseUtubedlUrlCallback callback) { omu::callbacks().parsePage = callback; }
void setRequestFromRemoteWwebServerCallback(OmuRequestFromRemoteWwebServerCallback callback)
{
    omu::callbacks().remoteServer = callback;
}
void setSearchResultCallback(OmuSearchResultCallback callback) { omu::callbacks().searchResult = callback; }
void setAssociateCallback(OmuAssociateCallback callback) { omu::callbacks().associate = callback; }
void setAssociateHistoryCallback(OmuAssociateHistoryCallback callback) { omu::callbacks().associateHistory = callback; }
void setPerformRemoteUrlCallback(OmuPerformRemoteUrlCallback callback) { omu::callbacks().performRemoteUrl = callback; }
void setConvertProgressCallback(OmuConvertProgressCallback callback) { omu::callbacks().convertProgress = callback; }
void setConvertSubtitleToLyricsCallback(OmuConvertSubtitleToLyricsCallback callback)
{
    omu::callbacks().subtitleToLyrics = callback;
}
void setConvertVideoToMp3Callback(OmuConvertVideoToMp3Callback callback) { omu::callbacks().videoToMp3 = callback; }
void setSitesLoginUrlInfoCallback(OmuSitesLoginUrlInfoCallback callback) { omu::callbacks().sitesLogin = callback; }

int downloadFile(const char *url, const char *savePath, bool flag, int flags, int quality, const char *extra)
{
    (void)flag;
    (void)quality;
    omu::DownloadRequest request;
    request.id = Engine::instance().newId();
    request.url = text_of(url);
    request.savePath = text_of(savePath);
    request.flags = flags;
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

int parseUrl(int fileType, const char *url, int quality, const char *subtitleFormat, const char *subtitleLanguage,
             const char *savePath, const char *cookies, bool flag, const char *param)
{
    (void)fileType, (void)url, (void)quality, (void)subtitleFormat, (void)subtitleLanguage, (void)savePath;
    (void)cookies, (void)flag;
    return answer_later(Event::RemoteServer, 200, no_media_answer(text_of(param)));
}

int requestFromRemoteWwebServer(const char *url, const char *cookies)
{
    (void)cookies;
    // The task's id follows the last "param*" of a batch address.
    const std::string address = text_of(url);
    const size_t at = address.rfind("\"param*");
    const std::string param = at == std::string::npos ? std::string() : address.substr(at + 7);
    return answer_later(Event::RemoteServer, 200, no_media_answer(param));
}

int parseUtubedlUrl(const char *url, const char *cookies)
{
    (void)url, (void)cookies;
    return answer_later(Event::ParsePage, 200, kNothingFound);
}

int search(const char *url, const char *cookies)
{
    (void)url, (void)cookies;
    return answer_later(Event::SearchResult, 200, kNothingFound);
}

bool isSearchlistUrl(const char *url)
{
    (void)url;
    return false;
}

bool isSearchMixedUlr(const char *url)
{
    (void)url;
    return false;
}

bool isUrlInSupportedSites(const char *url)
{
    (void)url;
    return false;
}

bool isLoginCookiesTagMatched(const char *domain, const char *cookieName)
{
    (void)domain, (void)cookieName;
    return false;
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
    (void)path;
    return 0;
}

bool setMediaMetadatas(const char *first, const char *second)
{
    (void)first, (void)second;
    return false;
}

int convertSubtitleToLyrics(const char *path)
{
    (void)path;
    return answer_later(Event::SubtitleToLyrics, 0, std::string());
}

int convertVideoToMp3(int second, const char *path, int first)
{
    (void)second, (void)path, (void)first;
    return answer_later(Event::VideoToMp3, 0, std::string());
}

int performRemoteUrl(const char *first, const char *second, bool flag)
{
    (void)first, (void)second, (void)flag;
    omu::log_line("performRemoteUrl is not supported");
    return answer_later(Event::PerformRemoteUrl, CURLE_NOT_BUILT_IN, std::string());
}

void setProxyServer(const char *first, const char *second)
{
    (void)first, (void)second; // may hold credentials: never logged
    omu::log_line("setProxyServer is not supported; downloads go direct");
}

void unzipfile(const char *path)
{
    (void)path;
    omu::log_line("unzipfile: nothing is unpacked");
}

void checkUpdateYoutbueDl(const char *path)
{
    (void)path;
    omu::log_line("checkUpdateYoutbueDl: the library does not update itself");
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
