#include "downloader/ui/downloaded_wd.h"

#include <QFileInfo>
#include <QScrollBar>

#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/ui/downloaded_list_item_widget.h"
#include "widgets/auto_close_float_tip.h"

#include "ui_downloaded_wd.h"

namespace {

// Width of the search word in the no-match text.
constexpr int kNoMatchWordWidth = 330;

} // namespace

DownloadedWd::DownloadedWd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DownloadedWd)
{
    ui->setupUi(this);
    searchActive = false;
    showCanNotSearchText(false, QString());

    StdSearchInput *search = ui->downloadedSearchEdit;
    search->setCleanIcon(QStringLiteral(":/image/downloaded_search_x.png"), 20);
    search->setEnterIcon(QStringLiteral(":/image/downloaded_search_o.png"), 16);
    search->setStyleSheet(QStringLiteral(
        "SearchInput { font-size: 14px; font-family: Poppins; border-color: #c5c5c5; }"));
    connect(search, &QLineEdit::textChanged, this, &DownloadedWd::onSearchEditChanged);
    connect(search, &StdSearchInput::sEnterIconClicked, this, &DownloadedWd::onSearch);

    DownloaderDataManage *manage = DownloaderDataManage::instance();
    connect(manage, &DownloaderDataManage::sArchivesLibraryItem, this,
            &DownloadedWd::onArchiveLibraryItem);
    connect(manage, &DownloaderDataManage::sRemoveLibraryItem, this,
            &DownloadedWd::onRemoveLibraryItem);

    ui->downloadedTable->verticalScrollBar()->setMinimumHeight(40);
    ui->downloadedTable->setSpacing(8);
    ui->could_not_find_label->setTextFormat(Qt::RichText);
    showDownloadedPage(true);
    onItemCountChanged();
}

DownloadedWd::~DownloadedWd() { }

void DownloadedWd::initData()
{
    if (dataLoaded)
        return;
    dataLoaded = true;
    ui->downloadedTable->clear();
    searchActive = false;

    const QVector<LibraryItemPtr> tasks = DownloaderDataManage::instance()->allDownloadedLibrarys();
    for (auto it = tasks.crbegin(); it != tasks.crend(); ++it) {
        DownloadedListItemWidget *row = addLibraryItem(*it);
        if (!(*it)->fileExists())
            row->setIsDeleted(true);
    }
    showCanNotSearchText(false, QString());
}

DownloadedListItemWidget *DownloadedWd::addLibraryItem(LibraryItemPtr item)
{
    auto *entry = new QListWidgetItem;
    entry->setSizeHint(QSize(0, 90));
    entry->setData(TitleRole, item->title);
    entry->setData(FileIdRole, item->fileId);
    entry->setData(SourceUrlRole, item->source_url);
    ui->downloadedTable->insertItem(0, entry);

    auto *row = new DownloadedListItemWidget(item->fileId, entry, this);
    row->setIsNew(item->isNewFile());
    row->setFileName(item->downloaded_path);
    row->setDate(item->createtm);
    row->setSize(item->getFormatFileSize());
    row->setFormat(item->format);
    row->setIsMusic(item->isMusic());
    if (item->isVideo() && item->quality > 0) {
        row->showQuality(true);
        row->setQuality(QString::number(item->quality) + QLatin1Char('P'));
    }
    row->showCC(item->has_cc == 1);
    row->setDuration(item->duration);
    if (item->show_snapshot == 1)
        row->setSnapshot(item->snapshot);
    row->setFavicon(item->favicon);

    ui->downloadedTable->setItemWidget(entry, row);
    connect(row, &DownloadedListItemWidget::sPlayItem, this, &DownloadedWd::onPlayItem);
    connect(row, &DownloadedListItemWidget::sOpenFileLocation, this,
            &DownloadedWd::onOpenFileLocation);
    connect(row, &DownloadedListItemWidget::sCopyLink, this, &DownloadedWd::onCopyLink);
    connect(row, &DownloadedListItemWidget::sOpenLinkInBrowser, this,
            &DownloadedWd::onOpenLinkInBrowser);
    connect(row, &DownloadedListItemWidget::sRemoveItem, this,
            &DownloadedWd::onOperateWdRemoveItem);
    connect(row, &DownloadedListItemWidget::sClickedItem, this, &DownloadedWd::onClickedItem);
    connect(row, &DownloadedListItemWidget::sRightClickedItem, this,
            &DownloadedWd::onRightClickedItem);

    // With a search word in the field the new row is filtered like the others.
    if (searchActive)
        searchText(currentSearchText);
    else
        showCanNotSearchText(false, currentSearchText);
    onItemCountChanged();
    return row;
}

void DownloadedWd::onArchiveLibraryItem(LibraryItemPtr item)
{
    if (item)
        addLibraryItem(item);
}

void DownloadedWd::clearSearch()
{
    ui->downloadedSearchEdit->setText(QString());
}

void DownloadedWd::setSearchText(QString text)
{
    ui->downloadedSearchEdit->setText(text);
}

void DownloadedWd::focusFirstItem()
{
    ui->downloadedTable->setCurrentRow(0);
}

bool DownloadedWd::isInDownloadedList(const QString &url) const
{
    for (int i = 0; i < ui->downloadedTable->count(); ++i)
        if (ui->downloadedTable->item(i)->data(SourceUrlRole).toString() == url)
            return true;
    return false;
}

void DownloadedWd::focusItem(const QString &url)
{
    for (int i = 0; i < ui->downloadedTable->count(); ++i) {
        QListWidgetItem *entry = ui->downloadedTable->item(i);
        if (entry->data(SourceUrlRole).toString() == url) {
            entry->setSelected(true);
            ui->downloadedTable->scrollToItem(entry, QAbstractItemView::EnsureVisible);
            return;
        }
    }
}

void DownloadedWd::onSearchEditChanged(const QString &text)
{
    currentSearchText = text;
    ui->downloadedSearchEdit->setCleanButtonVisible(!text.isEmpty());
    ui->downloadedSearchEdit->setEnterButtonVisible(text.isEmpty());
    searchText(text);
}

void DownloadedWd::onSearch()
{
    onSearchEditChanged(ui->downloadedSearchEdit->text());
}

void DownloadedWd::searchText(QString text)
{
    const QString word = text.trimmed();
    searchActive = !word.isEmpty();
    const QString lowered = word.toLower();
    bool anyShown = false;
    for (int i = 0; i < ui->downloadedTable->count(); ++i) {
        QListWidgetItem *entry = ui->downloadedTable->item(i);
        const bool match = entry->data(TitleRole).toString().toLower().contains(lowered);
        entry->setHidden(!match);
        if (match && ui->downloadedTable->itemWidget(entry))
            anyShown = true;
    }
    showCanNotSearchText(!anyShown, word);
}

void DownloadedWd::showCanNotSearchText(bool show, QString word)
{
    if (!show) {
        showDownloadedPage(true);
        return;
    }
    QLabel *label = ui->could_not_find_label;
    // The word is the user's text, never markup.
    const QString shown = format_elide_text(word, label->font(), kNoMatchWordWidth).toHtmlEscaped();
    label->setText(tr("We couldn't find a match for \"")
                   + QStringLiteral("<span style=\"color: #7419E3\">") + shown
                   + QStringLiteral("</span>\""));
    showDownloadedPage(false);
}

void DownloadedWd::showDownloadedPage(bool show)
{
    ui->stackedWidget->setCurrentWidget(show ? ui->downloaded_page : ui->nofilesPage);
}

void DownloadedWd::onItemCountChanged()
{
    const int count = ui->downloadedTable->count();
    ui->downloaded_guide_widget->setVisible(count == 0);
    ui->downloaded_widget->setVisible(count > 0);
    ui->downloaded_bottom->setVisible(count > 0);
    ui->label_itemCount->setText(QString::number(count));
}

DownloadedListItemWidget *DownloadedWd::rowOf(int fileId) const
{
    for (int i = 0; i < ui->downloadedTable->count(); ++i) {
        auto *row = qobject_cast<DownloadedListItemWidget *>(
            ui->downloadedTable->itemWidget(ui->downloadedTable->item(i)));
        if (row && row->getFileId() == fileId)
            return row;
    }
    return nullptr;
}

void DownloadedWd::onRemoveLibraryItem(LibraryItemPtr item)
{
    if (!item || item->isDownloading())
        return;
    bool otherShown = false;
    QListWidget *list = ui->downloadedTable;
    for (int i = list->count() - 1; i >= 0; --i) {
        QListWidgetItem *entry = list->item(i);
        auto *row = qobject_cast<DownloadedListItemWidget *>(list->itemWidget(entry));
        if (row && row->getFileId() == item->fileId) {
            // The request may come from this row's own handler: the row goes once that has
            // returned.
            list->removeItemWidget(entry);
            row->hide();
            row->deleteLater();
            delete list->takeItem(i);
        } else if (!entry->isHidden()) {
            otherShown = true;
        }
    }
    if (!otherShown)
        showCanNotSearchText(searchActive, currentSearchText);
    onItemCountChanged();
}

LibraryItemPtr DownloadedWd::touchedTask(int fileId)
{
    LibraryItemPtr task = DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false);
    if (task)
        task->setNotNewFile();
    return task;
}

QString DownloadedWd::touchedExistingFile(int fileId)
{
    const LibraryItemPtr task = touchedTask(fileId);
    if (!task)
        return QString();
    if (!QFileInfo::exists(task->downloaded_path)) {
        AutoCloseFloatTip::message(window(), tr("The file has been deleted!"), true, 2000);
        return QString();
    }
    return task->downloaded_path;
}

void DownloadedWd::onPlayItem(int fileId)
{
    const QString path = touchedExistingFile(fileId);
    if (path.isEmpty())
        return;
    // A local file address: "#", "?" and "%" in the name stay part of the name.
    if (!open_file(path))
        open_file_folder_and_select_file(path);
}

void DownloadedWd::onOpenFileLocation(int fileId)
{
    const QString path = touchedExistingFile(fileId);
    if (!path.isEmpty())
        open_file_folder_and_select_file(QFileInfo(path).absoluteFilePath());
}

void DownloadedWd::onOpenLinkInBrowser(int fileId)
{
    if (touchedTask(fileId))
        DownloaderDataManage::instance()->viewSourceLink(fileId);
}

void DownloadedWd::onCopyLink(int fileId)
{
    if (touchedTask(fileId))
        DownloaderDataManage::instance()->copySourceLink(fileId);
}

void DownloadedWd::onClickedItem(int fileId)
{
    touchedTask(fileId);
}

void DownloadedWd::onRightClickedItem(int fileId)
{
    touchedTask(fileId);
}

void DownloadedWd::onOperateWdRemoveItem(int fileId)
{
    StdDeleteFileQuestionDialog question(window());
    question.setDeleteFileCheckboxText(tr("Also delete the downloaded file"));
    if (question.exec() != QDialog::Accepted)
        return;
    DownloaderDataManage::instance()->removeLibrary(fileId, question.isAlsoDeleteFile());
}
