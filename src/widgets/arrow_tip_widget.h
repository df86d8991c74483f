#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// Painted tooltip bubble: a rounded body with white text and an optional arrow on its bottom edge.
class ArrowTipWidget : public QWidget
{
    Q_OBJECT

public:
    ArrowTipWidget(QWidget *parent, bool unused);

    void setText(QString text, bool showArrow, int arrowStart, int arrowWidth, int arrowHeight,
                 int horizontalPadding, int verticalPadding, bool padTop);
    void setColor(const QColor &color);
    void setStartPos(int start);
    void setRadius(int radius);

    QString text() const { return m_text; }
    bool isArrowShown() const { return m_showArrow; }
    int arrowStart() const { return m_arrowStart; }
    int arrowWidth() const { return m_arrowWidth; }
    int arrowHeight() const { return m_arrowHeight; }
    QColor color() const { return m_color; }
    QLabel *textLabel() const { return m_label; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The bubble and its arrow.
    QPainterPath bubblePath() const;
    // Where nothing composites the tip is cut to its bubble, so no clear pixel shows around it.
    void updateShapeMask();

    int m_arrowStart = 50;
    int m_arrowWidth = 15;
    int m_arrowHeight = 10;
    int m_radius = 4;
    QLabel *m_label = nullptr;
    bool m_showArrow = false;
    QHBoxLayout *m_layout = nullptr;
    QColor m_color = QColor(92, 92, 92);
    QString m_text;
    bool m_cutToShape = false;
};
