#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// Spinner: a ring of eight dots whose sizes travel clockwise around the ring, or a turning
// picture; one step per paint, repainted every 50 ms while started and shown. A started spinner
// that is hidden (or whose window is) has no timer running: it goes on turning when shown again.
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

    void setDotColor(const QColor &color);
    void setDotCount(int count);
    void setMaxDiameter(float diameter);
    void setMinDiameter(float diameter);
    void setPaintByPng();
    void start();
    void stop();

    int frame() const { return m_frame; }
    // Started and not stopped since.
    bool isRunning() const { return m_started; }
    // Its timer runs: started and shown.
    bool isTurning() const { return m_timer.isActive(); }

public slots:
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void caculate();

    int m_frame = 0;
    QColor m_dotColor = QColor(116, 47, 226, 255);
    int m_dotCount = 8;
    float m_minDiameter = 3;
    float m_maxDiameter = 8;
    int m_interval = 50;
    QTimer m_timer;
    bool m_started = false;
    float m_side = 0;
    float m_orbitRadius = 0;
    QList<float> m_dotRadii;
    QList<Location> m_dotLocations;
    QPixmap m_picture;
    bool m_paintByPng = false;
};
