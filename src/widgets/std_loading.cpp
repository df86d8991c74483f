#include "widgets/std_loading.h"

#include <QPainter>
#include <QtMath>

StdLoading::StdLoading(QWidget *parent)
    : QWidget(parent)
    , m_picture(QStringLiteral(":/image/loading@2x.png"))
{
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
}

void StdLoading::setDotColor(const QColor &color)
{
    m_dotColor = color;
}

void StdLoading::setDotCount(int count)
{
    m_dotCount = count;
}

void StdLoading::setMaxDiameter(float diameter)
{
    m_maxDiameter = diameter;
}

void StdLoading::setMinDiameter(float diameter)
{
    m_minDiameter = diameter;
}

void StdLoading::setPaintByPng()
{
    m_paintByPng = true;
}

void StdLoading::start()
{
    m_started = true;
    m_timer.setInterval(m_interval);
    if (isVisible())
        m_timer.start();
}

void StdLoading::stop()
{
    m_started = false;
    m_timer.stop();
}

void StdLoading::showEvent(QShowEvent *event)
{
    if (m_started)
        m_timer.start();
    QWidget::showEvent(event);
}

void StdLoading::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void StdLoading::refresh()
{
    repaint();
}

void StdLoading::caculate()
{
    m_side = qMin(width(), height());
    const float centre = m_side / 2;
    m_orbitRadius = m_side / 2 - m_maxDiameter / 2 - 1;
    m_dotCount = 8;
    const float step = (m_maxDiameter - m_minDiameter) / (m_dotCount - 1) / 2;
    const float angleStep = 360.0f / m_dotCount;

    m_dotRadii.clear();
    m_dotLocations.clear();
    for (int i = 0; i < m_dotCount; ++i) {
        m_dotRadii.append(m_maxDiameter / 2 - i * step);
        const double theta = qDegreesToRadians(-double(angleStep * i));
        m_dotLocations.append(Location(float(centre + m_orbitRadius * std::cos(theta)),
                                       float(centre - m_orbitRadius * std::sin(theta))));
    }
}

void StdLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_dotColor);
    painter.setBrush(QBrush(m_dotColor, Qt::SolidPattern));

    if (m_paintByPng) {
        m_frame += 5;
        painter.translate(width() / 2, height() / 2);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.save();
        painter.rotate(m_frame);
        painter.drawPixmap(QRect(-width() / 2, -height() / 2, width(), height()), m_picture);
        painter.restore();
        return;
    }

    // Only the dots of the last layout pass exist; a dot count set since then waits for the next.
    const int dots = m_dotLocations.size();
    for (int i = 0; i < dots; ++i) {
        const float radius = m_dotRadii.at((m_frame + dots - i) % dots);
        const Location &at = m_dotLocations.at(i);
        painter.drawEllipse(QPointF(at.x, at.y), radius, radius);
    }
    m_frame += 1;
}

void StdLoading::resizeEvent(QResizeEvent *)
{
    caculate();
}

#include "moc_std_loading.cpp"
