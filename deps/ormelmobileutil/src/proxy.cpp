#include "proxy.h"

#include "log.h"

#include <mutex>

extern char **environ;

namespace omu {

namespace {

struct Proxy
{
    std::string url; // with scheme, without credentials
    std::string credentials;
};

std::mutex g_mutex;
Proxy g_proxy;

const char *const kProxyVariables[] = {"http_proxy", "https_proxy", "all_proxy", "no_proxy",
                                       "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY",
                                       "ftp_proxy",  "FTP_PROXY"};

std::string lower(std::string text)
{
    for (char &c : text)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

bool known_scheme(const std::string &scheme)
{
    for (const char *s : {"http", "https", "socks4", "socks4a", "socks5", "socks5h"}) {
        if (scheme == s)
            return true;
    }
    return false;
}

Proxy current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_proxy;
}

// "%XX" for every byte but unreserved ones, as userinfo of an address needs.
std::string percent_encoded(const std::string &text)
{
    static const char *const hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
            || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

bool set_proxy(const std::string &address, const std::string &credentials)
{
    Proxy proxy;
    if (!address.empty()) {
        const size_t scheme = address.find("://");
        proxy.url = scheme == std::string::npos
                        ? "http://" + address
                        : lower(address.substr(0, scheme)) + address.substr(scheme);
        const std::string name = proxy.url.substr(0, proxy.url.find("://"));
        const std::string rest = proxy.url.substr(proxy.url.find("://") + 3);
        // Credentials travel apart, never inside the address.
        if (!known_scheme(name) || rest.empty() || rest.find('@') != std::string::npos
            || proxy.url.find_first_of(" \t\r\n") != std::string::npos) {
            log_line("setProxyServer: not a proxy address; the proxy stays as it was");
            return false;
        }
        proxy.credentials = credentials;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    g_proxy = proxy;
    // The credentials' length only: a secret is never logged.
    if (proxy.url.empty())
        log_line("proxy: none (the environment's, if any)");
    else
        log_line("proxy: %s, credentials of %zu characters", proxy.url.c_str(),
                 proxy.credentials.size());
    return true;
}

std::string proxy_for_log()
{
    return current().url;
}

void apply_proxy(CURL *easy)
{
    const Proxy proxy = current();
    if (proxy.url.empty())
        return;
    curl_easy_setopt(easy, CURLOPT_PROXY, proxy.url.c_str());
    // Every address goes through it, whatever the environment excludes.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "");
    if (!proxy.credentials.empty())
        curl_easy_setopt(easy, CURLOPT_PROXYUSERPWD, proxy.credentials.c_str());
    curl_easy_setopt(easy, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
}

bool proxy_reachable_by_ffmpeg()
{
    const Proxy proxy = current();
    return proxy.url.empty() || proxy.url.rfind("http://", 0) == 0;
}

std::vector<std::string> child_environment()
{
    const Proxy proxy = current();
    std::vector<std::string> out;
    for (char **e = environ; e && *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        if (!proxy.url.empty()) {
            for (const char *name : kProxyVariables) {
                const std::string prefix = std::string(name) + "=";
                replaced = replaced || entry.compare(0, prefix.size(), prefix) == 0;
            }
        }
        if (!replaced)
            out.push_back(entry);
    }
    if (proxy.url.empty())
        return out;
    std::string url = proxy.url;
    if (!proxy.credentials.empty()) {
        const size_t colon = proxy.credentials.find(':');
        const std::string user = proxy.credentials.substr(0, colon);
        const std::string password =
            colon == std::string::npos ? std::string() : proxy.credentials.substr(colon + 1);
        const size_t host = url.find("://") + 3;
        url.insert(host, percent_encoded(user)
                             + (colon == std::string::npos ? "" : ":" + percent_encoded(password))
                             + "@");
    }
    for (const char *name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        out.push_back(std::string(name) + "=" + url);
    return out;
}

} // namespace omu
