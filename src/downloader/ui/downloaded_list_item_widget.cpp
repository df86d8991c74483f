#include "downloader/ui/downloaded_list_item_widget.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>

#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/message_dialog.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/row_picture_fetch.h"
#include "downloader/ui/downloaded_menu.h"
#include "pages/rows/add_to_other_menu.h"
#include "widgets/style_sheets.h"

#include "ui_downloaded_list_item_widget.h"

namespace {

// Room the name leaves for the thumbnail, the marks and the buttons.
constexpr int kNameMargin = 440;
// How far a menu opened near the desktop's right edge moves to the left.
constexpr int kMenuShift = 186;
// Popup anchors sit this far inside the control that opens them.
constexpr int kAnchorOffset = 9;

void set_button_icons(StdButton *button, const QString &normal, const QString &hover)
{
    const QPixmap picture(normal);
    button->setNormalIcon(picture);
    button->setPressedIcon(picture);
    button->setHoverIcon(QPixmap(hover));
    button->setStyleSheet(toolbutton_stylesheet());
}

QString name_style(const char *colour)
{
    return QStringLiteral("color: %1;").arg(QLatin1String(colour));
}

} // namespace

DownloadedListItemWidget::DownloadedListItemWidget(int fileId, QListWidgetItem *item,
                                                   QWidget *parent)
    : QWidget(parent)
    , listItem(item)
    , ui(new Ui::DownloadedListItemWidget)
    , fileId(fileId)
    , snapshot(new RowPictureFetch(RowPictureFetch::Thumbnail, this))
    , favicon(new RowPictureFetch(RowPictureFetch::Icon, this))
{
    ui->setupUi(this);
    showCC(false);
    showQuality(false);
    ui->lineEditRename->hide();
    ui->btnPlay->hide();
    ui->lblSnapshot->setFixedSize(124, 70);

    connect(ui->btnOpenFileLocation, &QPushButton::clicked, this,
            &DownloadedListItemWidget::onFileLocation);
    connect(ui->btnShowMenu, &QPushButton::clicked, this,
            &DownloadedListItemWidget::onMoreBtnClicked);
    connect(ui->btnPlay, &QPushButton::clicked, this, &DownloadedListItemWidget::onPlay);
    connect(ui->btnShowAddToOtherMneu, &QPushButton::clicked, this,
            &DownloadedListItemWidget::onShowAddToOtherMenu);
    connect(ui->btnRename, &QPushButton::clicked, this,
            &DownloadedListItemWidget::onBtnRenameClicked);
    connect(ui->lineEditRename, &QLineEdit::editingFinished, this,
            &DownloadedListItemWidget::onRenameDone);
    favicon->setIconSuffix(QStringLiteral(".ico"));
    connect(snapshot, &RowPictureFetch::sShow, this,
            [this](const QString &path) { ui->lblSnapshot->setPixmap(QPixmap(path)); });
    connect(favicon, &RowPictureFetch::sShow, this,
            [this](const QString &path) { ui->lblFavicon->setPixmap(QPixmap(path)); });
    connect(snapshot, &RowPictureFetch::sBegun, this, &DownloadedListItemWidget::onPictureBegun);
    connect(favicon, &RowPictureFetch::sBegun, this, &DownloadedListItemWidget::onPictureBegun);

    set_button_icons(ui->btnRename, QStringLiteral(":/image/rename@2x.png"),
                     QStringLiteral(":/image/rename.hover@2x.png"));
    set_button_icons(ui->btnOpenFileLocation, QStringLiteral(":/image/folder_18x18@2x.png"),
                     QStringLiteral(":/image/folder_18x18.hover@2x.png"));
    ui->btnOpenFileLocation->setToolTip(format_tooltip_text(QStringLiteral("Open File Location")));
    set_button_icons(ui->btnShowMenu, QStringLiteral(":/image/more_18x18@2x.png"),
                     QStringLiteral(":/image/more_18x18.hover@2x.png"));
    ui->btnShowMenu->setToolTip(format_tooltip_text(QStringLiteral("More")));
    set_button_icons(ui->btnShowAddToOtherMneu, QStringLiteral(":/image/add_file_18x18@2x.png"),
                     QStringLiteral(":/image/add_file_18x18.hover@2x.png"));
}

DownloadedListItemWidget::~DownloadedListItemWidget() { }

void DownloadedListItemWidget::setFileName(const QString &path)
{
    fileName = path;
    setElidedTitle();
}

void DownloadedListItemWidget::setElidedTitle()
{
    const QString name = QFileInfo(fileName).completeBaseName();
    int room = width() - kNameMargin;
    if (ui->lblSubtitle->isVisibleTo(this))
        room -= ui->lblSubtitle->width();
    ui->lblFileName->setText(format_elide_text(name, ui->lblFileName->font(), room));
    // A name is text, also where the tooltip reads rich text.
    ui->lblFileName->setToolTip(format_tooltip_text(name.toHtmlEscaped()));
}

void DownloadedListItemWidget::setIsNew(bool isNew)
{
    ui->lblFileName->setStyleSheet(name_style(isNew ? "#7419E3" : "#101417"));
}

void DownloadedListItemWidget::setIsDeleted(bool deleted)
{
    isDeleted = deleted;
    ui->lblFileName->setStyleSheet(name_style(deleted ? "#9C9C9C" : "#101417"));
}

void DownloadedListItemWidget::setDate(const QString &date)
{
    ui->lblDate->setText(date);
}

void DownloadedListItemWidget::setSize(const QString &size)
{
    ui->lblFileSize->setText(size);
}

void DownloadedListItemWidget::setFormat(const QString &format)
{
    ui->lblFormat->setText(format.toUpper());
}

void DownloadedListItemWidget::setIsMusic(bool music)
{
    if (music)
        ui->lblFormatIcon->setPixmap(QPixmap(QStringLiteral(":/image/audio@2x.png")));
}

void DownloadedListItemWidget::setQuality(const QString &quality)
{
    ui->lblQuality->setText(quality);
}

void DownloadedListItemWidget::showQuality(bool show)
{
    ui->lblQuality->setVisible(show);
}

void DownloadedListItemWidget::showCC(bool show)
{
    ui->lblSubtitle->setVisible(show);
}

void DownloadedListItemWidget::setDuration(const QString &duration)
{
    if (duration.isEmpty() || duration == QLatin1String("0:00")) {
        ui->lblDuration->hide();
        return;
    }
    ui->lblDuration->setText(duration);
    ui->lblDuration->show();
}

void DownloadedListItemWidget::setSnapshot(const QString &url)
{
    snapshot->request(url);
}

void DownloadedListItemWidget::setFavicon(const QString &url)
{
    favicon->request(url);
}

void DownloadedListItemWidget::onPictureBegun(int httpCode)
{
    if (httpCode < 400)
        qobject_cast<RowPictureFetch *>(sender())->retry();
}

QListWidget *DownloadedListItemWidget::listWidget() const
{
    return listItem ? listItem->listWidget() : nullptr;
}

void DownloadedListItemWidget::show(bool show)
{
    if (listItem)
        listItem->setHidden(!show);
}

bool DownloadedListItemWidget::isShow() const
{
    return listItem && !listItem->isHidden();
}

void DownloadedListItemWidget::onBtnRenameClicked()
{
    renameConcluded = false;
    if (!QFileInfo::exists(fileName)) {
        MessageDialog::information(tr("File does not exist"), window());
        return;
    }
    const int labelWidth = ui->lblFileName->width();
    ui->btnRename->hide();
    ui->lblFileName->hide();
    ui->lineEditRename->setText(QFileInfo(fileName).completeBaseName());
    ui->lineEditRename->show();
    ui->lineEditRename->setFixedWidth(qMax(labelWidth + 30, 120));
    ui->lineEditRename->setFocus();
}

QString DownloadedListItemWidget::renameTarget(const QString &path, const QString &name)
{
    const QString wanted = name.simplified();
    const QFileInfo current(path);
    if (wanted.isEmpty() || wanted == current.completeBaseName())
        return QString();
    // The name stays a name: nothing that reaches another folder or cuts the path short.
    if (wanted.contains(QLatin1Char('/')) || wanted.contains(QChar(0))
        || wanted == QLatin1String(".") || wanted == QLatin1String("..")) {
        qWarning().noquote() << "[downloaded] rename refused:" << wanted;
        return QString();
    }
    const QString suffix = current.suffix();
    const QString fitted = fit_file_base_name(wanted, suffix);
    const QString target =
        current.absolutePath() + QLatin1Char('/') + fitted + QLatin1Char('.') + suffix;
    return QFileInfo(generate_not_duplication_filename(target)).absoluteFilePath();
}

void DownloadedListItemWidget::onRenameDone()
{
    // Hiding the editor takes its focus away, which reports the end a second time.
    if (renameConcluded)
        return;
    renameConcluded = true;
    ui->lblFileName->show();
    ui->lineEditRename->hide();
    ui->btnRename->show();

    const QString target = renameTarget(fileName, ui->lineEditRename->text());
    if (target.isEmpty())
        return;
    DownloaderDataManage *manage = DownloaderDataManage::instance();
    // The clean-up tick would take the task for gone while its file is between two names.
    manage->stopCleanDeletedFilesTimer();
    if (QFile::rename(fileName, target) || QFile::copy(fileName, target)) {
        setFileName(target);
        if (LibraryItemPtr task = manage->getLibraryItemPtr(fileId, false)) {
            task->downloaded_path = target;
            manage->updateLibrary(task, LibraryItem::DownloadedPath);
        }
    } else {
        qDebug() << "Copy File Failed:" << fileName << target;
    }
    manage->startCleanDeletedFilesTimer();
}

void DownloadedListItemWidget::onShowAddToOtherMenu()
{
    const LibraryItemPtr task = DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false);
    if (!task)
        return;
    auto *menu = new AddToOtherMenu(task->downloaded_path, WindowServices::of(this), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QWidget *button = ui->btnShowAddToOtherMneu;
    menu->popupAt(button->mapToGlobal(button->pos()) - QPoint(kAnchorOffset, kAnchorOffset));
}

void DownloadedListItemWidget::onMoreBtnClicked()
{
    QWidget *button = ui->btnShowMenu;
    const QPoint anchor = button->mapToGlobal(button->pos()) + QPoint(kAnchorOffset, kAnchorOffset);
    onMenu(RowPopupMenu::shiftedFromDesktopRightEdge(anchor, kMenuShift));
}

void DownloadedListItemWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    const QPoint anchor = RowPopupMenu::shiftedFromDesktopRightEdge(event->globalPos(), kMenuShift);
    markSeen();
    emit sRightClickedItem(fileId);
    onMenu(anchor);
}

void DownloadedListItemWidget::onMenu(QPoint pt)
{
    auto *menu = new DownloadedMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &DownloadedMenu::sPlay, this, &DownloadedListItemWidget::onPlay);
    connect(menu, &DownloadedMenu::sFileLocation, this, &DownloadedListItemWidget::onFileLocation);
    connect(menu, &DownloadedMenu::sCopyLink, this, &DownloadedListItemWidget::onCopyLink);
    connect(menu, &DownloadedMenu::sOpenLink, this, &DownloadedListItemWidget::onOpenLinkInBrowser);
    connect(menu, &DownloadedMenu::sDelete, this, &DownloadedListItemWidget::onDelete);
    menu->popupAt(pt - QPoint(kAnchorOffset, kAnchorOffset));
}

void DownloadedListItemWidget::markSeen()
{
    if (!isDeleted)
        setIsNew(false);
}

void DownloadedListItemWidget::onPlay()
{
    markSeen();
    emit sPlayItem(fileId);
    onMenuClose();
}

void DownloadedListItemWidget::onFileLocation()
{
    markSeen();
    emit sOpenFileLocation(fileId);
    onMenuClose();
}

void DownloadedListItemWidget::onCopyLink()
{
    markSeen();
    emit sCopyLink(fileId);
    onMenuClose();
}

void DownloadedListItemWidget::onOpenLinkInBrowser()
{
    markSeen();
    emit sOpenLinkInBrowser(fileId);
    onMenuClose();
}

void DownloadedListItemWidget::onDelete()
{
    emit sRemoveItem(fileId);
    onMenuClose();
}

void DownloadedListItemWidget::onMenuClose()
{
    if (QWidget *owner = parentWidget())
        owner->setStyleSheet(owner->styleSheet());
}

void DownloadedListItemWidget::mousePressEvent(QMouseEvent *event)
{
    markSeen();
    emit sClickedItem(fileId);
    QWidget::mousePressEvent(event);
}

void DownloadedListItemWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    onPlay();
    QWidget::mouseDoubleClickEvent(event);
}

void DownloadedListItemWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        onDelete();
}

void DownloadedListItemWidget::enterEvent(QEvent *event)
{
    ui->btnPlay->show();
    QWidget::enterEvent(event);
}

void DownloadedListItemWidget::leaveEvent(QEvent *event)
{
    ui->btnPlay->hide();
    QWidget::leaveEvent(event);
}

void DownloadedListItemWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setElidedTitle();
}
