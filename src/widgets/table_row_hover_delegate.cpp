#include "widgets/table_row_hover_delegate.h"

#include <QTableWidget>

TableRowHoverDelegate::TableRowHoverDelegate(QTableWidget *table, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_table(table)
{
    table->setMouseTracking(true);
    connect(table, &QTableWidget::itemEntered, this, &TableRowHoverDelegate::onItemEntered);
}

void TableRowHoverDelegate::onItemEntered(QTableWidgetItem *item)
{
    m_hoveredRow = item ? item->row() : -1;
    if (m_table)
        m_table->viewport()->update();
}

void TableRowHoverDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    QStyleOptionViewItem rowOption(option);
    if (index.row() == m_hoveredRow)
        rowOption.state |= QStyle::State_MouseOver;
    QStyledItemDelegate::paint(painter, rowOption, index);
}

#include "moc_table_row_hover_delegate.cpp"
