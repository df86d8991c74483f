#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include "qcef_config.h"

class QApplication;
class QCefCookieMirror;

// The embedded browser engine of the process, set up from a QCefConfig. It lives from start-up
// until main returns. Over QtWebEngine it applies the user agent and cache folder to the default
// profile and hands the switches to Chromium; bridge name and windowless rendering stay recorded
// for the browser view.
class QCefContext : public QObject
{
    Q_OBJECT

public:
    // Must run before the application object exists: QtWebEngine fixes its schemes and its OpenGL
    // sharing when the application starts.
    static void initializeBeforeApplication(const QString &builtinSchemeName);

    // What reaches Chromium. Safe forms: remote debugging and "remote-allow-origins" only in debug
    // mode and only on 127.0.0.1; the sandbox stays on unless the process runs as root.
    struct EngineSettings
    {
        QStringList chromiumFlags;  // "--name" or "--name=value"
        QByteArray remoteDebugging; // "127.0.0.1:<port>", empty for none
    };
    static EngineSettings engineSettings(const QCefConfig &config, const QStringList &arguments,
                                         bool debugMode, bool runningAsRoot);

    // `debugMode`: the program runs in debug mode (remote debugging may open).
    QCefContext(QApplication *app, int argc, char **argv, const QCefConfig *config,
                bool debugMode = false);
    ~QCefContext() override;

    static QCefContext *instance();
    const QCefConfig *cefConfig() const;

    // Reads the engine's cookies for url; the answer comes as sGetUrlCookiesComplete.
    void VisitUrlCookies(const QString &url);

signals:
    // Cookies as "name=value; name2=value2" (empty when there are none).
    void sGetUrlCookiesComplete(const QString &url, const QString &Cookies);

private:
    QCefConfig m_config;
    QCefCookieMirror *m_cookies = nullptr;
};
