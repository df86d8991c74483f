// The empty-list guide: every click on its box asks the task manager once for the paste action,
// its hover border, and the language it keeps.
#include "downloader/downloader_data_manage.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/ui/download_guide_wd.h"
#include "widget_test_helpers.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace widget_test;

class TestDownloadGuideWd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bridge = new Ormelmobileutil();
        QVERIFY(DownloaderDataManage::instance());
    }
    void cleanupTestCase() { delete m_bridge; }

    void everyClickOnTheBoxPastesOnce_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("free area") << "widget_guide";
        QTest::newRow("title") << "label_title";
        QTest::newRow("icon") << "label_icon";
        QTest::newRow("step 1") << "label_step1";
        QTest::newRow("step 2") << "label_step2";
    }
    void everyClickOnTheBoxPastesOnce()
    {
        QFETCH(QString, target);
        DownloadGuideWd guide;
        guide.resize(935, 481);
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        QWidget *widget = guide.findChild<QWidget *>(target);
        QVERIFY(widget);
        QSignalSpy pasted(DownloaderDataManage::instance(),
                          &DownloaderDataManage::sPasteLinkClicked);
        // The free area: a point of the box outside its labels (inside the left margin).
        const QPoint at = target == "widget_guide" ? QPoint(20, 20) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(pasted.count(), 1);
    }

    void formAndTexts()
    {
        DownloadGuideWd guide;
        QCOMPARE(guide.size(), QSize(935, 481));
        auto *box = child<QWidget>(&guide, "widget_guide");
        QCOMPARE(box->minimumSize(), QSize(698, 363));
        QCOMPARE(box->maximumSize(), QSize(698, 363));
        QCOMPARE(child<QLabel>(&guide, "label_title")->text(), QString("Download MP4/MP3"));
        QCOMPARE(child<QLabel>(&guide, "label_step1")->text(),
                 QString("Step 1: Copy the link of audio or video."));
        QVERIFY(child<QLabel>(&guide, "label_step2")
                    ->text()
                    .contains("font-weight:bold;\">+ Paste Link </span>"));
        QVERIFY(!child<QLabel>(&guide, "label_icon")->pixmap(Qt::ReturnByValue).isNull());
    }

    void hoverDrawsTheAccentBorder()
    {
        DownloadGuideWd guide;
        guide.resize(935, 481);
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        auto *box = child<QWidget>(&guide, "widget_guide");
        const QPoint edge(0, box->height() / 2);
        const QColor plain = box->grab().toImage().pixelColor(edge);
        QCOMPARE(plain, QColor(247, 249, 252));

        box->setAttribute(Qt::WA_UnderMouse, true);
        send_enter(box);
        QCOMPARE(box->grab().toImage().pixelColor(edge), QColor("#BD7DFF"));

        box->setAttribute(Qt::WA_UnderMouse, false);
        send_leave(box);
        QCOMPARE(box->grab().toImage().pixelColor(edge), plain);
    }

    void keepsTheLanguageItWasBuiltIn()
    {
        TableTranslator translator;
        translator.add("DownloadGuideWd", "Download MP4/MP3", "MP4/MP3 laden");
        QVERIFY(qApp->installTranslator(&translator));
        DownloadGuideWd guide;
        qApp->removeTranslator(&translator);
        QCOMPARE(child<QLabel>(&guide, "label_title")->text(), QString("MP4/MP3 laden"));
    }

private:
    Ormelmobileutil *m_bridge = nullptr;
};

QTEST_MAIN(TestDownloadGuideWd)
#include "tst_download_guide_wd.moc"
