#include "widgets/qdraw_shadow_helper.h"

#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>
#include <QtMath>

quint8 MakeAlpha(int a, double factor, int size)
{
    const double f = a == size ? factor * 1.2 : factor;
    const double value = qAbs(a * f * (1.0 - qCos(double(a) / size * 3.14 / 2)));
    return quint8(int(value) & 0xff);
}

QDrawShadowHelper::QDrawShadowHelper(QWidget *widget, int shadowSize, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
{
    m_widget->setAttribute(Qt::WA_TranslucentBackground);
    m_clientBackgroundColor = m_widget->palette().color(QPalette::Window);
    setShadowSize(shadowSize);
}

void QDrawShadowHelper::setShadowSize(int shadowSize)
{
    m_shadowSize = shadowSize;
    m_image = makeShadowImage(shadowSize, true);
    splitRect(m_image.rect(), shadowSize, m_sourceRects, 9);
}

void QDrawShadowHelper::setClientBorderColor(const QColor &color)
{
    if (color == m_clientBorderColor)
        return;
    m_clientBorderColor = color;
    m_widget->update();
}

void QDrawShadowHelper::paint(QPainter *painter)
{
    painter->save();
    if (m_shadowSize > 0 && m_shown) {
        QRect targets[9];
        splitRect(m_widget->rect(), m_shadowSize, targets, 9);
        for (int i = 0; i < 9; ++i) {
            if (i != 4)
                painter->drawImage(targets[i], m_image, m_sourceRects[i]);
        }
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_clientBackgroundColor);
        painter->drawRect(m_widget->rect());
    }
    painter->restore();
}

QImage QDrawShadowHelper::makeShadowImage(int s, bool strong)
{
    const int length = 2 * s + 10;
    QImage image(length, length, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 255));
    const double factor = strong ? 4.0 : 1.0;
    const auto put = [&](int x, int y, int a) {
        image.setPixel(x, y, qRgba(0, 0, 0, MakeAlpha(a, factor, s)));
    };
    // Corner alpha by the distance to the block's inner corner (cx, cy).
    const auto corner = [&](int x0, int y0, int cx, int cy) {
        for (int y = y0; y < y0 + s; ++y) {
            for (int x = x0; x < x0 + s; ++x) {
                const int d = int(qSqrt(double((x - cx) * (x - cx) + (y - cy) * (y - cy))));
                put(x, y, s - qMin(s, d));
            }
        }
    };

    for (int y = s; y < length - s; ++y) {
        for (int x = 0; x < s; ++x)
            put(x, y, x + 1);
        for (int x = length - s - 1; x < length; ++x)
            put(x, y, length - x);
    }
    for (int x = s; x < length - s; ++x) {
        for (int y = 0; y < s; ++y)
            put(x, y, y + 1);
        for (int y = length - s - 1; y < length; ++y)
            put(x, y, length - y);
    }
    corner(0, 0, s, s);
    corner(length - s, 0, length - s, s);
    corner(0, length - s, s, length - s);
    corner(length - s, length - s, length - s, length - s);
    return image;
}

void QDrawShadowHelper::splitRect(const QRect &rect, int size, QRect *out, int count)
{
    Q_UNUSED(count)
    const int w = rect.width();
    const int h = rect.height();
    const int xs[3] = {0, size, w - size};
    const int ys[3] = {0, size, h - size};
    const int ws[3] = {size, w - 2 * size, size};
    const int hs[3] = {size, h - 2 * size, size};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            out[row * 3 + column] =
                QRect(rect.left() + xs[column], rect.top() + ys[row], ws[column], hs[row]);
    }
}

void QDrawShadowHelper::hide()
{
    m_shown = false;
    applyLayoutMargins(0);
}

void QDrawShadowHelper::show()
{
    m_shown = true;
    applyLayoutMargins(m_shadowSize);
}

void QDrawShadowHelper::applyLayoutMargins(int margin)
{
    QLayout *layout = m_widget->layout();
    if (auto *mainWindow = qobject_cast<QMainWindow *>(m_widget))
        layout = mainWindow->centralWidget() ? mainWindow->centralWidget()->layout() : nullptr;
    if (layout)
        layout->setContentsMargins(margin, margin, margin, margin);
    m_widget->update();
}

#include "moc_qdraw_shadow_helper.cpp"
