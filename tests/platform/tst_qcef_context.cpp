// The browser-engine layer: what reaches Chromium in each mode, and what a real context applies to
// QtWebEngine's default profile.
#include <QtTest>

#include <QApplication>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

#include "platform/qcef_config.h"
#include "platform/qcef_context.h"

namespace {
QCefConfig startUpConfig()
{
    QCefConfig config;
    config.setUserAgent(QStringLiteral("TestAgent/1.0"));
    config.setLogLevel(99);
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setBuiltinSchemeName(QStringLiteral("CefView"));
    config.setRemoteDebuggingPort(9000);
    config.setWindowlessRenderingEnabled(true);
    config.setSandboxDisabled(true);
    config.addCommandLineSwitch(QStringLiteral("allow-file-access-from-files"));
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"),
                                         QStringLiteral("1"));
    config.addCommandLineSwitchWithValue(QStringLiteral("remote-allow-origins"),
                                         QStringLiteral("*"));
    config.addCommandLineSwitchWithValue(QStringLiteral("remote-debugging-port"),
                                         QStringLiteral("9222"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"),
                                         QStringLiteral("no-user-gesture-required"));
    return config;
}
} // namespace

class TestQCefContext : public QObject
{
    Q_OBJECT

private slots:
    void configKeepsSwitchesInOrder()
    {
        const QCefConfig config = startUpConfig();
        const QList<QCefConfig::Switch> switches = config.commandLineSwitches();
        QCOMPARE(switches.size(), 5);
        QCOMPARE(switches.first(), QCefConfig::Switch("allow-file-access-from-files", QString()));
        QCOMPARE(switches.last(),
                 QCefConfig::Switch("autoplay-policy", "no-user-gesture-required"));
        QCOMPARE(config.builtinSchemeName(), QStringLiteral("CefView"));
        QVERIFY(config.windowlessRenderingEnabled());
    }

    void engineSettingsFollowTheSafeForms_data()
    {
        QTest::addColumn<bool>("debugMode");
        QTest::addColumn<bool>("root");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QByteArray>("remoteDebugging");

        const QStringList common = {"--ignore-gpu-blacklist", "--allow-file-access-from-files",
                                    "--renderer-process-limit=1"};
        const QString autoplay = QStringLiteral("--autoplay-policy=no-user-gesture-required");
        const QString origins = QStringLiteral("--remote-allow-origins=http://127.0.0.1:9000");

        QTest::newRow("user") << false << false << (common + QStringList {autoplay})
                              << QByteArray();
        QTest::newRow("root") << false << true << (common + QStringList {autoplay, "--no-sandbox"})
                              << QByteArray();
        QTest::newRow("debug mode") << true << false << (common + QStringList {origins, autoplay})
                                    << QByteArray("127.0.0.1:9000");
        QTest::newRow("debug mode as root")
            << true << true << (common + QStringList {origins, autoplay, "--no-sandbox"})
            << QByteArray("127.0.0.1:9000");
    }

    void engineSettingsFollowTheSafeForms()
    {
        QFETCH(bool, debugMode);
        QFETCH(bool, root);
        QFETCH(QStringList, flags);
        QFETCH(QByteArray, remoteDebugging);

        // The program's own options that are not engine switches stay behind; debugging switches on
        // the command line get no further than those of the configuration.
        const QStringList arguments = {"/opt/app/bin/Tonvexa", "-s", "--ignore-gpu-blacklist", "-t",
                                       "--remote-debugging-port=9333"};
        const QCefContext::EngineSettings settings =
            QCefContext::engineSettings(startUpConfig(), arguments, debugMode, root);
        QCOMPARE(settings.chromiumFlags, flags);
        QCOMPARE(settings.remoteDebugging, remoteDebugging);
    }

    void noDebuggingWithoutPort()
    {
        QCefConfig config = startUpConfig();
        config.setRemoteDebuggingPort(0);
        const QCefContext::EngineSettings settings =
            QCefContext::engineSettings(config, {"Tonvexa"}, true, false);
        QVERIFY(settings.remoteDebugging.isEmpty());
        QVERIFY(!settings.chromiumFlags.join(' ').contains(QLatin1String("remote-")));
    }

    void contextAppliesToTheDefaultProfile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCefConfig config = startUpConfig();
        config.setCachePath(dir.filePath(QStringLiteral("Cache")));

        QVERIFY(!QWebEngineUrlScheme::schemeByName("cefview").name().isEmpty());
        char name[] = "tst_qcef_context";
        char *argv[] = {name, nullptr};
        QCefContext context(qApp, 1, argv, &config);
        QCOMPARE(QCefContext::instance(), &context);
        QCOMPARE(context.cefConfig()->bridgeObjectName(), QStringLiteral("CefViewClient"));

        QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
        QCOMPARE(profile->httpUserAgent(), QStringLiteral("TestAgent/1.0"));
        QCOMPARE(profile->cachePath(), dir.filePath(QStringLiteral("Cache")));
        QCOMPARE(profile->persistentStoragePath(), dir.filePath(QStringLiteral("Cache")));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Cache"))).isDir());
        QVERIFY(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--renderer-process-limit=1"));
        QVERIFY(!qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("remote-allow-origins"));
    }
};

int main(int argc, char **argv)
{
    // As in the program: the scheme exists before the application object.
    QCefContext::initializeBeforeApplication(QStringLiteral("CefView"));
    QApplication app(argc, argv);
    TestQCefContext test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qcef_context.moc"
