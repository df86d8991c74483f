#include "widgets/combo_view.h"

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem option = QListView::viewOptions();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignRight | Qt::AlignCenter;
    option.decorationPosition = QStyleOptionViewItem::Right;
    return option;
}
