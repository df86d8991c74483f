#include "widgets/std_loading.h"

#include "parse.h"

#include <QPainter>
#include <QtMath>

namespace ormel_internal {

namespace {

// Shown when the host gives no usable accent colour.
const QColor kFallbackDotColor(0xA0, 0xA0, 0xA0);

} // namespace

StdLoading::StdLoading(QWidget *parent)
    : QWidget(parent)
    , m_dotColor(Parse::Instance()->normal_color)
{
    if (!m_dotColor.isValid())
        m_dotColor = kFallbackDotColor;
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
}

StdLoading::~StdLoading() = default;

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

void StdLoading::start()
{
    m_timer.setInterval(m_interval);
    m_timer.start();
}

void StdLoading::stop()
{
    m_timer.stop();
}

void StdLoading::refresh()
{
    repaint();
}

void StdLoading::caculate()
{
    m_side = float(qMin(width(), height()));
    const float half = m_side / 2;
    m_orbitRadius = half - m_maxDiameter / 2 - 1;
    m_dotCount = 8;
    const float step = (m_maxDiameter - m_minDiameter) / (m_dotCount - 1) / 2;
    const float angleStep = 360.0f / m_dotCount;
    m_centres.clear();
    m_radii.clear();
    for (int i = 0; i < m_dotCount; ++i) {
        m_radii.append(m_maxDiameter / 2 - i * step);
        const double a = qDegreesToRadians(-double(angleStep * i));
        m_centres.append(
            Location(float(half + m_orbitRadius * qCos(a)), float(half - m_orbitRadius * qSin(a))));
    }
}

void StdLoading::paintDot(QPainter &painter)
{
    // Only dots that are laid out: the count may have been raised since the last resize.
    const int count = qMin(m_dotCount, qMin(m_centres.size(), m_radii.size()));
    for (int i = 0; i < count; ++i) {
        painter.setPen(m_dotColor);
        const float r = m_radii.at((m_phase + count - i) % count);
        const Location &c = m_centres.at(i);
        painter.drawEllipse(QPointF(c.x, c.y), r, r);
    }
    ++m_phase;
}

void StdLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_dotColor);
    painter.setBrush(QBrush(m_dotColor, Qt::SolidPattern));
    paintDot(painter);
}

void StdLoading::resizeEvent(QResizeEvent *)
{
    caculate();
}

} // namespace ormel_internal
