#pragma once

#include <QListView>

// Popup list of the drop-downs: item text left and vertically centred, item icon at the right end
// of the row. The accounts library compiles this class in as well.
class ComboView : public QListView
{
public:
    using QListView::QListView;

protected:
    QStyleOptionViewItem viewOptions() const override;
};
