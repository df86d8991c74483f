// Which addresses the program may fetch from.
#include <QtTest>

#include "common/url_policy.h"

class TestUrlPolicy : public QObject
{
    Q_OBJECT

private slots:
    void allowed_data();
    void allowed();
};

void TestUrlPolicy::allowed_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://update.example.com/v.json" << true;
    QTest::newRow("https, upper case") << "HTTPS://UPDATE.EXAMPLE.COM/" << true;
    QTest::newRow("http, loopback") << "http://127.0.0.1:8080/v.json" << true;
    QTest::newRow("http, loopback net") << "http://127.5.6.7/" << true;
    QTest::newRow("http, localhost") << "http://localhost:9/" << true;
    QTest::newRow("http, IPv6 loopback") << "http://[::1]:9/" << true;
    QTest::newRow("http, remote") << "http://update.example.com/v.json" << false;
    QTest::newRow("http, private net") << "http://10.0.0.1/" << false;
    QTest::newRow("http, name starting like loopback") << "http://127.0.0.1.example.com/" << false;
    QTest::newRow("http, name starting like localhost") << "http://localhost.example.com/" << false;
    QTest::newRow("ftp, loopback") << "ftp://127.0.0.1/setup.dmg" << false;
    QTest::newRow("local file") << "file:///tmp/setup.dmg" << false;
    QTest::newRow("no host") << "https:///v.json" << false;
    QTest::newRow("relative") << "/v.json" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUrlPolicy::allowed()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QCOMPARE(is_https_or_loopback_url(QUrl(address)), allowed);
    QCOMPARE(allowed_fetch_url(address).isEmpty(), !allowed);
}

QTEST_GUILESS_MAIN(TestUrlPolicy)
#include "tst_url_policy.moc"
