#pragma once

#include <QWebEngineUrlSchemeHandler>

// Answers requests for the program's built-in scheme. Navigations to it are reported by the view
// and never reach here; anything else a page asks of it is refused.
class QCefSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    explicit QCefSchemeHandler(QObject *parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob *job) override;
};
