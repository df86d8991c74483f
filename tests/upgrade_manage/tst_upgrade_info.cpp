// Reading the version document and comparing versions.
#include <QtTest>

#include "upgrade_manage/upgrade_info.h"

class TestUpgradeInfo : public QObject
{
    Q_OBJECT

private slots:
    void newerVersion_data();
    void newerVersion();
    void readDocument_data();
    void readDocument();
};

void TestUpgradeInfo::newerVersion_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");
    QTest::newRow("numeric, not text order") << "3.0.10"
                                             << "3.0.9" << true;
    QTest::newRow("older by one field") << "3.0.9"
                                        << "3.0.10" << false;
    QTest::newRow("equal") << "3.0.0"
                           << "3.0.0" << false;
    QTest::newRow("missing field counts 0") << "3.0"
                                            << "3.0.0" << false;
    QTest::newRow("extra field") << "3.0.0.1"
                                 << "3.0" << true;
    QTest::newRow("major wins") << "10.0"
                                << "9.99.99" << true;
    QTest::newRow("older major") << "2.9.9"
                                 << "3.0.0" << false;
    QTest::newRow("blanks around") << " 3.1.0 "
                                   << "3.0.0" << true;
    QTest::newRow("letters") << "3.1.0-beta"
                             << "3.0.0" << false;
    QTest::newRow("word") << "latest"
                          << "3.0.0" << false;
    QTest::newRow("empty field") << "3..1"
                                 << "3.0.0" << false;
    QTest::newRow("sign") << "+4"
                          << "3.0.0" << false;
    QTest::newRow("empty") << ""
                           << "3.0.0" << false;
    QTest::newRow("current unreadable") << "3.1.0"
                                        << "" << false;
}

void TestUpgradeInfo::newerVersion()
{
    QFETCH(QString, candidate);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QCOMPARE(is_newer_version(candidate, current), newer);
}

void TestUpgradeInfo::readDocument_data()
{
    const QByteArray hex = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("sha256"); // hex, empty for none

    QTest::newRow("complete") << QByteArray(
        "{\"forceUpdate\": true, \"version\": \"3.1.0\", \"date\": \"2026-01-15\", "
        "\"remark\": \"r\", \"sha256\": \""
        + hex + "\"}") << true << true
                              << "3.1.0" << hex;
    QTest::newRow("forced as 1") << QByteArray("{\"forceUpdate\": 1, \"version\": \"3.1\"}") << true
                                 << true << "3.1" << QByteArray();
    QTest::newRow("forced as text")
        << QByteArray("{\"forceUpdate\": \"true\", \"version\": \"3.1\"}") << true << true << "3.1"
        << QByteArray();
    QTest::newRow("not forced as 0") << QByteArray("{\"forceUpdate\": 0, \"version\": \"3.1\"}")
                                     << true << false << "3.1" << QByteArray();
    QTest::newRow("version as number")
        << QByteArray("{\"version\": 3.1}") << true << false << "3.1" << QByteArray();
    QTest::newRow("upper-case digest")
        << QByteArray("{\"version\": \"3.1\", \"sha256\": \"" + hex.toUpper() + "\"}") << true
        << false << "3.1" << hex;
    QTest::newRow("short digest") << QByteArray("{\"version\": \"3.1\", \"sha256\": \""
                                                + hex.left(63) + "\"}")
                                  << true << false << "3.1" << QByteArray();
    QTest::newRow("digest not hex")
        << QByteArray("{\"version\": \"3.1\", \"sha256\": \"" + hex.left(63) + "g\"}") << true
        << false << "3.1" << QByteArray();
    QTest::newRow("array") << QByteArray("[1, 2]") << false << false << QString() << QByteArray();
    QTest::newRow("not JSON") << QByteArray("<html>Bad gateway</html>") << false << false
                              << QString() << QByteArray();
}

void TestUpgradeInfo::readDocument()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, readable);
    QFETCH(bool, forced);
    QFETCH(QString, version);
    QFETCH(QByteArray, sha256);
    UpgradeInfo info;
    QCOMPARE(read_upgrade_info(document, &info), readable);
    QCOMPARE(info.forceUpdate, forced);
    QCOMPARE(info.version, version);
    QCOMPARE(info.sha256.toHex(), sha256);
}

QTEST_GUILESS_MAIN(TestUpgradeInfo)
#include "tst_upgrade_info.moc"
