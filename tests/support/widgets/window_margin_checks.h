#pragma once
// Checks of how translucent windows look on a real X display, from a grab of the whole screen
// over a backdrop of one colour. Where nothing composites a window shows no clear (black) pixel:
// its edge is drawn and the backdrop shows right outside it. Where a compositing manager runs the
// window keeps its clear margin, with the shadow in it where it has one. Qt only, so that the
// accounts library's tests take it too.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <cstdlib>

namespace window_margins {

// A colour no window of the program draws.
inline QColor backdrop_colour()
{
    return QColor(40, 110, 190);
}

// A frameless window of the backdrop colour over the whole screen, below the windows shown later.
class Backdrop : public QWidget
{
public:
    Backdrop()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, backdrop_colour());
        setPalette(colours);
        setAutoFillBackground(true);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
};

inline QImage grab_screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

inline bool is_black(QRgb c)
{
    return qRed(c) < 24 && qGreen(c) < 24 && qBlue(c) < 24;
}

inline bool is_backdrop(QRgb c)
{
    const QColor b = backdrop_colour();
    return std::abs(qRed(c) - b.red()) <= 10 && std::abs(qGreen(c) - b.green()) <= 10
           && std::abs(qBlue(c) - b.blue()) <= 10;
}

inline QString describe(const char *what, const QPoint &p, QRgb c)
{
    return QStringLiteral("%1 at %2,%3 is %4")
        .arg(QLatin1String(what))
        .arg(p.x())
        .arg(p.y())
        .arg(QColor(c).name());
}

// The first fault that `fault` finds on the rectangle's outline, parts off the screen left out.
template<typename F>
QString first_fault_on_outline(const QImage &screen, const QRect &outline, F fault)
{
    const QRect r = outline.intersected(screen.rect());
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y : {r.top(), r.bottom()}) {
            const QString text = fault(QPoint(x, y));
            if (!text.isEmpty())
                return text;
        }
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x : {r.left(), r.right()}) {
            const QString text = fault(QPoint(x, y));
            if (!text.isEmpty())
                return text;
        }
    }
    return QString();
}

// Nothing composites: the window's outer two rings of pixels are drawn (neither black nor the
// backdrop) and the ring right outside it is the backdrop. Empty when so.
inline QString opaque_window_fault(const QImage &screen, const QRect &window)
{
    const auto drawn = [&screen](const QPoint &p) {
        const QRgb c = screen.pixel(p);
        return is_black(c) || is_backdrop(c) ? describe("window pixel", p, c) : QString();
    };
    QString fault = first_fault_on_outline(screen, window, drawn);
    if (fault.isEmpty())
        fault = first_fault_on_outline(screen, window.adjusted(1, 1, -1, -1), drawn);
    if (fault.isEmpty()) {
        fault = first_fault_on_outline(
            screen, window.adjusted(-1, -1, 1, 1), [&screen](const QPoint &p) {
                const QRgb c = screen.pixel(p);
                return is_backdrop(c) ? QString() : describe("pixel beside the window", p, c);
            });
    }
    return fault;
}

// Nothing composites, for a window cut to a shape of its own: no pixel of its rectangle is black
// (outside the shape the backdrop shows). Empty when so.
inline QString black_pixel_fault(const QImage &screen, const QRect &window)
{
    const QRect r = window.intersected(screen.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (is_black(screen.pixel(x, y)))
                return describe("window pixel", QPoint(x, y), screen.pixel(x, y));
        }
    }
    return QString();
}

// No black pixel in the 8 x 8 squares at the rectangle's corners, where a rounded form leaves what
// lies below it (the window's fill where nothing composites, the backdrop where something does).
// Empty when so.
inline QString black_corner_fault(const QImage &screen, const QRect &rect)
{
    constexpr int side = 8;
    for (const QPoint &corner : {rect.topLeft(), rect.topRight() - QPoint(side - 1, 0),
                                 rect.bottomLeft() - QPoint(0, side - 1),
                                 rect.bottomRight() - QPoint(side - 1, side - 1)}) {
        const QRect square = QRect(corner, QSize(side, side)).intersected(screen.rect());
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left(); x <= square.right(); ++x) {
                if (is_black(screen.pixel(x, y)))
                    return describe("corner pixel", QPoint(x, y), screen.pixel(x, y));
            }
        }
    }
    return QString();
}

// A compositing manager runs: the corners of the window (of its part on the screen) show the
// backdrop through its clear margin or corners, and with `shadow` the margin below the content is
// shaded (neither the backdrop nor black). Empty when so.
inline QString composited_window_fault(const QImage &screen, const QRect &window,
                                       const QRect &content, bool shadow)
{
    const QRect shown = window.intersected(screen.rect());
    for (const QPoint &p :
         {shown.topLeft(), shown.topRight(), shown.bottomLeft(), shown.bottomRight()}) {
        const QRgb c = screen.pixel(p);
        if (!is_backdrop(c))
            return describe("window corner", p, c);
    }
    if (shadow) {
        const QPoint below(content.center().x(), content.bottom() + 3);
        const QRgb c = screen.pixel(below);
        if (is_backdrop(c) || is_black(c))
            return describe("shadow", below, c);
    }
    return QString();
}

} // namespace window_margins
