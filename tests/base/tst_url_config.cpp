#include <QtTest>

#include <QElapsedTimer>
#include <QJsonDocument>

#include "base/config.h"
#include "base/qaes_encryption.h"
#include "base/url_config.h"
#include "test_http_server.h"

namespace {
const QByteArray kKey = "a3c8e1b7d2f04a6c9e5b1d7f3a8c0e2b4d6f8a1c3e5b7d9f0a2c4e6b8d1f3a5c";
const QByteArray kIv = "7c2e9b4a1f6d3e80";

QByteArray encrypted_answer(const QJsonObject &table, const QByteArray &key = kKey)
{
    const QByteArray plain = QJsonDocument(table).toJson(QJsonDocument::Compact);
    const QByteArray cipher = QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC,
                                                    plain, key, kIv, QAESEncryption::PKCS7);
    return QJsonDocument(
               QJsonObject {{"code", 0}, {"data", QString::fromLatin1(cipher.toBase64())}})
        .toJson();
}
} // namespace

class TestUrlConfig : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;

    void answer(const TestHttpServer::Reply &reply)
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        m_server.setReply("POST", "/cliconf/clarivo", reply);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        Config::instance()->setConfigHost(QString("http://127.0.0.1:%1").arg(m_server.port()));
    }

    void defaultsBeforeAnyFetch()
    {
        UrlConfig config;
        QVERIFY(config.productUrl().startsWith("https://"));
        QVERIFY(config.productUrl().endsWith("/client-tonvexa/11.0.0/download2/#/products"));
        QVERIFY(config.login().endsWith("/clvo/login"));
        QVERIFY(config.login().startsWith(Config::instance()->getConfigHost()));
        QVERIFY(config.emailClientUrl().startsWith("mailto:"));
        QCOMPARE(config.argSite(), 25);
        QCOMPARE(config.argProduct(), 1);
        QCOMPARE(config.argPlatform(), 2);
        QCOMPARE(config.argProductName(), QString("Clarivo"));
        QCOMPARE(config.argPlatformName(), QString("mac"));
    }

    void encryptedAnswerFillsTheTable()
    {
        answer(TestHttpServer::Reply(
            200, encrypted_answer({{"productUrl", ""},
                                   {"helpUrl", "https://help.example.org/guide"},
                                   {"argSite", 30},
                                   {"argProduct", "7"},
                                   {"argPlatformMac", 30.5},
                                   {"downloadPageMac", "http://plain.example.org/"},
                                   {"login", "javascript:alert(1)"},
                                   {"email_client_url", "mailto:help@example.org"}})));
        UrlConfig config;
        config.getCfg();
        QCOMPARE(m_server.requestCount("/cliconf/clarivo"), 1);
        QCOMPARE(m_server.lastRequest().method, QByteArray("POST"));
        QVERIFY(m_server.lastRequest().body.isEmpty());

        QCOMPARE(config.productUrl(), QString("")); // an empty value hides the Products page
        QCOMPARE(config.helpUrl(), QString("https://help.example.org/guide"));
        QCOMPARE(config.argSite(), 30);
        QCOMPARE(config.argProduct(), 1);                      // a number written as text
        QCOMPARE(config.argPlatform(), 2);                     // not integral
        QVERIFY(config.downloadPage().startsWith("https://")); // only https addresses are taken
        QVERIFY(config.login().endsWith("/clvo/login"));
        QCOMPARE(config.emailClientUrl(), QString("mailto:help@example.org"));
        QVERIFY(config.setPassword().endsWith("/clvo/setPassword")); // a key the table lacks
    }

    // Addresses must be https; plain http only to a loopback host, so local servers can stand in.
    void addressSchemes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("taken");
        QTest::newRow("https") << "https://help.example.org/guide" << true;
        QTest::newRow("http, 127.0.0.1") << "http://127.0.0.1:8080/guide" << true;
        QTest::newRow("http, 127.2.3.4") << "http://127.2.3.4/guide" << true;
        QTest::newRow("http, localhost") << "http://localhost/guide" << true;
        QTest::newRow("http, ::1") << "http://[::1]:9000/guide" << true;
        QTest::newRow("http, LAN host") << "http://192.168.1.5/guide" << false;
        QTest::newRow("http, loopback-looking name")
            << "http://127.0.0.1.example.org/guide" << false;
        QTest::newRow("http, remote") << "http://help.example.org/guide" << false;
        QTest::newRow("ftp, loopback") << "ftp://127.0.0.1/guide" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
    }

    void addressSchemes()
    {
        QFETCH(QString, address);
        QFETCH(bool, taken);
        answer(TestHttpServer::Reply(200, encrypted_answer({{"helpUrl", address}})));
        UrlConfig config;
        config.getCfg();
        QCOMPARE(config.helpUrl() == address, taken);
        if (!taken)
            QVERIFY(config.helpUrl().endsWith("/tonvexa/guide/"));
    }

    void untrustedAnswersKeepTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("plain answer") << QByteArray("{\"helpUrl\":\"https://evil.example.org/\"}");
        QTest::newRow("not json") << QByteArray("<html>oops</html>");
        QTest::newRow("wrong key")
            << encrypted_answer({{"helpUrl", "https://evil.example.org/"}}, QByteArray(64, 'f'));
        QTest::newRow("damaged data") << QByteArray("{\"data\":\"AAAAAAAA\"}");
    }

    void untrustedAnswersKeepTheDefaults()
    {
        QFETCH(QByteArray, body);
        answer(TestHttpServer::Reply(200, body));
        UrlConfig config;
        config.getCfg();
        QCOMPARE(m_server.requestCount(), 1);
        QVERIFY(config.helpUrl().endsWith("/tonvexa/guide/"));
        QCOMPARE(config.argSite(), 25);
    }

    void keyIsASetting()
    {
        const QByteArray otherKey(32, 'k');
        Config::instance()->setConfigAesKey(QString::fromLatin1(otherKey));
        answer(TestHttpServer::Reply(200, encrypted_answer({{"argSite", 41}}, otherKey)));
        UrlConfig config;
        config.getCfg();
        Config::instance()->setConfigAesKey(QString::fromLatin1(kKey));
        QCOMPARE(config.argSite(), 41);
    }

    void noAnswerGivesUpAfterTheTimeLimit()
    {
        TestHttpServer::Reply hung(200, encrypted_answer({{"argSite", 99}}));
        hung.delayMs = 10000;
        answer(hung);
        UrlConfig config;
        QElapsedTimer timer;
        timer.start();
        config.getCfg(3000);
        QVERIFY(timer.elapsed() < 8000); // gave up instead of waiting for the late reply
        QCOMPARE(config.argSite(), 25);

        // An error status is no configuration either.
        answer(TestHttpServer::Reply(500, encrypted_answer({{"argSite", 99}})));
        config.getCfg();
        QCOMPARE(config.argSite(), 25);
    }

    void refusedConnectionReturnsAtOnce()
    {
        TestHttpServer closed;
        QVERIFY(closed.start());
        const QString host = QString("http://127.0.0.1:%1").arg(closed.port());
        closed.stop();
        Config::instance()->setConfigHost(host);
        UrlConfig config;
        QElapsedTimer timer;
        timer.start();
        config.getCfg();
        QVERIFY(timer.elapsed() < 2500);
        QVERIFY(config.productUrl().endsWith("/products"));
        Config::instance()->setConfigHost(QString("http://127.0.0.1:%1").arg(m_server.port()));
    }
};

QTEST_GUILESS_MAIN(TestUrlConfig)
#include "tst_url_config.moc"
