// The library's general widgets for host programs: the confirmation box, the drop-downs and the
// check-icon button, the mask that follows chosen windows and the flying ball.

#include "log_capture.h"
#include "parse.h"
#include "widget_test_helpers.h"
#include "widgets/ball_wd.h"
#include "widgets/mask_widget.h"
#include "widgets/std_check_icon_button.h"
#include "widgets/std_dropdown.h"
#include "widgets/std_icon_dropdown.h"
#include "widgets/std_icon_dropdown_gray.h"
#include "widgets/std_message_box.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

using namespace ormel_internal;
using namespace widget_test;

namespace {

const QString kBoxText = QStringLiteral("Delete the selected history?");

QLabel *icon_label(QWidget *control)
{
    return control->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).value(0);
}

QLabel *tail_label(QWidget *control)
{
    return control->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).value(1);
}

bool same_picture(const QPixmap &shown, const QString &path)
{
    return !shown.isNull() && shown.toImage() == QPixmap(path).toImage();
}

QComboBox *make_dropdown(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("StdDropdown"))
        return new StdDropdown(parent);
    if (kind == QLatin1String("StdIconDropdown"))
        return new StdIconDropdown(parent);
    return new StdIconDropdownGray(parent);
}

// Receives what its children leave unaccepted.
class WheelCatcher : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
};

} // namespace

class ExtrasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void messageBoxResult_data();
    void messageBoxResult();
    void messageBoxKeysSizeAndPlace();

    void dropdownRules();
    void dropdownRulesNotRepeated_data();
    void dropdownRulesNotRepeated();
    void dropdownRulesAfterHeightChange();
    void popupMinimumHeight_data();
    void popupMinimumHeight();
    void wheel_data();
    void wheel();
    void pressFlagAndArrow_data();
    void pressFlagAndArrow();
    void tailIconUntilListChanges_data();
    void tailIconUntilListChanges();
    void checkIconButton();

    void maskFollowsListedNames();
    void maskMainWidget();

    void ballFlight();
    void twoBallsEachHides();
    void flightsRefused_data();
    void flightsRefused();
    void ballHiddenInWindowShownLater();

private:
    QWidget m_window;
};

void ExtrasTest::initTestCase()
{
    Parse::Instance()->normal_color = QStringLiteral("#7419e3");
    Parse::Instance()->hover_color = QStringLiteral("#8a3cf0");
    m_window.resize(700, 500);
    QVERIFY(show_at(&m_window, QPoint(60, 40)));
}

// ---- Message box ----------------------------------------------------------------------------

void ExtrasTest::messageBoxResult_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Delete") << "deleteMsgBox_deleteBtn" << true;
    QTest::newRow("Cancel") << "cancelBtn" << false;
    QTest::newRow("close button") << "closeBtn" << false;
}

void ExtrasTest::messageBoxResult()
{
    QFETCH(QString, button);
    QFETCH(bool, confirmed);
    bool result = !confirmed;
    QString shownText, deleteText, cancelText;
    with_modal(
        [&](QWidget *box) {
            QVERIFY(qobject_cast<StdMessageBox *>(box));
            shownText = child<QLabel>(box, "msgText")->text();
            deleteText = child<QPushButton>(box, "deleteMsgBox_deleteBtn")->text();
            cancelText = child<QPushButton>(box, "cancelBtn")->text();
            auto *target = box->findChild<QPushButton *>(button);
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton);
        },
        [&] {
            result = StdMessageBox::show(kBoxText, QStringLiteral("Remove"), QStringLiteral("Keep"),
                                         &m_window);
        });
    QCOMPARE(result, confirmed);
    QCOMPARE(shownText, kBoxText);
    QCOMPARE(deleteText, QStringLiteral("Remove"));
    QCOMPARE(cancelText, QStringLiteral("Keep"));
}

void ExtrasTest::messageBoxKeysSizeAndPlace()
{
    StdMessageBox box(nullptr);
    QCOMPARE(child<QPushButton>(&box, "cancelBtn")->text(), QStringLiteral("Cancel"));
    QCOMPARE(child<QPushButton>(&box, "deleteMsgBox_deleteBtn")->text(), QStringLiteral("Delete"));
    QVERIFY(child<QPushButton>(&box, "deleteMsgBox_deleteBtn")
                ->styleSheet()
                .contains(QStringLiteral("background: #7419e3;")));
    QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(box.windowType(), Qt::Tool);
    box.setMsgText(kBoxText);
    bool stayedOpen = false;
    QSize size;
    QPoint place;
    const int result = exec_with(&box, [&] {
        size = box.size();
        place = box.pos();
        box.activateWindow();
        if (!QTest::qWaitForWindowActive(&box))
            return box.reject();
        // Also where a button holds the focus.
        for (const char *focused : {"closeBtn", "cancelBtn", "deleteMsgBox_deleteBtn"}) {
            child<QPushButton>(&box, focused)->setFocus();
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                key_click(&box, key);
        }
        stayedOpen = box.isVisible();
        QTest::mouseClick(child<QPushButton>(&box, "cancelBtn"), Qt::LeftButton);
    });
    QVERIFY(stayedOpen);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(size, QSize(592, 236));
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    QCOMPARE(place, QPoint((desktop.width() - 592) / 2, (desktop.height() - 236) / 2));
}

// ---- Drop-downs and check-icon button ---------------------------------------------------------

void ExtrasTest::dropdownRules()
{
    StdDropdown dropdown;
    const QString sheet = dropdown.styleSheet();
    for (const char *rule :
         {"StdDropdown::drop-down { border-width: 0px; width: 9px; height: 9px; margin-right: 9px; "
          "}",
          "margin: 6px 9px 0 9px;", "QListView::item{ height: 25px;",
          "StdDropdown{ font-size: 18px; } StdDropdown QListView { font-size: 18px;",
          "StdDropdown { border-radius: 15px; padding-left: 15px;}"})
        QVERIFY2(sheet.contains(QLatin1String(rule)), rule);

    StdIconDropdownGray gray;
    QVERIFY(gray.styleSheet().contains(QLatin1String("margin: 6px 0 0 0;")));
    StdIconDropdown plain;
    QCOMPARE(plain.styleSheet(), QString());
    plain.setStyleSheet(QStringLiteral("StdIconDropdown { color: red; }"));
    QCOMPARE(plain.styleSheet(), QStringLiteral("StdIconDropdown { color: red; }"));

    StdCheckIconButton button;
    QVERIFY(button.styleSheet().contains(QLatin1String(
        "StdCheckIconButton{ padding-left: 26px; text-align: left; font-size: 18px; }")));
    QVERIFY(button.styleSheet().startsWith(QLatin1String("StdCheckIconButton { border: 0;")));
}

void ExtrasTest::dropdownRulesNotRepeated_data()
{
    QTest::addColumn<QString>("held");
    // The rules of a fresh box at s = 30, taken apart by their first words.
    QTest::newRow("base") << "StdDropdown { background-color";
    QTest::newRow("font") << "StdDropdown{ font-size";
    QTest::newRow("corners") << "StdDropdown { border-radius";
}

void ExtrasTest::dropdownRulesNotRepeated()
{
    QFETCH(QString, held);
    StdDropdown dropdown;
    const QString full = dropdown.styleSheet();
    const QStringList starts {QStringLiteral("StdDropdown { background-color"),
                              QStringLiteral("StdDropdown{ font-size"),
                              QStringLiteral("StdDropdown { border-radius")};
    // The one rule as the box filled it.
    const int from = full.indexOf(held);
    int to = full.size();
    for (const QString &start : starts)
        if (const int at = full.indexOf(start, from + 1); at > from && at < to)
            to = at;
    const QString rule = full.mid(from, to - from);
    const QString given = QStringLiteral("QWidget { color: blue; } ") + rule;
    dropdown.setStyleSheet(given);
    const QString applied = dropdown.styleSheet();
    QVERIFY(applied.contains(given));
    for (const QString &start : starts)
        QVERIFY2(applied.count(start) == 1, qPrintable(start));
    // Applying again at the same height adds nothing.
    dropdown.onToggled(true);
    QCOMPARE(dropdown.styleSheet(), applied);
    // Containment is case-sensitive.
    dropdown.setStyleSheet(full.toLower());
    QCOMPARE(dropdown.styleSheet().count(starts.first()), 1);
}

void ExtrasTest::dropdownRulesAfterHeightChange()
{
    StdDropdown dropdown(&m_window);
    const QString at30 = dropdown.styleSheet();
    dropdown.resize(200, 40);
    dropdown.show();
    QTRY_VERIFY(dropdown.styleSheet() != at30);
    const QString at40 = dropdown.styleSheet();
    // New base in front, old rules kept, new font and corner rules after them.
    QVERIFY(
        at40.startsWith(QLatin1String("StdDropdown { background-color: #E7E7E7; color: #707070; } "
                                      "StdDropdown::drop-down { border-width: 0px; width: 14px;")));
    QVERIFY(at40.contains(at30));
    QVERIFY(
        at40.endsWith(QLatin1String("StdDropdown { border-radius: 20px; padding-left: 20px;} ")));
    QVERIFY(at40.contains(QLatin1String("font-size: 24px;")));
    QCOMPARE(icon_label(&dropdown)->maximumSize(), QSize(26, 26));

    StdCheckIconButton button(&m_window);
    button.resize(120, 40);
    button.show();
    QTRY_VERIFY(button.styleSheet().contains(
        QLatin1String("padding-left: 32px; text-align: left; font-size: 24px;")));
    QVERIFY(button.styleSheet().contains(QLatin1String("padding-left: 26px;")));
}

void ExtrasTest::popupMinimumHeight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("height");
    QTest::newRow("plain, empty") << "StdIconDropdown" << 0 << 28;
    QTest::newRow("plain, 3") << "StdIconDropdown" << 3 << 112;
    QTest::newRow("plain, 8") << "StdIconDropdown" << 8 << 252;
    QTest::newRow("plain, 12") << "StdIconDropdown" << 12 << 252;
    QTest::newRow("gray, empty") << "StdIconDropdownGray" << 0 << 16;
    QTest::newRow("gray, 8") << "StdIconDropdownGray" << 8 << 248;
    QTest::newRow("gray, 20") << "StdIconDropdownGray" << 20 << 248;
}

void ExtrasTest::popupMinimumHeight()
{
    QFETCH(QString, kind);
    QFETCH(int, items);
    QFETCH(int, height);
    std::unique_ptr<QComboBox> box(make_dropdown(kind, nullptr));
    for (int i = 0; i < items; ++i)
        box->addItem(QStringLiteral("item %1").arg(i));
    // Adding items alone changes nothing; the next change event does.
    box->setEnabled(false);
    QCOMPARE(box->view()->window()->minimumHeight(), height);
}

void ExtrasTest::wheel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ignored");
    QTest::newRow("StdDropdown") << "StdDropdown" << false;
    QTest::newRow("StdIconDropdown") << "StdIconDropdown" << true;
    QTest::newRow("StdIconDropdownGray") << "StdIconDropdownGray" << true;
}

void ExtrasTest::wheel()
{
    QFETCH(QString, kind);
    QFETCH(bool, ignored);
    WheelCatcher catcher;
    QComboBox *box = make_dropdown(kind, &catcher);
    box->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    box->setCurrentIndex(1);
    box->resize(160, 30);
    catcher.resize(300, 200);
    QVERIFY(show_at(&catcher, QPoint(100, 100)));
    const QPoint local(40, 15);
    QWheelEvent event(local, box->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &event);
    if (ignored) {
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(catcher.wheels, 0);
    } else {
        QCOMPARE(box->currentIndex(), 2);
    }
}

void ExtrasTest::pressFlagAndArrow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("arrows");
    QTest::newRow("StdDropdown") << "StdDropdown" << true;
    QTest::newRow("StdIconDropdown") << "StdIconDropdown" << false;
    QTest::newRow("StdIconDropdownGray") << "StdIconDropdownGray" << true;
}

void ExtrasTest::pressFlagAndArrow()
{
    QFETCH(QString, kind);
    QFETCH(bool, arrows);
    QWidget window;
    QComboBox *box = make_dropdown(kind, &window);
    box->addItems({QStringLiteral("MP4"), QStringLiteral("MKV")});
    box->setGeometry(10, 10, 180, 30);
    QVERIFY(show_at(&window, QPoint(120, 120)));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString down = QStringLiteral(":/image/std_dropdown.png");
    const QString up = QStringLiteral(":/image/std_dropup.png");
    QCOMPARE(same_picture(tail_label(box)->pixmap(Qt::ReturnByValue), down), arrows);

    // A right press sets the flag and flips the arrow, though no list opens.
    box->setFocus();
    QVERIFY(box->hasFocus());
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(40, 15));
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(same_picture(tail_label(box)->pixmap(Qt::ReturnByValue), up), arrows);
    QVERIFY(box->hasFocus());
    // The next press clears the flag and takes the focus away.
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(40, 15));
    QVERIFY(!box->hasFocus());

    // A left press opens the list; closing it brings the closed arrow back.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(40, 15));
    QTRY_VERIFY(box->view()->isVisible());
    QCOMPARE(same_picture(tail_label(box)->pixmap(Qt::ReturnByValue), up), arrows);
    box->hidePopup();
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(same_picture(tail_label(box)->pixmap(Qt::ReturnByValue), down), arrows);
    // The flag is clear again: the next press sets it instead of taking the focus.
    box->setFocus();
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(40, 15));
    QVERIFY(box->hasFocus());
}

void ExtrasTest::tailIconUntilListChanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("stays");
    QTest::newRow("StdDropdown") << "StdDropdown" << false;
    QTest::newRow("StdIconDropdown") << "StdIconDropdown" << true;
}

void ExtrasTest::tailIconUntilListChanges()
{
    QFETCH(QString, kind);
    QFETCH(bool, stays);
    std::unique_ptr<QComboBox> box(make_dropdown(kind, nullptr));
    const QPixmap mark = solid_pixmap(Qt::green);
    if (auto *d = qobject_cast<StdDropdown *>(box.get()))
        d->setTailIcon(mark);
    else
        static_cast<StdIconDropdown *>(box.get())->setTailIcon(mark);
    QCOMPARE(tail_label(box.get())->pixmap(Qt::ReturnByValue).toImage(), mark.toImage());
    box->hidePopup();
    QCOMPARE(tail_label(box.get())->pixmap(Qt::ReturnByValue).toImage() == mark.toImage(), stays);
    if (auto *d = qobject_cast<StdDropdown *>(box.get())) {
        d->setIcon(solid_pixmap(Qt::blue));
        QVERIFY(!icon_label(box.get())->isHidden());
    }
}

void ExtrasTest::checkIconButton()
{
    StdCheckIconButton button(&m_window);
    QVERIFY(button.isCheckable());
    QLabel *icon = button.findChild<QLabel *>();
    QVERIFY(icon);
    const QPixmap a = solid_pixmap(Qt::red);
    button.setIcon(a, solid_pixmap(Qt::blue));
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(), a.toImage());
    const QString sheet = button.styleSheet();
    // The next toggle shows the stored checked picture (none is shipped) and applies the sheet
    // again; at the same height that adds nothing.
    button.toggle();
    QVERIFY(button.isChecked());
    QVERIFY(icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(button.styleSheet(), sheet);
    // The picture sits at the left end, in front of the text.
    button.setText(QStringLiteral("Remember my choice"));
    button.resize(260, 30);
    button.show();
    QTRY_COMPARE(icon->geometry(), QRect(0, 0, 30, 30));
}

// ---- Mask -----------------------------------------------------------------------------------

void ExtrasTest::maskFollowsListedNames()
{
    QWidget main;
    main.resize(400, 300);
    QVERIFY(show_at(&main, QPoint(200, 150)));
    auto *mask = new MaskWidget({QStringLiteral("ListedDialog")}, &main);
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->geometry(), QRect(0, 0, 400, 300));
    QCOMPARE(mask->names(), QStringList {QStringLiteral("ListedDialog")});
    mask->hide();

    // Another letter case is another name.
    auto *other = new QWidget(&main);
    other->setObjectName(QStringLiteral("listeddialog"));
    other->show();
    QVERIFY(!mask->isVisible());

    auto *listed = new QWidget(&main);
    listed->setObjectName(QStringLiteral("ListedDialog"));
    listed->resize(100, 80);
    listed->show();
    QVERIFY(mask->isVisible());
    QCOMPARE(main.children().indexOf(mask), main.children().indexOf(listed) - 1);
    listed->hide();
    QVERIFY(!mask->isVisible());

    // Shown again while the mask shows: still shown, stacked under it again.
    mask->show();
    mask->raise();
    listed->show();
    QVERIFY(mask->isVisible());
    QCOMPARE(main.children().indexOf(mask), main.children().indexOf(listed) - 1);

    // A listed object that is no widget: shown, nothing stacked.
    listed->hide();
    mask->raise();
    QObject plain;
    plain.setObjectName(QStringLiteral("ListedDialog"));
    QEvent show(QEvent::Show);
    QCoreApplication::sendEvent(&plain, &show);
    QVERIFY(mask->isVisible());
    QCOMPARE(main.children().last(), static_cast<QObject *>(mask));

    // No names: the mask stays as it is.
    mask->setNames({});
    mask->hide();
    listed->show();
    QVERIFY(!mask->isVisible());
}

void ExtrasTest::maskMainWidget()
{
    QWidget main;
    main.resize(360, 240);
    QVERIFY(show_at(&main, QPoint(100, 100)));
    MaskWidget *mask = MaskWidget::instance();
    QCOMPARE(MaskWidget::instance(), mask);
    QVERIFY(!mask->isVisible());
    QVERIFY(!mask->parentWidget());
    mask->setMainWidget(&main);
    QCOMPARE(mask->parentWidget(), &main);
    QCOMPARE(mask->geometry(), QRect(0, 0, 360, 240));
    QVERIFY(mask->isVisible());
    mask->setMainWidget(nullptr);
    QVERIFY(!mask->parentWidget());
    QVERIFY(!mask->isVisible());
}

// ---- Ball -----------------------------------------------------------------------------------

void ExtrasTest::ballFlight()
{
    QMainWindow window;
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    window.resize(600, 400);
    QVERIFY(show_at(&window, QPoint(100, 80)));
    auto *target = new QWidget(central);
    target->setGeometry(400, 300, 40, 40);
    target->show();
    const QPoint start = window.mapToGlobal(QPoint(50, 60));
    QCursor::setPos(start);
    QCOMPARE(QCursor::pos(), start);

    LogCapture log;
    BallWd::showAnimation(target);
    const QList<BallWd *> balls = window.findChildren<BallWd *>();
    QCOMPARE(balls.size(), 1);
    BallWd *ball = balls.first();
    QCOMPARE(ball->parentWidget(), &window);
    QVERIFY(ball->isVisible());
    const QPoint end = window.mapFromGlobal(target->mapToGlobal(QPoint(10, 10)));
    QVERIFY(log.lines().contains(
        QStringLiteral("[animation] 50, 60, %1, %2").arg(end.x()).arg(end.y())));
    auto *animation = ball->findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 1200);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutInSine);
    QCOMPARE(animation->startValue().toRect(), QRect(QPoint(50, 60), QSize(15, 15)));
    QCOMPARE(animation->endValue().toRect(), QRect(end, QSize(5, 5)));

    QSignalSpy finished(animation, &QAbstractAnimation::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(ball->geometry(), QRect(end, QSize(5, 5)));
    QVERIFY(ball->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!ball->isVisible(), 5000);

    // The ball is a red disc on a clear ground.
    ball->resize(20, 20);
    const QImage picture = ball->grab().toImage();
    QCOMPARE(picture.pixelColor(9, 9), QColor(255, 0, 0));
    QCOMPARE(picture.pixelColor(19, 19).alpha(), 0);
}

void ExtrasTest::twoBallsEachHides()
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(500, 300);
    QVERIFY(show_at(&window, QPoint(120, 90)));
    QCursor::setPos(window.mapToGlobal(QPoint(20, 20)));
    BallWd::showAnimation(window.mapToGlobal(QPoint(300, 200)), window.centralWidget());
    BallWd::showAnimation(window.mapToGlobal(QPoint(100, 250)), window.centralWidget());
    const QList<BallWd *> balls = window.findChildren<BallWd *>();
    QCOMPARE(balls.size(), 2);
    QVERIFY(balls[0]->isVisible() && balls[1]->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!balls[0]->isVisible() && !balls[1]->isVisible(), 5000);
    // They stay as hidden children of the window.
    QCOMPARE(window.findChildren<BallWd *>().size(), 2);
}

void ExtrasTest::flightsRefused_data()
{
    QTest::addColumn<QString>("flight");
    QTest::newRow("widget outside every main window") << "outside";
    QTest::newRow("ball without parent") << "no parent";
    QTest::newRow("animation() without init") << "no target";
    QTest::newRow("animationV2() without init") << "no target v2";
    QTest::newRow("animation() after a flight to a point") << "target cleared";
}

void ExtrasTest::flightsRefused()
{
    QFETCH(QString, flight);
    QMainWindow window;
    window.resize(400, 300);
    QVERIFY(show_at(&window, QPoint(80, 80)));
    QWidget loose;
    loose.resize(100, 100);
    QVERIFY(show_at(&loose, QPoint(600, 100)));
    LogCapture log;
    std::unique_ptr<BallWd> orphan;
    BallWd *ball = nullptr;
    if (flight == QLatin1String("outside")) {
        BallWd::showAnimation(&loose);
        QCOMPARE(loose.findChildren<BallWd *>().size(), 0);
        QVERIFY(log.lines().filter(QStringLiteral("[showAnimation]")).size() == 1);
        return;
    }
    if (flight == QLatin1String("no parent")) {
        orphan = std::make_unique<BallWd>(nullptr);
        ball = orphan.get();
        ball->animation(QPoint(10, 10));
    } else {
        ball = new BallWd(&window);
        if (flight == QLatin1String("no target"))
            ball->animation();
        else if (flight == QLatin1String("no target v2"))
            ball->animationV2(window.mapToGlobal(QPoint(5, 5)));
        else {
            ball->init(&loose);
            ball->animation(window.mapToGlobal(QPoint(200, 100)));
            QVERIFY(ball->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!ball->isVisible(), 5000);
            log.clear();
            ball->animation();
        }
    }
    QVERIFY(!ball->isVisible());
    QCOMPARE(log.lines().filter(QStringLiteral("[animation]")).size(), 1);
}

void ExtrasTest::ballHiddenInWindowShownLater()
{
    QMainWindow window;
    window.resize(300, 200);
    auto *ball = new BallWd(&window);
    QVERIFY(show_at(&window, QPoint(90, 90)));
    QVERIFY(!ball->isVisible());
    // init with a target, then a flight from a given point works without the pointer.
    auto *target = new QWidget(&window);
    target->setGeometry(200, 100, 30, 30);
    target->show();
    ball->init(target);
    ball->animationV2(window.mapToGlobal(QPoint(10, 20)));
    QVERIFY(ball->isVisible());
    auto *animation = ball->findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->startValue().toRect(), QRect(10, 20, 20, 20));
    QCOMPARE(animation->endValue().toRect(), QRect(210, 110, 3, 3));
    QCOMPARE(animation->duration(), 1500);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutInQuad);
}

QTEST_MAIN(ExtrasTest)
#include "tst_ormel_user_extras.moc"
