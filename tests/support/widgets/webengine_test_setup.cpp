#include "webengine_test_setup.h"

#include <QApplication>

#include "platform/qcef_config.h"
#include "platform/qcef_context.h"

namespace {
// Runs before the application object exists, as the engine requires.
int &preparedForEngine(int &argc)
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + (flags.isEmpty() ? "" : " ") + "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, true);
    QCefContext::initializeBeforeApplication(QStringLiteral("CefView"));
    return argc;
}

QCefConfig programConfig(const QString &cachePath)
{
    QCefConfig config;
    config.setUserAgent(QStringLiteral("TonvexaTest/1.0"));
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setBuiltinSchemeName(QStringLiteral("CefView"));
    config.setWindowlessRenderingEnabled(true);
    config.setSandboxDisabled(true);
    config.addCommandLineSwitch(QStringLiteral("allow-file-access-from-files"));
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"),
                                         QStringLiteral("1"));
    config.addCommandLineSwitch(QStringLiteral("allow-universal-access-from-file-urls"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"),
                                         QStringLiteral("no-user-gesture-required"));
    config.setCachePath(cachePath);
    return config;
}
} // namespace

WebEngineTestApplication::WebEngineTestApplication(int &argc, char **argv)
    : m_app(new QApplication(preparedForEngine(argc), argv))
    , m_engineArgv {argv[0], nullptr}
{
    const QCefConfig config = programConfig(m_cache.filePath(QStringLiteral("Cache")));
    m_context.reset(new QCefContext(m_app.data(), 1, m_engineArgv.data(), &config));
}

WebEngineTestApplication::~WebEngineTestApplication()
{
    m_context.reset();
    m_app.reset();
}
