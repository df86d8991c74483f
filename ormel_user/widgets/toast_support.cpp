#include "widgets/toast_support.h"

#include "utils.h"
#include "widgets/opaque_window_frame.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVariant>

namespace toast_support {

void prepare(QDialog *toast)
{
    toast->setWindowFlags(toast->windowFlags() | Qt::FramelessWindowHint);
    toast->setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager: no clear corners, an opaque frame.
    new OpaqueWindowFrame(toast, nullptr);
    toast->setProperty("m_bNoUseMaskLayer", QStringLiteral("true"));
    toast->ensurePolished();
}

void startCloseTimer(QDialog *toast, int milliseconds)
{
    auto *timer = new QTimer(toast);
    timer->setSingleShot(true);
    timer->setInterval(milliseconds);
    QObject::connect(timer, &QTimer::timeout, toast, &QWidget::close);
    timer->start();
}

int putText(QLabel *label, const QString &text)
{
    label->setText(text);
    return ormel_internal::text_width(text, label->font()) + 68;
}

QPoint position(const QRect &rect, int estimatedWidth, int height, bool leftAligned)
{
    const int x = leftAligned ? rect.left() : rect.left() + (rect.width() - estimatedWidth) / 2;
    return QPoint(x, rect.top() + (rect.height() - height) / 2);
}

void open(QDialog *toast, const QPoint &at, bool modal)
{
    toast->setAttribute(Qt::WA_DeleteOnClose);
    toast->move(at);
    if (modal)
        toast->exec();
    else
        toast->show();
}

} // namespace toast_support
