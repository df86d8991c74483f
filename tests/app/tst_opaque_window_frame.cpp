// The program's translucent windows on an X server of the test's own, as grabbed from the screen:
// without a compositing manager they show no black margin or corner (no margin, an opaque frame),
// with a real one (xcompmgr) they keep their clear margin and shadow; the choice is made at each
// show, so a window follows a compositing manager that starts or stops meanwhile.
// TONVEXA_TEST_NEEDS_DISPLAY (a display of its own, where the test starts a compositing manager)
#include <QtTest>

#include <QApplication>
#include <QFrame>
#include <QGraphicsEffect>
#include <QX11Info>

#include <functional>
#include <memory>

#include "dialogs/about_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "downloader/ui/download_tip.h"
#include "media_factory.h"
#include "pages/av_enhancer/audio_enhancer_setting.h"
#include "pages/common/add_file_menu.h"
#include "private_display.h"
#include "webengine_test_setup.h"
#include "widgets/arrow_tip_widget.h"
#include "widgets/auto_close_float_tip.h"
#include "widgets/opaque_window_frame.h"
#include "window_margin_checks.h"

using namespace window_margins;

namespace {

constexpr int kSettleMs = 5000;

// A window as the program shows it, and the part of it that is its visible content.
struct Shown
{
    QWidget *window = nullptr;
    QWidget *content = nullptr;
    int margin = 0; // the clear margin around the content where something composites
    bool shadow = false;
    bool shaped = false; // cut to its shape where nothing composites
};

using Factory = std::function<Shown()>;

AutoCloseFloatTipImpl *top_level_tip()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *tip = dynamic_cast<AutoCloseFloatTipImpl *>(w); tip && tip->isVisible())
            return tip;
    }
    return nullptr;
}

QRect global_rect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

Q_DECLARE_METATYPE(Factory)

class TestOpaqueWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsLook_data();
    void windowsLook();
    void decidedAtEachShow();

private:
    bool setCompositing(bool on);

    QTemporaryDir m_dir;
    QString m_tone;
    std::unique_ptr<Backdrop> m_backdrop;
    CompositingManager m_compositor;
    QList<QPointer<QWidget>> m_windows;
};

bool TestOpaqueWindowFrame::setCompositing(bool on)
{
    if (on && !QX11Info::isCompositingManagerRunning() && !m_compositor.start())
        return false;
    if (!on)
        m_compositor.stop();
    return QTest::qWaitFor([on] { return QX11Info::isCompositingManagerRunning() == on; }, 10000);
}

void TestOpaqueWindowFrame::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(!QX11Info::isCompositingManagerRunning());
    QVERIFY(!window_system_composites());
    QVERIFY(m_dir.isValid());
    MediaFactory media(m_dir.path());
    m_tone = media.tone(QStringLiteral("take one.wav"));
    QVERIFY2(!m_tone.isEmpty(), qPrintable(media.lastError()));
    m_backdrop = std::make_unique<Backdrop>();
    m_backdrop->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_backdrop.get()));
}

void TestOpaqueWindowFrame::cleanup()
{
    for (const QPointer<QWidget> &window : qAsConst(m_windows))
        delete window;
    m_windows.clear();
}

void TestOpaqueWindowFrame::windowsLook_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<bool>("composited");

    const QList<QPair<const char *, Factory>> windows = {
        {"enhancer settings",
         [this] {
             auto *dialog = new AudioEnhancerSetting(m_tone);
             dialog->show();
             // The dialog keeps its shadow switched off (the waveform view is not drawn below one).
             return Shown {dialog, dialog->contentFrame(), 20, false};
         }},
        {"add-file menu",
         [] {
             auto *menu = new AddFileMenu(nullptr);
             menu->move(300, 200);
             menu->show();
             return Shown {menu, menu->contentFrame(), 20, true};
         }},
        {"output format popup",
         [] {
             auto *popup = new OutputFormatDialog(nullptr);
             popup->move(200, 100);
             popup->show();
             return Shown {popup, popup->findChild<QWidget *>(QStringLiteral("centerWidget")), 10,
                           true};
         }},
        {"About box",
         [] {
             auto *about = new AboutDialog(nullptr);
             about->show();
             return Shown {about, about, 0, false};
         }},
        {"download card",
         [] {
             auto *card = new DownloadTip(nullptr);
             card->show();
             return Shown {card, card->findChild<QWidget *>(QStringLiteral("background")), 11,
                           false};
         }},
        {"self-closing tip",
         [] {
             AutoCloseFloatTip::success(nullptr, QStringLiteral("Saved."), false, 60000);
             AutoCloseFloatTipImpl *tip = top_level_tip();
             return Shown {tip, tip, 0, false};
         }},
        {"arrow tip",
         [] {
             auto *tip = new ArrowTipWidget(nullptr, true);
             tip->setText(QStringLiteral("Applied to all files in the list."), true, 20, 12, 6, 10,
                          6, true);
             tip->move(300, 700);
             tip->show();
             return Shown {tip, tip, 0, false, true};
         }},
    };
    for (bool composited : {false, true}) {
        for (const auto &window : windows) {
            QTest::addRow("%s, %s", window.first, composited ? "xcompmgr" : "no compositor")
                << window.second << composited;
        }
    }
}

void TestOpaqueWindowFrame::windowsLook()
{
    QFETCH(Factory, make);
    QFETCH(bool, composited);
    QVERIFY(setCompositing(composited));

    const Shown shown = make();
    QVERIFY(shown.window && shown.content);
    m_windows << shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(shown.window));

    const QRect content = global_rect(shown.content);
    const int margin = composited ? shown.margin : 0;
    QCOMPARE(shown.window->geometry(), content.adjusted(-margin, -margin, margin, margin));

    QString fault;
    const auto looksRight = [&] {
        const QImage screen = grab_screen();
        const QRect window = shown.window->geometry();
        if (composited)
            fault = composited_window_fault(screen, window, content, shown.shadow);
        else if (shown.shaped)
            fault = black_pixel_fault(screen, window);
        else
            fault = opaque_window_fault(screen, window);
        return fault.isEmpty();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(looksRight(), qPrintable(fault), kSettleMs);
}

void TestOpaqueWindowFrame::decidedAtEachShow()
{
    auto *menu = new AddFileMenu(nullptr);
    m_windows << menu;
    menu->move(300, 200);
    const QSize composited = menu->size();
    const QRect content(menu->pos() + QPoint(20, 20), composited - QSize(40, 40));
    QGraphicsEffect *shadow =
        menu->findChild<QWidget *>(QStringLiteral("mainCentralWidget"))->graphicsEffect();
    QVERIFY(shadow && shadow->isEnabled());

    struct Step
    {
        bool compositing;
        QRect geometry;
    };
    const Step steps[] = {
        {false, content}, {true, content.adjusted(-20, -20, 20, 20)}, {false, content}};
    for (const Step &step : steps) {
        QVERIFY(setCompositing(step.compositing));
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(menu->geometry(), step.geometry);
        QCOMPARE(menu->frameGeometry(), content);
        QCOMPARE(global_rect(menu->contentFrame()), content);
        QCOMPARE(shadow->isEnabled(), step.compositing);
        QCOMPARE(menu->opaqueFrame()->isVisible(), !step.compositing);
        QString fault;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (fault = step.compositing
                         ? composited_window_fault(grab_screen(), step.geometry, content, true)
                         : opaque_window_fault(grab_screen(), step.geometry))
                .isEmpty(),
            qPrintable(fault), kSettleMs);
        menu->hide();
    }
}

int main(int argc, char **argv)
{
    PrivateDisplay display;
    if (!display.start()) {
        qCritical("cannot start an X server of the test's own");
        return 1;
    }
    // The enhancer settings dialog holds a browser view.
    WebEngineTestApplication app(argc, argv);
    TestOpaqueWindowFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_opaque_window_frame.moc"
