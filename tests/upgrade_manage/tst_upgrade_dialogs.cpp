// The update dialogs: what each mode offers, the remark as plain text, the progress box's place
// and its hiding, and the re-translation on a language change.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "upgrade_manage/upgrade_checking_dialog.h"
#include "upgrade_manage/upgrade_dialog.h"
#include "upgrade_manage/upgrade_download_dialog.h"
#include "upgrade_manage/upgrade_failed_dialog.h"
#include "widget_test_helpers.h"

using namespace widget_test;

namespace {

UpgradeInfo offer(bool forced, const QString &remark = QStringLiteral("Faster noise removal."))
{
    UpgradeInfo info;
    info.forceUpdate = forced;
    info.version = QStringLiteral("3.1.0");
    info.date = QStringLiteral("2026-01-15");
    info.remark = remark;
    return info;
}

} // namespace

class TestUpgradeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void offerByMode_data();
    void offerByMode();
    void remarkIsPlainText();
    void downloadBoxPlaceAndHiding_data();
    void downloadBoxPlaceAndHiding();
    void failedBoxWebPage_data();
    void failedBoxWebPage();
    void followLanguageChange();
};

void TestUpgradeDialogs::offerByMode_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("ordinary") << false;
    QTest::newRow("forced") << true;
}

// Ordinary: "Later", the close button and Esc decline. Forced: "Quit" or "Update Now" only, the
// question naming the program.
void TestUpgradeDialogs::offerByMode()
{
    QFETCH(bool, forced);
    UpgradeDialog dialog(offer(forced), QStringLiteral("Tonvexa"), nullptr);
    QCOMPARE(child<QPushButton>(&dialog, "btnClose")->isHidden(), forced);
    QCOMPARE(child<QPushButton>(&dialog, "btnCancel")->text(),
             forced ? QStringLiteral("Quit") : QStringLiteral("Later"));
    QCOMPARE(child<QPushButton>(&dialog, "btnYes")->text(), QStringLiteral("Update Now"));
    QVERIFY(child<QLabel>(&dialog, "lblVersion")->text().contains(QStringLiteral("3.1.0")));
    QVERIFY(child<QLabel>(&dialog, "lblVersion")->text().contains(QStringLiteral("2026-01-15")));
    QCOMPARE(child<QLabel>(&dialog, "lblQuestion")->text().contains(QStringLiteral("Tonvexa")),
             forced);

    bool closedByEsc = true;
    const int result = exec_with(&dialog, [&] {
        key_click(&dialog, Qt::Key_Escape);
        closedByEsc = !dialog.isVisible();
        if (!closedByEsc)
            child<QPushButton>(&dialog, "btnYes")->click();
    });
    QCOMPARE(closedByEsc, !forced);
    QCOMPARE(result, forced ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void TestUpgradeDialogs::remarkIsPlainText()
{
    const QString remark = QStringLiteral("<b>New</b>\n<img src=\"file:///etc/hosts\"> & more");
    UpgradeDialog dialog(offer(false, remark), QStringLiteral("Tonvexa"), nullptr);
    QCOMPARE(child<QTextBrowser>(&dialog, "txtRemark")->toPlainText(), remark);
    QVERIFY(!child<QWidget>(&dialog, "widget_remark")->isHidden());

    UpgradeDialog bare(offer(false, QStringLiteral("  ")), QStringLiteral("Tonvexa"), nullptr);
    QVERIFY(child<QWidget>(&bare, "widget_remark")->isHidden());
}

void TestUpgradeDialogs::downloadBoxPlaceAndHiding_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("ordinary") << false;
    QTest::newRow("forced") << true;
}

// Centred on the window it belongs to; Esc, the close button and "Hide" only hide an ordinary
// box; a forced one stays. Progress follows the bytes, also without a known size.
void TestUpgradeDialogs::downloadBoxPlaceAndHiding()
{
    QFETCH(bool, forced);
    QWidget window;
    window.resize(900, 600);
    QVERIFY(show_at(&window, QPoint(120, 80)));
    UpgradeDownloadDialog box(QStringLiteral("3.1.0"), forced, &window);
    QSignalSpy cancel(&box, &UpgradeDownloadDialog::sCancelRequested);
    box.present();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY_WITH_TIMEOUT(
        (box.geometry().center() - window.geometry().center()).manhattanLength() <= 2, 2000);
    QCOMPARE(box.isModal(), forced);

    auto *bar = child<QProgressBar>(&box, "progressBar");
    box.setProgress(512 * 1024, 1024 * 1024);
    QCOMPARE(bar->value(), 500);
    box.setProgress(4096, 0);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!child<QLabel>(&box, "lblProgress")->text().isEmpty());
    box.setVerifying();
    QVERIFY(!child<QPushButton>(&box, "btnCancel")->isEnabled());
    box.setProgress(1, 2);

    key_click(&box, Qt::Key_Escape);
    box.close();
    QCOMPARE(box.isVisible(), forced);
    if (!forced) {
        box.present();
        child<QPushButton>(&box, "btnYes")->click();
        QVERIFY(!box.isVisible());
        box.present();
        child<QPushButton>(&box, "btnClose")->click();
        QVERIFY(!box.isVisible());
    }
    QCOMPARE(child<QPushButton>(&box, "btnCancel")->text(),
             forced ? QStringLiteral("Quit") : QStringLiteral("Cancel"));
    child<QPushButton>(&box, "btnCancel")->click();
    QCOMPARE(cancel.count(), 1);
}

void TestUpgradeDialogs::failedBoxWebPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("offered");
    QTest::newRow("https") << "https://www.example.com/download/" << true;
    QTest::newRow("none") << "" << false;
    QTest::newRow("local file") << "file:///tmp/setup.dmg" << false;
    QTest::newRow("plain http to another host") << "http://www.example.com/download/" << false;
}

// The way out is offered only for a web address the program may open.
void TestUpgradeDialogs::failedBoxWebPage()
{
    QFETCH(QString, page);
    QFETCH(bool, offered);
    UpgradeFailedDialog box(UpgradeFailedDialog::NotVerified, QStringLiteral("3.1.0"),
                            QStringLiteral("Tonvexa"), false, QUrl(page), nullptr);
    QCOMPARE(!child<QPushButton>(&box, "btnYes")->isHidden(), offered);
    QVERIFY(child<QLabel>(&box, "lblMessage")->text().contains(QStringLiteral("3.1.0")));
}

// Every box follows a language change made while it is open, texts made in code included.
void TestUpgradeDialogs::followLanguageChange()
{
    UpgradeCheckingDialog checking(nullptr);
    UpgradeDialog offerBox(offer(true), QStringLiteral("Tonvexa"), nullptr);
    UpgradeDownloadDialog download(QStringLiteral("3.1.0"), false, nullptr);
    UpgradeFailedDialog failed(UpgradeFailedDialog::DownloadFailed, QStringLiteral("3.1.0"),
                               QStringLiteral("Tonvexa"), true,
                               QUrl(QStringLiteral("https://www.example.com/")), nullptr);
    for (QWidget *w : QList<QWidget *> {&checking, &offerBox, &download, &failed})
        w->show();

    TableTranslator german;
    german.add("UpgradeCheckingDialog", QStringLiteral("Checking for updates…"),
               QStringLiteral("Suche nach Updates…"));
    german.add("UpgradeDialog", QStringLiteral("Quit"), QStringLiteral("Beenden"));
    german.add("UpgradeDialog",
               QStringLiteral("This version of %1 can no longer be used. Update %1 now, or quit?"),
               QStringLiteral("%1 muss aktualisiert werden."));
    german.add("UpgradeDownloadDialog", QStringLiteral("Hide"), QStringLiteral("Ausblenden"));
    german.add("UpgradeDownloadDialog", QStringLiteral("Version %1"), QStringLiteral("Fassung %1"));
    german.add("UpgradeFailedDialog", QStringLiteral("Open Download Page"),
               QStringLiteral("Downloadseite öffnen"));
    german.add("UpgradeFailedDialog", QStringLiteral("Quit"), QStringLiteral("Beenden"));
    QCoreApplication::installTranslator(&german);

    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&checking, "lblTitle")->text(),
                              QStringLiteral("Suche nach Updates…"), 2000);
    QCOMPARE(child<QPushButton>(&offerBox, "btnCancel")->text(), QStringLiteral("Beenden"));
    QCOMPARE(child<QLabel>(&offerBox, "lblQuestion")->text(),
             QStringLiteral("Tonvexa muss aktualisiert werden."));
    QCOMPARE(child<QPushButton>(&download, "btnYes")->text(), QStringLiteral("Ausblenden"));
    QCOMPARE(child<QLabel>(&download, "lblVersion")->text(), QStringLiteral("Fassung 3.1.0"));
    QCOMPARE(child<QPushButton>(&failed, "btnYes")->text(), QStringLiteral("Downloadseite öffnen"));
    QCOMPARE(child<QPushButton>(&failed, "btnCancel")->text(), QStringLiteral("Beenden"));

    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE_WITH_TIMEOUT(child<QPushButton>(&download, "btnYes")->text(),
                              QStringLiteral("Hide"), 2000);
    QCOMPARE(child<QLabel>(&offerBox, "lblQuestion")->text().contains(QStringLiteral("Tonvexa")),
             true);
}

QTEST_MAIN(TestUpgradeDialogs)
#include "tst_upgrade_dialogs.moc"
