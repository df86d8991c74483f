#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDebug>
#include <QScreen>
#include <QStandardPaths>

#include "app/first_window_geometry.h"
#include "app/global_application.h"
#include "app/startup_services.h"
#include "app/termination_signal.h"
#include "app/x11_desktop_dpi.h"
#include "common/desktop_opener.h"
#include "common/file_name_codec.h"
#include "main_window/main_window.h"
#include "media/job_manager.h"
#include "platform/qcef_config.h"
#include "platform/qcef_context.h"
#include "version.h"

namespace {
const char kBuiltinScheme[] = "CefView";
}

int main(int argc, char **argv)
{
    // File names that are not UTF-8 keep their bytes through every conversion.
    install_file_name_codec();
    // High-DPI set-up and what the browser engine needs before any application object exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    use_desktop_dpi_on_x11();
    QCefContext::initializeBeforeApplication(QString::fromLatin1(kBuiltinScheme));

    GlobalApplication app(argc, argv);
    // The main window hides on close and ends the program itself at quit: a dialog closing over
    // the hidden window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Another instance is open and has been asked to come to the front: that is this start's whole
    // work, done (a failure when that instance did not answer).
    if (app.isOpen())
        return app.requestHandedOver() ? 0 : 1;

    QCoreApplication::setApplicationName(QStringLiteral("Tonvexa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TONVEXA_VERSION));

    QCommandLineParser parser;
    const QCommandLineOption minimumSizeOption(QStringLiteral("s"));
    const QCommandLineOption oldVersionOption(QStringLiteral("t"));
    parser.addOption(minimumSizeOption);
    parser.addOption(oldVersionOption);
    parser.addOption(QCommandLineOption(QStringLiteral("ignore-gpu-blacklist")));
    parser.addOption(QCommandLineOption(QStringLiteral("disable-gpu-rasterization")));
    parser.process(app);
    if (parser.isSet(oldVersionOption))
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    qDebug().noquote() << "[main]" << QCoreApplication::applicationName()
                       << QCoreApplication::applicationVersion();

    delete_old_logs();
    remove_leftovers();

    load_application_style_sheet();
    register_fonts();
    set_application_font();

    make_data_folder();
    DesktopOpener::install();

    QCefConfig config;
    config.setUserAgent(
        QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                       "(KHTML, like Gecko) Chrome/127.0.0.0 Safari/537.36"));
    config.setLogLevel(99);
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setBuiltinSchemeName(QString::fromLatin1(kBuiltinScheme));
    config.setRemoteDebuggingPort(9000);
    config.setWindowlessRenderingEnabled(true);
    config.setSandboxDisabled(true);
    config.addCommandLineSwitch(QStringLiteral("use-mock-keychain"));
    config.addCommandLineSwitch(QStringLiteral("allow-file-access-from-files"));
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"),
                                         QStringLiteral("1"));
    config.addCommandLineSwitch(QStringLiteral("allow-universal-access-from-file-urls"));
    config.addCommandLineSwitch(QStringLiteral("enable-begin-frame-scheduling"));
    config.addCommandLineSwitch(QStringLiteral("disable-pinch"));
    config.addCommandLineSwitchWithValue(QStringLiteral("remote-allow-origins"),
                                         QStringLiteral("*"));
    config.setCachePath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                        + QStringLiteral("/Cache"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"),
                                         QStringLiteral("no-user-gesture-required"));

    QCefContext cefContext(&app, argc, argv, &config, GlobalApplication::isDebugMode());

    MainWindow *window = MainWindow::instance();
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    fit_first_window(window, available, screen ? screen->devicePixelRatio() : 1.0);
    window->show();
    if (parser.isSet(minimumSizeOption)) {
        window->setMinimumWidth(1280);
        window->setMinimumHeight(800);
    }
    if (screen)
        window->move(centred_in(window->frameGeometry().size(), available));

    tell_about_damaged_database(window);

    QObject::connect(&app, &QtSingleApplication::messageReceived, window,
                     &MainWindow::showInstance);
    // No job's child process outlives the program (the main window, while it exists, also sees to
    // it before it goes with the temporary folder).
    QObject::connect(&app, &QCoreApplication::aboutToQuit, JobManager::instance(),
                     &JobManager::cleanup);

    start_hardware_encoder_check();
    start_encoder_list();
    start_analytics();
    install_remembered_language();

    // Only now: a quit from the signal must reach the event loop below, not one before it.
    quit_on_termination_signal();
    return app.exec();
}
