#pragma once

// Where and how large the main window first opens on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// `size` where it fits `available`; otherwise `size` shrunk just enough to fit, width and height
// by the same factor.
QSize size_fitted_to(const QSize &size, const QSize &available);

// The top-left corner that centres a window of `size` in `available`, kept at or right of and
// below the area's top-left corner, so that a window larger than the area still shows its title
// row.
QPoint centred_in(const QSize &size, const QRect &available);

// Before the window is first shown: where its size (its form's size, also its minimum) does not
// fit `available` of a screen of device pixel ratio `scale`, the window and its minimum size shrink
// to fit, in the form's proportions.
void fit_first_window(QWidget *window, const QRect &available, qreal scale);
