// The account windows on an X server of the test's own, as grabbed from the screen: without a
// compositing manager they show no black margin or corner, with a real one (xcompmgr) they keep
// their clear margin and shadow.
// TONVEXA_TEST_NEEDS_DISPLAY (a display of its own, where the test starts a compositing manager)

#include "dialogs/login_window.h"
#include "dialogs/uc_normal.h"
#include "private_display.h"
#include "widgets/auto_close_failed_box.h"
#include "widgets/std_message_box.h"
#include "window_margin_checks.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QTest>
#include <QX11Info>

#include <functional>
#include <memory>

using namespace window_margins;
using ormel_internal::BaseDialog;

namespace {

constexpr int kSettleMs = 5000;
constexpr int kMargin = 20;

struct Shown
{
    QWidget *window = nullptr;
    bool shadow = false;
};

// The visible content of a window: a dialog's content frame, else the whole window.
QRect content_of(QWidget *window)
{
    if (auto *dialog = qobject_cast<BaseDialog *>(window))
        return dialog->frameGeometry();
    return window->geometry();
}

using Factory = std::function<Shown()>;

} // namespace

Q_DECLARE_METATYPE(Factory)

class TestOrmelUserWindowMargins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsLook_data();
    void windowsLook();

private:
    std::unique_ptr<Backdrop> m_backdrop;
    CompositingManager m_compositor;
    QPointer<QWidget> m_window;
};

void TestOrmelUserWindowMargins::initTestCase()
{
    QVERIFY(!QX11Info::isCompositingManagerRunning());
    m_backdrop = std::make_unique<Backdrop>();
    m_backdrop->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_backdrop.get()));
}

void TestOrmelUserWindowMargins::cleanup()
{
    delete m_window;
}

void TestOrmelUserWindowMargins::windowsLook_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<bool>("composited");

    const QList<QPair<const char *, Factory>> windows = {
        {"login window",
         [] {
             return Shown {new LoginWindow(nullptr), true};
         }},
        {"user centre",
         [] {
             return Shown {new UcNormal(nullptr), false};
         }},
        {"message box",
         [] {
             auto *box = new StdMessageBox(nullptr);
             box->setMsgText(QStringLiteral("Saved."));
             return Shown {box, true};
         }},
        {"failure toast",
         [] {
             auto *toast = new AutoCloseFailedBox(nullptr);
             toast->setMsgText(QStringLiteral("Failed to log in."));
             return Shown {toast, false};
         }},
    };
    for (bool composited : {false, true}) {
        for (const auto &window : windows) {
            QTest::addRow("%s, %s", window.first, composited ? "xcompmgr" : "no compositor")
                << window.second << composited;
        }
    }
}

void TestOrmelUserWindowMargins::windowsLook()
{
    QFETCH(Factory, make);
    QFETCH(bool, composited);
    if (composited && !QX11Info::isCompositingManagerRunning()) {
        QVERIFY(m_compositor.start());
        QTRY_VERIFY_WITH_TIMEOUT(QX11Info::isCompositingManagerRunning(), 10000);
    }

    const Shown shown = make();
    m_window = shown.window;
    shown.window->move(400, 300);
    shown.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.window));

    const QRect content = content_of(shown.window);
    const int margin = composited && qobject_cast<BaseDialog *>(shown.window) ? kMargin : 0;
    QCOMPARE(shown.window->geometry(), content.adjusted(-margin, -margin, margin, margin));

    QString fault;
    const auto looksRight = [&] {
        const QImage screen = grab_screen();
        fault = composited ? composited_window_fault(screen, shown.window->geometry(), content,
                                                     shown.shadow)
                           : opaque_window_fault(screen, shown.window->geometry());
        return fault.isEmpty();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(looksRight(), qPrintable(fault), kSettleMs);
}

int main(int argc, char **argv)
{
    PrivateDisplay display;
    if (!display.start()) {
        qCritical("cannot start an X server of the test's own");
        return 1;
    }
    QApplication app(argc, argv);
    TestOrmelUserWindowMargins test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ormel_user_window_margins.moc"
