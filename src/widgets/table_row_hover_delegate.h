#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QTableWidget;
class QTableWidgetItem;

// Paints every cell of the row under the pointer as hovered, so the whole row lights up. The row
// stays lit until the pointer enters another row's item.
class TableRowHoverDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TableRowHoverDelegate(QTableWidget *table, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    int hoveredRow() const { return m_hoveredRow; }

public slots:
    void onItemEntered(QTableWidgetItem *item);

private:
    QPointer<QTableWidget> m_table;
    int m_hoveredRow = -1;
};
