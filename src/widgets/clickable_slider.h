#pragma once

#include <QSlider>
#include <QTimer>

#include "widgets/bubble_widget.h"

// Slider that jumps to the clicked point and can float its value as "%1%" in a bubble above the
// handle. A handle length of 0 means half the slider's thickness.
class ClickableSlider : public QSlider
{
    Q_OBJECT

public:
    explicit ClickableSlider(QWidget *parent = nullptr, unsigned short handleLength = 0);

    void showBubble(bool show);
    void moveBubbleByDiff(QPoint diff);
    void setSliderValue(int value, bool emitMoved);
    int mousePostionToSliderVal(const QPoint &pos) const;

    const BubbleWidget &bubble() const { return m_bubble; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void onValueChanged(int value);
    void onHideTimeout();

private:
    void jumpTo(int value);

    quint16 m_handleLength;
    bool m_dragged = false;
    BubbleWidget m_bubble;
    bool m_bubbleEnabled = false;
    QTimer m_hideTimer;
};
