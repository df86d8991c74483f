#include "widgets/arrow_tip_widget.h"

#include "widgets/opaque_window_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ArrowTipWidget::ArrowTipWidget(QWidget *parent, bool)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
    m_label = new QLabel(this);
    m_label->setStyleSheet(QStringLiteral("font-size: 12px;color: #FFFFFF;"));
    setFixedSize(150, 200);
}

void ArrowTipWidget::setText(QString text, bool showArrow, int arrowStart, int arrowWidth,
                             int arrowHeight, int horizontalPadding, int verticalPadding,
                             bool padTop)
{
    m_text = text;
    m_showArrow = showArrow;
    m_arrowWidth = arrowWidth;
    m_arrowHeight = arrowHeight;
    m_arrowStart = arrowStart;

    m_label->setText(text);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->adjustSize();
    const QSize labelSize = m_label->size();
    setFixedSize(labelSize.width() + 2 * horizontalPadding,
                 labelSize.height() + 2 * verticalPadding + arrowHeight);

    if (!m_layout) {
        m_layout = new QHBoxLayout(this);
        m_layout->addWidget(m_label);
    }
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(horizontalPadding, padTop ? verticalPadding : 0, 0,
                                 verticalPadding + arrowHeight);
}

void ArrowTipWidget::setColor(const QColor &color)
{
    m_color = color;
}

void ArrowTipWidget::setStartPos(int start)
{
    m_arrowStart = start;
    if (m_cutToShape)
        updateShapeMask();
}

void ArrowTipWidget::setRadius(int radius)
{
    m_radius = radius;
}

void ArrowTipWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void ArrowTipWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Cut to its shape, the tip is its colour wherever the mask lets it show.
    if (m_cutToShape) {
        painter.fillRect(rect(), m_color);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawPath(bubblePath());
}

QPainterPath ArrowTipWidget::bubblePath() const
{
    const int h = height();
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), h - m_arrowHeight), m_radius, m_radius,
                        Qt::AbsoluteSize);
    if (m_showArrow) {
        QPolygonF arrow;
        arrow << QPointF(m_arrowStart, h - m_arrowHeight)
              << QPointF(m_arrowStart + m_arrowWidth / 2, h)
              << QPointF(m_arrowStart + m_arrowWidth, h - m_arrowHeight);
        QPainterPath arrowPath;
        arrowPath.addPolygon(arrow);
        arrowPath.closeSubpath();
        path = path.united(arrowPath);
    }
    return path;
}

void ArrowTipWidget::updateShapeMask()
{
    if (m_cutToShape)
        setMask(QRegion(bubblePath().toFillPolygon().toPolygon()));
    else
        clearMask();
}

void ArrowTipWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_cutToShape)
        updateShapeMask();
}

void ArrowTipWidget::showEvent(QShowEvent *event)
{
    m_cutToShape = !window_system_composites();
    updateShapeMask();
    QWidget::showEvent(event);
}

#include "moc_arrow_tip_widget.cpp"
