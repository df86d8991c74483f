#pragma once

#include <QWidget>

// Plain widget that paints its style-sheet background and reports pointer, focus, click and resize.
class StdWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StdWidget(QWidget *parent = nullptr);

signals:
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sClicked();
    void resized(QResizeEvent *event);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
