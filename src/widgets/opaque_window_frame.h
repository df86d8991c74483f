#pragma once

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>

class QGraphicsEffect;
class QLayout;

// Whether the window system blends translucent windows with what lies below them. On X11 that
// takes a compositing manager; without one the clear pixels of a translucent window show black.
// Wayland always composites, and so does every other platform here (the offscreen one included).
// Asked anew on each call: a compositing manager may start or stop while the program runs.
bool window_system_composites();

// Keeps a translucent top-level window free of black margins where nothing composites. At each
// show of the window it asks window_system_composites(). Without compositing the window gives up
// the shadow margin of its margin layout (its content keeps its place on the screen), switches
// off the graphics effects of its shadow widgets, is filled with its palette's Base colour and
// gets a square 1 px border in its palette's Mid colour (the application's where the window's is
// not opaque), drawn by this widget above its other children. With compositing it looks as built.
//
// A dialog that the program does not place itself is centred on its parent's window at each show
// (on the primary screen without a parent), kept inside the screen: the toolkit's own placement
// allows for a window-manager frame that a frameless window does not have.
class OpaqueWindowFrame : public QWidget
{
    Q_OBJECT

public:
    // `marginLayout` holds the shadow margin as its contents margins; null when there is none.
    OpaqueWindowFrame(QWidget *window, QLayout *marginLayout);

    // A widget whose graphics effect draws the window's shadow.
    void addShadowWidget(QWidget *widget);
    bool isOpaque() const { return m_opaque; }
    // Decides again now; the window's show does the same.
    void decide();
    // Switches off shadow effects installed since the window became opaque.
    void suppressShadows();

signals:
    void sOpaqueChanged(bool opaque);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setOpaque(bool opaque);
    void restoreShadows();
    void resizeWindow(const QMargins &removed);
    void placeDialog();

    QWidget *const m_window;
    QLayout *const m_marginLayout;
    QMargins m_margins;
    // Where placeDialog() put the window last; a window moved since is left where it is.
    QPoint m_placedAt;
    bool m_placed = false;
    QList<QPointer<QWidget>> m_shadowWidgets;
    QList<QPointer<QGraphicsEffect>> m_suppressed;
    bool m_opaque = false;
};
