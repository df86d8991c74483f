// The accounts library's entry object: configuration, parent window, translations, mask events.

#include "parse.h"
#include "user_manager.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// The library's internal classes, reached by white-box tests.
using namespace ormel_internal;

class UserManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void singleInstanceAppliesCacheOnFirstPass();
    void setConfigReadsBothTexts();
    void languageSwitchKeepsOneTranslator_data();
    void languageSwitchKeepsOneTranslator();
    void maskEvents_data();
    void maskEvents();
    void centerPoint();

private:
    // A text of the library's own sources (the overlay's title).
    QString libraryText() const { return QCoreApplication::translate("LoadingWd", "Loading"); }
};

void UserManagerTest::singleInstanceAppliesCacheOnFirstPass()
{
    UserManager *manager = UserManager::Instance();
    QCOMPARE(UserManager::Instance(), manager);
    QVERIFY(!manager->isLogin());
    // The cached information is read on the event loop's first pass; nothing cached here.
    QSignalSpy result(manager, &User::sTokenLoginSuccess);
    QTest::qWait(0);
    QVERIFY(result.isEmpty());
    QVERIFY(!manager->isLogin());
}

void UserManagerTest::setConfigReadsBothTexts()
{
    UserManager::Instance()->setConfig(
        QStringLiteral(R"({"login_url":"https://a.example/l","api_arg_site":3})"),
        QStringLiteral(R"({"normal_color":"#7419e3","pressed_color":"#000000"})"));
    QCOMPARE(Parse::Instance()->login_url, QStringLiteral("https://a.example/l"));
    QCOMPARE(Parse::Instance()->site, 3);
    QCOMPARE(Parse::Instance()->normal_color, QStringLiteral("#7419e3"));
    QCOMPARE(Parse::Instance()->disabled_color, QString());
}

void UserManagerTest::languageSwitchKeepsOneTranslator_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de") << QStringList {"de"} << QString::fromUtf8("Wird geladen");
    QTest::newRow("de then fr") << QStringList {"de", "fr"} << QString::fromUtf8("Chargement");
    QTest::newRow("de, fr, then none") << QStringList {"de", "fr", ""} << QStringLiteral("Loading");
    QTest::newRow("unknown code") << QStringList {"zh-tw", "xx"} << QStringLiteral("Loading");
    QTest::newRow("zh-cn") << QStringList {"zh-cn"} << QString::fromUtf8("加载中");
    QTest::newRow("en") << QStringList {"en"} << QStringLiteral("Loading");
}

// A translator left over from an earlier language would still answer after switching to English.
void UserManagerTest::languageSwitchKeepsOneTranslator()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, expected);
    QWidget probe;
    int languageChanges = 0;
    struct Counter : QObject
    {
        int *count;
        explicit Counter(int *c)
            : count(c)
        {
        }
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::LanguageChange)
                ++*count;
            return false;
        }
    } counter(&languageChanges);
    probe.installEventFilter(&counter);
    for (const QString &code : codes)
        UserManager::Instance()->changeLanguage(code);
    QCOMPARE(libraryText(), expected);
    QTRY_VERIFY(languageChanges >= 1);
    UserManager::Instance()->changeLanguage(QString());
    QCOMPARE(libraryText(), QStringLiteral("Loading"));
}

void UserManagerTest::maskEvents_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<int>("maskedDialogs");
    QTest::addColumn<bool>("fileDialogOnly");
    QTest::addColumn<QVariantList>("expected");
    QTest::newRow("blocked, two masked dialogs")
        << int(QEvent::WindowBlocked) << 2 << false << QVariantList {true};
    QTest::newRow("unblocked, one masked dialog")
        << int(QEvent::WindowUnblocked) << 1 << false << QVariantList {false};
    QTest::newRow("blocked, only a file dialog")
        << int(QEvent::WindowBlocked) << 0 << true << QVariantList {};
    QTest::newRow("unblocked, nothing masked")
        << int(QEvent::WindowUnblocked) << 0 << false << QVariantList {};
}

void UserManagerTest::maskEvents()
{
    QFETCH(int, eventType);
    QFETCH(int, maskedDialogs);
    QFETCH(bool, fileDialogOnly);
    QFETCH(QVariantList, expected);
    UserManager *manager = UserManager::Instance();
    QWidget mainWindow;
    manager->setParentDlg(&mainWindow);
    QList<QDialog *> dialogs;
    for (int i = 0; i < maskedDialogs; ++i) {
        auto *d = new QDialog;
        d->setProperty("needMask", "true");
        d->show();
        dialogs << d;
    }
    QDialog unmasked;
    unmasked.show();
    QFileDialog fileDialog;
    if (fileDialogOnly) {
        fileDialog.setOption(QFileDialog::DontUseNativeDialog);
        fileDialog.setProperty("needMask", "true");
        fileDialog.show();
    }
    QSignalSpy mask(manager, &UserManager::showMask);
    QEvent event {QEvent::Type(eventType)};
    QVERIFY(QCoreApplication::sendEvent(&mainWindow, &event));
    QVariantList got;
    for (const auto &args : mask)
        got << args.at(0);
    QCOMPARE(got, expected);
    // Other events pass untouched.
    QSignalSpy none(manager, &UserManager::showMask);
    QEvent other(QEvent::ToolTipChange);
    QCoreApplication::sendEvent(&mainWindow, &other);
    QVERIFY(none.isEmpty());
    qDeleteAll(dialogs);
}

void UserManagerTest::centerPoint()
{
    QWidget window;
    window.setGeometry(100, 50, 1000, 700);
    QWidget dialog;
    dialog.resize(400, 300);
    QCOMPARE(UserManager::Instance()->centerPoint(&window, &dialog), QPoint(400, 250));
    QWidget big;
    big.resize(1200, 800);
    QCOMPARE(UserManager::Instance()->centerPoint(&window, &big), QPoint(100 - 100, 50 - 50));
    const QRect screen = QGuiApplication::screens().first()->geometry();
    QCOMPARE(
        UserManager::Instance()->centerPoint(nullptr, &dialog),
        QPoint(screen.x() + (screen.width() - 400) / 2, screen.y() + (screen.height() - 300) / 2));
}

QTEST_MAIN(UserManagerTest)
#include "tst_ormel_user_manager.moc"
