#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

// Alpha of the shadow ring at distance a (1 .. size) from its outer edge; rises towards the inside.
quint8 MakeAlpha(int a, double factor, int size);

// Paints a soft shadow ring of the given size around the inside of a translucent host, from a small
// nine-slice picture. Hidden (maximised hosts), the host is filled with its window colour instead
// and its layout loses the ring's margins.
class QDrawShadowHelper : public QObject
{
    Q_OBJECT

public:
    QDrawShadowHelper(QWidget *widget, int shadowSize, QObject *parent);

    void setShadowSize(int shadowSize);
    int shadowSize() const { return m_shadowSize; }
    QColor getClientBorderColor() const { return m_clientBorderColor; }
    void setClientBorderColor(const QColor &color);

    void paint(QPainter *painter);

    static QImage makeShadowImage(int shadowSize, bool strong);
    // Nine rectangles in row order (corners size x size, edge strips size thick); count is not
    // read.
    static void splitRect(const QRect &rect, int size, QRect *out, int count);

public slots:
    void hide();
    void show();

private:
    void applyLayoutMargins(int margin);

    int m_shadowSize = 0;
    QImage m_image;
    QRect m_sourceRects[9];
    QColor m_clientBorderColor {QStringLiteral("#C9C9C9")};
    QColor m_clientBackgroundColor;
    QWidget *m_widget;
    bool m_shown = true;
};
