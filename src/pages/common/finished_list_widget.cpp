#include "pages/common/finished_list_widget.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "pages/common/finished_list_item_widget.h"

namespace {

constexpr int kRowWidth = 600;
constexpr int kRowHeight = 116;
// One wheel notch (120) scrolls 8 pixels.
constexpr int kWheelDivisor = 14;

} // namespace

FinishedListWidget::FinishedListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setSpacing(8);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(FinishedListItemWidget::rowsStyleSheet());
}

FinishedListItemWidget *FinishedListWidget::rowAt(int index) const
{
    return qobject_cast<FinishedListItemWidget *>(itemWidget(item(index)));
}

void FinishedListWidget::addOneItem(const Database::ConvertHistoryItem &record, bool atTop)
{
    auto *rowWidget = new FinishedListItemWidget(this);
    if (record.convertType == Database::ImageConverter || record.convertType == Database::Enhancer)
        rowWidget->showAddBtn(false);
    rowWidget->initData(record);
    auto *entry = new QListWidgetItem;
    entry->setSizeHint(QSize(kRowWidth, kRowHeight));
    if (atTop)
        insertItem(0, entry);
    else
        addItem(entry);
    setItemWidget(entry, rowWidget);
}

void FinishedListWidget::removeEntry(int index)
{
    // The row goes later, not now: it may be the row whose own Delete led here.
    if (QWidget *rowWidget = itemWidget(item(index))) {
        rowWidget->hide();
        rowWidget->deleteLater();
    }
    delete takeItem(index);
}

void FinishedListWidget::deleteItem(int fileId)
{
    for (int i = 0; i < count(); ++i) {
        const FinishedListItemWidget *rowWidget = rowAt(i);
        if (rowWidget && rowWidget->getFileId() == fileId) {
            removeEntry(i);
            return;
        }
    }
}

void FinishedListWidget::clearItems()
{
    while (count() > 0)
        removeEntry(count() - 1);
}

void FinishedListWidget::filterItem(const QString &text)
{
    const QString wanted = text.toLower();
    for (int i = 0; i < count(); ++i) {
        FinishedListItemWidget *rowWidget = rowAt(i);
        if (!rowWidget)
            continue;
        item(i)->setHidden(!wanted.isEmpty() && !rowWidget->getFileBaseName().toLower().contains(wanted));
    }
}

bool FinishedListWidget::isAllItemsHidden() const
{
    for (int i = 0; i < count(); ++i)
        if (!item(i)->isHidden())
            return false;
    return true;
}

int FinishedListWidget::visibleItemCount() const
{
    int visible = 0;
    for (int i = 0; i < count(); ++i)
        if (!item(i)->isHidden())
            ++visible;
    return visible;
}

void FinishedListWidget::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() - event->angleDelta().y() / kWheelDivisor);
    event->accept();
}

void FinishedListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if (event->key() != Qt::Key_Delete)
        return;
    for (QListWidgetItem *entry : selectedItems())
        if (auto *rowWidget = qobject_cast<FinishedListItemWidget *>(itemWidget(entry)))
            rowWidget->onBtnRemoveItemClicked();
    setFocus();
}
