#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "dialogs/about_dialog.h"
#include "widget_test_helpers.h"

using namespace widget_test;

class TestAboutDialog : public QObject
{
    Q_OBJECT

    static QString text(AboutDialog &dialog, const char *label)
    {
        return child<QLabel>(&dialog, label)->text();
    }

private slots:
    // Without the setters the form's own values show.
    void formAsBuilt()
    {
        QWidget window;
        window.setGeometry(30, 30, 900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        AboutDialog dialog(&window);
        QCOMPARE(dialog.size(), QSize(354, 291));
        QVERIFY(!dialog.isCaptionShown());
        QVERIFY(!dialog.hasShadowMargins());
        QCOMPARE(dialog.pos(), window.mapToGlobal(QPoint((900 - 354) / 2, (600 - 291) / 2)));
        QCOMPARE(text(dialog, "lblAppName"), QString("Corlith"));
        QCOMPARE(text(dialog, "lblAppVersion"), QString("1.0.0"));
        QCOMPARE(text(dialog, "lblUpdatedDate"), QString("2021-11-14"));
        QCOMPARE(text(dialog, "label_3"), QString("Version:"));
        QCOMPARE(text(dialog, "label_4"), QString("Updated: "));
        QCOMPARE(child<QPushButton>(&dialog, "btnCheckForUpdates")->text(),
                 QString("Check for Updates >"));
        QVERIFY(!child<QLabel>(&dialog, "lblLogo")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!dialog.isCheckUpdate());

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *close = child<QPushButton>(&dialog, "btnClose");
        QCOMPARE(close->geometry(), QRect(10, 10, 24, 24));
        QCOMPARE(close->focusPolicy(), Qt::NoFocus);
        QVERIFY(!close->icon().isNull());
        QCOMPARE(child<QLabel>(&dialog, "lblLogo")->size(), QSize(64, 64));

        // Rounded corners, and no dragging by the top.
        const QImage image = dialog.grab().toImage();
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
        QCOMPARE(image.pixelColor(352, 289).alpha(), 0);
        QCOMPARE(image.pixelColor(177, 20), QColor("#FAFAFA"));
        const QPoint before = dialog.pos();
        send_drag(&dialog, QPoint(177, 4), QPoint(260, 90));
        QCOMPARE(dialog.pos(), before);
    }

    void endings_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("checkUpdate");
        QTest::newRow("update button") << "update" << true;
        QTest::newRow("close button") << "close" << false;
        QTest::newRow("Esc") << "esc" << false;
    }

    void endings()
    {
        QFETCH(QString, ending);
        QFETCH(bool, checkUpdate);
        AboutDialog dialog(nullptr);
        QSignalSpy asked(&dialog, &AboutDialog::sCheckUpdate);
        exec_with(&dialog, [&] {
            if (ending == "update")
                QTest::mouseClick(child<QPushButton>(&dialog, "btnCheckForUpdates"),
                                  Qt::LeftButton);
            else if (ending == "close")
                QTest::mouseClick(child<QPushButton>(&dialog, "btnClose"), Qt::LeftButton);
            else
                key_click(&dialog, Qt::Key_Escape);
        });
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.isCheckUpdate(), checkUpdate);
        QCOMPARE(asked.count(), checkUpdate ? 1 : 0);
    }

    // A language change while the box shows re-translates its own texts and keeps the values set.
    void languageChange()
    {
        AboutDialog dialog(nullptr);
        dialog.setAppName("Tonvexa");
        dialog.setAppVersion("3.0.0");
        dialog.setUpdatedDate("2025/12/22");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        TableTranslator translator;
        translator.add("AboutDialog", "Version:", "Versione:");
        translator.add("AboutDialog", "Updated: ", "Aggiornato: ");
        translator.add("AboutDialog", "Check for Updates >", "Verifica aggiornamenti >");
        translator.add("AboutDialog", "Tonvexa", "wrong");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QTRY_COMPARE_WITH_TIMEOUT(text(dialog, "label_3"), QString("Versione:"), 2000);
        QCOMPARE(text(dialog, "label_4"), QString("Aggiornato: "));
        QCOMPARE(child<QPushButton>(&dialog, "btnCheckForUpdates")->text(),
                 QString("Verifica aggiornamenti >"));
        QCOMPARE(text(dialog, "lblAppName"), QString("Tonvexa"));
        QCOMPARE(text(dialog, "lblAppVersion"), QString("3.0.0"));
        QCOMPARE(text(dialog, "lblUpdatedDate"), QString("2025/12/22"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(text(dialog, "label_3"), QString("Version:"), 2000);
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_about_dialog.moc"
