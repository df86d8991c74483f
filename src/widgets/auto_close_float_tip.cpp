#include "widgets/auto_close_float_tip.h"

#include "widgets/opaque_window_frame.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

void AutoCloseFloatTip::error(QWidget *parent, const QString &text, bool modal, int durationMs)
{
    showTip(parent, text, QStringLiteral(":/image/msg_failed_icon@2x.png"), QColor("#FEF0F0"),
            QColor("#FDE2E2"), QColor("#F85959"), modal, durationMs);
}

void AutoCloseFloatTip::success(QWidget *parent, const QString &text, bool modal, int durationMs)
{
    showTip(parent, text, QStringLiteral(":/image/msg_success_icon@2x.png"), QColor("#F0F9EB"),
            QColor("#E1F3D8"), QColor("#42C546"), modal, durationMs);
}

void AutoCloseFloatTip::message(QWidget *parent, const QString &text, bool modal, int durationMs)
{
    const QColor dark(0, 0, 0, 204);
    showTip(parent, text, QString(), dark, dark, QColor("#FFFFFF"), modal, durationMs);
}

void AutoCloseFloatTip::showTip(QWidget *parent, const QString &text, const QString &iconPath,
                                const QColor &fill, const QColor &border, const QColor &textColor,
                                bool modal, int durationMs)
{
    const QPixmap icon = iconPath.isEmpty() ? QPixmap() : QPixmap(iconPath);
    auto *tip = new AutoCloseFloatTipImpl(text, icon, fill, border, textColor, durationMs, parent);
    if (modal)
        tip->exec();
    else
        tip->show();
}

AutoCloseFloatTipImpl::AutoCloseFloatTipImpl(const QString &text, const QPixmap &icon,
                                             const QColor &fillColor, const QColor &borderColor,
                                             const QColor &textColor, int durationMs,
                                             QWidget *parent)
    : QDialog(parent)
    , m_fillColor(fillColor)
    , m_borderColor(borderColor)
    , m_textColor(textColor)
    , m_timer(new QTimer(this))
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    outer->addWidget(container);

    auto *row = new QHBoxLayout(container);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(6);

    auto *iconLabel = new QLabel(container);
    iconLabel->setScaledContents(true);
    iconLabel->setMaximumSize(32, 32);
    iconLabel->setPixmap(icon);
    row->addWidget(iconLabel, 0, Qt::AlignCenter);

    auto *textLabel = new QLabel(text, container);
    textLabel->setStyleSheet(
        QStringLiteral("font-size: 14px; color:%1;padding-left:2px;padding-right:2px;")
            .arg(textColor.name()));
    row->addWidget(textLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Closed tips are released instead of piling up hidden under their parent.
    setAttribute(Qt::WA_DeleteOnClose);

    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);
    m_timer->start(durationMs);

    if (icon.isNull()) {
        iconLabel->hide();
        textLabel->setAlignment(Qt::AlignCenter);
    } else {
        textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    adjustSize();
    setFixedHeight(42);

    if (parent) {
        const QWidget *reference = nativeParentWidget();
        if (!reference)
            reference = parent;
        move((reference->width() - width()) / 2, (reference->height() - height()) / 2);
    } else {
        QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    }
}

AutoCloseFloatTipImpl::~AutoCloseFloatTipImpl()
{
    m_timer->stop();
}

void AutoCloseFloatTipImpl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_timer->stop();
        close();
    }
}

void AutoCloseFloatTipImpl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    const qreal radius = m_square ? 0 : 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fillColor);
    painter.drawRoundedRect(area, radius, radius, Qt::AbsoluteSize);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_borderColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Square, the line lies wholly inside the tip.
    painter.drawRoundedRect(m_square ? area.adjusted(0.5, 0.5, -0.5, -0.5) : area, radius, radius,
                            Qt::AbsoluteSize);
}

void AutoCloseFloatTipImpl::showEvent(QShowEvent *event)
{
    m_square = isWindow() && !window_system_composites();
    QDialog::showEvent(event);
}
