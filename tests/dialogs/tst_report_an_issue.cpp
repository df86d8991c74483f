#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

#include "dialogs/report_an_issue.h"
#include "log_capture.h"
#include "test_http_server.h"
#include "widget_test_helpers.h"
#include "widgets/auto_close_float_tip.h"
#include "widgets/loading_wd.h"

using namespace widget_test;

namespace {

const QByteArray kPath = "/feedback/addFeedback";
const QString kNetworkError = QStringLiteral("Network error. Please try again.");

using Fields = QList<QPair<QString, QString>>;

// The form body as the server decodes it, fields in their order.
Fields decode_form(const QByteArray &body)
{
    Fields fields;
    for (const QByteArray &pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        fields << qMakePair(
            QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(equals))),
            QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1))));
    }
    return fields;
}

QString system_info(int errorCode, const QString &url)
{
    return QStringLiteral(
               "{ \"ErrorCode\": %1, \"Os Version\": \"%2\", \"Product\": \"Tonvexa mac 3.0.0\", "
               "\"Url\": \"%3\" }")
        .arg(errorCode)
        .arg(QSysInfo::prettyProductName(), url);
}

QByteArray verdict(const QByteArray &error, const QByteArray &msg = QByteArray())
{
    QByteArray code = "\"error\":\"" + error + "\"";
    if (!msg.isNull())
        code += ",\"msg\":\"" + msg + "\"";
    return "{\"code\":{" + code + "}}";
}

// A form as the downloader pages configure it, pointed at the test server.
struct Form
{
    explicit Form(const TestHttpServer &server)
        : dialog(nullptr)
    {
        dialog.setReportUrl(server.url(QString::fromLatin1(kPath)).toString());
        dialog.setProductInfo(QStringLiteral("Tonvexa"), QStringLiteral("3.0.0"),
                              QStringLiteral("mac"));
        dialog.setDownloadError(7, QStringLiteral("u"), QStringLiteral("f"), 2);
        dialog.setUserEmail(QStringLiteral("e"));
        description()->setPlainText(QStringLiteral("d"));
    }

    QPlainTextEdit *description() { return child<QPlainTextEdit>(&dialog, "questionTextEdit"); }
    QLineEdit *email() { return child<QLineEdit>(&dialog, "emailLineEdit"); }
    QPushButton *submit() { return child<QPushButton>(&dialog, "btnSubmit"); }
    QString errorLine() { return child<QLabel>(&dialog, "reportAnIssure_errorLabel")->text(); }
    bool overlayShown() { return dialog.busyOverlay()->isVisible(); }

    ReportAnIssue dialog;
};

} // namespace

Q_DECLARE_METATYPE(TestHttpServer::Reply)

class TestReportAnIssue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void informationBox();
    void acceptedReportSendsTheFields();
    void userTextCannotAddFields();
    void spacesCountAsAnAddress();
    void verdictsThatKeepTheFormOpen_data();
    void verdictsThatKeepTheFormOpen();
    void nothingSent_data();
    void nothingSent();
    void oneRequestAtATime();
    void cancelAndEscWhileSending_data();
    void cancelAndEscWhileSending();
    void logHidesTheAddress();

private:
    TestHttpServer m_server;
};

void TestReportAnIssue::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestReportAnIssue::informationBox()
{
    ReportAnIssue dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(560, 573));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    auto *box = child<QLabel>(&dialog, "label");
    const QString os = QSysInfo::prettyProductName();
    QCOMPARE(
        box->text(),
        QStringLiteral("Product:   \nOs Version: %1\nErrorCode: 0\nUrl: \nFormat: \nQuality: 0")
            .arg(os));
    QVERIFY(child<QLabel>(&dialog, "reportAnIssure_errorLabel")->text().isEmpty());
    QVERIFY(!dialog.busyOverlay()->isVisible());

    dialog.setProductInfo(QStringLiteral("Tonvexa"), QStringLiteral("3.0.0"),
                          QStringLiteral("mac"));
    dialog.setDownloadError(7, QStringLiteral("https://v.example/watch?x=1"), QStringLiteral("mp4"),
                            720);
    const QString expected =
        QStringLiteral("Product: Tonvexa mac 3.0.0\nOs Version: %1\nErrorCode: 7\n"
                       "Url: https://v.example/watch?x=1\nFormat: mp4\nQuality: 720")
            .arg(os);
    QCOMPARE(box->text(), expected);
    QCOMPARE(dialog.buildDisplayReportData(), expected);

    // New product values wait for the next download error.
    dialog.setProductInfo(QStringLiteral("Other"), QStringLiteral("9.9"), QStringLiteral("linux"));
    QCOMPARE(box->text(), expected);
    dialog.setDownloadError(8, QStringLiteral("u"), QStringLiteral("f"), 1);
    QVERIFY(box->text().startsWith(QStringLiteral("Product: Other linux 9.9\n")));
}

void TestReportAnIssue::acceptedReportSendsTheFields()
{
    m_server.clearRequests();
    m_server.setReply("POST", kPath, TestHttpServer::Reply(200, verdict("00000")));
    Form form(m_server);

    // The success tip is modal, over the form: note its text and close it as a user's click would.
    QStringList tipTexts;
    QTimer tipWatch;
    connect(&tipWatch, &QTimer::timeout, [&] {
        for (QDialog *w : form.dialog.findChildren<QDialog *>()) {
            auto *tip = dynamic_cast<AutoCloseFloatTipImpl *>(w);
            if (tip && tip->isVisible()) {
                for (QLabel *label : tip->findChildren<QLabel *>())
                    tipTexts << label->text();
                QTest::mouseClick(tip, Qt::LeftButton);
            }
        }
    });
    tipWatch.start(10);
    QTimer::singleShot(10000, &form.dialog, &QDialog::reject);

    const int result =
        exec_with(&form.dialog, [&] { QTest::mouseClick(form.submit(), Qt::LeftButton); });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(tipTexts.contains(QStringLiteral("Thanks for your feedback.")));

    QCOMPARE(m_server.requestCount(kPath), 1);
    const TestHttpServer::Request request = m_server.lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    const Fields expected = {{"system_info", system_info(7, "u")},
                             {"description", "d"},
                             {"email", "e"},
                             {"format", "f"},
                             {"quality", "2"}};
    QCOMPARE(decode_form(request.body), expected);
}

void TestReportAnIssue::userTextCannotAddFields()
{
    m_server.clearRequests();
    m_server.setReply("POST", kPath, TestHttpServer::Reply(200, verdict("1", "x")));
    Form form(m_server);
    const QString url = QStringLiteral("https://v.example/watch?a=1&b=2#t");
    form.dialog.setDownloadError(7, url, QStringLiteral("f&quality=9"), 2);
    form.description()->setPlainText(QStringLiteral("a&b=c + 100% \"quoted\"\nsecond line é"));
    form.email()->setText(QStringLiteral("x@y.z&email=other"));
    form.dialog.show();

    QTest::mouseClick(form.submit(), Qt::LeftButton);
    QVERIFY(m_server.waitForRequests(1));
    const Fields expected = {{"system_info", system_info(7, url)},
                             {"description", "a&b=c + 100% \"quoted\"\nsecond line é"},
                             {"email", "x@y.z&email=other"},
                             {"format", "f&quality=9"},
                             {"quality", "2"}};
    QCOMPARE(decode_form(m_server.lastRequest().body), expected);
}

void TestReportAnIssue::spacesCountAsAnAddress()
{
    m_server.clearRequests();
    m_server.setReply("POST", kPath, TestHttpServer::Reply(200, verdict("1", "x")));
    Form form(m_server);
    form.email()->setText(QStringLiteral("   "));
    form.description()->clear();
    form.dialog.show();

    QTest::mouseClick(form.submit(), Qt::LeftButton);
    QVERIFY(form.errorLine().isEmpty());
    QVERIFY(m_server.waitForRequests(1));
    const Fields fields = decode_form(m_server.lastRequest().body);
    QCOMPARE(fields.at(1), qMakePair(QStringLiteral("description"), QString()));
    QCOMPARE(fields.at(2), qMakePair(QStringLiteral("email"), QStringLiteral("   ")));
}

void TestReportAnIssue::verdictsThatKeepTheFormOpen_data()
{
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::addColumn<QString>("errorLine");
    QTest::addColumn<int>("attempts");

    QTest::newRow("refused") << TestHttpServer::Reply(200, verdict("10002", "Too many reports"))
                             << "Too many reports" << 1;
    QTest::newRow("refused without msg") << TestHttpServer::Reply(200, verdict("10002")) << "" << 1;
    QTest::newRow("no code") << TestHttpServer::Reply(200, "{\"msg\":\"x\"}") << "" << 1;
    QTest::newRow("error status") << TestHttpServer::Reply(500, verdict("00000")) << kNetworkError
                                  << 1;
    // A connection closed before any reply is tried once more by the network layer.
    TestHttpServer::Reply dropped;
    dropped.drop = TestHttpServer::DropBeforeReply;
    QTest::newRow("dropped connection") << dropped << kNetworkError << 2;
    QTest::newRow("empty body") << TestHttpServer::Reply(200) << kNetworkError << 1;
    QTest::newRow("whitespace body")
        << TestHttpServer::Reply(200, " \r\n\t ") << kNetworkError << 1;
    QTest::newRow("not json") << TestHttpServer::Reply(200, "not json") << kNetworkError << 1;
    QTest::newRow("json array") << TestHttpServer::Reply(200, "[{\"code\":{\"error\":\"00000\"}}]")
                                << kNetworkError << 1;
    TestHttpServer::Reply stalled(200, verdict("00000"));
    stalled.drop = TestHttpServer::StallMidBody;
    stalled.dropAfterBytes = 4;
    QTest::newRow("stalled reply") << stalled << kNetworkError << 1;
}

void TestReportAnIssue::verdictsThatKeepTheFormOpen()
{
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(QString, errorLine);
    QFETCH(int, attempts);

    m_server.clearRequests();
    m_server.setReply("POST", kPath, reply);
    Form form(m_server);
    form.dialog.setReplyTimeout(300);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));

    QTest::mouseClick(form.submit(), Qt::LeftButton);
    QVERIFY(form.dialog.isSending());
    QVERIFY(!form.submit()->isEnabled());
    QVERIFY(form.overlayShown());

    QTRY_VERIFY_WITH_TIMEOUT(form.submit()->isEnabled(), 10000);
    QCOMPARE(form.errorLine(), errorLine);
    QVERIFY(!form.overlayShown());
    QVERIFY(!form.dialog.isSending());
    QVERIFY(form.dialog.isVisible());
    QCOMPARE(m_server.requestCount(kPath), attempts);

    // Editing again: a second try goes out.
    m_server.setReply("POST", kPath, TestHttpServer::Reply(200, verdict("1", "again")));
    QTest::mouseClick(form.submit(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form.errorLine(), QStringLiteral("again"), 10000);
    QCOMPARE(m_server.requestCount(kPath), attempts + 1);
}

void TestReportAnIssue::nothingSent_data()
{
    // A null report URL keeps the test server's.
    QTest::addColumn<QString>("reportUrl");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("errorLine");

    QTest::newRow("empty e-mail") << QString() << ""
                                  << "Email can't be empty.";
    QTest::newRow("empty report url") << ""
                                      << "e" << kNetworkError;
    QTest::newRow("no address") << "feedback form"
                                << "e" << kNetworkError;
    QTest::newRow("relative") << "/feedback/addFeedback"
                              << "e" << kNetworkError;
    QTest::newRow("ftp") << "ftp://127.0.0.1/feedback"
                         << "e" << kNetworkError;
    QTest::newRow("plain http to a remote host") << "http://192.0.2.1/feedback"
                                                 << "e" << kNetworkError;
}

void TestReportAnIssue::nothingSent()
{
    QFETCH(QString, reportUrl);
    QFETCH(QString, email);
    QFETCH(QString, errorLine);

    m_server.clearRequests();
    m_server.setReply("POST", kPath, TestHttpServer::Reply(200, verdict("00000")));
    Form form(m_server);
    if (!reportUrl.isNull())
        form.dialog.setReportUrl(reportUrl);
    form.email()->setText(email);
    form.dialog.show();

    QTest::mouseClick(form.submit(), Qt::LeftButton);
    QCOMPARE(form.errorLine(), errorLine);
    QVERIFY(form.submit()->isEnabled());
    QVERIFY(!form.overlayShown());
    QVERIFY(!form.dialog.isSending());
    QCOMPARE(m_server.requestCount(), 0);
}

void TestReportAnIssue::oneRequestAtATime()
{
    m_server.clearRequests();
    TestHttpServer::Reply slow(200, verdict("1", "slow"));
    slow.delayMs = 300;
    m_server.setReply("POST", kPath, slow);
    Form form(m_server);
    form.dialog.show();

    QTest::mouseClick(form.submit(), Qt::LeftButton);
    form.dialog.reportIssue();
    QTest::mouseClick(form.submit(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form.errorLine(), QStringLiteral("slow"), 10000);
    QCOMPARE(m_server.requestCount(kPath), 1);
}

void TestReportAnIssue::cancelAndEscWhileSending_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
}

void TestReportAnIssue::cancelAndEscWhileSending()
{
    QFETCH(bool, escape);

    m_server.clearRequests();
    TestHttpServer::Reply stalled(200, verdict("00000"));
    stalled.drop = TestHttpServer::StallMidBody;
    m_server.setReply("POST", kPath, stalled);
    Form form(m_server);

    const int result = exec_with(&form.dialog, [&] {
        QTest::mouseClick(form.submit(), Qt::LeftButton);
        QVERIFY(m_server.waitForRequests(1));
        if (escape)
            QTest::keyClick(&form.dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(child<QPushButton>(&form.dialog, "btnCancel"), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Rejected));
}

void TestReportAnIssue::logHidesTheAddress()
{
    m_server.clearRequests();
    m_server.setReply("POST", kPath, TestHttpServer::Reply(200, verdict("1", "no")));
    Form form(m_server);
    form.email()->setText(QStringLiteral("secret.person@example.com"));
    form.dialog.show();

    LogCapture log;
    QTest::mouseClick(form.submit(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(form.submit()->isEnabled(), 10000);

    const QStringList sent = log.matching(QStringLiteral("ReportAnIssue::reportIssue() = "));
    QCOMPARE(sent.size(), 1);
    QVERIFY(
        sent.first().startsWith(QStringLiteral("ReportAnIssue::reportIssue() = %1 ? system_info=")
                                    .arg(m_server.url(QString::fromLatin1(kPath)).toString())));
    QVERIFY(sent.first().contains(QStringLiteral("&email=***&format=")));
    QCOMPARE(log.matching(QStringLiteral("[Json]: ")).size(), 1);
    QVERIFY(log.matching(QStringLiteral("secret.person")).isEmpty());
    QVERIFY(log.matching(QStringLiteral("secret.person%40")).isEmpty());
}

QTEST_MAIN(TestReportAnIssue)
#include "tst_report_an_issue.moc"
