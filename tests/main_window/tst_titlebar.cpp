#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "common/utils_format.h"
#include "main_window/titlebar.h"
#include "ormel_user/user_manager.h"
#include "widget_test_helpers.h"

using namespace widget_test;

namespace {

const char *const kSignals[] = {"sBtnMinClicked()",          "sBtnMaxClicked()",
                                "sBtnCloseClicked()",        "sBtnRestoreClicked()",
                                "sBtnUserClicked()",         "sBtnFeedbackClicked()",
                                "sBtnOptionClicked(QPoint)", "sLogin()"};

QString form_tip(const char *word)
{
    return QStringLiteral(
               "<html><head/><body><p><span style=\" font-size:8pt; color:#333333;\">%1</span></p>"
               "</body></html>")
        .arg(QLatin1String(word));
}

} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Tonvexa");
        QCoreApplication::setApplicationVersion("3.0.0");
    }

    void accountAndWindowButtons()
    {
        TitleBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto *login = child<QWidget>(&bar, "btnLogin");
        auto *user = child<QWidget>(&bar, "btnUser");
        QVERIFY(login->isVisible() && !user->isVisible());
        QCOMPARE(child<QAbstractButton>(&bar, "btnLogin")->text(), QString("Login"));

        UserManager *account = UserManager::Instance();
        QVERIFY(!account->isLogin());
        const int types[] = {0, 1, 2, 7};
        for (int type : types) {
            bar.userInfoUpdate(type);
            QVERIFY2(login->isVisible() && !user->isVisible(), qPrintable(QString::number(type)));
        }
        account->updateUserInfo(1, QStringLiteral("Ann"), false);
        QVERIFY(account->isLogin());
        for (int type : types) {
            bar.userInfoUpdate(type);
            QVERIFY2(!login->isVisible() && user->isVisible(), qPrintable(QString::number(type)));
        }
        account->logout();
        for (int type : types) {
            bar.userInfoUpdate(type);
            QVERIFY2(login->isVisible() && !user->isVisible(), qPrintable(QString::number(type)));
        }
        // The window buttons exist but stay out of sight; one of maximise and restore is marked
        // shown.
        auto *buttons = child<QWidget>(&bar, "widgetMinMaxClose");
        auto *max = child<QWidget>(&bar, "btnMax");
        auto *restore = child<QWidget>(&bar, "btnRestore");
        QVERIFY(!buttons->isVisible());
        QVERIFY(max->isVisibleTo(buttons) && !restore->isVisibleTo(buttons));
        bar.onMaximizedChanged(true);
        QVERIFY(!max->isVisibleTo(buttons) && restore->isVisibleTo(buttons));
        bar.showMaxButton();
        QVERIFY(max->isVisibleTo(buttons) && !restore->isVisibleTo(buttons));
        QVERIFY(!buttons->isVisible() && !max->isVisible());
    }

    void eachButtonHasItsOwnSignal_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        QTest::newRow("login") << "btnLogin"
                               << "sLogin()";
        QTest::newRow("user") << "btnUser"
                              << "sBtnUserClicked()";
        QTest::newRow("feedback") << "btnFeedback"
                                  << "sBtnFeedbackClicked()";
        QTest::newRow("option") << "btnOption"
                                << "sBtnOptionClicked(QPoint)";
        QTest::newRow("min") << "btnMin"
                             << "sBtnMinClicked()";
        QTest::newRow("max") << "btnMax"
                             << "sBtnMaxClicked()";
        QTest::newRow("restore") << "btnRestore"
                                 << "sBtnRestoreClicked()";
        QTest::newRow("close") << "btnClose"
                               << "sBtnCloseClicked()";
    }

    void eachButtonHasItsOwnSignal()
    {
        QFETCH(QString, button);
        QFETCH(QString, signal);
        TitleBar bar;
        QList<QSharedPointer<QSignalSpy>> spies;
        for (const char *s : kSignals)
            spies << QSharedPointer<QSignalSpy>::create(&bar, QByteArray("2") + s);
        child<QAbstractButton>(&bar, qPrintable(button))->click();
        for (int i = 0; i < spies.size(); ++i)
            QCOMPARE(spies.at(i)->count(), QLatin1String(kSignals[i]) == signal ? 1 : 0);
    }

    void optionMenuAnchor()
    {
        // A window at (200, 100) whose option button lies at x 1100, y 12 with size 24 x 24.
        TitleBar bar;
        bar.setWindowFlag(Qt::FramelessWindowHint);
        bar.resize(1146, 48);
        QVERIFY(show_at(&bar, QPoint(200, 100)));
        auto *option = child<QAbstractButton>(&bar, "btnOption");
        QCOMPARE(option->geometry(), QRect(1100, 12, 24, 24));
        QSignalSpy anchor(&bar, &TitleBar::sBtnOptionClicked);
        option->click();
        QCOMPARE(anchor.count(), 1);
        QCOMPARE(anchor.at(0).at(0).toPoint(), QPoint(1160, 165));

        // Worked out afresh on each click: it moves with the window.
        bar.move(260, 80);
        QTRY_COMPARE(bar.pos(), QPoint(260, 80));
        option->click();
        QCOMPARE(anchor.at(1).at(0).toPoint(), QPoint(1220, 145));
    }

    void textsAfterLanguageChange()
    {
        TitleBar bar;
        auto tip = [&bar](const char *name) { return child<QWidget>(&bar, name)->toolTip(); };
        QCOMPARE(tip("btnMin"), format_tooltip_text("Minimize"));
        QCOMPARE(tip("btnRestore"), format_tooltip_text("Restore"));
        QCOMPARE(tip("btnOption"), form_tip("Menu"));
        QCOMPARE(child<QLabel>(&bar, "label_appName_v")->text(), QString("Tonvexa"));
        QCOMPARE(child<QLabel>(&bar, "label_version_v")->text(), QString("3.0.0"));
        QCOMPARE(child<QStackedWidget>(&bar, "stackedWidget")->currentIndex(), 1);

        TableTranslator translator;
        translator.add("TitleBar", "Login", "Anmelden");
        translator.add("TitleBar", "Restore", "Wiederherstellen");
        translator.add("TitleBar", qPrintable(form_tip("Menu")), form_tip("Menü"));
        translator.add("TitleBar", qPrintable(form_tip("Minimize")), form_tip("Minimieren"));
        QVERIFY(QCoreApplication::installTranslator(&translator));

        // The change reaches the widgets through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(child<QAbstractButton>(&bar, "btnLogin")->text(),
                                  QString("Anmelden"), 2000);
        QCOMPARE(tip("btnOption"), form_tip("Menü"));
        QCOMPARE(tip("btnRestore"), format_tooltip_text("Wiederherstellen"));
        // The other window buttons now carry the form's tips.
        QCOMPARE(tip("btnMin"), form_tip("Minimieren"));
        QCOMPARE(tip("btnClose"), form_tip("Close"));
        QCOMPARE(tip("btnUser"), QString("<html><head/><body><p>user info</p></body></html>"));
        QCOMPARE(child<QLabel>(&bar, "label_appName_v")->text(), QString("Tonvexa"));
        QCOMPARE(child<QLabel>(&bar, "label_version_v")->text(), QString("3.0.0"));

        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(child<QAbstractButton>(&bar, "btnLogin")->text(),
                                  QString("Login"), 2000);
        QCOMPARE(tip("btnRestore"), format_tooltip_text("Restore"));
    }
};

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
