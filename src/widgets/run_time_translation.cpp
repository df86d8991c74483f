#include "widgets/run_time_translation.h"

#include <QCoreApplication>

namespace {

RunTimeContextLookup &context_lookup()
{
    static RunTimeContextLookup lookup;
    return lookup;
}

} // namespace

void set_run_time_context_lookup(RunTimeContextLookup lookup)
{
    context_lookup() = std::move(lookup);
}

QString translate_run_time_text(const QString &source, const char *fallbackContext)
{
    QByteArray context;
    if (context_lookup())
        context = context_lookup()(source);
    if (context.isEmpty())
        context = fallbackContext;
    const QByteArray key = source.toUtf8();
    return QCoreApplication::translate(context.constData(), key.constData());
}
