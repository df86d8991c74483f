#pragma once

#include <QByteArray>

// On X11, Qt 5 takes the display scale from the desktop's Xft.dpi resource or, where the desktop
// sets none, from the screen's physical size, which gives odd scales such as 1.04 (a window laid
// out at 1044 px is drawn 1089 px wide). These keep the scale at 1 there, as X11 desktops have it.

// The Xft.dpi value of an X resources text (the root window's RESOURCE_MANAGER), 0 when it is
// unset or not a whole positive number (Qt ignores it then too).
int xft_dpi_of(const QByteArray &resources);

// The Xft.dpi resource of the X display named by DISPLAY, 0 when it is unset or the display
// cannot be reached.
int x11_desktop_dpi();

// Before the application object exists: on X11 without an Xft.dpi resource, QT_FONT_DPI is set
// to 96, so that the screen's physical size does not scale the windows. A QT_FONT_DPI of the
// user's and other platforms are left alone.
void use_desktop_dpi_on_x11();
