#pragma once
// The proxy of setProxyServer: every request of the library goes through it (libcurl's proxy
// options), and the children that reach the network (ffprobe on an address, yt-dlp) get it in
// their environment, so that nothing goes around it. Unset, requests and children follow the
// program's own environment (http_proxy and the like), as libcurl and the children do by default.
#include <curl/curl.h>

#include <string>
#include <vector>

namespace omu {

// `address`: "scheme://host:port" (http, https, socks4, socks4a, socks5, socks5h) or "host:port"
// (an HTTP proxy); "" for none. `credentials`: "user:password" or "". False (and nothing changed)
// for an address that names no such proxy.
bool set_proxy(const std::string &address, const std::string &credentials);

// The proxy's address without credentials ("" for none), for log lines.
std::string proxy_for_log();

// Sets the proxy options on a request (nothing when none is set).
void apply_proxy(CURL *easy);

// Whether children that open addresses with ffmpeg's own protocols can go through the proxy
// (ffmpeg knows HTTP proxies only); true when none is set.
bool proxy_reachable_by_ffmpeg();

// The environment of a child: this program's, with the proxy (credentials included) for every
// scheme in place of the program's own proxy variables, when one is set.
std::vector<std::string> child_environment();

} // namespace omu
