#pragma once
// The sites whose cookies show a login: a table of sites with their login cookie names and login
// pages, set by the host as JSON and empty until then.
//
//   [{"site": "example.com", "cookies": ["SID", "auth"], "login": "https://example.com/login"}]
//
// A site is compared by its last two labels ("www.example.com" and ".example.com" are
// "example.com"), cookie names exactly.
#include <string>

namespace omu {

// Replaces the table; false (the table unchanged) when the text is not such an array.
bool set_login_sites(const std::string &json);
bool is_login_cookie(const std::string &domain, const std::string &cookieName);
// The table as the sites-login callback brings it: [["example.com", "https://example.com/login"],
// ...].
std::string login_sites_announcement();

} // namespace omu
