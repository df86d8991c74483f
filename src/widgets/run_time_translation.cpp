#include "widgets/run_time_translation.h"

#include <QCoreApplication>

namespace {
RunTimeContextLookup g_contextLookup = nullptr;
}

void set_run_time_context_lookup(RunTimeContextLookup lookup)
{
    g_contextLookup = lookup;
}

QString translate_run_time_text(const QString &source, const char *fallbackContext)
{
    QByteArray context = g_contextLookup ? g_contextLookup(source) : QByteArray();
    if (context.isEmpty())
        context = fallbackContext;
    const QByteArray key = source.toUtf8();
    return QCoreApplication::translate(context.constData(), key.constData());
}
