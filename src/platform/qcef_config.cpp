#include "qcef_config.h"

QCefConfig::QCefConfig() = default;

void QCefConfig::setUserAgent(const QString &agent)
{
    m_userAgent = agent;
}
QString QCefConfig::userAgent() const
{
    return m_userAgent;
}

void QCefConfig::setLogLevel(int level)
{
    m_logLevel = level;
}
int QCefConfig::logLevel() const
{
    return m_logLevel;
}

void QCefConfig::setBridgeObjectName(const QString &name)
{
    m_bridgeObjectName = name;
}
QString QCefConfig::bridgeObjectName() const
{
    return m_bridgeObjectName;
}

void QCefConfig::setBuiltinSchemeName(const QString &name)
{
    m_builtinSchemeName = name;
}
QString QCefConfig::builtinSchemeName() const
{
    return m_builtinSchemeName;
}

void QCefConfig::setRemoteDebuggingPort(int port)
{
    m_remoteDebuggingPort = port;
}
int QCefConfig::remoteDebuggingPort() const
{
    return m_remoteDebuggingPort;
}

void QCefConfig::setWindowlessRenderingEnabled(bool enabled)
{
    m_windowless = enabled;
}
bool QCefConfig::windowlessRenderingEnabled() const
{
    return m_windowless;
}

void QCefConfig::setSandboxDisabled(bool disabled)
{
    m_sandboxDisabled = disabled;
}
bool QCefConfig::sandboxDisabled() const
{
    return m_sandboxDisabled;
}

void QCefConfig::addCommandLineSwitch(const QString &name)
{
    m_switches.append(Switch(name, QString()));
}

void QCefConfig::addCommandLineSwitchWithValue(const QString &name, const QString &value)
{
    m_switches.append(Switch(name, value));
}

QList<QCefConfig::Switch> QCefConfig::commandLineSwitches() const
{
    return m_switches;
}

void QCefConfig::setCachePath(const QString &path)
{
    m_cachePath = path;
}
QString QCefConfig::cachePath() const
{
    return m_cachePath;
}
