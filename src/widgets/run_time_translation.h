#pragma once

#include <QByteArray>
#include <QString>

// Texts set at run time are translated again on a language change under the context that the
// translator manager knows for their source text; a text it does not know is looked up under the
// caller's own context (where it usually comes from), and shows untranslated when that fails too.
QString translate_run_time_text(const QString &source, const char *fallbackContext);

// The application's lookup of a source text's context (empty when it knows none), registered by
// the translator manager when it is made. Without one, only the caller's context is tried.
using RunTimeContextLookup = QByteArray (*)(const QString &source);
void set_run_time_context_lookup(RunTimeContextLookup lookup);
