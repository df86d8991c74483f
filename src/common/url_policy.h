#pragma once

#include <QString>
#include <QUrl>

// Addresses the program fetches from: https, or plain http only to a loopback host (local test
// servers). Anything else, an empty or a relative address included, is refused.
bool is_https_or_loopback_url(const QUrl &url);
// The address parsed from text the way requests parse it, when allowed; an empty one otherwise.
QUrl allowed_fetch_url(const QString &address);
