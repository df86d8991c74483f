#include "login_sites.h"

#include "http.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace omu {

namespace {

struct Site
{
    std::string key;
    std::set<std::string> cookies;
    std::string login;
};

std::mutex g_mutex;
std::vector<Site> g_sites;

// The last two labels of a host or cookie domain, without a path.
std::string site_key(const std::string &domain)
{
    std::string host = to_lower(domain);
    host = host.substr(0, host.find('/'));
    while (!host.empty() && host.back() == '.')
        host.pop_back();
    const size_t last = host.rfind('.');
    if (last == std::string::npos || last == 0)
        return host;
    const size_t before = host.rfind('.', last - 1);
    return before == std::string::npos ? host : host.substr(before + 1);
}

} // namespace

bool set_login_sites(const std::string &json)
{
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array())
        return false;
    std::vector<Site> sites;
    for (const nlohmann::json &entry : doc) {
        if (!entry.is_object() || !entry.contains("site") || !entry["site"].is_string()
            || !entry.contains("cookies") || !entry["cookies"].is_array())
            return false;
        Site site;
        site.key = site_key(entry["site"].get<std::string>());
        if (site.key.empty())
            return false;
        for (const nlohmann::json &name : entry["cookies"]) {
            if (!name.is_string() || name.get<std::string>().empty())
                return false;
            site.cookies.insert(name.get<std::string>());
        }
        if (entry.contains("login")) {
            if (!entry["login"].is_string())
                return false;
            site.login = entry["login"].get<std::string>();
        }
        sites.push_back(std::move(site));
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sites = std::move(sites);
    return true;
}

bool is_login_cookie(const std::string &domain, const std::string &cookieName)
{
    const std::string key = site_key(domain);
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const Site &site : g_sites) {
        if (site.key == key && site.cookies.count(cookieName))
            return true;
    }
    return false;
}

std::string login_sites_announcement()
{
    nlohmann::json out = nlohmann::json::array();
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const Site &site : g_sites)
        out.push_back({site.key, site.login});
    return out.dump();
}

} // namespace omu
