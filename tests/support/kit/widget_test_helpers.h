#pragma once

// Small helpers for the widget and dialog tests: pointer gestures at global positions through
// the window system layer, running a modal dialog while acting on it, and a translator with
// its texts given in code (table_translator.h).

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "table_translator.h"

namespace widget_test {

inline QWindow *window_of(QWidget *w)
{
    return w->window()->windowHandle();
}

inline QPoint local_in_window(QWidget *w, const QPoint &global)
{
    return window_of(w)->mapFromGlobal(global);
}

inline void press_at(QWidget *w, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(window_of(w), button, Qt::NoModifier, local_in_window(w, global));
}

inline void move_to(QWidget *w, const QPoint &global)
{
    QTest::mouseMove(window_of(w), local_in_window(w, global));
}

inline void release_at(QWidget *w, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(window_of(w), button, Qt::NoModifier, local_in_window(w, global));
}

// Press at `from`, move in a few steps to `to`, release there.
inline void drag(QWidget *w, const QPoint &from, const QPoint &to,
                 Qt::MouseButton button = Qt::LeftButton)
{
    press_at(w, from, button);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
        move_to(w, from + (to - from) * i / steps);
    release_at(w, to, button);
}

// Mouse event handed straight to a widget, bypassing the window system (so no move is made up
// before a press at a new place). `local` is in the widget's coordinates; `buttons` is the button
// state after the event.
inline void send_mouse_at(QWidget *w, QEvent::Type type, const QPoint &local, const QPoint &global,
                          Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void send_mouse(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
                       Qt::MouseButtons buttons)
{
    send_mouse_at(w, type, local, w->mapToGlobal(local), button, buttons);
}

// Left-button press, moves in a few steps and release, straight to the widget (local points).
inline void send_drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    send_mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
        send_mouse(w, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton,
                   Qt::LeftButton);
    send_mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Shows a top-level widget at the given place and waits until the window system has put it there.
inline bool show_at(QWidget *w, const QPoint &topLeft)
{
    w->move(topLeft);
    w->show();
    return QTest::qWaitForWindowExposed(w)
           && QTest::qWaitFor([&] { return w->pos() == topLeft; }, 2000);
}

// Enter and leave as the pointer causes them.
inline void send_enter(QWidget *w)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(w, &event);
}

inline void send_leave(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

// A 16 x 16 picture of one colour.
inline QPixmap solid_pixmap(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return pixmap;
}

// Key click delivered the way a user's key arrives: to the focus widget of the dialog's window.
inline void key_click(QWidget *dialog, Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != dialog->window())
        target = dialog;
    QTest::keyClick(target, key);
}

// How long exec_with and with_modal wait by default for their dialog to show before the test fails.
constexpr int kDialogWaitMs = 5000;

// Closes every visible dialog, so that an exec() waiting for the wrong one returns.
inline void reject_visible_dialogs()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
            dialog->reject();
}

// Runs dialog->exec(); once the dialog is visible `action` runs on it. Returns exec()'s result.
// A dialog that does not show fails the test (and is rejected) instead of blocking it; so does
// every dialog still open after a check of `action` failed, so the test ends at once.
inline int exec_with(QDialog *dialog, const std::function<void()> &action,
                     int waitMs = kDialogWaitMs)
{
    QPointer<QDialog> guard(dialog);
    bool shown = false;
    QTimer::singleShot(0, dialog, [guard, action, waitMs, &shown] {
        shown = QTest::qWaitFor([&] { return guard && guard->isVisible(); }, waitMs);
        if (shown)
            action();
        else if (guard)
            guard->reject();
        if (QTest::currentTestFailed())
            reject_visible_dialogs();
    });
    const int result = dialog->exec();
    if (!shown)
        (void)QTest::qVerify(false, "exec_with", "the dialog did not show", __FILE__, __LINE__);
    return result;
}

// Runs `call` (which opens a modal box itself) and acts on the box that becomes the active modal
// widget. When no box shows, the test fails (and open dialogs are rejected so that `call`
// returns) instead of waiting for the test's time-out; the result is false then. A check of
// `action` that fails rejects the open dialogs too.
inline bool with_modal(const std::function<void(QWidget *)> &action,
                       const std::function<void()> &call, int waitMs = kDialogWaitMs)
{
    bool acted = false;
    // When `call` returns without running an event loop, the pending wait goes away with this.
    QObject pending;
    QTimer::singleShot(0, &pending, [&] {
        QWidget *modal = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                modal = QApplication::activeModalWidget();
                return modal && modal->isVisible();
            },
            waitMs);
        if (shown) {
            acted = true;
            action(modal);
        }
        if (!shown || QTest::currentTestFailed())
            reject_visible_dialogs();
    });
    call();
    if (!acted)
        (void)QTest::qVerify(false, "with_modal", "no modal dialog showed", __FILE__, __LINE__);
    return acted;
}

// The named child of a form; a missing one ends the test program with a clear message.
template<class T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s of type %s", name, T::staticMetaObject.className());
    return found;
}

// The progress fill of a job row: the direct child whose style sheet gives the fill colour.
inline QWidget *progress_fill_of(QWidget *row)
{
    for (QWidget *w : row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->styleSheet().contains("#F2E5FF"))
            return w;
    qFatal("no progress fill");
    return nullptr;
}

} // namespace widget_test
