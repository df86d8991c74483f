#pragma once
// What every request of the library shares, the pieces of an address, and a blocking fetch of an
// answer's head (and, where wanted, the first part of its body) for parses.
#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace omu {

// How long a transfer may go without a byte before it fails with libcurl's 28 (OPERATION
// TIMEDOUT): 60 s, or the whole seconds of the environment variable ORMELMOBILEUTIL_STALL_SECONDS
// (1 to 3600) as the program was started.
long stall_seconds();

// http and https only (also for redirects), certificate and host checks on, time-outs (the stall
// limit above), the proxy of setProxyServer, the library's user agent. Redirects are left to the
// caller.
void apply_request_defaults(CURL *easy);

// A part of an address (CURLUPART_HOST, CURLUPART_PATH, ...), or "" when it has none.
std::string url_part(const std::string &url, CURLUPart part);
// ref resolved against base: an absolute http or https address, or "".
std::string resolve_url(const std::string &base, const std::string &ref);
std::string percent_decode(const std::string &text);
// The last segment of the address's path, decoded ("" for "/").
std::string last_path_segment(const std::string &url);
bool same_host(const std::string &a, const std::string &b);
std::string to_lower(std::string text);

struct Fetch
{
    std::string url;
    std::string cookies; // sent only to the host of url: a redirect elsewhere goes without
    // Asked once the head of the final answer is in: how many body bytes to keep (0: none).
    std::function<size_t(const Fetch &)> bodyLimit;
    const std::atomic<bool> *cancel = nullptr;

    int curlCode = CURLE_OK; // a transport failure, else CURLE_OK
    long status = 0;
    std::string effectiveUrl;
    std::string contentType; // lower case, without parameters
    std::string contentDisposition;
    int64_t length = -1; // of the whole body, -1 when not said
    std::string body;
    bool bodyCut = false; // more body followed what was kept
};

// Fetches f.url, following at most five redirects that stay on http or https.
void fetch(Fetch &f);

} // namespace omu
