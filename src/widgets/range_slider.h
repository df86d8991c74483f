#pragma once

#include <QFlags>
#include <QRect>
#include <QWidget>
#include <cstdint>

// Two-handle slider over 64-bit values: a lower and an upper value between a minimum and a maximum.
// Either handle can be left out.
class RangeSlider : public QWidget
{
    Q_OBJECT

public:
    enum Option {
        FirstHandle = 0x1,
        SecondHandle = 0x2,
        DoubleHandles = FirstHandle | SecondHandle,
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit RangeSlider(QWidget *parent = nullptr);
    RangeSlider(Qt::Orientation orientation, QFlags<RangeSlider::Option> options,
                QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    void setRange(int64_t min, int64_t max);
    int64_t getMinimun() const { return m_minimum; }
    int64_t getMaximun() const { return m_maximum; }
    int64_t getLowerValue() const { return m_lowerValue; }
    int64_t getUpperValue() const { return m_upperValue; }

    QString toString() const;

public slots:
    void setLowerValue(int64_t value);
    void setUpperValue(int64_t value);
    void setMinimum(int64_t value);
    void setMaximum(int64_t value);

signals:
    void lowerValueMoved(int64_t value);
    void upperValueMoved(int64_t value);
    void rangeChanged(int64_t aMin, int64_t aMax);
    void mousePressed();
    void mouseReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rangeSet();
    bool bothHandles() const;
    int validLength() const;
    bool canMove() const;
    int handlePosition(int64_t value, int extra) const;
    QRect handleRect(int position) const;
    QRect firstHandleRect() const;
    QRect secondHandleRect() const;
    int axisCoordinate(const QPoint &pos) const;
    int axisCoordinate(const QRect &rect) const;
    int64_t valueAt(double handleOffset) const;
    int64_t clamped(int64_t value) const;

    int64_t m_minimum = 0;
    int64_t m_maximum = 100;
    int64_t m_lowerValue = 0;
    int64_t m_upperValue = 0;
    bool m_firstHandlePressed = false;
    bool m_secondHandlePressed = false;
    int64_t m_interval = 100;
    int64_t m_delta = 0;
    Qt::Orientation m_orientation = Qt::Horizontal;
    Options m_options = DoubleHandles;
    bool m_mousePressed = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RangeSlider::Options)
