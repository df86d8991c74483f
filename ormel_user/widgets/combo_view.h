#pragma once

#include <QListView>

// Popup list of the library's drop-downs: item text left and vertically centred, item icon at the
// right end of the row. Made without a parent and handed to QComboBox::setView.
class ComboView : public QListView
{
public:
    explicit ComboView(QWidget *parent = nullptr);
    ~ComboView() override;

protected:
    QStyleOptionViewItem viewOptions() const override;
};
