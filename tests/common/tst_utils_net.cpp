#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QNetworkProxy>

#include "common/utils_net.h"

namespace {

QStringList gLines;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    gLines.append(message);
}

} // namespace

class TestUtilsNet : public QObject
{
    Q_OBJECT

private slots:
    void isUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("https") << "https://example.com/watch?v=1&t=2" << true;
        QTest::newRow("http") << "http://a.b" << true;
        QTest::newRow("ftp") << "ftp://files.example.org/x" << true;
        QTest::newRow("www") << "www.example.com" << true;
        QTest::newRow("capital scheme") << "HTTPS://EXAMPLE.COM" << true;
        QTest::newRow("trimmed") << "  https://example.com/x \n" << true;
        QTest::newRow("bare host") << "example.com" << false;
        QTest::newRow("space inside") << "https://exa mple.com" << false;
        QTest::newRow("line feed inside") << "https://a.com\nhttps://b.com" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other scheme") << "file:///tmp/x" << false;
        QTest::newRow("scheme only") << "https://" << false;
        QTest::newRow("words first") << "see:https://example.com" << false;
    }
    void isUrl()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(is_url(text), expected);
    }

    void containsUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("address then words") << "https://example.com/v is great" << true;
        QTest::newRow("words then address") << "look at https://example.com/v" << false;
        QTest::newRow("leading space not trimmed") << " https://example.com" << false;
        QTest::newRow("no address") << "hello" << false;
    }
    void containsUrl()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(contains_url(text), expected);
    }

    void faviconUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with path") << "https://example.com/a/b?c"
                                   << "https://example.com/favicon.ico";
        QTest::newRow("without path") << "https://example.com"
                                      << "https://example.com/favicon.ico";
        QTest::newRow("http with path") << "http://ab.cd/x"
                                        << "http://ab.cd/favicon.ico";
        QTest::newRow("www") << "www.example.com/page"
                             << "www.example.com/favicon.ico";
        QTest::newRow("no address") << "not an address"
                                    << "";
    }
    void faviconUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(favicon_url(address), expected);
    }

    void md5Text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // RFC 1321 test suite, plus UTF-8 input.
        QTest::newRow("empty") << ""
                               << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("a") << "a"
                           << "0cc175b9c0f1b6a831c399e269772661";
        QTest::newRow("abc") << "abc"
                             << "900150983cd24fb0d6963f7d28e17f72";
        QTest::newRow("message digest") << "message digest"
                                        << "f96b697d7cb7938d525a2f31aaf161d0";
        QTest::newRow("utf-8") << QStringLiteral("\u00fc") << "c03410a5204b21cd8229ff754688d743";
    }
    void md5Text()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(md5(text), expected);
    }

    void md5File()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("abc.bin"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc");
        f.close();
        QCOMPARE(md5_file(f.fileName()), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        QCOMPARE(md5_file(dir.filePath("missing")),
                 QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    }

    void parseJsonPointer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("type");
        QTest::newRow("object") << R"({"type":"video_converter","filePath":"/a b/#1.mp4"})" << 0
                                << "video_converter";
        QTest::newRow("array") << "[1,2]" << -1 << "unchanged";
        QTest::newRow("broken") << R"({"type":)" << -1 << "unchanged";
        QTest::newRow("empty") << "" << -1 << "unchanged";
        QTest::newRow("ends at zero character")
            << QString::fromUtf8(R"({"type":"show"})") + QChar(0) + "garbage" << 0 << "show";
    }
    void parseJsonPointer()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(QString, type);
        QJsonObject object {{"type", "unchanged"}};
        QCOMPARE(parse_json(text, &object), result);
        QCOMPARE(object.value("type").toString(), type);
    }

    void parseJsonReference()
    {
        QJsonObject object {{"old", 1}};
        parse_json(QStringLiteral(R"({"data":"abc","n":2})"), object);
        QCOMPARE(object, (QJsonObject {{"data", "abc"}, {"n", 2}}));
        parse_json(QStringLiteral("[1,2]"), object);
        QVERIFY(object.isEmpty());
        object = QJsonObject {{"old", 1}};
        parse_json(QStringLiteral("{broken"), object);
        QVERIFY(object.isEmpty());
    }

    void parseJsonArrayAndBack()
    {
        QJsonArray array {QStringLiteral("unchanged")};
        QCOMPARE(parse_json_array(QStringLiteral(R"([1,"two"])"), &array), 0);
        QCOMPARE(array, (QJsonArray {1, "two"}));
        QCOMPARE(parse_json_array(QStringLiteral(R"({"a":1})"), &array), -1);
        QCOMPARE(array, (QJsonArray {1, "two"}));

        const QJsonObject object {{"name", QStringLiteral("m\u00fcsic")}, {"n", 3}};
        const QString text = json_to_string(object);
        QCOMPARE(text, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
        QVERIFY(text.contains(QStringLiteral("m\u00fcsic")));
        QJsonObject back;
        QCOMPARE(parse_json(text, &back), 0);
        QCOMPARE(back, object);
    }

    void clipboard()
    {
        clipboard_set_text(QStringLiteral("https://example.com/clip"));
        QCOMPARE(clipboard_text(), QStringLiteral("https://example.com/clip"));
        clipboard_set_text(QString());
        QCOMPARE(clipboard_text(), QString());
    }

    void systemProxy_data()
    {
        QTest::addColumn<QString>("proxyEnv");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("credentials");
        QTest::newRow("none") << "" << false << ""
                              << "";
        QTest::newRow("http with login")
            << "http://alice:s3cr%40t@127.0.0.1:3128" << true << "127.0.0.1:3128"
            << "alice:s3cr@t";
        QTest::newRow("socks5 without login")
            << "socks5://127.0.0.1:1081" << true << "socks5h://127.0.0.1:1081"
            << "";
        QTest::newRow("user without password")
            << "http://bob@127.0.0.1:8000" << true << "127.0.0.1:8000"
            << "";
    }
    void systemProxy()
    {
        QFETCH(QString, proxyEnv);
        QFETCH(bool, found);
        QFETCH(QString, server);
        QFETCH(QString, credentials);

        for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY",
                                 "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY"})
            qunsetenv(name);
        if (!proxyEnv.isEmpty())
            qputenv("https_proxy", proxyEnv.toUtf8());

        gLines.clear();
        QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        QString gotServer = QStringLiteral("stale");
        QString gotCredentials = QStringLiteral("stale");
        const bool ok = system_proxy_server(gotServer, gotCredentials);
        const bool used = use_system_proxy_server();
        qInstallMessageHandler(previous);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        qunsetenv("https_proxy");

        QCOMPARE(ok, found);
        QCOMPARE(used, found);
        QCOMPARE(gotServer, server);
        QCOMPARE(gotCredentials, credentials);
        QVERIFY(!gLines.isEmpty());
        const QString log = gLines.join('\n');
        QVERIFY2(!log.contains("s3cr"), qPrintable(log));
        if (!credentials.isEmpty()) {
            QVERIFY2(log.contains("***"), qPrintable(log));
            QVERIFY2(!log.contains(credentials), qPrintable(log));
        }
        QVERIFY(
            log.contains(found ? "[use_system_proxy_server]" : "[use_system_proxy_server] failed"));
        QVERIFY(log.contains(found ? "[system_proxy_server]" : "[system_proxy_server] failed"));
    }
};

QTEST_MAIN(TestUtilsNet)
#include "tst_utils_net.moc"
