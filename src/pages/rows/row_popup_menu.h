#pragma once

#include <QPoint>
#include <QPointer>

#include "widgets/base_dialog.h"

// Base of the small popups that rows and add buttons open: a shadowed frame without caption,
// created for one opening, that closes when it loses the keyboard focus, and also (as it may never
// have had the focus: a window manager may keep it from a frameless window) on Esc anywhere in the
// program and on a press outside it, which still reaches what it was meant for. A subclass builds
// its form on mainFrame, then calls finishSetup().
//
//   auto *menu = new SomeMenu(row);
//   menu->setAttribute(Qt::WA_DeleteOnClose);
//   menu->popupAt(anchor);
class RowPopupMenu : public BaseDialog
{
    Q_OBJECT

public:
    explicit RowPopupMenu(QWidget *parent);

    // Moves the popup to `point`, pulled back inside the primary screen's available area, shows
    // it and gives it the focus.
    void popupAt(const QPoint &point);

    // `point` moved left and up just enough for a `size` popup to fit the primary screen's
    // available area.
    static QPoint clampedToPrimaryScreen(const QPoint &point, const QSize &size);

    // A menu anchor beyond the desktop's right edge minus `shift` is moved `shift` px to the left.
    static QPoint shiftedFromDesktopRightEdge(QPoint anchor, int shift);

protected:
    // Sizes the popup to its form, rounds its corners and takes the focus.
    void finishSetup();
    // An entry was chosen: hidden before `action` runs (so what it opens comes up alone), closed
    // after. A modal box that `action` opens takes the focus, and the popup may be closed and
    // deleted while the box runs; then there is nothing left to close.
    template<class Action> void choose(Action action)
    {
        const QPointer<RowPopupMenu> self(this);
        hide();
        action();
        if (self)
            close();
    }

    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
