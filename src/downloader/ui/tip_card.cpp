#include "downloader/ui/tip_card.h"

#include "widgets/opaque_window_frame.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {

const int kHideAfterMs = 5000;

} // namespace

TipCard::TipCard(QWidget *parent)
    : QDialog(parent)
{
}

void TipCard::arm(QLabel *text, QLabel *icon)
{
    m_text = text;
    m_icon = icon;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowStaysOnTopHint);
    // Placed once; a later change of the screen's area does not move the card.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width(), area.top());
    }
    m_hideTimer.setInterval(kHideAfterMs);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager the card shows without its clear margin.
    new OpaqueWindowFrame(this, layout());
    raise();
}

void TipCard::setTipText(const QString &text)
{
    m_text->setText(text);
}

void TipCard::setAppLogo(const QPixmap &logo)
{
    m_icon->setPixmap(logo);
}

void TipCard::expire()
{
    m_hideTimer.stop();
    hide();
}

void TipCard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_hideTimer.start();
}
