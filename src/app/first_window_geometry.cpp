#include "app/first_window_geometry.h"

#include <QDebug>
#include <QWidget>

#include <algorithm>
#include <cmath>

QSize size_fitted_to(const QSize &size, const QSize &available)
{
    if (available.isEmpty() || size.isEmpty()
        || (size.width() <= available.width() && size.height() <= available.height()))
        return size;
    const double factor = std::min(double(available.width()) / size.width(),
                                   double(available.height()) / size.height());
    return QSize(std::min(available.width(), int(std::floor(size.width() * factor))),
                 std::min(available.height(), int(std::floor(size.height() * factor))));
}

QPoint centred_in(const QSize &size, const QRect &available)
{
    return QPoint(available.x() + std::max(0, (available.width() - size.width()) / 2),
                  available.y() + std::max(0, (available.height() - size.height()) / 2));
}

void fit_first_window(QWidget *window, const QRect &available, qreal scale)
{
    // At a fractional scale the area's size in logical pixels is rounded, and so is a window's
    // size in device pixels: one pixel less keeps a window of the area's size inside it.
    const bool fractional = !qFuzzyCompare(scale, std::round(scale));
    const QSize room = available.size() - (fractional ? QSize(1, 1) : QSize(0, 0));
    const QSize fitted = size_fitted_to(window->size(), room);
    if (fitted == window->size())
        return;
    qDebug().noquote() << "[main] the window's size" << window->size() << "is shrunk to" << fitted
                       << "to fit the screen's" << room;
    window->setMinimumSize(window->minimumSize().boundedTo(fitted));
    window->resize(fitted);
}
