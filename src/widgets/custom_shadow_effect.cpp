#include "widgets/custom_shadow_effect.h"

#include <QPainter>
#include <QWidget>

// Qt Widgets' image blur, exported without a public header.
void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly,
                  int transposed);

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void CustomShadowEffect::setDistance(double distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(double blurRadius)
{
    m_blurRadius = blurRadius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const qreal delta = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void CustomShadowEffect::showShadow(QWidget *widget)
{
    auto *effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    widget->setGraphicsEffect(effect);
}

void CustomShadowEffect::draw(QPainter *painter)
{
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap pixmap =
        sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;

    const QTransform savedTransform = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    const QSize shadowSize(int(pixmap.width() + 2 * m_distance),
                           int(pixmap.height() + 2 * m_distance));
    QImage source(shadowSize, QImage::Format_ARGB32_Premultiplied);
    source.fill(0);
    {
        QPainter sourcePainter(&source);
        sourcePainter.setCompositionMode(QPainter::CompositionMode_Source);
        sourcePainter.drawPixmap(
            QPointF(-m_distance, -m_distance),
            pixmap.scaled(shadowSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    QImage blurred(shadowSize, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    {
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, source, m_blurRadius, false, true, 0);
    }

    QImage shadow = blurred;
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shadowPainter.fillRect(shadow.rect(), m_color);
    }

    painter->drawImage(offset, shadow);
    painter->drawPixmap(offset, pixmap);
    painter->setWorldTransform(savedTransform);
}
