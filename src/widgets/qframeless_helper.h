#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

class QDrawShadowHelper;
class QPaintEvent;
class QWidget;

// Event filter that makes a top-level widget frameless and gives it moving by a title bar, resizing
// by its edge regions, maximising by a double click on the title bar and an optional painted
// shadow.
class QFramelessHelper : public QObject
{
    Q_OBJECT

public:
    // Edge region index order.
    enum Area { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, AreaCount };

    // `third` is accepted for the hosts' sake and changes nothing.
    QFramelessHelper(QWidget *widget, bool resizeEnable, bool shadow, bool third, QObject *parent);

    void setPadding(int padding);
    void setMoveEnable(bool enable);
    void setResizeEnable(bool enable);
    void setTitleBar(QWidget *titleBar);

    int padding() const { return m_padding; }
    QRect areaRect(Area area) const { return m_areaRects.at(area); }
    QDrawShadowHelper *shadowHelper() const { return m_shadow; }
    bool isMaximized() const;

    // For the hosts: paints the shadow; handles no native event.
    void paintEvent(QPaintEvent *event);
    bool nativeEvent(const QByteArray &eventType, void *message, long *result);

signals:
    void maximizedChanged(bool max);

public slots:
    void showMinimized();
    void showMaximized();
    void showNormal();
    void switchMaximizedNormal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handlePointer(QEvent *event);
    void onHoverMove(const QPoint &p);
    void resizeByArea(int dx, int dy);
    void onWindowStateChange();
    void updateShadowState();

    QWidget *m_widget;
    int m_padding = 8;
    bool m_moveEnable = true;
    bool m_resizeEnable;
    bool m_shadowEnable;
    bool m_resizeAllowed;
    QWidget *m_titleBar = nullptr;
    bool m_titlePressed = false;
    QPoint m_lastPos;
    QRect m_pressGeometry;
    QList<bool> m_pressedAreas;
    QList<QRect> m_areaRects;
    bool m_restoreAfterMinimise = false;
    Qt::WindowFlags m_savedFlags;
    QDrawShadowHelper *m_shadow = nullptr;
};
