#include "widgets/combo_view.h"

ComboView::ComboView(QWidget *parent)
    : QListView(parent)
{
}

ComboView::~ComboView() = default;

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem option = QListView::viewOptions();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Right;
    option.decorationAlignment = Qt::AlignRight | Qt::AlignCenter;
    return option;
}
