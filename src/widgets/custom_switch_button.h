#pragma once

#include <QString>
#include <QWidget>

class QVariantAnimation;

// Toggle switch: a pill-shaped body with a round knob that slides between off (0.1) and on (1.0)
// in 150 ms. Its own enabled flag makes releases report disClicked() instead of toggling.
class custom_switch_button : public QWidget
{
    Q_OBJECT

public:
    explicit custom_switch_button(QWidget *parent = nullptr);

    void initButton();
    void initOpened();
    void initClosed();
    void setButtonPos(float pos);
    float buttonPos() const { return m_buttonPos; }
    bool isOpened() const { return m_opened; }
    void setBodyColor(QString color);
    void setCircleColor(QString color);
    void setMyEnabled(bool enabled);
    bool isMyEnabled() const { return m_myEnabled; }

signals:
    void clicked(bool opened);
    void disClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_opened = false;
    bool m_hovered = false;
    float m_buttonPos = 0.1f;
    QVariantAnimation *m_animation = nullptr;
    QString m_bodyColor = QStringLiteral("#128CF1");
    QString m_circleColor = QStringLiteral("#ffffff");
    bool m_myEnabled = true;
};
