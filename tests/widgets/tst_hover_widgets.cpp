#include <QCursor>
#include <QDialog>
#include <QListWidget>
#include <QMoveEvent>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "widget_test_helpers.h"
#include "widgets/hover_move_wd.h"
#include "widgets/pointer_hover.h"
#include "widgets/table_row_hover_delegate.h"

using namespace widget_test;

namespace {

// Records every place the card is moved to; can run an action once, at the first move.
class MoveRecorder : public QObject
{
public:
    explicit MoveRecorder(QWidget *card) { card->installEventFilter(this); }
    QList<QPoint> places;
    std::function<void()> atFirstMove;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move) {
            places << static_cast<QMoveEvent *>(event)->pos();
            if (atFirstMove) {
                QTimer::singleShot(0, atFirstMove);
                atFirstMove = nullptr;
            }
        }
        return false;
    }
};

struct CardWindow
{
    QWidget window;
    HoverMoveWd *card = new HoverMoveWd(&window);

    explicit CardWindow(QPoint at)
    {
        window.resize(300, 200);
        card->setObjectName(QStringLiteral("card"));
        card->setStyleSheet(
            QStringLiteral("HoverMoveWd#card { background: #00FF00; border-radius: 8px; }"));
        card->setGeometry(QRect(at, QSize(120, 80)));
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// Counts the leaves it is told of.
class LeaveCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int leaves = 0;

protected:
    void leaveEvent(QEvent *event) override
    {
        ++leaves;
        QWidget::leaveEvent(event);
    }
};

} // namespace

class TestHoverWidgets : public QObject
{
    Q_OBJECT

private slots:
    void cardGlidesUpAndBack();
    void cardTurnsBackWithoutJump();
    void cardRestingAtOrigin();
    void cardReportsLeftPressOnly();
    void wholeRowLit();
    void widgetsLeftWhileBlockedAreLeft();
};

void TestHoverWidgets::cardGlidesUpAndBack()
{
    CardWindow shown(QPoint(40, 20));
    QVERIFY(shown.show());
    HoverMoveWd *card = shown.card;
    // The card paints its sheet's background.
    QCOMPARE(shown.window.grab().toImage().pixelColor(100, 60), QColor(0, 255, 0));

    MoveRecorder moves(card);
    send_enter(card);
    QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(40, 17), 1000);
    send_leave(card);
    QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(40, 20), 1000);
    for (const QPoint &place : moves.places)
        QVERIFY(place.x() == 40 && place.y() >= 17 && place.y() <= 20);

    // The next hover starts from the same resting place.
    send_enter(card);
    QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(40, 17), 1000);
    send_leave(card);
    QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(40, 20), 1000);
}

void TestHoverWidgets::cardTurnsBackWithoutJump()
{
    CardWindow shown(QPoint(40, 20));
    QVERIFY(shown.show());
    HoverMoveWd *card = shown.card;
    MoveRecorder moves(card);
    int leftAt = -1;
    moves.atFirstMove = [&] {
        leftAt = moves.places.size();
        send_leave(card);
    };
    send_enter(card);
    QTRY_VERIFY_WITH_TIMEOUT(leftAt >= 0, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(40, 20), 1000);
    // Going down from where it turned, never up again and never past the resting place.
    const QList<QPoint> after = moves.places.mid(leftAt - 1);
    if (after.first().y() == 17)
        QSKIP("the card rose in one step (a busy machine); nothing to turn back");
    for (int i = 1; i < after.size(); ++i)
        QVERIFY2(after.at(i).y() >= after.at(i - 1).y() && after.at(i).y() <= 20,
                 qPrintable(QString::number(after.at(i).y())));
}

void TestHoverWidgets::cardRestingAtOrigin()
{
    CardWindow shown(QPoint(0, 0));
    QVERIFY(shown.show());
    HoverMoveWd *card = shown.card;
    for (int round = 0; round < 2; ++round) {
        send_enter(card);
        QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(0, -3), 1000);
        send_leave(card);
        QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(0, 0), 1000);
    }
}

void TestHoverWidgets::cardReportsLeftPressOnly()
{
    CardWindow shown(QPoint(40, 20));
    QVERIFY(shown.show());
    QSignalSpy clicked(shown.card, &HoverMoveWd::sClicked);
    QTest::mouseClick(shown.card, Qt::RightButton);
    QTest::mouseClick(shown.card, Qt::MiddleButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mousePress(shown.card, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mouseRelease(shown.card, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestHoverWidgets::wholeRowLit()
{
    QWidget window;
    window.resize(460, 320);
    auto *table = new QTableWidget(5, 3, &window);
    table->setGeometry(10, 10, 400, 240);
    table->setStyleSheet(QStringLiteral("QTableWidget::item:hover { background: #FF0000; }"));
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
            if (row != 4 || column != 1)
                table->setItem(row, column, new QTableWidgetItem);
    auto *delegate = new TableRowHoverDelegate(table, table);
    table->setItemDelegate(delegate);
    QVERIFY(table->hasMouseTracking());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto cell_centre = [&](int row, int column) {
        return table->viewport()->mapTo(
            &window, table->visualRect(table->model()->index(row, column)).center());
    };
    const auto lit_rows = [&] {
        const QImage image = table->viewport()->grab().toImage();
        QList<int> rows;
        for (int row = 0; row < 5; ++row) {
            int lit = 0;
            for (int column = 0; column < 3; ++column)
                if (image.pixelColor(table->visualRect(table->model()->index(row, column)).center())
                    == QColor(Qt::red))
                    ++lit;
            if (lit == 3)
                rows << row;
            else if (lit > 0)
                rows << -1; // part of a row
        }
        return rows;
    };
    QCOMPARE(lit_rows(), QList<int>());

    QTest::mouseMove(window_of(table), cell_centre(3, 0));
    QTRY_COMPARE_WITH_TIMEOUT(delegate->hoveredRow(), 3, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(lit_rows(), QList<int> {3}, 2000);

    // Leaving the table keeps the row lit.
    QTest::mouseMove(window_of(table), QPoint(440, 300));
    QTRY_VERIFY_WITH_TIMEOUT(!table->viewport()->underMouse(), 2000);
    QCOMPARE(lit_rows(), QList<int> {3});

    // A cell without an item changes nothing; another row's item moves the light.
    QTest::mouseMove(window_of(table), cell_centre(4, 1));
    QTRY_VERIFY_WITH_TIMEOUT(table->viewport()->underMouse(), 2000);
    QCOMPARE(delegate->hoveredRow(), 3);
    QTest::mouseMove(window_of(table), cell_centre(1, 2));
    QTRY_COMPARE_WITH_TIMEOUT(lit_rows(), QList<int> {1}, 2000);

    QTableWidgetItem loose;
    delegate->onItemEntered(&loose);
    QCOMPARE(delegate->hoveredRow(), -1);
}

// The pointer left a row while a dialog blocked the window; after the dialog, the row (and a
// list's hovered entry) hears it left. What still has the pointer, and another window's
// widgets, are left alone.
void TestHoverWidgets::widgetsLeftWhileBlockedAreLeft()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto *row = new LeaveCounter(&window);
    row->setGeometry(10, 10, 380, 50);
    auto *under = new LeaveCounter(&window);
    under->setGeometry(10, 200, 380, 50);
    auto *list = new QListWidget(&window);
    list->setGeometry(10, 70, 380, 100);
    // The pages' lists frame the hovered entry.
    list->setStyleSheet(QStringLiteral("QListWidget::item:hover { border: 1px solid #ddd3ee; }"));
    QDialog dialog(row);
    auto *dialogPart = new LeaveCounter(&dialog);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int hoverLeaves = 0;
    struct Watcher : QObject
    {
        int *count;
        explicit Watcher(int *c)
            : count(c)
        {
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::HoverLeave)
                ++*count;
            return false;
        }
    } watcher(&hoverLeaves);
    list->viewport()->installEventFilter(&watcher);

    // What the toolkit marked before the dialog came, then the pointer where it is now.
    for (QWidget *w : {static_cast<QWidget *>(row), static_cast<QWidget *>(under), list->viewport(),
                       static_cast<QWidget *>(dialogPart)})
        w->setAttribute(Qt::WA_UnderMouse);
    QCursor::setPos(under->mapToGlobal(under->rect().center()));

    leave_widgets_left_by_pointer(&window);
    QCOMPARE(row->leaves, 1);
    QVERIFY(!row->testAttribute(Qt::WA_UnderMouse));
    QCOMPARE(hoverLeaves, 1);
    QVERIFY(!list->viewport()->testAttribute(Qt::WA_UnderMouse));
    QCOMPARE(under->leaves, 0);
    QVERIFY(under->testAttribute(Qt::WA_UnderMouse));
    QCOMPARE(dialogPart->leaves, 0);

    // Told once.
    leave_widgets_left_by_pointer(&window);
    QCOMPARE(row->leaves, 1);
}

QTEST_MAIN(TestHoverWidgets)
#include "tst_hover_widgets.moc"
