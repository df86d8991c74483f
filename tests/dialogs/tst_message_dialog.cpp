#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include "app/startup_services.h"
#include "dialogs/message_dialog.h"
#include "widget_test_helpers.h"

using namespace widget_test;

namespace {

// Receives the addresses the program asks the desktop to open (the test scheme's handler).
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

enum class Ending { OkClick, Return, Enter, Escape, CloseClick };

void end_box(QWidget *box, Ending ending)
{
    auto *message = qobject_cast<MessageDialog *>(box);
    QVERIFY(message);
    switch (ending) {
    case Ending::OkClick:
        QTest::mouseClick(child<QPushButton>(message, "btnOk"), Qt::LeftButton);
        break;
    case Ending::CloseClick:
        QTest::mouseClick(child<QPushButton>(message, "btnClose"), Qt::LeftButton);
        break;
    case Ending::Return:
        key_click(box, Qt::Key_Return);
        break;
    case Ending::Enter:
        key_click(box, Qt::Key_Enter);
        break;
    case Ending::Escape:
        key_click(box, Qt::Key_Escape);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestMessageDialog : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void centring();
    void longTextGrowsBox_data();
    void longTextGrowsBox();
    void buttonTextResult_data();
    void buttonTextResult();
    void plainInformationReturnsAfterClose_data();
    void plainInformationReturnsAfterClose();
    void linkOpensStoredUrl();
    void noUrlOpensNothing();
    void onlyWebAndMailAddressesOpen_data();
    void onlyWebAndMailAddressesOpen();
    void ignoresLanguageChange();
};

void TestMessageDialog::formAsBuilt()
{
    MessageDialog box(QStringLiteral("The file was saved."), nullptr);
    QCOMPARE(box.windowType(), Qt::Tool);
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(box.size(), QSize(360, 121));
    QVERIFY(!box.hasShadowMargins());
    QVERIFY(!box.isCaptionShown());
    QCOMPARE(box.captionHeightValue(), 24);
    QVERIFY(box.isNeedESC());
    QCOMPARE(child<QLabel>(&box, "lblMessage")->text(), QStringLiteral("The file was saved."));
    QCOMPARE(child<QPushButton>(&box, "btnOk")->text(), QStringLiteral("OK"));
    QVERIFY(child<QPushButton>(&box, "btnOk")->isDefault());
    QCOMPARE(child<QLabel>(&box, "lblMessage")->width(), 328);
    QVERIFY(child<QLabel>(&box, "lblMessage")->wordWrap());
    QCOMPARE(child<QPushButton>(&box, "btnClose")->size(), QSize(20, 20));
    QCOMPARE(child<QPushButton>(&box, "btnClose")->iconSize(), QSize(20, 20));
    QVERIFY(!child<QPushButton>(&box, "btnClose")->icon().isNull());

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), QSize(360, 121));
    QCOMPARE(child<QPushButton>(&box, "btnOk")->height(), 32);
    QVERIFY(child<QPushButton>(&box, "btnOk")->width() >= 110);
}

void TestMessageDialog::centring()
{
    const QSize screen = QGuiApplication::primaryScreen()->virtualSize();
    MessageDialog orphan(QStringLiteral("x"), nullptr);
    QCOMPARE(orphan.pos(), QPoint((screen.width() - 360) / 2, (screen.height() - 121) / 2));

    QWidget window;
    window.setGeometry(30, 20, 700, 500);
    QWidget *inner = new QWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MessageDialog box(QStringLiteral("x"), inner->window());
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    QCOMPARE(box.pos(), origin + QPoint((700 - 360) / 2, (500 - 121) / 2));
}

void TestMessageDialog::longTextGrowsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("grows");
    QTest::addColumn<bool>("programLook"); // the program's style sheet and font

    QTest::newRow("one line") << "Done." << false << false;
    QTest::newRow("two lines") << "The output folder is not writable. Please choose another folder."
                               << true << false;
    QTest::newRow("five lines")
        << QString("A very long explanation of what went wrong. ").repeated(5) << true << false;
    // The label's own 14 px, which the program's sheet gives it, takes a line more than the
    // application's 12 px.
    QTest::newRow("two lines in the program's look")
        << "No e-mail program was found. Please write to support@example.org." << true << true;
}

void TestMessageDialog::longTextGrowsBox()
{
    QFETCH(QString, text);
    QFETCH(bool, grows);
    QFETCH(bool, programLook);

    const QFont font = QApplication::font();
    const auto restore = qScopeGuard([&font] {
        qApp->setStyleSheet(QString());
        QApplication::setFont(font);
    });
    if (programLook) {
        QVERIFY(load_application_style_sheet());
        set_application_font();
    }

    MessageDialog box(text, nullptr);
    QCOMPARE(box.width(), 360);
    QCOMPARE(box.height() > 121, grows);
    const QSize screen = QGuiApplication::primaryScreen()->virtualSize();
    QCOMPARE(box.pos(), QPoint((screen.width() - 360) / 2, (screen.height() - box.height()) / 2));

    // Shown, the whole text and the OK button with its bottom space fit inside the box.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *label = child<QLabel>(&box, "lblMessage");
    auto *ok = child<QPushButton>(&box, "btnOk");
    QVERIFY(label->height() >= label->heightForWidth(328));
    QCOMPARE(ok->height(), 32);
    QVERIFY(ok->mapTo(&box, QPoint(0, ok->height())).y() + 24 <= box.height());
}

void TestMessageDialog::buttonTextResult_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("result");

    QTest::newRow("OK clicked") << Ending::OkClick << true;
    QTest::newRow("Return") << Ending::Return << true;
    QTest::newRow("Enter") << Ending::Enter << true;
    QTest::newRow("Esc") << Ending::Escape << false;
    QTest::newRow("close button") << Ending::CloseClick << false;
}

void TestMessageDialog::buttonTextResult()
{
    QFETCH(Ending, ending);
    QFETCH(bool, result);

    QWidget window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString shownButtonText;
    bool got = !result;
    with_modal(
        [&](QWidget *box) {
            shownButtonText = child<QPushButton>(box, "btnOk")->text();
            end_box(box, ending);
        },
        [&] {
            got = MessageDialog::information(QStringLiteral("Update now?"),
                                             QStringLiteral("Update"), &window);
        });
    QCOMPARE(shownButtonText, QStringLiteral("Update"));
    QCOMPARE(got, result);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMessageDialog::plainInformationReturnsAfterClose_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("OK") << Ending::OkClick;
    QTest::newRow("Esc") << Ending::Escape;
    QTest::newRow("close button") << Ending::CloseClick;
}

void TestMessageDialog::plainInformationReturnsAfterClose()
{
    QFETCH(Ending, ending);
    bool shown = false;
    with_modal(
        [&](QWidget *box) {
            shown = box->isVisible();
            end_box(box, ending);
        },
        [&] { MessageDialog::information(QStringLiteral("Done."), nullptr); });
    QVERIFY(shown);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(QApplication::topLevelWidgets().isEmpty()
            || std::none_of(QApplication::topLevelWidgets().cbegin(),
                            QApplication::topLevelWidgets().cend(),
                            [](QWidget *w) { return qobject_cast<MessageDialog *>(w); }));
}

void TestMessageDialog::linkOpensStoredUrl()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");

    MessageDialog box(QStringLiteral("Write to <u>help@example.org</u>"), nullptr);
    box.setOpenExternalLink(QUrl(QStringLiteral("https://support.example.org/")));
    QLabel *label = child<QLabel>(&box, "lblMessage");
    QCOMPARE(label->textFormat(), Qt::RichText);
    QCOMPARE(label->textInteractionFlags(), Qt::TextBrowserInteraction);
    QVERIFY(label->openExternalLinks());
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(catcher.opened, QList<QUrl> {QUrl(QStringLiteral("https://support.example.org/"))});

    // The static form with a URL opens it from the box it shows.
    catcher.opened.clear();
    with_modal(
        [&](QWidget *shown) {
            auto *message = qobject_cast<MessageDialog *>(shown);
            QTest::mouseClick(child<QLabel>(message, "lblMessage"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(message, "btnOk"), Qt::LeftButton);
        },
        [&] {
            MessageDialog::information(QStringLiteral("Mail <u>us</u>"),
                                       QUrl(QStringLiteral("mailto:help@example.org")), nullptr);
        });
    QCOMPARE(catcher.opened, QList<QUrl> {QUrl(QStringLiteral("mailto:help@example.org"))});
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void TestMessageDialog::noUrlOpensNothing()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    with_modal(
        [&](QWidget *shown) {
            auto *message = qobject_cast<MessageDialog *>(shown);
            QTest::mouseClick(child<QLabel>(message, "lblMessage"), Qt::LeftButton);
            QTest::mouseClick(child<QLabel>(message, "lblMessage"), Qt::RightButton);
            QTest::mouseClick(child<QPushButton>(message, "btnOk"), Qt::LeftButton);
        },
        [&] { MessageDialog::information(QStringLiteral("Plain text"), QUrl(), nullptr); });
    QVERIFY(catcher.opened.isEmpty());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void TestMessageDialog::onlyWebAndMailAddressesOpen_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << "https://support.example.org/help" << true;
    QTest::newRow("http") << "http://support.example.org/help" << true;
    QTest::newRow("mailto") << "mailto:help@example.org" << true;
    QTest::newRow("local file") << "file:///Applications/Calculator.app" << false;
    QTest::newRow("other scheme") << "tonvexa-test://anything" << false;
}

void TestMessageDialog::onlyWebAndMailAddressesOpen()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);

    UrlCatcher catcher;
    const QStringList schemes {"https", "http", "mailto", "file", "tonvexa-test"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");

    MessageDialog box(QStringLiteral("Contact <u>us</u>"), nullptr);
    box.setOpenExternalLink(QUrl(address));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    if (!opens)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[message\\] not opening")));
    QTest::mouseClick(child<QLabel>(&box, "lblMessage"), Qt::LeftButton);
    QCOMPARE(catcher.opened.size(), opens ? 1 : 0);

    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestMessageDialog::ignoresLanguageChange()
{
    MessageDialog box(QStringLiteral("Saved."), nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    TableTranslator translator;
    translator.add("MessageDialog", QStringLiteral("OK"), QStringLiteral("D'accord"));
    QCoreApplication::installTranslator(&translator);
    QTest::qWait(0);
    QCOMPARE(child<QPushButton>(&box, "btnOk")->text(), QStringLiteral("OK"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestMessageDialog)
#include "tst_message_dialog.moc"
