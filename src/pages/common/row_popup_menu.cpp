#include "pages/common/row_popup_menu.h"

#include <QGuiApplication>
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
