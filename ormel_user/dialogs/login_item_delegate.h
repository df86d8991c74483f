#pragma once

#include <QStyledItemDelegate>

// Rows of the login window's list of remembered addresses: each carries a small delete icon at
// its right end; a press on the icon asks for the row's removal.
class LoginItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Where the icon is drawn, and the square a press must hit: one or two pixels below the
    // drawn icon.
    static QRect iconRect(const QRect &row);
    static QRect hitRect(const QRect &row);

signals:
    void deleteItem(QModelIndex index);
};
