#include "dialogs/format_dialog_tables.h"

#include "widgets/table_row_hover_delegate.h"

#include <QHeaderView>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

void fill_format_list(QListWidget *list, const QStringList &texts, const QString &icon)
{
    list->setIconSize(QSize(32, 32));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (const QString &text : texts)
        list->addItem(new QListWidgetItem(QIcon(icon), text));
    list->setCurrentRow(0);
}

void set_up_format_table(QTableWidget *table, const QVector<int> &columnWidths, int columns,
                         bool stretchLast, QObject *owner)
{
    table->setColumnCount(columns);
    for (int column = 0; column < columnWidths.size(); ++column)
        table->setColumnWidth(column, columnWidths.at(column));
    table->horizontalHeader()->setStretchLastSection(stretchLast);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setIconSize(QSize(24, 24));
    table->setItemDelegate(new TableRowHoverDelegate(table, owner));
}

QTableWidgetItem *format_icon_item(const QString &icon)
{
    return new QTableWidgetItem(QIcon(icon), QString());
}

void set_format_row_heights(QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, kFormatTableRowHeight);
}

void clear_format_table(QTableWidget *table)
{
    table->clearContents();
    table->setRowCount(0);
}

void filter_format_list(QListWidget *list, const QString &text)
{
    int first = -1;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        const bool shown = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && first < 0)
            first = row;
    }
    if (first >= 0)
        list->setCurrentRow(first);
}

int row_of_cell_widget(QTableWidget *table, int column, const QObject *widget)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const QWidget *cell = table->cellWidget(row, column);
        if (cell && (cell == widget || cell->isAncestorOf(qobject_cast<const QWidget *>(widget))))
            return row;
    }
    return -1;
}

QPushButton *put_remove_button(QTableWidget *table, int row, int column, const QString &name,
                               const QString &toolTip)
{
    auto *holder = new QWidget(table);
    holder->setObjectName(QStringLiteral("removeButtonHolder"));
    auto *remove = new QPushButton(holder);
    remove->setObjectName(name);
    remove->setFixedSize(20, 20);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setToolTip(toolTip);
    remove->move(0, (kFormatTableRowHeight - 20) / 2);
    table->setCellWidget(row, column, holder);
    return remove;
}
