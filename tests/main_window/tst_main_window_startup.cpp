// The main window's start-up, account reports, Products page, option menu, languages and About box
// against local parts: one TestHttpServer as configuration host, account API (the fake account
// server), version document, product page and analytics endpoint; the stand-in companion; the
// real browser view for the Products page.
// TONVEXA_TEST_NEEDS_DISPLAY (the Products page is a real browser view)
#include <QtTest>

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>

#include "app/ipc_server.h"
#include "app/ormel_translator_manage.h"
#include "base/storage_path.h"
#include "base/url_config.h"
#include "client_configuration.h"
#include "common/external_program.h"
#include "dialogs/about_dialog.h"
#include "dialogs/message_dialog.h"
#include "fake_account_server.h"
#include "main_window/account_config.h"
#include "main_window/main_window.h"
#include "network/ganalytics.h"
#include "ormel_user/user_manager.h"
#include "platform/cef_view_widget.h"
#include "upgrade_manage/std_upgrade_manager.h"
#include "webengine_test_setup.h"
#include "widget_test_helpers.h"
#include "widgets/menu_button.h"

using namespace widget_test;

namespace {

const QByteArray kProductPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body>Products<script>
window.languageChange = function (code) {
    window.CefViewClient.invoke(JSON.stringify({key: "language", value: code}));
};
window.injected = function () { window.CefViewClient.invoke(JSON.stringify({key: "injected"})); };
</script></body></html>)";

QString companion_dir()
{
    return qEnvironmentVariable("TONVEXA_BUILD_DIR") + "/tests/companion";
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

// The companion's messages as they travel: the indented JSON text of the object.
QString indented(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

// Opens the addresses handed to the desktop services by recording them.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void openUrl(const QUrl &url) { opened << url.toString(); }
};

// Looks after the boxes of the About flow: notes what the About box shows and ends it as told,
// and closes the update check's answer.
struct AboutAnswerer
{
    QString ending; // "update", "close" or "esc"
    QStringList shown;
    QSize logoSize;
    QStringList answers;
    QTimer timer;

    explicit AboutAnswerer(const QString &how)
        : ending(how)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (auto *about = qobject_cast<AboutDialog *>(w)) {
                    if (!shown.isEmpty())
                        continue;
                    for (const char *name : {"lblAppName", "lblAppVersion", "lblUpdatedDate"})
                        shown << child<QLabel>(about, name)->text();
                    logoSize = child<QLabel>(about, "lblLogo")->pixmap(Qt::ReturnByValue).size();
                    if (ending == "update")
                        QTest::mouseClick(child<QPushButton>(about, "btnCheckForUpdates"),
                                          Qt::LeftButton);
                    else if (ending == "close")
                        QTest::mouseClick(child<QPushButton>(about, "btnClose"), Qt::LeftButton);
                    else
                        key_click(about, Qt::Key_Escape);
                } else if (auto *box = qobject_cast<MessageDialog *>(w)) {
                    answers << child<QLabel>(box, "lblMessage")->text();
                    box->accept();
                }
            }
        });
        timer.start();
    }
};

} // namespace

class TestMainWindowStartup : public QObject
{
    Q_OBJECT

    FakeAccountServer m_accounts;
    QTemporaryDir m_dir;
    QString m_record;
    MainWindow *m_window = nullptr;
    CefViewWidget *m_view = nullptr;
    QStringList m_pageCalls; // the product page's web calls, in order
    UrlRecorder m_urls;

    TestHttpServer &http() { return m_accounts.http(); }

    // All the companion received so far, in order.
    QString companionReceived()
    {
        QString all;
        for (const QByteArray &line : read_file(m_record).split('\n'))
            if (line.startsWith("received:"))
                all += QString::fromUtf8(QByteArray::fromBase64(line.mid(9)));
        return all;
    }
    int companionCount(const QString &message) { return companionReceived().count(message); }
    int activeCount() { return companionCount("\"type\": \"active\""); }

    // The analytics events posted to the local endpoint.
    QStringList postedEvents()
    {
        QStringList names;
        for (const TestHttpServer::Request &request : http().requestsFor("/mp/collect"))
            for (const QJsonValue &event :
                 QJsonDocument::fromJson(request.body)["events"].toArray())
                names << event["name"].toString();
        return names;
    }

    // The language codes the product page was given, in order.
    QStringList pageLanguages()
    {
        QStringList codes;
        for (const QString &call : m_pageCalls) {
            const QJsonObject object = QJsonDocument::fromJson(call.toUtf8()).object();
            if (object["key"] == "language")
                codes << object["value"].toString();
        }
        return codes;
    }

    // Waits until the product page has loaded once: it was told the language then.
    bool pageLoaded()
    {
        return QTest::qWaitFor([&] { return !pageLanguages().isEmpty(); }, 20000);
    }

    // Runs `script` in the loaded product page, then a call of its own, and waits until that call
    // came back: everything the script made the page send has arrived by then.
    bool runInPage(const QString &script)
    {
        if (!pageLoaded())
            return false;
        const int calls = m_pageCalls.size();
        m_view->runJavaScript(script + "\nwindow.CefViewClient.invoke('sentinel');");
        return QTest::qWaitFor([&] { return m_pageCalls.mid(calls).contains("sentinel"); }, 20000);
    }

    // A report of the accounts library with no modal dialog open: applied at once, its "active"
    // message waited for.
    void reportAndWait()
    {
        const int before = activeCount();
        emit UserManager::Instance()->sUserInfoUpdate(0, false);
        QTRY_COMPARE_WITH_TIMEOUT(activeCount(), before + 1, 10000);
    }

    QMenu *openOptionMenu()
    {
        m_window->onBtnOptionClicked(m_window->mapToGlobal(QPoint(900, 50)));
        auto *menu = m_window->findChild<QMenu *>("option_menu", Qt::FindDirectChildrenOnly);
        if (menu && !QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
            return nullptr;
        return menu;
    }

    static QStringList entries(QMenu *menu)
    {
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << (action->isSeparator() ? QString("-")
                      : action->menu()      ? action->text() + ">"
                                            : action->text());
        return texts;
    }

    static QAction *entry(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Tonvexa");
        QCoreApplication::setApplicationVersion("3.0.0");
        QVERIFY(m_dir.isValid());

        QVERIFY(m_accounts.start());
        m_accounts.addAccount("ann@example.com", "secret123", "Ann");
        const QJsonObject urls = QJsonDocument::fromJson(m_accounts.urlsJson().toUtf8()).object();
        serve_client_configuration(http(),
                                   {{"productUrl", http().url("/products.html").toString()},
                                    {"upgradeJsonMac", http().url("/version.json").toString()},
                                    {"login", urls["login_url"]},
                                    {"getUserInfo", urls["token_user_info_url"]},
                                    {"checkEmail", urls["check_email_url"]},
                                    {"registerUser", urls["register_url"]},
                                    {"forgetPasswordEmail", urls["forget_password_email_url"]},
                                    {"resetPassword", urls["reset_password_url"]},
                                    {"setPassword", urls["default_set_password_url"]},
                                    {"argSite", FakeAccountServer::kSite},
                                    {"argProduct", FakeAccountServer::kProduct},
                                    {"argProductName", "Tonvexa"}});
        http().setReply("GET", "/version.json",
                        TestHttpServer::Reply(200, version_document("3.0.0")));
        TestHttpServer::Reply page(200, kProductPage);
        page.header("Content-Type", "text/html; charset=utf-8");
        http().setReply("GET", "/products.html", page);
        http().setReply("POST", "/mp/collect", TestHttpServer::Reply(204));

        // English stored; analytics sent to the local endpoint at once.
        QCOMPARE(StoragePath::lan("en"), QString("en"));
        Config::instance()->setGaEndpoint(http().url("/").toString(QUrl::StripTrailingSlash));
        GAnalytics *analytics = GAnalytics::instance();
        analytics->setClientID("{test}");
        analytics->setMeasurementId("G-TEST");
        analytics->setApiSecret("secret");
        analytics->setSendInterval(50);
        analytics->enable(true);

        m_record = m_dir.filePath("companion.txt");
        qputenv("TONVEXA_COMPANION_RECORD", m_record.toUtf8());
        qputenv("TONVEXA_COMPANION_MODE", "listen");
        set_external_program_dir(companion_dir());

        for (const char *scheme : {"http", "https", "file", "mailto", "javascript", ""})
            QDesktopServices::setUrlHandler(scheme, &m_urls, "openUrl");

        // Logged out in this run: the start-up login stays quiet, so every report below is the
        // test's own.
        UserManager::Instance()->logout();

        // The window every function works on. The Products view comes with the deferred start-up;
        // its calls are recorded from its first load on.
        m_window = MainWindow::instance();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QWidget *products = child<QWidget>(m_window, "productPage");
        QTRY_VERIFY_WITH_TIMEOUT((m_view = products->findChild<CefViewWidget *>()), 10000);
        connect(m_view, &CefViewWidget::sWebCall, this,
                [this](const QString &data) { m_pageCalls << data; });
        // The companion was started and has connected.
        QTRY_VERIFY_WITH_TIMEOUT(IPCServer::instance()->bConnected, 20000);
    }

    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "file", "mailto", "javascript", ""})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void startUpConfiguresFromTheHost()
    {
        auto *products = child<MenuButton>(m_window, "btnProduct");
        QTRY_VERIFY_WITH_TIMEOUT(products->isVisible(), 10000);
        QCOMPARE(http().requestCount("/cliconf/clarivo"), 1);
        QVERIFY(!child<QWidget>(m_window, "line")->isVisible());
        QLabel *badge = nullptr;
        for (QLabel *label :
             products->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (label->geometry() == QRect(106, 3, 36, 24))
                badge = label;
        QVERIFY(badge && badge->isVisible());
        QVERIFY(badge->hasScaledContents());
        QCOMPARE(badge->pixmap(Qt::ReturnByValue).size(), QImage(":/image/ai.png").size());

        QWidget *page = child<QWidget>(m_window, "productPage");
        QCOMPARE(page->findChild<CefViewWidget *>(), m_view);
        QCOMPARE(m_view->getCustomPageId(), 0x8001);
        QTRY_VERIFY_WITH_TIMEOUT(http().requestCount("/products.html") > 0, 20000);
        QVERIFY(page->layout() && page->layout()->indexOf(m_view) == 0);
        QCOMPARE(page->layout()->contentsMargins(), QMargins());
        QCOMPARE(page->layout()->spacing(), 0);

        // The accounts library's texts; the library takes its endpoints from them.
        QCOMPARE(
            account_style_json(),
            QString(
                R"({"checkbox":":/image/user/checkbox_checked.png","hover_color":"#9E5EEB","normal_color":"#7419e3"})"));
        const QString urlsText = account_urls_json(*UrlConfig::instance());
        QVERIFY(!urlsText.contains('\n') && !urlsText.contains(": "));
        const QJsonObject urls = QJsonDocument::fromJson(urlsText.toUtf8()).object();
        const QJsonObject served = QJsonDocument::fromJson(m_accounts.urlsJson().toUtf8()).object();
        for (const char *key :
             {"register_url", "reset_password_url", "check_email_url", "login_url",
              "token_user_info_url", "forget_password_email_url", "default_set_password_url"})
            QCOMPARE(urls[key].toString(), served[key].toString());
        QVERIFY(urls["change_email_url"].isString());
        QCOMPARE(urls["change_email_url"].toString(), QString(""));
        QCOMPARE(urls["api_arg_site"], QJsonValue(FakeAccountServer::kSite));
        QCOMPARE(urls["api_arg_product"], QJsonValue(FakeAccountServer::kProduct));
        QCOMPARE(urls["api_arg_platform"], QJsonValue(2));
        QCOMPARE(urls["api_arg_product_str"], QJsonValue("Tonvexa"));
        QCOMPARE(urls["api_arg_platform_str"], QJsonValue("mac"));
        QCOMPARE(urls.size(), 13);
        QVERIFY(read_file(m_record).split('\n').contains("connected"));
    }

    // Each applied report updates the title bar and sends "active"; the first applied one flagged
    // true starts the silent check, once. A report during a modal dialog waits until the dialog is
    // hidden or destroyed, and of two such reports only the later applies.
    void accountReports()
    {
        StdUpgradeManager *upgrade = StdUpgradeManager::getInstance();
        UserManager *user = UserManager::Instance();
        QCOMPARE(http().requestCount("/version.json"), 0);
        QVERIFY(upgrade->isIdle());

        // No dialog: at once; a false flag starts no check.
        reportAndWait();
        QVERIFY(upgrade->isIdle());
        QCOMPARE(
            companionReceived().right(indented({{"type", "active"}, {"isLogin", false}}).size()),
            QString("{\n    \"isLogin\": false,\n    \"type\": \"active\"\n}\n"));

        // A kept dialog, hidden: the later report (false) applies when it hides.
        int active = activeCount();
        auto *kept = new QDialog(m_window);
        bool keptGone = false;
        connect(kept, &QObject::destroyed, [&keptGone] { keptGone = true; });
        kept->setModal(true);
        kept->show();
        QTRY_COMPARE(QApplication::activeModalWidget(), kept);
        emit user->sUserInfoUpdate(0, true);
        emit user->sUserInfoUpdate(0, false);
        QVERIFY(upgrade->isIdle());
        kept->hide();
        QVERIFY(upgrade->isIdle());
        QTRY_COMPARE_WITH_TIMEOUT(activeCount(), active + 1, 10000);
        reportAndWait();
        QCOMPARE(activeCount(), active + 2);
        delete kept;
        QVERIFY2(keptGone, "other receivers of the dialog's destroyed signal stay connected");
        reportAndWait();
        QCOMPARE(activeCount(), active + 3);
        QCOMPARE(http().requestCount("/version.json"), 0);

        // A dialog destroyed while shown: the later report (true) applies then.
        active = activeCount();
        auto *destroyed = new QDialog(m_window);
        bool destroyedSeen = false;
        connect(destroyed, &QObject::destroyed, [&destroyedSeen] { destroyedSeen = true; });
        destroyed->setModal(true);
        destroyed->show();
        QTRY_COMPARE(QApplication::activeModalWidget(), destroyed);
        emit user->sUserInfoUpdate(0, false);
        emit user->sUserInfoUpdate(0, true);
        QVERIFY(upgrade->isIdle());
        delete destroyed;
        QVERIFY(destroyedSeen);
        QVERIFY(upgrade->isChecking());
        QTRY_COMPARE_WITH_TIMEOUT(http().requestCount("/version.json"), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(activeCount(), active + 1, 10000);

        // Up to date, silently; a later true report starts nothing.
        QTRY_VERIFY_WITH_TIMEOUT(upgrade->isIdle(), 10000);
        active = activeCount();
        emit user->sUserInfoUpdate(0, true);
        QVERIFY(upgrade->isIdle());
        QTRY_COMPARE_WITH_TIMEOUT(activeCount(), active + 1, 10000);
        QCOMPARE(http().requestCount("/version.json"), 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A login made later goes to the configured endpoint; its reports tell the title bar and the
    // companion.
    void laterLoginUsesTheConfiguredEndpoint()
    {
        UserManager::Instance()->login("ann@example.com", "secret123");
        QTRY_COMPARE_WITH_TIMEOUT(m_accounts.count(FakeAccountServer::Login), 1, 10000);
        const QJsonObject body =
            QJsonDocument::fromJson(m_accounts.received(FakeAccountServer::Login).first().body)
                .object();
        QCOMPARE(body["email"].toString(), QString("ann@example.com"));
        QCOMPARE(body["site"], QJsonValue(FakeAccountServer::kSite));
        QCOMPARE(body["product"], QJsonValue(FakeAccountServer::kProduct));

        const QString loggedIn = indented({{"type", "active"}, {"isLogin", true}});
        QTRY_VERIFY_WITH_TIMEOUT(companionReceived().contains(loggedIn), 10000);
        QVERIFY(m_accounts.count(FakeAccountServer::UserInfo) > 0);
        QVERIFY(child<QWidget>(m_window, "btnUser")->isVisible());
        QVERIFY(!child<QWidget>(m_window, "btnLogin")->isVisible());
    }

    // After every load the page is told the stored language, and only a known code.
    void productPageGetsTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << QByteArray() << "";
        QTest::newRow("code") << QByteArray("zh-tw") << "zh-tw";
        QTest::newRow("language name") << QByteArray("German") << "de";
        QTest::newRow("not offered") << QByteArray("sv") << "sv";
        QTest::newRow("unknown") << QByteArray("xx") << "";
        QTest::newRow("script") << QByteArray("x'); window.injected(); ('") << "";
    }

    void productPageGetsTheLanguage()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, code);
        // The first load told the page English.
        QVERIFY(pageLoaded());
        QCOMPARE(pageLanguages().first(), QString(""));

        QVERIFY(write_file(StoragePath::languageFilePath(), stored));
        const int loads = pageLanguages().size();
        m_view->runJavaScript("location.reload();");
        QTRY_COMPARE_WITH_TIMEOUT(pageLanguages().size(), loads + 1, 20000);
        QCOMPARE(pageLanguages().last(), code);
        QVERIFY(runInPage(QString()));
        QVERIFY(!m_pageCalls.join('\n').contains("injected"));
        QVERIFY(write_file(StoragePath::languageFilePath(), QByteArray()));
    }

    void productPageOpensWebAddressesOutside_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("opened");
        const QString open = "open-outside-browser";
        QTest::newRow("https") << open << "https://www.example.org/deal?x=1" << true;
        QTest::newRow("http") << open << "http://www.example.org/" << true;
        QTest::newRow("file") << open << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << open << "javascript:alert(1)" << false;
        QTest::newRow("mailto") << open << "mailto:ann@example.org" << false;
        QTest::newRow("relative") << open << "deals/today" << false;
        QTest::newRow("no host") << open << "https:///deal" << false;
        QTest::newRow("empty") << open << "" << false;
        QTest::newRow("other key") << "open-inside"
                                   << "https://www.example.org/" << false;
    }

    void productPageOpensWebAddressesOutside()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, opened);
        m_urls.opened.clear();
        const QString call =
            QString::fromUtf8(QJsonDocument(QJsonObject {{"key", key}, {"value", value}})
                                  .toJson(QJsonDocument::Compact));
        const QString sentinel = "https://sentinel.example.org/";
        QVERIFY(runInPage(QString("window.CefViewClient.invoke(JSON.stringify(%1));"
                                  "window.CefViewClient.invoke(JSON.stringify({key: "
                                  "'open-outside-browser', value: '%2'}));")
                              .arg(call, sentinel)));
        QTRY_VERIFY(m_urls.opened.contains(sentinel));
        QCOMPARE(m_urls.opened, opened ? QStringList({value, sentinel}) : QStringList {sentinel});
    }

    void optionMenu_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("English") << QByteArray() << QStringList {"English"};
        QTest::newRow("de") << QByteArray("de") << QStringList {"Deutsch"};
        QTest::newRow("German") << QByteArray("German") << QStringList {"Deutsch"};
        QTest::newRow("zh-tw") << QByteArray("zh-tw") << QStringList {"中文繁體"};
        QTest::newRow("nl") << QByteArray("nl") << QStringList();
    }

    // The entries in order, the current language marked; closed, the menu goes with its actions.
    void optionMenu()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, marked);
        QVERIFY(write_file(StoragePath::languageFilePath(), stored));
        QPointer<QMenu> menu = openOptionMenu();
        QVERIFY(menu);
        QCOMPARE(entries(menu),
                 QStringList({"Language>", "-", "Help Center", "-", "Check for Updates", "-",
                              "Feedback", "-", "About Us"}));
        QPointer<QMenu> languages = menu->actions().first()->menu();
        QCOMPARE(entries(languages),
                 QStringList({"English",   "-", "Italiano", "-", "Deutsch", "-", "Français", "-",
                              "Português", "-", "Polski",   "-", "Español", "-", "日本語",   "-",
                              "한국어",    "-", "中文简体", "-", "中文繁體"}));
        QStringList withMark;
        for (QAction *action : languages->actions())
            if (!action->icon().isNull())
                withMark << action->text();
        QCOMPARE(withMark, marked);

        QPointer<QAction> english = entry(languages, "English");
        QPointer<QAction> about = entry(menu, "About Us");
        key_click(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu && !languages && !english && !about);
        QVERIFY(write_file(StoragePath::languageFilePath(), QByteArray()));
    }

    void languageSwitch_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("ok"); // a text of the installed translation
        QTest::addColumn<QString>("pageCode");
        QTest::addColumn<QString>("companionValue");
        QTest::addColumn<QString>("event");
        QTest::newRow("English") << "English" << QByteArray() << "en"
                                 << "OK"
                                 << "en"
                                 << ""
                                 << "set_language_English";
        QTest::newRow("中文简体") << "中文简体" << QByteArray("zh-cn") << "zh-cn"
                                  << "确定"
                                  << "zh-cn"
                                  << "zh-cn"
                                  << "set_language_Chinese_CN";
        QTest::newRow("中文简体 again") << "中文简体" << QByteArray("zh-cn") << "zh-cn"
                                        << "确定"
                                        << "zh-cn"
                                        << "zh-cn"
                                        << "set_language_Chinese_CN";
    }

    void languageSwitch()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, stored);
        QFETCH(QString, installed);
        QFETCH(QString, ok);
        QFETCH(QString, pageCode);
        QFETCH(QString, companionValue);
        QFETCH(QString, event);
        QVERIFY(pageLoaded());
        const QString message = indented({{"type", "lan"}, {"value", companionValue}});
        QCOMPARE(
            message,
            QString("{\n    \"type\": \"lan\",\n    \"value\": \"%1\"\n}\n").arg(companionValue));
        const int messages = companionCount(message);
        const int pageCalls = pageLanguages().count(pageCode);
        const int events = postedEvents().count(event);

        QMenu *menu = openOptionMenu();
        QVERIFY(menu);
        QAction *action = this->entry(menu->actions().first()->menu(), entry);
        QVERIFY(action);
        action->trigger();
        key_click(menu, Qt::Key_Escape);

        QTRY_COMPARE_WITH_TIMEOUT(OrmelTranslatorManage::Instance()->currentLanguage(), installed,
                                  5000);
        QTRY_COMPARE_WITH_TIMEOUT(pageLanguages().count(pageCode), pageCalls + 1, 20000);
        QCOMPARE(read_file(StoragePath::languageFilePath()), stored);
        QCOMPARE(QCoreApplication::translate("MessageDialog", "OK"), ok);
        QTRY_COMPARE_WITH_TIMEOUT(companionCount(message), messages + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(postedEvents().count(event), events + 1, 10000);
    }

    void aboutFromTheMenu_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("checks");
        QTest::newRow("update button") << "update" << 1;
        QTest::newRow("close button") << "close" << 0;
        QTest::newRow("Esc") << "esc" << 0;
    }

    // The About box shows the program's name, version and date; its update button closes it and
    // then runs the user's update check once; the close button and Esc do not.
    void aboutFromTheMenu()
    {
        QFETCH(QString, ending);
        QFETCH(int, checks);
        m_window->changeLang("en");
        const int before = http().requestCount("/version.json");
        AboutAnswerer answerer(ending);

        QMenu *menu = openOptionMenu();
        QVERIFY(menu);
        entry(menu, "About Us")->trigger();
        key_click(menu, Qt::Key_Escape);

        QTRY_VERIFY_WITH_TIMEOUT(!answerer.shown.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_window->findChild<AboutDialog *>() && answerer.answers.size() == checks, 20000);
        QCOMPARE(answerer.shown, QStringList({"Tonvexa", "3.0.0", "2025/12/22"}));
        QCOMPARE(answerer.logoSize, QSize(72, 72));
        QVERIFY(StdUpgradeManager::getInstance()->isIdle());
        QCOMPARE(http().requestCount("/version.json"), before + checks);
        if (checks)
            QVERIFY(answerer.answers.first().contains("latest version"));
    }
};

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestMainWindowStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_window_startup.moc"
