#pragma once

#include <QListWidget>

#include "base/database.h"

class FinishedListItemWidget;

// The list of a Finished tab: one entry per history record, 116 px high, whose row (a
// FinishedListItemWidget) is made when the entry first comes near the visible part of the list, so
// that a long history costs rows only for what is looked at. Removing an entry hands its row to
// the event loop for deletion, so a row may be removed while its own handler runs.
class FinishedListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit FinishedListWidget(QWidget *parent = nullptr);

    // Entries for the records, in their order at the end; their thumbnails are read from the
    // history when their rows are made.
    void addItems(const QVector<Database::ConvertHistoryItem> &records);
    // A new entry for the record, at the top or at the end, with its row.
    void addOneItem(const Database::ConvertHistoryItem &item, bool atTop);
    // Removes the first entry of that history id; nothing when there is none.
    void deleteItem(int fileId);
    // Removes every entry.
    void clearItems();
    // Hides the entries whose name does not contain `text` (any case); an empty text shows all.
    void filterItem(const QString &text);
    // Also true for an empty list.
    bool isAllItemsHidden() const;
    int visibleItemCount() const;

    // The row of entry `index`, made now where it has not been yet; null for no such entry.
    FinishedListItemWidget *rowAt(int index);
    // Rows made so far.
    int madeRowCount() const;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QListWidgetItem *newEntry(const Database::ConvertHistoryItem &record);
    FinishedListItemWidget *makeRow(QListWidgetItem *entry);
    // Makes the rows of the entries in view and a view's height above and below it.
    void makeRowsInView();
    void removeEntry(int index);
};
