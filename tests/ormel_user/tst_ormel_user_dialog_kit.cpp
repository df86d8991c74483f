// What the account windows are built from: the dialog base as they set it up, the line edit and
// eye button of their forms, the spinner and busy overlay, and the self-closing toasts.

#include "parse.h"
#include "widget_test_helpers.h"
#include "widgets/auto_close_failed_box.h"
#include "widgets/auto_close_message_box.h"
#include "widgets/base_dialog.h"
#include "widgets/loading_wd.h"
#include "widgets/std_icon_hover_button.h"
#include "widgets/std_lineedit.h"
#include "widgets/std_loading.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

// The library's internal classes, reached by white-box tests.
using namespace ormel_internal;

using namespace widget_test;

namespace {

// Set up the way every account window sets itself up: shadow margins, no caption, a 70 px drag
// band, a 416 x 324 form on the content frame, rounded corners.
class AccountDialog : public BaseDialog
{
public:
    explicit AccountDialog(QWidget *parent)
        : BaseDialog(parent, true)
    {
        showCaption(false);
        setCaptionHeight(70);
        baseMainFrame->resize(416, 324);
        auto *layout = new QVBoxLayout(baseMainFrame);
        edit = new StdLineedit(baseMainFrame);
        okButton = new QPushButton(QStringLiteral("OK"), baseMainFrame);
        okButton->setDefault(true);
        okButton->setFocusPolicy(Qt::NoFocus);
        layout->addStretch();
        layout->addWidget(edit);
        layout->addWidget(okButton);
        connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
        useFrameSize();
        setBorderRadius(16);
    }

    QWidget *central() const { return centralWidget; }

    StdLineedit *edit = nullptr;
    QPushButton *okButton = nullptr;
};

QColor colour_of(const QIcon &icon)
{
    return icon.isNull() ? QColor() : icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

// Sum of the alpha values in a 9 x 9 box around a point: how much dot is drawn there.
int ink_around(const QImage &image, const StdLoading::Location &c)
{
    int sum = 0;
    for (int y = int(c.y) - 4; y <= int(c.y) + 4; ++y)
        for (int x = int(c.x) - 4; x <= int(c.x) + 4; ++x)
            sum += image.pixelColor(x, y).alpha();
    return sum;
}

// One paint of the spinner on a transparent picture (the first also delivers a pending resize).
QImage paint_once(StdLoading &spinner)
{
    QImage image(spinner.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

int largest_dot(const QImage &image, const QList<StdLoading::Location> &centres)
{
    int best = -1;
    int bestInk = -1;
    for (int i = 0; i < centres.size(); ++i) {
        const int ink = ink_around(image, centres.at(i));
        if (ink > bestInk) {
            bestInk = ink;
            best = i;
        }
    }
    return best;
}

template<class Toast> Toast *toast_of(QWidget *parent)
{
    const QList<Toast *> toasts =
        parent->findChildren<Toast *>(QString(), Qt::FindDirectChildrenOnly);
    return toasts.isEmpty() ? nullptr : toasts.last();
}

QTimer *close_timer_of(QDialog *toast)
{
    return toast->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class DialogKitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pictures_data();
    void pictures();
    void accountDialogFrame();
    void keyPolicy_data();
    void keyPolicy();
    void dragBandAndLimits_data();
    void dragBandAndLimits();

    void eyeButtonPictures_data();
    void eyeButtonPictures();

    void spinnerLayout_data();
    void spinnerLayout();
    void spinnerPaintsLaidOutDotsOnly();
    void overlayFillsWithoutBorder_data();
    void overlayFillsWithoutBorder();

    void toastPlacement_data();
    void toastPlacement();
    void toastDisplayTimes_data();
    void toastDisplayTimes();
    void modalToastReturnsWhenClosed();
    void escClosesAndFreesToast();
    void toastGoneWithParentBeforeItsTime();

private:
    QWidget m_parent;
};

void DialogKitTest::initTestCase()
{
    Parse::Instance()->normal_color = QStringLiteral("#7419e3");
    QVERIFY(show_at(&m_parent, QPoint(60, 40)));
    m_parent.resize(700, 500);
}

void DialogKitTest::pictures_data()
{
    QTest::addColumn<QString>("path");
    // The library's own set (a library-only program: nothing else supplies these).
    for (const char *path :
         {":/image/change_default_pwd_img.png", ":/image/checkbox_unchecked.png",
          ":/image/nav_close.png", ":/image/pwd_eyes_close.png", ":/image/pwd_eyes_open.png",
          ":/image/std_dropdown.png", ":/image/uc_normal.png", ":/image/pwd_normal@2x.png",
          ":/image/pwd_normal_active@2x.png", ":/image/pwd_open@2x.png",
          ":/image/pwd_open_active@2x.png", ":/image/main_window_shadow.png", ":/image/logo@2x.png",
          ":/image/setting/tip.png", ":/ts/ts/de.qm"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void DialogKitTest::pictures()
{
    QFETCH(QString, path);
    // Building a library widget registers the library's resources also in a static build.
    AutoCloseMessageBox toast(nullptr, 0);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    if (path.endsWith(QLatin1String(".png")))
        QVERIFY(!QPixmap(path).isNull());
}

void DialogKitTest::accountDialogFrame()
{
    AccountDialog dialog(&m_parent);
    QCOMPARE(dialog.size(), QSize(456, 364));
    const QPoint parentOrigin = m_parent.mapToGlobal(QPoint(0, 0));
    QCOMPARE(dialog.pos(), parentOrigin + QPoint((700 - 456) / 2, (500 - 364) / 2));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dialog.styleSheet().contains(
        QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }")));

    // Rounded content frame and the drop shadow on the dialog.
    QVERIFY(dialog.central()->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dialog.central()->styleSheet().endsWith(
        QStringLiteral("QFrame#baseMainFrame{ border-radius: 16px;}")));
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(dialog.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 20.0);
    QCOMPARE(shadow->color(), QColor(200, 200, 200, 255));
    QCOMPARE(shadow->offset(), QPointF(0, 4));
}

void DialogKitTest::keyPolicy_data()
{
    QTest::addColumn<bool>("needEsc");
    QTest::addColumn<bool>("inEdit");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("events");

    const QStringList none;
    QTest::newRow("Enter in the edit")
        << false << true << int(Qt::Key_Enter) << -1 << QStringList {"enter"};
    QTest::newRow("Return in the edit, Esc on")
        << true << true << int(Qt::Key_Return) << -1 << QStringList {"enter"};
    QTest::newRow("Esc in the edit")
        << false << true << int(Qt::Key_Escape) << -1 << QStringList {"focusOut"};
    QTest::newRow("Esc in the edit, Esc on")
        << true << true << int(Qt::Key_Escape) << int(QDialog::Rejected)
        << QStringList {"focusOut", "finished"};
    QTest::newRow("Esc on the dialog") << false << false << int(Qt::Key_Escape) << -1 << none;
    QTest::newRow("Return on the dialog") << false << false << int(Qt::Key_Return) << -1 << none;
    QTest::newRow("Enter on the dialog") << false << false << int(Qt::Key_Enter) << -1 << none;
    QTest::newRow("Esc on the dialog, Esc on")
        << true << false << int(Qt::Key_Escape) << int(QDialog::Rejected)
        << QStringList {"finished"};
    QTest::newRow("Return on the dialog, Esc on")
        << true << false << int(Qt::Key_Return) << int(QDialog::Accepted)
        << QStringList {"finished"};
}

void DialogKitTest::keyPolicy()
{
    QFETCH(bool, needEsc);
    QFETCH(bool, inEdit);
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(QStringList, events);

    AccountDialog dialog(&m_parent);
    dialog.setNeedESC(needEsc);
    QStringList seen;
    int returnPressed = 0;
    int editingFinished = 0;
    connect(dialog.edit, &StdLineedit::sEnter, &dialog, [&] { seen << "enter"; });
    connect(dialog.edit, &StdLineedit::sStdLineeditFocusOut, &dialog, [&] { seen << "focusOut"; });
    connect(dialog.edit, &QLineEdit::returnPressed, &dialog, [&] { ++returnPressed; });
    connect(dialog.edit, &QLineEdit::editingFinished, &dialog, [&] { ++editingFinished; });
    connect(&dialog, &QDialog::finished, &dialog, [&] { seen << "finished"; });
    bool active = false;
    bool focused = false;
    bool open = false;
    QStringList afterKey;
    const int got = exec_with(&dialog, [&] {
        dialog.activateWindow();
        active = QTest::qWaitForWindowActive(&dialog);
        QWidget *target = inEdit ? static_cast<QWidget *>(dialog.edit) : &dialog;
        focused = QTest::qWaitFor(
            [&] {
                target->setFocus();
                return target->hasFocus();
            },
            2000);
        seen.clear();
        editingFinished = 0;
        QTest::keyClick(target, Qt::Key(key));
        QTest::qWait(0);
        afterKey = seen;
        open = dialog.isVisible();
        if (open)
            dialog.done(-1);
    });
    QVERIFY(active);
    QVERIFY(focused);
    QCOMPARE(got, result);
    QCOMPARE(open, result == -1);
    QCOMPARE(afterKey, events);
    QCOMPARE(returnPressed, 0);
    if (events.contains(QStringLiteral("enter")))
        QCOMPARE(editingFinished, 0);
}

void DialogKitTest::dragBandAndLimits_data()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    int totalWidth = 0;
    for (QScreen *s : QGuiApplication::screens())
        totalWidth += s->geometry().width();

    QTest::addColumn<int>("pressY");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("expected");

    const QPoint start(100, 100);
    // The band is the top margin (20) plus the caption height (70), caption shown or not.
    QTest::newRow("in the top margin") << 5 << QPoint(30, 20) << start + QPoint(30, 20);
    QTest::newRow("last row of the band") << 89 << QPoint(-30, 40) << start + QPoint(-30, 40);
    QTest::newRow("below the band") << 90 << QPoint(30, 20) << start;
    QTest::newRow("down: kept above the bottom")
        << 40 << QPoint(0, 2000) << QPoint(100, available.bottom() - 50);
    QTest::newRow("right: kept left of the width")
        << 40 << QPoint(2000, 0) << QPoint(totalWidth - 50, 100);
    QTest::newRow("up: caught at -40") << 40 << QPoint(0, -2000) << QPoint(100, -40);
    QTest::newRow("up, still reachable") << 40 << QPoint(0, -149) << QPoint(100, -49);
}

void DialogKitTest::dragBandAndLimits()
{
    QFETCH(int, pressY);
    QFETCH(QPoint, delta);
    QFETCH(QPoint, expected);

    AccountDialog dialog(&m_parent);
    dialog.enableCaptionCanMove(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QPoint from = dialog.mapToGlobal(QPoint(228, pressY));
    drag(&dialog, from, from + delta);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), expected, 2000);
}

void DialogKitTest::eyeButtonPictures_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QColor>("shown");

    const QColor before(Qt::gray), normal(Qt::red), checked(Qt::green), hover(Qt::blue),
        checkedHover(Qt::yellow);
    QTest::newRow("setters only") << true << QStringList {} << before;
    QTest::newRow("hovered") << true << QStringList {"enter"} << hover;
    QTest::newRow("hovered, left") << true << QStringList {"enter", "leave"} << normal;
    QTest::newRow("clicked") << true << QStringList {"enter", "click"} << checkedHover;
    QTest::newRow("clicked, left") << true << QStringList {"enter", "click", "leave"} << checked;
    QTest::newRow("checked, hovered again")
        << true << QStringList {"click", "leave", "enter"} << checkedHover;
    QTest::newRow("clicked twice") << true << QStringList {"click", "click"} << hover;
    QTest::newRow("onToggled(false) while checked")
        << true << QStringList {"click", "leave", "toggledFalse"} << checkedHover;
    QTest::newRow("not checkable: clicked") << false << QStringList {"enter", "click"} << hover;
    QTest::newRow("not checkable: checked, left")
        << false << QStringList {"check", "enter", "leave"} << normal;
}

void DialogKitTest::eyeButtonPictures()
{
    QFETCH(bool, checkable);
    QFETCH(QStringList, steps);
    QFETCH(QColor, shown);

    StdIconHoverButton button;
    QVERIFY(button.testAttribute(Qt::WA_TranslucentBackground));
    button.setIcon(QIcon(solid_pixmap(Qt::gray)));
    button.setCheckable(true);
    if (steps.contains(QStringLiteral("check")))
        button.setChecked(true);
    button.setCheckable(checkable);
    button.setNormalIcon(solid_pixmap(Qt::red));
    button.setCheckedIcon(solid_pixmap(Qt::green));
    button.setIconHover(solid_pixmap(Qt::blue));
    button.setCheckedIconHover(solid_pixmap(Qt::yellow));
    for (const QString &step : steps) {
        if (step == QLatin1String("enter"))
            send_enter(&button);
        else if (step == QLatin1String("leave"))
            send_leave(&button);
        else if (step == QLatin1String("click"))
            button.click();
        else if (step == QLatin1String("toggledFalse"))
            button.onToggled(false);
    }
    QCOMPARE(colour_of(button.icon()), shown);
}

void DialogKitTest::spinnerLayout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("orbit");
    QTest::addColumn<float>("centre");

    QTest::newRow("48 x 48, as in the overlay") << QSize(48, 48) << 19.0f << 24.0f;
    QTest::newRow("100 x 48: the left square") << QSize(100, 48) << 19.0f << 24.0f;
    QTest::newRow("80 x 140: the top square") << QSize(80, 140) << 35.0f << 40.0f;
}

void DialogKitTest::spinnerLayout()
{
    QFETCH(QSize, size);
    QFETCH(float, orbit);
    QFETCH(float, centre);

    StdLoading spinner;
    QCOMPARE(spinner.dotColor(), QColor(QStringLiteral("#7419e3")));
    spinner.setDotCount(5); // replaced by 8 at every layout
    spinner.resize(size);
    // The first grab delivers the resize (the layout), then paints; each grab is one paint.
    QList<QImage> frames;
    for (int frame = 0; frame < 9; ++frame)
        frames << paint_once(spinner);

    QCOMPARE(spinner.dotCount(), 8);
    QCOMPARE(spinner.orbitRadius(), orbit);
    const QList<float> radii = spinner.dotRadii();
    QCOMPARE(radii.size(), 8);
    for (int i = 0; i < 8; ++i)
        QVERIFY2(qAbs(radii.at(i) - (4.0f - i * 5.0f / 14.0f)) < 1e-5f,
                 qPrintable(QString::number(radii.at(i))));
    QCOMPARE(radii.last(), 1.5f);
    // Dot 0 at three o'clock, then clockwise on screen (y grows downwards).
    const QList<StdLoading::Location> centres = spinner.dotCentres();
    QCOMPARE(centres.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const double a = -M_PI / 4 * i;
        QVERIFY(qAbs(centres.at(i).x - float(centre + orbit * std::cos(a))) < 1e-4f);
        QVERIFY(qAbs(centres.at(i).y - float(centre - orbit * std::sin(a))) < 1e-4f);
    }
    QVERIFY(qAbs(centres.at(2).x - centre) < 1e-4f);
    QVERIFY(centres.at(2).y > centre);

    // Every paint moves the largest dot one place clockwise; nothing is drawn outside the square.
    const int side = qMin(size.width(), size.height());
    for (int frame = 0; frame < frames.size(); ++frame) {
        const QImage &image = frames.at(frame);
        QCOMPARE(largest_dot(image, centres), frame % 8);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (x >= side || y >= side)
                    QCOMPARE(image.pixelColor(x, y).alpha(), 0);
    }
}

void DialogKitTest::spinnerPaintsLaidOutDotsOnly()
{
    StdLoading spinner;
    spinner.resize(48, 48);
    paint_once(spinner);
    const QList<StdLoading::Location> centres = spinner.dotCentres();
    for (int count : {12, 0, 3}) {
        // Before any new layout: more dots than laid out, none, or fewer.
        spinner.setDotCount(count);
        const QImage image = paint_once(spinner);
        int inked = 0;
        for (const StdLoading::Location &c : centres)
            inked += ink_around(image, c) > 0 ? 1 : 0;
        QCOMPARE(inked, qMin(count, 8));
        // Nothing beyond the laid-out dots: the middle of the circle stays empty.
        QCOMPARE(image.pixelColor(24, 24).alpha(), 0);
        QCOMPARE(image.pixelColor(24, 14).alpha(), 0);
    }
    spinner.stop();
    QVERIFY(!spinner.isRunning());
    spinner.start();
    QVERIFY(spinner.isRunning());
}

void DialogKitTest::overlayFillsWithoutBorder_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("form size") << QSize(263, 164);
    QTest::newRow("a window's content frame") << QSize(416, 324);
    QTest::newRow("tiny") << QSize(30, 20);
}

void DialogKitTest::overlayFillsWithoutBorder()
{
    QFETCH(QSize, size);

    QWidget host;
    host.resize(500, 400);
    auto *overlay = new LoadingWd(&host);
    overlay->setGeometry(QRect(QPoint(10, 10), size));
    QVERIFY(show_at(&host, QPoint(50, 50)));
    QVERIFY(overlay->isVisible());
    auto *spinner = overlay->findChild<StdLoading *>(QStringLiteral("loadingGif"));
    QVERIFY(spinner);
    QVERIFY(spinner->isRunning());
    if (size == QSize(263, 164))
        QCOMPARE(spinner->geometry(), QRect((263 - 48) / 2, (164 - 48) / 2, 48, 48));

    const QImage image = overlay->grab().toImage();
    const auto check = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        QVERIFY2(c.alpha() == 20 && c.red() == 0 && c.green() == 0 && c.blue() == 0,
                 qPrintable(QStringLiteral("(%1, %2): %3 alpha %4")
                                .arg(x)
                                .arg(y)
                                .arg(c.name())
                                .arg(c.alpha())));
    };
    for (int x = 0; x < size.width(); ++x) {
        check(x, 0);
        check(x, size.height() - 1);
    }
    for (int y = 0; y < size.height(); ++y) {
        check(0, y);
        check(size.width() - 1, y);
    }
    check(3, size.height() / 2);

    // The title follows the language.
    TableTranslator translator;
    translator.add("LoadingWd", QStringLiteral("Loading"), QStringLiteral("Wird geladen"));
    QCOMPARE(overlay->windowTitle(), QStringLiteral("Loading"));
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->windowTitle(), QStringLiteral("Wird geladen"), 2000);
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->windowTitle(), QStringLiteral("Loading"), 2000);
}

void DialogKitTest::toastPlacement_data()
{
    QTest::addColumn<bool>("failure");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("elideWidth");
    QTest::addColumn<bool>("leftAligned");

    const QRect window(60, 40, 700, 500);
    const QString longText = QStringLiteral("Please check your inbox/spam to reset password.");
    QTest::newRow("success, centred") << false << "Logged in successfully" << window << 0 << false;
    QTest::newRow("success, long") << false << longText << window << 0 << false;
    QTest::newRow("success, shortened") << false << longText << window << 120 << false;
    QTest::newRow("success, left edge") << false << "Changed successfully." << window << 0 << true;
    QTest::newRow("success, empty") << false << "" << window << 0 << false;
    QTest::newRow("failure, short") << true << "Failed." << window << 0 << false;
    QTest::newRow("failure, wide: centred") << true << longText << window << 0 << false;
    QTest::newRow("failure, empty") << true << "" << window << 0 << false;
    QTest::newRow("narrow rectangle, odd sizes")
        << true << "Failed to login." << QRect(-15, 33, 41, 7) << 0 << false;
}

void DialogKitTest::toastPlacement()
{
    QFETCH(bool, failure);
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    QFETCH(int, elideWidth);
    QFETCH(bool, leftAligned);

    if (failure)
        AutoCloseFailedBox::show(text, rect, &m_parent, false);
    else
        AutoCloseMessageBox::show(text, rect, &m_parent, elideWidth, 0, leftAligned, false);
    // Non-modal: back at once, the toast showing.
    QPointer<QDialog> toast = failure
                                  ? static_cast<QDialog *>(toast_of<AutoCloseFailedBox>(&m_parent))
                                  : toast_of<AutoCloseMessageBox>(&m_parent);
    QVERIFY(toast);
    QVERIFY(toast->isVisible());
    QVERIFY(toast->isWindow());
    QVERIFY(toast->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(toast->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(toast->property("m_bNoUseMaskLayer"), QVariant(QStringLiteral("true")));
    QVERIFY(!toast->findChild<QLabel *>(QStringLiteral("msgText_2"))
                 ->pixmap(Qt::ReturnByValue)
                 .isNull());

    auto *label = toast->findChild<QLabel *>(QStringLiteral("msgText"));
    if (elideWidth > 0) {
        QVERIFY(label->text().size() < text.size());
        QVERIFY(label->text().contains(QChar(0x2026)));
    } else {
        QCOMPARE(label->text(), text);
    }
    // The estimate follows the text as shown, in the font it is shown in.
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const int estimate = textWidth + 68;
    const int height = failure ? 42 : 32;
    const QPoint expected(leftAligned ? rect.left() : rect.left() + (rect.width() - estimate) / 2,
                          rect.top() + (rect.height() - height) / 2);
    QCOMPARE(toast->pos(), expected);
    QCOMPARE(toast->height(), height);
    // At least the form's width, else what the text needs on one line (to a pixel of rounding).
    QVERIFY(qAbs(toast->width() - qMax(194, textWidth + (failure ? 68 : 52))) <= 1);
    if (failure && textWidth > 126)
        QVERIFY(qAbs(toast->geometry().center().x() - rect.center().x()) <= 1);
    toast->close();
}

void DialogKitTest::toastDisplayTimes_data()
{
    QTest::addColumn<bool>("failure");
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<int>("shown");

    QTest::newRow("success, default") << false << 0 << 2500;
    QTest::newRow("success, 800 ms") << false << 800 << 800;
    QTest::newRow("failure") << true << 0 << 2500;
}

void DialogKitTest::toastDisplayTimes()
{
    QFETCH(bool, failure);
    QFETCH(int, milliseconds);
    QFETCH(int, shown);

    QRect rect(60, 40, 700, 500);
    if (failure)
        AutoCloseFailedBox::show(QStringLiteral("Failed to login."), rect, &m_parent, false);
    else
        AutoCloseMessageBox::show(QStringLiteral("Changed successfully."), rect, &m_parent, 0,
                                  milliseconds, false, false);
    QPointer<QDialog> toast = failure
                                  ? static_cast<QDialog *>(toast_of<AutoCloseFailedBox>(&m_parent))
                                  : toast_of<AutoCloseMessageBox>(&m_parent);
    QVERIFY(toast);
    QTimer *timer = close_timer_of(toast);
    QVERIFY(timer);
    QVERIFY(timer->isSingleShot());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), shown);
    if (failure)
        QVERIFY(AutoCloseFailedBox::isOpen);
    // It closes itself and is released.
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), shown + 3000);
    if (failure)
        QTRY_VERIFY_WITH_TIMEOUT(!AutoCloseFailedBox::isOpen, 1000);
}

void DialogKitTest::modalToastReturnsWhenClosed()
{
    QString modalClass;
    bool visible = false;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([&] { return QApplication::activeModalWidget() != nullptr; }, 2000))
            return;
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modalClass = QString::fromLatin1(modal->metaObject()->className());
            visible = modal->isVisible();
        }
    });
    QElapsedTimer clock;
    clock.start();
    AutoCloseMessageBox::show(QStringLiteral("Logged in successfully"), m_parent.geometry(),
                              &m_parent, 0, 800, false, true);
    QVERIFY(clock.elapsed() >= 750);
    QCOMPARE(modalClass, QStringLiteral("AutoCloseMessageBox"));
    QVERIFY(visible);
    // Released as it closed.
    QVERIFY(!toast_of<AutoCloseMessageBox>(&m_parent));
}

void DialogKitTest::escClosesAndFreesToast()
{
    QTRY_VERIFY_WITH_TIMEOUT(!AutoCloseFailedBox::isOpen, 5000);
    AutoCloseFailedBox::show(QStringLiteral("Failed to login."), m_parent.geometry(), &m_parent,
                             false);
    QPointer<AutoCloseFailedBox> toast = toast_of<AutoCloseFailedBox>(&m_parent);
    QVERIFY(toast);
    QElapsedTimer clock;
    clock.start();
    toast->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(toast));
    QTest::keyClick(toast, Qt::Key_Escape);
    QVERIFY(!toast || !toast->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 2000);
    // The flag still follows the display time.
    if (clock.elapsed() < 2000)
        QVERIFY(AutoCloseFailedBox::isOpen);
    QTRY_VERIFY_WITH_TIMEOUT(!AutoCloseFailedBox::isOpen, 5000);
}

void DialogKitTest::toastGoneWithParentBeforeItsTime()
{
    QTRY_VERIFY_WITH_TIMEOUT(!AutoCloseFailedBox::isOpen, 5000);
    auto owner = std::make_unique<QWidget>();
    AutoCloseFailedBox::show(QStringLiteral("Failed to login."), QRect(0, 0, 400, 300), owner.get(),
                             false);
    AutoCloseMessageBox::show(QStringLiteral("Sign up successfully."), QRect(0, 0, 400, 300),
                              owner.get(), 0, 800, false, false);
    QPointer<QDialog> failed = toast_of<AutoCloseFailedBox>(owner.get());
    QPointer<QDialog> success = toast_of<AutoCloseMessageBox>(owner.get());
    QVERIFY(failed && success);
    owner.reset();
    QVERIFY(failed.isNull() && success.isNull());
    // Both display times run out without a toast to close.
    QTRY_VERIFY_WITH_TIMEOUT(!AutoCloseFailedBox::isOpen, 5000);
}

QTEST_MAIN(DialogKitTest)
#include "tst_ormel_user_dialog_kit.moc"
