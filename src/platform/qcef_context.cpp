#include "qcef_context.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

#include <unistd.h>

#include "qcef_cookie_mirror.h"
#include "qcef_scheme_handler.h"

namespace {
QCefContext *g_context = nullptr;

const char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
const char kRemoteDebuggingVariable[] = "QTWEBENGINE_REMOTE_DEBUGGING";
const char kLoopback[] = "127.0.0.1";
const QString kAllowOrigins = QStringLiteral("remote-allow-origins");
const QString kRemoteDebuggingPort = QStringLiteral("remote-debugging-port");
} // namespace

void QCefContext::initializeBeforeApplication(const QString &builtinSchemeName)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);

    // Chromium keeps scheme names in lower case.
    QWebEngineUrlScheme scheme(builtinSchemeName.toLower().toLatin1());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed
                    | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QCefContext::EngineSettings QCefContext::engineSettings(const QCefConfig &config,
                                                        const QStringList &arguments,
                                                        bool debugMode, bool runningAsRoot)
{
    EngineSettings settings;
    const bool debugging = debugMode && config.remoteDebuggingPort() > 0;
    const QString origin = QStringLiteral("http://%1:%2")
                               .arg(QLatin1String(kLoopback))
                               .arg(config.remoteDebuggingPort());

    // Switches of the program's own command line go first (the first argument is the program).
    QList<QCefConfig::Switch> switches;
    for (const QString &argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1String("--")) || argument.size() <= 2)
            continue;
        const int equals = argument.indexOf(QLatin1Char('='));
        switches << (equals < 0 ? QCefConfig::Switch(argument.mid(2), QString())
                                : QCefConfig::Switch(argument.mid(2, equals - 2),
                                                     argument.mid(equals + 1)));
    }
    switches += config.commandLineSwitches();
    for (const QCefConfig::Switch &sw : switches) {
        if (sw.first == kRemoteDebuggingPort)
            continue; // only through the setting below, on the loopback address
        QString value = sw.second;
        if (sw.first == kAllowOrigins) {
            if (!debugging)
                continue;
            value = origin;
        }
        settings.chromiumFlags << (value.isEmpty()
                                       ? QStringLiteral("--%1").arg(sw.first)
                                       : QStringLiteral("--%1=%2").arg(sw.first, value));
    }
    if (runningAsRoot)
        settings.chromiumFlags << QStringLiteral(
            "--no-sandbox"); // Chromium refuses to start as root with it
    if (debugging)
        settings.remoteDebugging =
            QByteArray(kLoopback) + ':' + QByteArray::number(config.remoteDebuggingPort());
    return settings;
}

QCefContext::QCefContext(QApplication *app, int argc, char **argv, const QCefConfig *config,
                         bool debugMode)
    : QObject(nullptr)
{
    Q_UNUSED(app) // the context lives on main's stack, shorter than the application
    if (config)
        m_config = *config;

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (m_config.sandboxDisabled() && ::geteuid() != 0)
        qDebug() << "[cef] keeping the engine sandbox on";
    const EngineSettings settings =
        engineSettings(m_config, arguments, debugMode, ::geteuid() == 0);

    // QtWebEngine reads these when it starts, which is the first use of a profile below.
    QByteArray flags = qgetenv(kFlagsVariable).trimmed();
    for (const QString &flag : settings.chromiumFlags)
        flags += (flags.isEmpty() ? "" : " ") + flag.toLocal8Bit();
    if (!flags.isEmpty())
        qputenv(kFlagsVariable, flags);
    if (!settings.remoteDebugging.isEmpty())
        qputenv(kRemoteDebuggingVariable, settings.remoteDebugging);

    const QString scheme = m_config.builtinSchemeName().toLower();
    if (!scheme.isEmpty() && QWebEngineUrlScheme::schemeByName(scheme.toLatin1()).name().isEmpty())
        qWarning() << "[cef] scheme" << scheme
                   << "was not registered before the application object";

    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    if (!m_config.userAgent().isEmpty())
        profile->setHttpUserAgent(m_config.userAgent());
    if (!m_config.cachePath().isEmpty()) {
        QDir().mkpath(m_config.cachePath());
        profile->setCachePath(m_config.cachePath());
        profile->setPersistentStoragePath(m_config.cachePath());
    }
    if (!scheme.isEmpty() && !QWebEngineUrlScheme::schemeByName(scheme.toLatin1()).name().isEmpty()
        && !profile->urlSchemeHandler(scheme.toLatin1()))
        profile->installUrlSchemeHandler(scheme.toLatin1(), new QCefSchemeHandler(this));
    m_cookies = new QCefCookieMirror(profile->cookieStore(), this);

    g_context = this;
}

QCefContext::~QCefContext()
{
    if (g_context == this)
        g_context = nullptr;
}

QCefContext *QCefContext::instance()
{
    return g_context;
}

const QCefConfig *QCefContext::cefConfig() const
{
    return &m_config;
}

void QCefContext::VisitUrlCookies(const QString &url)
{
    const QString cookies = m_cookies->cookieHeaderFor(QUrl(url));
    QMetaObject::invokeMethod(
        this, [this, url, cookies] { emit sGetUrlCookiesComplete(url, cookies); },
        Qt::QueuedConnection);
}
