#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;

// Card that glides 3 px up while the pointer is over it, paints its style-sheet background and
// reports a left press as a click.
class HoverMoveWd : public QWidget
{
    Q_OBJECT

public:
    explicit HoverMoveWd(QWidget *parent = nullptr);

signals:
    void sClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void animateMove();

    bool m_hovered = false;
    QPoint m_restingPos;
    bool m_restingPosTaken = false;
    QPointer<QPropertyAnimation> m_animation;
};
