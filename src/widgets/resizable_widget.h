#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QVBoxLayout;

// Selection rectangle moved and resized with the mouse inside its parent, nudged with the arrow
// keys (Ctrl moves, Shift resizes). It paints its frame, handles and the darkened surround onto
// the parent while the parent paints.
class ResizableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ResizableWidget(QWidget *parent, QPoint position = QPoint(), QWidget *child = nullptr);
    ~ResizableWidget() override;

    void setChildWidget(QWidget *child);

    // Smallest side a mouse resize leaves.
    static constexpr int kMinSide = 20;

signals:
    void inFocus(bool mode);
    void outFocus(bool mode);
    void newGeometry(QRect rect);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    enum Mode {
        None = 0,
        Move = 1,
        ResizeTopLeft = 2,
        ResizeTop = 3,
        ResizeTopRight = 4,
        ResizeRight = 5,
        ResizeBottomRight = 6,
        ResizeBottom = 7,
        ResizeBottomLeft = 8,
        ResizeLeft = 9,
    };

    void setModeFromHover(const QPoint &parentPos);
    void dragTo(const QPoint &globalPos, const QPoint &localPos);
    void paintOnParent();
    void repaintParent();

    QWidget *m_child = nullptr;
    int m_mode = None;
    QPoint m_grabOffset;
    QVBoxLayout *m_layout = nullptr;
};

// Plain widget holding one crop rectangle and passing its geometry changes on.
class ResizableWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit ResizableWidgetContainer(QWidget *parent = nullptr);
    ~ResizableWidgetContainer() override;

    void setResizeWidgetGeometry(const QRect &rect);
    QRect getResizeWidgetGeometry() const;
    int getMinSize() const { return ResizableWidget::kMinSide; }

signals:
    void newGeometry(QRect rect);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<ResizableWidget> m_resizableWidget;
};
