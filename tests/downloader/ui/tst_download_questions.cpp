// The two question boxes of the start-download routine over the main window (answered here):
// which texts stop a download, the box each shows and what answering it does.
#include "base/url_config.h"
#include "client_configuration.h"
#include "dialogs/question_dialog.h"
#include "downloader/download_helper.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/ui/download_questions.h"
#include "test_http_server.h"
#include "widget_test_helpers.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

using namespace widget_test;

namespace {

const QString kLoginText =
    "The link you paste requires login to download. (APP does not support downloading, if "
    "you need to download this video, please download other APP)";
const QString kPlaylistText = "This video is a part of a playlist. Would you like to download the "
                              "whole playlist or only the clip?";

} // namespace

class TestDownloadQuestions : public QObject
{
    Q_OBJECT

public slots:
    void openedUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        serve_client_configuration(
            m_server, {{"productUrl", ""}, {"downloadPageMac", "https://get.example/dl"}});
        UrlConfig::instance()->getCfg();
        QCOMPARE(UrlConfig::instance()->downloadPage(), QString("https://get.example/dl"));
        m_bridge = new Ormelmobileutil();
        QDesktopServices::setUrlHandler("https", this, "openedUrl");
        QDesktopServices::setUrlHandler("http", this, "openedUrl");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        delete m_bridge;
    }
    void init() { m_opened.clear(); }

    // Which texts stop the download, the box each shows and what answering it does.
    void loginAndPlaylistQuestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("question"); // empty: no box
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("pageOpened");
        const QString login = "https://www.instagram.com/p/abc/";
        const QString list = "https://v.example/watch?v=1&list=PL2";
        QTest::newRow("login site, Download") << login << kLoginText << "Download"
                                              << "OK" << true << true << true << true;
        QTest::newRow("login site, OK") << login << kLoginText << "Download"
                                        << "OK" << true << false << true << false;
        QTest::newRow("playlist, Clip") << list << kPlaylistText << "Clip"
                                        << "Playlist" << false << true << false << false;
        QTest::newRow("playlist, Playlist") << list << kPlaylistText << "Clip"
                                            << "Playlist" << false << false << true << true;
        QTest::newRow("two addresses with a playlist") << list + "\nhttps://b.example/x"
                                                       << ""
                                                       << ""
                                                       << "" << false << false << false << false;
        QTest::newRow("login site in capitals") << "https://www.INSTAGRAM.com/p/abc/"
                                                << ""
                                                << ""
                                                << "" << false << false << false << false;
        QTest::newRow("plain address") << "https://b.example/x"
                                       << ""
                                       << ""
                                       << "" << false << false << false << false;
        QTest::newRow("no address") << "instagram.com &list=1"
                                    << ""
                                    << ""
                                    << "" << false << false << false << false;
    }
    void loginAndPlaylistQuestions()
    {
        QFETCH(QString, text);
        QFETCH(QString, question);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(bool, closable);
        QFETCH(bool, answerYes);
        QFETCH(bool, stop);
        QFETCH(bool, pageOpened);
        bool result = !stop;
        if (question.isEmpty()) {
            result = DownloadHelper::checkLoginUrlOrListAndShowDialog(
                text, download_question_box(&m_window));
            QVERIFY(!QApplication::activeModalWidget());
        } else {
            QVERIFY(with_modal(
                [&](QWidget *modal) {
                    auto *box = dynamic_cast<QuestionDialog *>(modal);
                    QVERIFY(box);
                    QCOMPARE(box->parentWidget(), &m_window);
                    auto *message = child<QLabel>(box, "lblMessage");
                    QCOMPARE(message->text(), question);
                    QCOMPARE(child<QPushButton>(box, "btnYes")->text(), yes);
                    QCOMPARE(child<QPushButton>(box, "btnCancel")->text(), no);
                    QCOMPARE(child<QPushButton>(box, "btnClose")->isVisibleTo(box), closable);
                    QVERIFY(message->mapTo(box, QPoint(0, message->height())).y() <= box->height());
                    child<QPushButton>(box, answerYes ? "btnYes" : "btnCancel")->click();
                },
                [&] {
                    result = DownloadHelper::checkLoginUrlOrListAndShowDialog(
                        text, download_question_box(&m_window));
                }));
        }
        QCOMPARE(result, stop);
        QCOMPARE(m_opened,
                 pageOpened ? QList<QUrl> {QUrl("https://get.example/dl")} : QList<QUrl> {});
    }

    void closingThePlaylistBoxOpensThePage()
    {
        bool result = false;
        QVERIFY(with_modal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); },
                           [&] {
                               result = DownloadHelper::checkLoginUrlOrListAndShowDialog(
                                   "https://v.example/w?v=1&list=2",
                                   download_question_box(&m_window));
                           }));
        QVERIFY(result);
        QCOMPARE(m_opened.size(), 1);
    }

private:
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
    QList<QUrl> m_opened;
    // The window the questions open over.
    QWidget m_window;
};

QTEST_MAIN(TestDownloadQuestions)
#include "tst_download_questions.moc"
