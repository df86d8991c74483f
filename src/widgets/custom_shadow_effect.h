#pragma once

#include <QColor>
#include <QGraphicsEffect>

// Blurred, coloured drop shadow behind a widget, offset outwards by a distance on every side.
class CustomShadowEffect : public QGraphicsEffect
{
public:
    explicit CustomShadowEffect(QObject *parent = nullptr);

    void setDistance(double distance);
    double distance() const { return m_distance; }
    void setBlurRadius(double blurRadius);
    double blurRadius() const { return m_blurRadius; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    QRectF boundingRectFor(const QRectF &rect) const override;

    // Gives the widget a light grey shadow, replacing any effect it had.
    static void showShadow(QWidget *widget);

protected:
    void draw(QPainter *painter) override;

private:
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color {0, 0, 0, 80};
};
