#include "pages/finished/finished_list_widget.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "pages/finished/finished_list_item_widget.h"

namespace {

constexpr int kRowWidth = 600;
constexpr int kRowHeight = 116;
// One wheel notch (120) scrolls 8 pixels.
constexpr int kWheelDivisor = 14;
// The record of an entry (without its thumbnail).
constexpr int kRecordRole = Qt::UserRole + 1;

Database::ConvertHistoryItem record_of(const QListWidgetItem *entry)
{
    return entry->data(kRecordRole).value<Database::ConvertHistoryItem>();
}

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

QListWidgetItem *FinishedListWidget::newEntry(const Database::ConvertHistoryItem &record)
{
    auto *entry = new QListWidgetItem;
    entry->setSizeHint(QSize(kRowWidth, kRowHeight));
    Database::ConvertHistoryItem kept = record;
    kept.thumbnail = QPixmap();
    entry->setData(kRecordRole, QVariant::fromValue(kept));
    return entry;
}

FinishedListItemWidget *FinishedListWidget::makeRow(QListWidgetItem *entry)
{
    auto *rowWidget = new FinishedListItemWidget(this);
    Database::ConvertHistoryItem record = record_of(entry);
    if (record.convertType == Database::ImageConverter || record.convertType == Database::Enhancer)
        rowWidget->showAddBtn(false);
    record.thumbnail = Database::instance()->thumbnail(record.id);
    rowWidget->initData(record);
    setItemWidget(entry, rowWidget);
    return rowWidget;
}

void FinishedListWidget::addItems(const QVector<Database::ConvertHistoryItem> &records)
{
    for (const Database::ConvertHistoryItem &record : records)
        addItem(newEntry(record));
    makeRowsInView();
}

void FinishedListWidget::addOneItem(const Database::ConvertHistoryItem &record, bool atTop)
{
    QListWidgetItem *entry = newEntry(record);
    if (atTop)
        insertItem(0, entry);
    else
        addItem(entry);
    auto *rowWidget = new FinishedListItemWidget(this);
    if (record.convertType == Database::ImageConverter || record.convertType == Database::Enhancer)
        rowWidget->showAddBtn(false);
    rowWidget->initData(record);
    setItemWidget(entry, rowWidget);
}

FinishedListItemWidget *FinishedListWidget::rowAt(int index)
{
    QListWidgetItem *entry = item(index);
    if (!entry)
        return nullptr;
    if (auto *rowWidget = qobject_cast<FinishedListItemWidget *>(itemWidget(entry)))
        return rowWidget;
    return makeRow(entry);
}

int FinishedListWidget::madeRowCount() const
{
    int made = 0;
    for (int i = 0; i < count(); ++i)
        if (itemWidget(item(i)))
            ++made;
    return made;
}

void FinishedListWidget::makeRowsInView()
{
    if (!isVisible() || count() == 0)
        return;
    executeDelayedItemsLayout();
    const int height = viewport()->height();
    const QRect wanted(0, -height, viewport()->width(), 3 * height);
    // The first entry in view, then onwards while entries reach into the wanted band.
    int first = -1;
    for (int y = 0; y < height && first < 0; y += spacing() + 1) {
        const QModelIndex at = indexAt(QPoint(viewport()->width() / 2, y));
        if (at.isValid())
            first = at.row();
    }
    if (first < 0)
        first = 0;
    // Makes the row of entry i; false once the entry lies outside the band.
    const auto reach = [&](int i) {
        QListWidgetItem *entry = item(i);
        if (entry->isHidden())
            return true;
        if (!visualItemRect(entry).intersects(wanted))
            return false;
        if (!itemWidget(entry))
            makeRow(entry);
        return true;
    };
    for (int i = first; i >= 0; --i) {
        if (!reach(i))
            break;
    }
    for (int i = first + 1; i < count(); ++i) {
        if (!reach(i))
            break;
    }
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
        if (record_of(item(i)).id == fileId) {
            removeEntry(i);
            makeRowsInView();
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
        QListWidgetItem *entry = item(i);
        // A row knows its file's current name (renamed in place); an entry without one its
        // record's.
        const auto *rowWidget = qobject_cast<FinishedListItemWidget *>(itemWidget(entry));
        const QString name = rowWidget ? rowWidget->getFileBaseName()
                                       : QFileInfo(record_of(entry).dest_path).completeBaseName();
        entry->setHidden(!wanted.isEmpty() && !name.toLower().contains(wanted));
    }
    makeRowsInView();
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
        if (FinishedListItemWidget *rowWidget = rowAt(row(entry)))
            rowWidget->onBtnRemoveItemClicked();
    setFocus();
}

void FinishedListWidget::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    makeRowsInView();
}

void FinishedListWidget::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    makeRowsInView();
}

void FinishedListWidget::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    makeRowsInView();
}
