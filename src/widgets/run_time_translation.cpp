#include "widgets/run_time_translation.h"

#include <QCoreApplication>

#include "app/ormel_translator_manage.h"

QString translate_run_time_text(const QString &source, const char *fallbackContext)
{
    QByteArray context = OrmelTranslatorManage::Instance()->translateKey(source);
    if (context.isEmpty())
        context = fallbackContext;
    const QByteArray key = source.toUtf8();
    return QCoreApplication::translate(context.constData(), key.constData());
}
