#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QPixmap;

// What the two timed download cards share: a frameless card that stays on top at the top right
// of the default screen's available area and hides itself 5000 ms after it became visible.
class TipCard : public QDialog
{
public:
    void setTipText(const QString &text);
    void setAppLogo(const QPixmap &logo);

protected:
    explicit TipCard(QWidget *parent);

    // Called by the card once its form is built: window flags, place, hide timer, look.
    void arm(QLabel *text, QLabel *icon);
    // Ends the time-out: stops the timer and hides the card.
    void expire();

    void showEvent(QShowEvent *event) override;

    QTimer m_hideTimer;

private:
    QLabel *m_text = nullptr;
    QLabel *m_icon = nullptr;
};
