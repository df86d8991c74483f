#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

class ArrowTipWidget;

// Push button whose icon follows its state (normal, hover, pressed, disabled), with an optional
// round badge near its upper right corner and an arrow tooltip bubble above it.
class StdButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StdButton(QWidget *parent = nullptr);

    void setNormalIcon(QPixmap pixmap);
    void setHoverIcon(QPixmap pixmap);
    void setPressedIcon(QPixmap pixmap);
    void setDisabledIcon(QPixmap pixmap);

    void showRedPoint(bool show, QString color, QRect rect);
    void setRedPointRightMargin(int margin);
    void setCustomToolTip(const QString &text);

    QWidget *redPoint() { return &m_redPoint; }
    ArrowTipWidget *customTip() const { return m_customTip; }

signals:
    void sEnter();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showPixmap(const QPixmap &pixmap);
    void placeRedPoint();

    QPixmap m_normalIcon;
    QPixmap m_hoverIcon;
    QPixmap m_disabledIcon;
    QPixmap m_pressedIcon;
    QPixmap m_iconBeforePress;
    QWidget m_redPoint;
    int m_redPointX = 99;
    int m_redPointRightMargin = 12;
    ArrowTipWidget *m_customTip = nullptr;
};
