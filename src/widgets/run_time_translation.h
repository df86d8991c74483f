#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Texts set at run time are translated again on a language change under the context their
// source text belongs to. The translator manager registers how that context is found; until one is
// registered (or when it knows no context for a text) the caller's fallback context is used.
using RunTimeContextLookup = std::function<QByteArray(const QString &source)>;

void set_run_time_context_lookup(RunTimeContextLookup lookup);

QString translate_run_time_text(const QString &source, const char *fallbackContext);
