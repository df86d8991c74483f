#pragma once

#include <QString>

class UrlConfig;

// The two texts the accounts library is configured with, each one compact JSON object: its
// request addresses and fixed request numbers (read from the configuration now), and the colours
// and check-box picture of its dialogs.
QString account_urls_json(const UrlConfig &config);
QString account_style_json();
