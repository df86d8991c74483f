#include "qcef_scheme_handler.h"

#include <QWebEngineUrlRequestJob>

QCefSchemeHandler::QCefSchemeHandler(QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
{
}

void QCefSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
}
