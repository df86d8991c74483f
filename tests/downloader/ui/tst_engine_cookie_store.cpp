// The browser engine's own cookie store feeds the cookie reader, and the reader deletes the
// search-engine cookies through it.
// TONVEXA_TEST_NEEDS_DISPLAY (the browser engine's cookie store)
#include "cookie_test_helpers.h"
#include "downloader/cookies_manage.h"
#include "downloader/downloader_config.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/ui/engine_cookie_store.h"
#include "log_capture.h"
#include "webengine_test_setup.h"

#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

class TestEngineCookieStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Ormelmobileutil::SetMediaMetadatas(
            QStringLiteral("loginSites"),
            QStringLiteral("[{\"site\":\"example.co.uk\",\"cookies\":[\"SID\",\"SSID\"]}]")));
        install_engine_cookie_store();
    }

    // The engine's own store feeds the reader; deleting the search-engine cookies goes through it.
    void engineStoreFeedsTheReader()
    {
        LogCapture log;
        // The engine keeps cookies from its first page on.
        QWebEnginePage page;
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.setHtml(QStringLiteral("<p>cookies</p>"));
        QVERIFY(loaded.wait(30000));
        QWebEngineCookieStore *store = QWebEngineProfile::defaultProfile()->cookieStore();
        CookiesManage manage;
        store->setCookie(cookie("SID", "engine-secret-1", QStringLiteral(".example.co.uk")),
                         QUrl(QStringLiteral("https://www.example.co.uk/")));
        QString text;
        const auto loggedIn = [&] {
            return manage.checkCookies(QStringLiteral("https://www.example.co.uk/v"), text,
                                       QString(), CookiesManage::ParseUrl);
        };
        QTRY_VERIFY_WITH_TIMEOUT(loggedIn(), 15000);
        QCOMPARE(text, QStringLiteral("SID=engine-secret-1"));

        DownloaderConfig::Instance()->setSearchEngineCookieDomain(QStringLiteral("search.example"));
        store->setCookie(cookie("NID", "engine-secret-2", QStringLiteral(".search.example")),
                         QUrl(QStringLiteral("https://www.search.example/")));
        const CookiesManage::DomaionInfoPtr search =
            manage.getCookieInfo(QStringLiteral("search.example"));
        QTRY_VERIFY_WITH_TIMEOUT(search->hasCookies(), 15000);
        manage.clearGoogleCookie();
        QTRY_VERIFY_WITH_TIMEOUT(!search->hasCookies(), 15000);
        QVERIFY(manage.getCookieInfo(QStringLiteral("example.co.uk"))->hasCookies());

        QVERIFY(!log.matching(QStringLiteral("cookie added")).isEmpty());
        QCOMPARE(log.matching(QStringLiteral("engine-secret")), QStringList());
    }
};

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestEngineCookieStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engine_cookie_store.moc"
