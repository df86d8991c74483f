// What the user is told when nothing on the desktop can open a folder, a web page or a mail
// address: the program runs on a real X display with a search path that holds no xdg-open and no
// web browser, as on a desktop without xdg-utils, and each of the window's ways of opening
// something shows a box that names what could not be opened.
// TONVEXA_TEST_NEEDS_DISPLAY (opening through the X desktop's services, not the test platform's)
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>

#include "client_configuration.h"
#include "dialogs/message_dialog.h"
#include "history_test_helpers.h"
#include "main_window/main_window.h"
#include "pages/finished/finished_list_item_widget.h"
#include "pages/finished/finished_list_widget.h"
#include "test_http_server.h"
#include "upgrade_manage/upgrade_failed_dialog.h"
#include "widget_test_helpers.h"
#include "widgets/std_button.h"

using namespace widget_test;

namespace {

// The boxes shown meanwhile, and their texts without the break points of long addresses.
QStringList message_texts()
{
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<MessageDialog *>(w);
        if (box && box->isVisible())
            texts << child<QLabel>(box, "lblMessage")->text().remove(QChar(0x200B));
    }
    return texts;
}

void close_messages()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<MessageDialog *>(w))
            box->close();
    }
}

using Open = std::function<void(MainWindow *)>;

} // namespace

Q_DECLARE_METATYPE(Open)

class TestMainWindowOpenFailure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        serve_client_configuration(
            m_server, {{"productUrl", ""},
                       {"helpUrl", "https://help.example.org/tonvexa/guide/"},
                       {"email_client_url", "mailto:support@example.org?subject=Feedback"}});
        m_output = add_history_record(m_dir.path(), "voice.mp3", Database::Enhancer).dest_path;
        QVERIFY(!m_output.isEmpty());

        m_window = MainWindow::instance();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The remote configuration has been read.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/cliconf/clarivo"), 1, 10000);
    }

    void cleanupTestCase() { delete m_window; }

    void cleanup() { close_messages(); }

    void eachWayTellsWhat_data()
    {
        QTest::addColumn<Open>("open");
        QTest::addColumn<QString>("told");

        const auto option = [](const char *entry) {
            return [entry](MainWindow *window) {
                child<QPushButton>(window, "btnOption")->click();
                QMenu *menu = nullptr;
                QTRY_VERIFY((menu = window->findChild<QMenu *>("option_menu")));
                for (QAction *action : menu->actions()) {
                    if (action->text() == QLatin1String(entry))
                        action->trigger();
                }
            };
        };
        QTest::newRow("Help Center")
            << Open(option("Help Center"))
            << QStringLiteral("The web page could not be opened, because no web browser was "
                              "found:\nhttps://help.example.org/tonvexa/guide/");
        QTest::newRow("Feedback") << Open(option("Feedback"))
                                  << QStringLiteral("No e-mail program was found. Please write to "
                                                    "support@example.org.");
        QTest::newRow("title bar's ?")
            << Open([](MainWindow *window) { child<QPushButton>(window, "btnFeedback")->click(); })
            << QStringLiteral("No e-mail program was found. Please write to "
                              "support@example.org.");
        QTest::newRow("Open File Location")
            << Open([this](MainWindow *window) {
                   QWidget *page = child<QWidget>(window, "audioEnhancerPage");
                   child<StdButton>(page, "btnFinished")->click();
                   FinishedListItemWidget *row = nullptr;
                   QTRY_VERIFY((row = page->findChild<FinishedListWidget *>()->rowAt(0)));
                   QCOMPARE(row->filePath(), m_output);
                   child<QPushButton>(row, "btnOpenFileLocation")->click();
               })
            << QStringLiteral("The folder could not be opened, because no program to open it "
                              "was found:\n%1")
                   .arg(m_dir.path());
        QTest::newRow("Open Download Page")
            << Open([](MainWindow *window) {
                   auto *dialog = new UpgradeFailedDialog(
                       UpgradeFailedDialog::CheckFailed, QStringLiteral("3.1.0"),
                       QStringLiteral("Tonvexa"), false,
                       QUrl(QStringLiteral("https://www.example.org/download/")), window);
                   dialog->setAttribute(Qt::WA_DeleteOnClose);
                   dialog->show();
                   child<QPushButton>(dialog, "btnYes")->click();
               })
            << QStringLiteral("The web page could not be opened, because no web browser was "
                              "found:\nhttps://www.example.org/download/");
    }

    void eachWayTellsWhat()
    {
        QFETCH(Open, open);
        QFETCH(QString, told);
        open(m_window);
        QTRY_COMPARE_WITH_TIMEOUT(message_texts(), QStringList {told}, 5000);
    }

private:
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    QString m_output;
    MainWindow *m_window = nullptr;
};

int main(int argc, char **argv)
{
    // No xdg-open, no web browser and no desktop of a known kind: nothing can open anything.
    QTemporaryDir emptyPath;
    if (!emptyPath.isValid())
        return 1;
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    for (const char *name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);
    QApplication app(argc, argv);
    TestMainWindowOpenFailure test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_window_open_failure.moc"
