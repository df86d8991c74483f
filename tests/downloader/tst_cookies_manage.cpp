// The login cookies of media sites: site keys, which cookies an address gets and the wait for a web
// login (the browser engine's own store: ui/tst_engine_cookie_store).
#include "cookie_test_helpers.h"
#include "downloader/cookies_manage.h"
#include "downloader/ormelmobileutil.h"

#include <QSignalSpy>
#include <QtTest>

class TestCookiesManage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Ormelmobileutil::SetMediaMetadatas(
            QStringLiteral("loginSites"),
            QStringLiteral("[{\"site\":\"example.co.uk\",\"cookies\":[\"SID\",\"SSID\"]},"
                           "{\"site\":\"localhost\",\"cookies\":[\"SID\"]}]")));
    }

    void hostKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("www host") << "www.example.co.uk"
                                  << "example.co.uk";
        QTest::newRow("cookie domain") << ".example.co.uk"
                                       << "example.co.uk";
        QTest::newRow("bare domain") << "example.co.uk"
                                     << "example.co.uk";
        QTest::newRow("another site of the country domain") << "other.co.uk"
                                                            << "other.co.uk";
        QTest::newRow("deep host") << "a.b.example.com"
                                   << "example.com";
        QTest::newRow("address with dots in its path")
            << "https://www.example.co.uk/a.b/c.html?x=y.z"
            << "example.co.uk";
        QTest::newRow("single label") << "localhost"
                                      << "localhost";
        QTest::newRow("ip address") << "127.0.0.1"
                                    << "127.0.0.1";
        QTest::newRow("public suffix") << "co.uk"
                                       << "co.uk";
        QTest::newRow("empty") << ""
                               << "";
    }
    void hostKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(CookiesManage::hostKey(text), key);
    }

    void addressesGetOnlyCookiesThatMatchTheirHost_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("cookies");
        QTest::addColumn<bool>("valid");
        QTest::newRow("www host over https") << "https://www.example.co.uk/watch"
                                             << "HOST=h1;PREF=s1;SID=e1" << true;
        QTest::newRow("bare domain over http") << "http://example.co.uk/watch"
                                               << "SID=e1" << true;
        QTest::newRow("another site of the country domain") << "https://other.co.uk/x"
                                                            << "" << false;
        QTest::newRow("localhost") << "http://localhost:8080/x"
                                   << "SID=l1" << true;
        QTest::newRow("no host") << "not an address"
                                 << "" << false;
    }
    void addressesGetOnlyCookiesThatMatchTheirHost()
    {
        QFETCH(QString, url);
        QFETCH(QString, cookies);
        QFETCH(bool, valid);
        CookiesManage manage;
        manage.onCookieAdded(cookie("SID", "e1", QStringLiteral(".example.co.uk")));
        manage.onCookieAdded(cookie("HOST", "h1", QStringLiteral("www.example.co.uk")));
        manage.onCookieAdded(cookie("PREF", "s1", QStringLiteral(".example.co.uk"), true));
        manage.onCookieAdded(cookie("OTHER", "o1", QStringLiteral(".other.co.uk")));
        manage.onCookieAdded(cookie("SID", "l1", QStringLiteral("localhost")));
        QString text = QStringLiteral("stale");
        QCOMPARE(manage.checkCookies(url, text, QString(), CookiesManage::ParseUrl), valid);
        QCOMPARE(text, cookies);
    }

    void removedLoginCookieEndsTheLogin()
    {
        CookiesManage manage;
        const QNetworkCookie sid = cookie("SID", "e1", QStringLiteral(".example.co.uk"));
        manage.onCookieAdded(sid);
        manage.onCookieAdded(cookie("PREF", "p", QStringLiteral(".example.co.uk")));
        QString text;
        QVERIFY(manage.checkCookies(QStringLiteral("https://example.co.uk/"), text, QString(),
                                    CookiesManage::ParseUrl));
        manage.onCookieRemoved(sid);
        QVERIFY(!manage.checkCookies(QStringLiteral("https://example.co.uk/"), text, QString(),
                                     CookiesManage::ParseUrl));
        QCOMPARE(text, QString());
        QVERIFY(manage.getCookieInfo(QStringLiteral("example.co.uk"))->cookies(text));
        QCOMPARE(text, QStringLiteral("PREF=p"));
    }

    // A login completes: the waiting operation is repeated once, with the cookies of its address.
    void completedLoginRepeatsTheWaitingOperationOnce()
    {
        CookiesManage manage;
        QSignalSpy logins(&manage, &CookiesManage::toWebLogin);
        QSignalSpy repeats(&manage, &CookiesManage::toOrmelMobileOpearate);
        QSignalSpy pages(&manage, &CookiesManage::toPage);
        const QString webUrl = QStringLiteral("https://www.example.co.uk/watch?v=1");
        manage.openWebLogin(QStringLiteral("https://accounts.example.co.uk/login"), webUrl,
                            QStringLiteral("3;4"), CookiesManage::ParsePageFlagged);
        QCOMPARE(logins.count(), 1);
        QCOMPARE(logins.at(0).at(0).toString(),
                 QStringLiteral("https://accounts.example.co.uk/login"));

        manage.onCookieAdded(cookie("PREF", "p", QStringLiteral(".example.co.uk")));
        QCOMPARE(repeats.count(), 0);
        manage.onCookieAdded(cookie("SID", "e1", QStringLiteral(".example.co.uk")));
        manage.onCookieAdded(cookie("SSID", "e2", QStringLiteral(".example.co.uk")));
        QCOMPARE(repeats.count(), 1);
        QCOMPARE(repeats.at(0).at(0).toString(), webUrl);
        QCOMPARE(repeats.at(0).at(1).toString(), QStringLiteral("PREF=p;SID=e1"));
        QCOMPARE(repeats.at(0).at(2).toInt(), int(CookiesManage::ParsePageFlagged));
        QCOMPARE(repeats.at(0).at(3).toString(), QStringLiteral("3;4"));
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(0).toInt(), 4);
    }

    void parameterTextsAndLoginInformation()
    {
        QString text;
        QCOMPARE(CookiesManage::serialStr(QStringLiteral("v"), text), QStringLiteral("v"));
        text = QStringLiteral("a");
        QCOMPARE(CookiesManage::serail(3, text), QStringLiteral("a;3"));
        QCOMPARE(text, QStringLiteral("a;3"));

        CookiesManage manage;
        manage.onSitesLoginUrlInfo(QStringLiteral(
            "[[\"a.example\",\"https://a.example/login\"],[\"b\",\"c\",\"d\"],\"e\",[1]]"));
        manage.onSitesLoginUrlInfo(QStringLiteral("{\"not\":\"an array\"}"));
        QCOMPARE(manage.loginInformation(QStringLiteral("a.example")),
                 QStringLiteral("https://a.example/login"));
        QCOMPARE(manage.loginInformation(QStringLiteral("b")), QString());
    }
};

QTEST_MAIN(TestCookiesManage)

#include "tst_cookies_manage.moc"
