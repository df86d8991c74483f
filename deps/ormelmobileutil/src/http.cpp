#include "http.h"

#include "proxy.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace omu {

namespace {

const char *const kUserAgent = "Mozilla/5.0 (X11; Linux x86_64) ormelmobileutil/1.0";
constexpr int kMaxRedirects = 5;

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

UrlHandle url_handle(const std::string &url)
{
    UrlHandle h(curl_url(), &curl_url_cleanup);
    if (h && curl_url_set(h.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        h.reset();
    return h;
}

std::string get_part(CURLU *h, CURLUPart part)
{
    char *value = nullptr;
    if (curl_url_get(h, part, &value, 0) != CURLUE_OK || !value)
        return std::string();
    std::string out(value);
    curl_free(value);
    return out;
}

bool web_scheme(const std::string &url)
{
    const std::string scheme = to_lower(url_part(url, CURLUPART_SCHEME));
    return scheme == "http" || scheme == "https";
}

std::string header_of(CURL *easy, const char *name)
{
    struct curl_header *h = nullptr;
    return curl_easy_header(easy, name, 0, CURLH_HEADER, -1, &h) == CURLHE_OK && h->value
               ? h->value
               : std::string();
}

struct Transfer
{
    Fetch *f = nullptr;
    CURL *easy = nullptr;
    bool headRead = false;
    size_t keep = 0;
    bool stopped = false; // ended by us once enough was read
};

void read_head(Transfer &t)
{
    Fetch &f = *t.f;
    t.headRead = true;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &f.status);
    std::string type = to_lower(header_of(t.easy, "Content-Type"));
    type = type.substr(0, type.find(';'));
    type.erase(
        std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }),
        type.end());
    f.contentType = type;
    f.contentDisposition = header_of(t.easy, "Content-Disposition");
    curl_off_t length = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    f.length = length >= 0 ? int64_t(length) : -1;
    t.keep = f.status < 300 && f.bodyLimit ? f.bodyLimit(f) : 0;
}

size_t on_body(char *data, size_t size, size_t count, void *user)
{
    Transfer &t = *static_cast<Transfer *>(user);
    const size_t length = size * count;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300 && status < 400)
        return length; // the body of a redirect
    if (!t.headRead)
        read_head(t);
    const size_t room = t.keep - std::min(t.keep, t.f->body.size());
    t.f->body.append(data, std::min(room, length));
    if (length > room) {
        t.f->bodyCut = true;
        t.stopped = true;
        return 0;
    }
    return length;
}

int on_progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const Transfer &t = *static_cast<Transfer *>(user);
    return t.f->cancel && t.f->cancel->load() ? 1 : 0;
}

} // namespace

long stall_seconds()
{
    static const long seconds = [] {
        const char *text = std::getenv("ORMELMOBILEUTIL_STALL_SECONDS");
        const long value = text ? std::strtol(text, nullptr, 10) : 0;
        return value >= 1 && value <= 3600 ? value : 60L;
    }();
    return seconds;
}

void apply_request_defaults(CURL *e)
{
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, std::min(30L, stall_seconds()));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, stall_seconds());
    curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
    apply_proxy(e);
}

std::string to_lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string url_part(const std::string &url, CURLUPart part)
{
    const UrlHandle h = url_handle(url);
    return h ? get_part(h.get(), part) : std::string();
}

std::string resolve_url(const std::string &base, const std::string &ref)
{
    // As a browser reads an address attribute: blanks around it dropped, line breaks inside
    // ignored.
    const size_t first = ref.find_first_not_of(" \t\r\n\f");
    if (first == std::string::npos)
        return std::string();
    const size_t last = ref.find_last_not_of(" \t\r\n\f");
    std::string cleaned;
    for (const char c : ref.substr(first, last + 1 - first)) {
        if (c == ' ')
            cleaned += "%20";
        else if (c != '\n' && c != '\r' && c != '\t')
            cleaned += c;
    }
    UrlHandle h = url_handle(base);
    if (!h || curl_url_set(h.get(), CURLUPART_URL, cleaned.c_str(), 0) != CURLUE_OK)
        return std::string();
    const std::string out = get_part(h.get(), CURLUPART_URL);
    return web_scheme(out) ? out : std::string();
}

std::string percent_decode(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()
            && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string last_path_segment(const std::string &url)
{
    const std::string path = url_part(url, CURLUPART_PATH);
    return percent_decode(
        path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1));
}

bool same_host(const std::string &a, const std::string &b)
{
    const std::string host = to_lower(url_part(a, CURLUPART_HOST));
    return !host.empty() && host == to_lower(url_part(b, CURLUPART_HOST));
}

void fetch(Fetch &f)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) {
        f.curlCode = CURLE_FAILED_INIT;
        return;
    }
    Transfer t;
    t.f = &f;
    t.easy = easy.get();
    CURL *e = easy.get();
    apply_request_defaults(e);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &on_progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");

    std::string url = f.url;
    for (int hop = 0;; ++hop) {
        if (!web_scheme(url)) {
            f.curlCode = CURLE_UNSUPPORTED_PROTOCOL;
            return;
        }
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        const bool withCookies = !f.cookies.empty() && same_host(url, f.url);
        curl_easy_setopt(e, CURLOPT_COOKIE, withCookies ? f.cookies.c_str() : nullptr);
        t.headRead = false;
        t.stopped = false;
        f.body.clear();
        f.bodyCut = false;
        const CURLcode code = curl_easy_perform(e);
        f.effectiveUrl = url;
        if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && t.stopped)) {
            f.curlCode = code;
            return;
        }
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        char *location = nullptr;
        curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &location);
        if (status >= 300 && status < 400 && location) {
            if (hop == kMaxRedirects) {
                f.curlCode = CURLE_TOO_MANY_REDIRECTS;
                return;
            }
            url = location;
            continue;
        }
        if (!t.headRead)
            read_head(t); // an answer without a body
        f.curlCode = CURLE_OK;
        return;
    }
}

} // namespace omu
