#include "pages/rows/row_popup_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

RowPopupMenu::RowPopupMenu(QWidget *parent)
    : BaseDialog(parent, true)
{
    setCaptionHeight(0);
    showCaption(false);
}

void RowPopupMenu::finishSetup()
{
    useFrameSize();
    setBorderRadius(6);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

QPoint RowPopupMenu::clampedToPrimaryScreen(const QPoint &point, const QSize &size)
{
    QPoint result = point;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return result;
    const QRect area = screen->availableGeometry();
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    if (result.x() + size.width() > right)
        result.setX(right - size.width());
    if (result.y() + size.height() > bottom)
        result.setY(bottom - size.height());
    return result;
}

QPoint RowPopupMenu::shiftedFromDesktopRightEdge(QPoint anchor, int shift)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    if (anchor.x() > desktop.right() - shift)
        anchor.rx() -= shift;
    return anchor;
}

void RowPopupMenu::popupAt(const QPoint &point)
{
    move(clampedToPrimaryScreen(point, size()));
    show();
    activateWindow();
    setFocus();
}

void RowPopupMenu::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    close();
}

void RowPopupMenu::showEvent(QShowEvent *event)
{
    BaseDialog::showEvent(event);
    qApp->installEventFilter(this);
}

void RowPopupMenu::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    BaseDialog::hideEvent(event);
}

bool RowPopupMenu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // A press in another window; the press goes on to its widget.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() != this
            && !frameGeometry().contains(static_cast<QMouseEvent *>(event)->globalPos()))
            close();
        break;
    default:
        break;
    }
    return BaseDialog::eventFilter(watched, event);
}
