#pragma once

#include <QSlider>

// Horizontal player slider: the pressed pointer sets the value, keys and the wheel do nothing, and
// a range between a lower and an upper value is drawn over the groove.
class VideoSlider : public QSlider
{
    Q_OBJECT

public:
    explicit VideoSlider(QWidget *parent = nullptr);

    void setLowerValue(qint64 value);
    void setUpperValue(qint64 value);
    qint64 getLowerValue() const { return m_lowerValue; }
    qint64 getUpperValue() const { return m_upperValue; }

    QString toString() const;

signals:
    void sig_valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int valueAt(const QPoint &pos) const;

    qint64 m_lowerValue = 0;
    qint64 m_upperValue = 0;
    bool m_pressed = false;
};
