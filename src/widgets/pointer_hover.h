#pragma once

class QWidget;

// After a modal dialog over `window` has gone: the widgets of the window that still count the
// pointer as over them but no longer have it (it left them while the dialog blocked the window,
// and the toolkit then tells no one) are told it left, as a row's hover look and a list's hovered
// entry wait for that. Widgets of other windows (dialogs the window's widgets own) are left alone.
void leave_widgets_left_by_pointer(QWidget *window);
