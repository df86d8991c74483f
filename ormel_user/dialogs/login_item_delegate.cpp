#include "dialogs/login_item_delegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int kIconSide = 12;
constexpr int kIconRightInset = 30;
const char kIconPath[] = ":/image/download_tips_close.png";
} // namespace

QRect LoginItemDelegate::iconRect(const QRect &row)
{
    return QRect(row.left() + row.width() - kIconRightInset,
                 row.top() + (row.height() - kIconSide) / 2, kIconSide, kIconSide);
}

QRect LoginItemDelegate::hitRect(const QRect &row)
{
    return QRect(row.left() + row.width() - kIconRightInset, row.top() + (row.height() - 9) / 2,
                 kIconSide, kIconSide);
}

void LoginItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    painter->drawPixmap(iconRect(option.rect), QPixmap(QLatin1String(kIconPath)));
}

bool LoginItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    const bool onIcon = hitRect(option.rect).contains(static_cast<QMouseEvent *>(event)->pos());
    if (type == QEvent::MouseMove) {
        if (auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
            view->viewport()->setCursor(onIcon ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    // The standard handling runs first: the row may be gone once the signal has been handled.
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (onIcon)
        emit deleteItem(index);
    return handled;
}
