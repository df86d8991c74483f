#pragma once

// Pieces shared by the two frameless dialog bases (BaseDialog, BaseDialogEx): building the chrome,
// centring, the edge bands, resizing, drag limits and maximising.

#include <QPoint>
#include <QRect>
#include <Qt>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QScreen;
class QVBoxLayout;
class QWidget;

struct FramelessChrome
{
    QWidget *centralWidget = nullptr;
    QVBoxLayout *centralLayout = nullptr;
    QLabel *captionLabel = nullptr;
    QLabel *logoLabel = nullptr;
    QPushButton *closeButton = nullptr;
    QFrame *mainFrame = nullptr;
};

// Builds the frameless window: central widget with shadow margins, caption row (logo, stretch, close
// button) and the white content frame.
FramelessChrome build_frameless_chrome(QDialog *dialog, int margin, int captionHeight,
                                       const QString &centralSheet, const QString &logoPath,
                                       const QString &closeButtonSheet);

// Caption sizes for a caption height h: label height and indent, logo and close button 2h/3 square,
// close icon h/3 square with the given picture.
void apply_caption_height(const FramelessChrome &chrome, int height, const QString &closeIconPath);

// Centres the dialog on the reference widget, or on the desktop when there is none or onScreen is set.
void center_dialog(QWidget *dialog, QWidget *reference, bool onScreen);

// Edge bits (1 right, 2 bottom, 4 left, 8 top) for a press at global p on geometry g; 0 outside the bands.
int resize_edges_at(const QPoint &p, const QRect &g, int band);

// True when p lies in the outer band of g.
bool in_outer_band(const QPoint &p, const QRect &g, int band);

// Edge cursor for a pointer at p over geometry g; the left and top bands are leftTopBand wide.
Qt::CursorShape edge_cursor_at(const QPoint &p, const QRect &g, int leftTopBand);

// Geometry while dragging the given edges by d from pressGeometry; left and top edges stop at the
// minimum size with the opposite edge fixed.
QRect resized_geometry(const QRect &pressGeometry, int edges, const QPoint &d, int minWidth,
                       int minHeight);

// Limits the wanted top-left corner of a dragged dialog so that it stays reachable.
QPoint limited_drag_position(QPoint wanted);

// Maximises the dialog over the available area of the screen under the pointer (else the dialog's
// own screen, else the primary one).
void maximize_on_pointer_screen(QWidget *dialog);

// Shows the dialog normal again; with moveBelowScreenTop a restored top above 0 is put at 0.
void restore_normal(QWidget *dialog, bool moveBelowScreenTop);
