// The program's translucent windows on an X server of the test's own, with the program's own style
// sheet and font, as grabbed from the screen: without a compositing manager they show no black
// margin or corner (no margin, an opaque frame), with a real one (xcompmgr) they keep their clear
// margin and shadow; the choice is made at each show, so a window follows a compositing manager
// that starts or stops meanwhile. Either way a dialog opens centred on the window it belongs to.
// TONVEXA_TEST_NEEDS_DISPLAY (a display of its own, where the test starts a compositing manager)
#include <QtTest>

#include <QApplication>
#include <QFrame>
#include <QGraphicsEffect>
#include <QX11Info>

#include <functional>
#include <memory>

#include "app/startup_services.h"
#include "common/av_output_format.h"
#include "dialogs/about_dialog.h"
#include "dialogs/add_file_failed_dialog.h"
#include "dialogs/audio_setting_dlg.h"
#include "dialogs/message_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "dialogs/question_dialog.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "downloader/ui/download_tip.h"
#include "media_factory.h"
#include "pages/add_files/add_file_menu.h"
#include "pages/av_enhancer/audio_enhancer_setting.h"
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
    bool shaped = false;  // cut to its shape where nothing composites
    bool centred = false; // its content centred on the window it belongs to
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

// A window where the program's main window would be, away from the screen's centre, in the
// backdrop's colour, with a row in it: a row's form makes every widget in it transparent, and its
// sheet reaches the dialogs the row opens.
class OwnerWindow : public Backdrop
{
public:
    OwnerWindow()
        : row(new QWidget(this))
    {
        setGeometry(380, 240, 1044, 680);
        row->setStyleSheet(QStringLiteral("QWidget {\nbackground: transparent;\n}"));
        row->setGeometry(180, 70, 840, 116);
    }

    QWidget *const row;
};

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
    std::unique_ptr<OwnerWindow> m_owner;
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
    // The program's look: its own sheet rounds and colours the dialogs' forms.
    QVERIFY(load_application_style_sheet());
    register_fonts();
    set_application_font();
    MediaFactory media(m_dir.path());
    m_tone = media.tone(QStringLiteral("take one.wav"));
    QVERIFY2(!m_tone.isEmpty(), qPrintable(media.lastError()));
    m_backdrop = std::make_unique<Backdrop>();
    m_backdrop->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_backdrop.get()));
    m_owner = std::make_unique<OwnerWindow>();
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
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
             auto *dialog = new AudioEnhancerSetting(m_tone, m_owner->row);
             dialog->show();
             // The dialog keeps its shadow switched off (the waveform view is not drawn below one).
             return Shown {dialog, dialog->contentFrame(), 20, false, false, true};
         }},
        {"audio settings",
         [this] {
             auto *dialog = new AudioSettingDlg(m_owner->row);
             AVOutputFormat format;
             format.suffix = QStringLiteral("MP3");
             dialog->setFormat(format, m_tone);
             dialog->show();
             return Shown {dialog, dialog->contentFrame(), 20, true, false, true};
         }},
        {"add-failure dialog",
         [this] {
             auto *dialog = new AddFileFailedDialog(m_owner.get());
             dialog->setTitle(QStringLiteral("Add file"));
             dialog->setContent({}, {m_dir.filePath(QStringLiteral("bad.mp3"))},
                                {QStringLiteral("No audio or video could be read from the file.")});
             dialog->show();
             return Shown {dialog, dialog->findChild<QWidget *>(QStringLiteral("frame")),
                           9,      false,
                           false,  true};
         }},
        {"delete question",
         [this] {
             auto *dialog = new StdDeleteFileQuestionDialog(m_owner.get());
             dialog->show();
             return Shown {dialog, dialog->findChild<QWidget *>(QStringLiteral("frame")),
                           10,     false,
                           false,  true};
         }},
        {"message box",
         [this] {
             auto *box = new MessageDialog(QStringLiteral("File does not exist"), m_owner.get());
             box->show();
             return Shown {box, box, 0, false, false, true};
         }},
        {"question box",
         [this] {
             auto *box = new QuestionDialog(QStringLiteral("Sure to quit?"), m_owner.get());
             box->show();
             return Shown {box, box, 0, false, false, true};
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
         [this] {
             auto *about = new AboutDialog(m_owner.get());
             about->show();
             return Shown {about, about, 0, false, false, true};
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
    if (shown.centred) {
        const QPoint offset = content.center() - m_owner->geometry().center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("content at %1,%2, %3,%4 from the owner's centre")
                                .arg(content.x())
                                .arg(content.y())
                                .arg(offset.x())
                                .arg(offset.y())));
    }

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
        if (fault.isEmpty() && !shown.shaped)
            fault = black_corner_fault(screen, composited ? content : window);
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
