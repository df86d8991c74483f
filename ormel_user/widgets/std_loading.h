#pragma once

#include <QColor>
#include <QList>
#include <QTimer>
#include <QWidget>

class QPainter;

namespace ormel_internal {

// Spinner: dots on a circle, the largest circling clockwise one place per paint with a trail of
// shrinking dots behind it. The dots are laid out on every resize (always 8 of them); painting
// only reads the layout. The owner calls start().
class StdLoading : public QWidget
{
    Q_OBJECT

public:
    struct Location
    {
        Location(float x, float y)
            : x(x)
            , y(y)
        {
        }
        float x;
        float y;
    };

    explicit StdLoading(QWidget *parent = nullptr);
    ~StdLoading() override;

    // Take effect at the next layout (count, diameters) or paint (colour).
    void setDotColor(const QColor &color);
    void setDotCount(int count);
    void setMaxDiameter(float diameter);
    void setMinDiameter(float diameter);

    void start();
    // The last frame stays; a repaint for any other reason still moves the spinner on.
    void stop();

    void caculate();
    void paintDot(QPainter &painter);

    QColor dotColor() const { return m_dotColor; }
    int dotCount() const { return m_dotCount; }
    float orbitRadius() const { return m_orbitRadius; }
    const QList<float> &dotRadii() const { return m_radii; }
    const QList<Location> &dotCentres() const { return m_centres; }
    bool isRunning() const { return m_timer.isActive(); }

public slots:
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_phase = 0;
    QColor m_dotColor;
    int m_dotCount = 12;
    float m_minDiameter = 3.0f;
    float m_maxDiameter = 8.0f;
    int m_interval = 50;
    QTimer m_timer;
    float m_side = 0;
    float m_orbitRadius = 0;
    QList<float> m_radii;
    QList<Location> m_centres;
};

} // namespace ormel_internal
