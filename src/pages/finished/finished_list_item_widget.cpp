#include "pages/finished/finished_list_item_widget.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include "common/utils_file.h"
#include "common/utils_format.h"
#include "common/utils_image.h"
#include "dialogs/message_dialog.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "pages/finished/finished_menu.h"
#include "pages/rows/add_to_other_menu.h"
#include "widgets/style_sheets.h"

#include "ui_finished_list_item_widget.h"

namespace {

// Room the name leaves for the thumbnail, the details and the buttons.
constexpr int kNameMargin = 340;
// How far a menu opened near the desktop's right edge moves to the left.
constexpr int kMenuShift = 186;
// Menu anchors sit this far inside the control that opens them.
constexpr int kAnchorOffset = 9;

// Pictures loaded by path are shared through the pixmap cache, so every row uses one copy.
void set_button_icons(StdButton *button, const QString &normal, const QString &hover)
{
    const QPixmap picture(normal);
    button->setNormalIcon(picture);
    button->setPressedIcon(picture);
    button->setHoverIcon(QPixmap(hover));
}

} // namespace

FinishedListItemWidget::FinishedListItemWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FinishedListItemWidget)
{
    ui->setupUi(this);
    ui->lineEditRename->hide();
    ui->btnPlay->setIcon(QIcon(QPixmap(QStringLiteral(":/image/downloaded_play.png"))));
    ui->btnPlay->hide();
    ui->btnPlay->raise();

    connect(ui->btnPlay, &QPushButton::clicked, this, &FinishedListItemWidget::onBtnPlayClicked);
    connect(ui->thumbnail, &StdLabel::sClicked, this, &FinishedListItemWidget::onPreviewImage);
    connect(ui->btnRename, &QPushButton::clicked, this,
            &FinishedListItemWidget::onBtnRenameClicked);
    connect(ui->lineEditRename, &QLineEdit::editingFinished, this,
            &FinishedListItemWidget::onRenameDone);
    connect(ui->btnOpenFileLocation, &QPushButton::clicked, this,
            &FinishedListItemWidget::onOpenOutputFile);
    connect(ui->btnShowMenu, &QPushButton::clicked, this,
            &FinishedListItemWidget::onBtnShowMenuClicked);
    connect(ui->btnShowAddToOtherMneu, &QPushButton::clicked, this,
            &FinishedListItemWidget::onShowAddToOtherMenu);

    set_button_icons(ui->btnOpenFileLocation, QStringLiteral(":/image/folder_18x18@2x.png"),
                     QStringLiteral(":/image/folder_18x18.hover@2x.png"));
    set_button_icons(ui->btnRename, QStringLiteral(":/image/rename@2x.png"),
                     QStringLiteral(":/image/rename.hover@2x.png"));
    set_button_icons(ui->btnShowMenu, QStringLiteral(":/image/more_18x18@2x.png"),
                     QStringLiteral(":/image/more_18x18.hover@2x.png"));
    set_button_icons(ui->btnShowAddToOtherMneu, QStringLiteral(":/image/add_file_18x18@2x.png"),
                     QStringLiteral(":/image/add_file_18x18.hover@2x.png"));
}

QString FinishedListItemWidget::rowsStyleSheet()
{
    return QStringLiteral("FinishedListItemWidget QLabel { font-size: 12px; color: #797979; "
                          "qproperty-alignment: 'AlignLeft | AlignVCenter'; }\n"
                          "FinishedListItemWidget QPushButton { font-size: 12px; border: none; }\n"
                          "FinishedListItemWidget QLabel#lblFileName { color: #101417; }\n"
                          "FinishedListItemWidget QLabel#thumbnail { border-radius: 4px; }\n"
                          "FinishedListItemWidget QLabel#videoDuration { font-family: Poppins; "
                          "font-size: 14px; "
                          "font-weight: 400; color: white; background: rgba(0, 0, 0, 0.5); "
                          "border-bottom-right-radius: 4px; padding: 0 2px 0 2px; "
                          "qproperty-alignment: 'AlignCenter'; }\n"
                          "FinishedListItemWidget QLineEdit#lineEditRename { background: white; "
                          "border: 1px solid "
                          "#DEE3EF; border-radius: 12px; height: 22px; padding-left: 12px; "
                          "padding-right: 12px; "
                          "font-size: 12px; color: #101417; }\n")
           + tooltip_stylesheet();
}

FinishedListItemWidget::~FinishedListItemWidget() { }

void FinishedListItemWidget::initData(const Database::ConvertHistoryItem &item)
{
    m_fileId = item.id;
    m_convertType = item.convertType;
    setFileName(item.dest_path);
    // A record without a picture keeps the placeholder.
    if (!item.thumbnail.isNull())
        ui->thumbnail->setPixmap(get_round_rect_pixmap(item.thumbnail, ui->thumbnail->size(), 4));
    ui->lblResolution->setText(item.resolution);
    ui->videoDuration->setText(format_duration_string(int(item.duration)));
    ui->lblFormat->setText(QFileInfo(item.dest_path).suffix().toUpper());
    ui->lblFileSize->setText(format_size_string(QFileInfo(item.dest_path).size(), false));

    if (isPictureKind())
        ui->videoDuration->hide();
    // GIF rows keep the empty column, so their buttons line up with the other rows'.
    if (m_convertType == Database::ToGif)
        ui->btnShowAddToOtherMneu->hide();
}

void FinishedListItemWidget::setFileName(const QString &path)
{
    const QString name = QFileInfo(path).completeBaseName();
    ui->lblFileName->setText(
        format_elide_text(name, ui->lblFileName->font(), width() - kNameMargin));
    ui->lblFileName->setToolTip(name);
    m_filePath = path;
}

QString FinishedListItemWidget::getFileBaseName() const
{
    return QFileInfo(m_filePath).completeBaseName();
}

void FinishedListItemWidget::showAddBtn(bool show)
{
    ui->widget_4->setVisible(show);
}

bool FinishedListItemWidget::isVideo() const
{
    static const QStringList videoSuffixes = {
        QStringLiteral("mp4"),  QStringLiteral("avi"), QStringLiteral("mkv"),
        QStringLiteral("mov"),  QStringLiteral("wmv"), QStringLiteral("webm"),
        QStringLiteral("mpeg"), QStringLiteral("mpg"), QStringLiteral("ts"),
        QStringLiteral("rmvb"), QStringLiteral("3gp"), QStringLiteral("m4v"),
        QStringLiteral("vob"),  QStringLiteral("ogv"), QStringLiteral("f4v")};
    return videoSuffixes.contains(ui->lblFormat->text().toLower());
}

bool FinishedListItemWidget::isPictureKind() const
{
    return m_convertType == Database::ToGif || m_convertType == Database::ImageConverter;
}

bool FinishedListItemWidget::checkFileExists()
{
    if (QFileInfo::exists(m_filePath))
        return true;
    MessageDialog::information(tr("File does not exist"), window());
    return false;
}

void FinishedListItemWidget::onBtnPlayClicked()
{
    if (checkFileExists())
        open_file(QFileInfo(m_filePath).absoluteFilePath());
}

void FinishedListItemWidget::onPreviewImage()
{
    if (isPictureKind())
        onBtnPlayClicked();
}

void FinishedListItemWidget::onOpenOutputFile()
{
    if (checkFileExists())
        open_file_folder_and_select_file(m_filePath);
}

void FinishedListItemWidget::onBtnRenameClicked()
{
    m_renameFinished = false;
    if (!checkFileExists())
        return;
    ui->btnRename->hide();
    ui->lblFileName->hide();
    ui->lineEditRename->setText(getFileBaseName());
    ui->lineEditRename->setFixedWidth(qMax(ui->lblFileName->width() + 30, 120));
    ui->lineEditRename->show();
    ui->lineEditRename->setFocus();
}

QString FinishedListItemWidget::renameTarget(const QString &path, const QString &name)
{
    const QString wanted = name.simplified();
    const QFileInfo current(path);
    if (wanted.isEmpty() || wanted == current.completeBaseName())
        return QString();
    // The name stays a name: nothing that reaches another folder or cuts the path short. Every
    // other character is kept as typed.
    if (wanted.contains(QLatin1Char('/')) || wanted.contains(QChar(0))
        || wanted == QLatin1String(".") || wanted == QLatin1String("..")) {
        qWarning().noquote() << "[finished] rename refused:" << wanted;
        return QString();
    }
    const QString target =
        current.absolutePath() + QLatin1Char('/') + wanted + QLatin1Char('.') + current.suffix();
    return QFileInfo(generate_not_duplication_filename(target)).absoluteFilePath();
}

void FinishedListItemWidget::onRenameDone()
{
    // Hiding the edit takes its focus away, which reports the end a second time.
    if (m_renameFinished)
        return;
    m_renameFinished = true;
    ui->lblFileName->show();
    ui->lineEditRename->hide();
    ui->btnRename->show();

    const QString target = renameTarget(m_filePath, ui->lineEditRename->text());
    if (target.isEmpty())
        return;
    if (!QFile::rename(m_filePath, target) && !QFile::copy(m_filePath, target)) {
        qDebug() << "Copy File Failed:" << m_filePath << target;
        return;
    }
    setFileName(target);
    Database::instance()->updateConvertHistoryItemDestPath(m_fileId, target);
}

void FinishedListItemWidget::onBtnShowMenuClicked()
{
    const QPoint anchor =
        ui->widget_2->mapToGlobal(ui->btnShowMenu->pos()) + QPoint(kAnchorOffset, kAnchorOffset);
    onMenu(RowPopupMenu::shiftedFromDesktopRightEdge(anchor, kMenuShift));
}

void FinishedListItemWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    onMenu(RowPopupMenu::shiftedFromDesktopRightEdge(event->globalPos(), kMenuShift));
}

void FinishedListItemWidget::onMenu(QPoint point)
{
    auto *menu = new FinishedMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popupAt(point - QPoint(kAnchorOffset, kAnchorOffset));
    connect(menu, &FinishedMenu::sPlay, this, &FinishedListItemWidget::onBtnPlayClicked);
    connect(menu, &FinishedMenu::sFileLocation, this, &FinishedListItemWidget::onOpenOutputFile);
    connect(menu, &FinishedMenu::sDelete, this, &FinishedListItemWidget::onDelete);
    connect(menu, &FinishedMenu::sRename, this, &FinishedListItemWidget::onBtnRenameClicked);
}

void FinishedListItemWidget::onShowAddToOtherMenu()
{
    auto *menu = new AddToOtherMenu(m_filePath, WindowServices::of(this), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!isVideo())
        menu->showMerger(false);
    QWidget *button = ui->btnShowAddToOtherMneu;
    menu->popupAt(button->mapToGlobal(button->pos()) - QPoint(kAnchorOffset, kAnchorOffset));
}

void FinishedListItemWidget::onDelete()
{
    StdDeleteFileQuestionDialog question(window());
    if (question.exec() != QDialog::Accepted)
        return;
    // The list drops this row in the deleted signal; the row itself goes once control is back
    // in the event loop, so the path below is still there.
    const QString path = m_filePath;
    const bool alsoFile = question.isAlsoDeleteFile();
    Database::instance()->deleteConvertHistoryItem(m_fileId);
    if (alsoFile)
        QFile::remove(path);
}

void FinishedListItemWidget::onBtnRemoveItemClicked()
{
    emit sRemoveItem(this);
}

void FinishedListItemWidget::enterEvent(QEvent *event)
{
    if (isPictureKind())
        ui->thumbnail->setCursor(Qt::PointingHandCursor);
    else
        ui->btnPlay->show();
    QWidget::enterEvent(event);
}

void FinishedListItemWidget::leaveEvent(QEvent *event)
{
    ui->btnPlay->hide();
    QWidget::leaveEvent(event);
}

void FinishedListItemWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        onDelete();
    }
}

void FinishedListItemWidget::resizeEvent(QResizeEvent *event)
{
    setFileName(m_filePath);
    QWidget::resizeEvent(event);
}

void FinishedListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
