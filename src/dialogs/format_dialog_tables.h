#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QListWidget;
class QObject;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The list and table handling that the output format dialogs share.

// The height of every row of a format table.
constexpr int kFormatTableRowHeight = 48;

// Fills the type list with `texts` under `icon` (32 x 32, scrolled per pixel); the first item
// becomes current.
void fill_format_list(QListWidget *list, const QStringList &texts, const QString &icon);

// Both headers hidden, no grid, no editing, whole-row single selection, the column widths, and a
// delegate (owned by `owner`) that lights up the row under the pointer.
void set_up_format_table(QTableWidget *table, const QVector<int> &columnWidths, int columns,
                         bool stretchLast, QObject *owner);

// A first-column cell: the icon and no text.
QTableWidgetItem *format_icon_item(const QString &icon);

void set_format_row_heights(QTableWidget *table);

void clear_format_table(QTableWidget *table);

// Shows the items containing `text` (any case) and makes the first of them current; with no
// match every item is hidden and the current item stays.
void filter_format_list(QListWidget *list, const QString &text);

// The row of the table whose cell widget is, or holds, `widget`; -1 when none.
int row_of_cell_widget(QTableWidget *table, int column, const QObject *widget);

// A 20 x 20 remove button named `name` in the middle of the cell, in a transparent holder
// ("removeButtonHolder") that is the cell's widget.
QPushButton *put_remove_button(QTableWidget *table, int row, int column, const QString &name,
                               const QString &toolTip);
