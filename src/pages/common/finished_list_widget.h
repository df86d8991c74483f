#pragma once

#include <QListWidget>

#include "database.h"

class FinishedListItemWidget;

// The list of a Finished tab: one FinishedListItemWidget per history record, 116 px high.
// Removing an entry hands its row to the event loop for deletion, so a row may be removed while
// its own handler runs.
class FinishedListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit FinishedListWidget(QWidget *parent = nullptr);

    // A new entry for the record, at the top or at the end.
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

    FinishedListItemWidget *rowAt(int index) const;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void removeEntry(int index);
};
