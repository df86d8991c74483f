#pragma once

// What the two self-closing toasts share: window settings, the text and its width estimate,
// placement and opening.

#include <QRect>
#include <QString>

class QDialog;
class QLabel;

namespace toast_support {

constexpr int kDefaultMs = 2500;

// Frameless and translucent (only the rounded panel shows), marked as raising no mask, polished
// so that the text label has the font it will be shown in.
void prepare(QDialog *toast);
// Starts the toast's close timer: single shot, a child of the toast, so it goes with the toast.
void startCloseTimer(QDialog *toast, int milliseconds);
// Puts the text into the label; returns the estimated toast width: text width + 68.
int putText(QLabel *label, const QString &text);
// Toast of the estimated width W and its current height, centred over rect (or on its left edge).
// Integer division truncating toward zero; the toast is not kept on the screen.
QPoint position(const QRect &rect, int estimatedWidth, int height, bool leftAligned);
// Frees the toast once it closes; exec() when modal (returns when it has closed), else show().
void open(QDialog *toast, const QPoint &at, bool modal);

} // namespace toast_support
