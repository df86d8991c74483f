#pragma once

#include <QList>
#include <QPair>
#include <QString>

// How the embedded browser engine is to be set up. A plain record; QCefContext applies it.
class QCefConfig
{
public:
    using Switch = QPair<QString, QString>; // name without leading dashes, value (may be empty)

    QCefConfig();

    void setUserAgent(const QString &agent);
    QString userAgent() const;

    // The engine's log level; 99 switches its logging off.
    void setLogLevel(int level);
    int logLevel() const;

    // Name under which pages reach the program's bridge object.
    void setBridgeObjectName(const QString &name);
    QString bridgeObjectName() const;

    // The program's own URL scheme. It must also be registered before the application object
    // exists (QCefContext::registerBuiltinScheme).
    void setBuiltinSchemeName(const QString &name);
    QString builtinSchemeName() const;

    // 0: no remote debugging.
    void setRemoteDebuggingPort(int port);
    int remoteDebuggingPort() const;

    void setWindowlessRenderingEnabled(bool enabled);
    bool windowlessRenderingEnabled() const;

    void setSandboxDisabled(bool disabled);
    bool sandboxDisabled() const;

    void addCommandLineSwitch(const QString &name);
    void addCommandLineSwitchWithValue(const QString &name, const QString &value);
    // In the order they were added.
    QList<Switch> commandLineSwitches() const;

    void setCachePath(const QString &path);
    QString cachePath() const;

private:
    QString m_userAgent;
    int m_logLevel = 0;
    QString m_bridgeObjectName;
    QString m_builtinSchemeName;
    int m_remoteDebuggingPort = 0;
    bool m_windowless = false;
    bool m_sandboxDisabled = false;
    QList<Switch> m_switches;
    QString m_cachePath;
};
