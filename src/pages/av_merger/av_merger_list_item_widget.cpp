#include "pages/av_merger/av_merger_list_item_widget.h"

#include "ui_av_merger_list_item_widget.h"

#include "common/utils_format.h"
#include "pages/common/av_converter_list_widget_item.h"
#include "pages/common/job_row_parts.h"
#include "widgets/style_sheets.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>

#include <cmath>

AVMergerListItemWidget::AVMergerListItemWidget(QWidget *parent)
    : QWidget(parent)
    , progressFill(new QWidget(this))
    , ui(new Ui::AVMergerListItemWidget)
{
    ui->setupUi(this);

    progressFill->setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    progressFill->hide();

    for (QWidget *w :
         {static_cast<QWidget *>(ui->btnPlayVideo), static_cast<QWidget *>(ui->btnRemoveItem),
          static_cast<QWidget *>(ui->progressText), static_cast<QWidget *>(ui->btnVideoCut),
          ui->areaOutputFormat, static_cast<QWidget *>(ui->lblConvertIcon)})
        w->hide();
    ui->btnRemoveItem->setStyleSheet(toolbutton_stylesheet());
    // Names are shown as they are, never read as markup.
    ui->fileName->setTextFormat(Qt::PlainText);

    connect(ui->btnPlayVideo, &QPushButton::clicked, this,
            &AVMergerListItemWidget::onBtnPlayVideoClicked);
    connect(ui->btnRemoveItem, &QPushButton::clicked, this,
            &AVMergerListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnMoveUp, &QPushButton::clicked, this,
            &AVMergerListItemWidget::onBtnMoveUpClicked);
    connect(ui->btnMoveDown, &QPushButton::clicked, this,
            &AVMergerListItemWidget::onBtnMoveDownClicked);
}

AVMergerListItemWidget::~AVMergerListItemWidget() { }

void AVMergerListItemWidget::setItem(AVConverterListWidgetItem *item)
{
    filePath = item->getFileName();
    const QFileInfo file(filePath);

    const QString duration = seconds_to_hhmmss(item->getDurationSeconds());
    ui->duration->setText(duration);
    ui->outputDuration->setText(duration);
    ui->lblFileSize->setText(format_size_string(file.size(), false));

    const QString newName = item->getNewFileName();
    ui->fileName->setText(newName.isEmpty() ? file.completeBaseName() : newName);
    ui->lblFormat->setText(file.suffix().toUpper());

    AVCutInfo cutInfo = item->getVideoCutInfo();
    cutInfo.sourceWidth = item->getVideoWidth();
    cutInfo.sourceHeight = item->getVideoHeight();
    item->setVideoCutInfo(cutInfo);

    const QString resolution = item->getResolutionText();
    ui->lblResolution->setText(resolution);
    ui->lblOutputResolution->setText(resolution);

    const QString audio = item->getAudioText();
    ui->btnAudio->setText(format_elide_text(audio, ui->btnAudio->font(), ui->btnAudio->width()));
    ui->btnAudio->setToolTip(audio);

    ui->thumbnail->setPixmap(item->getThumbnail());
}

void AVMergerListItemWidget::updateUI(AbstractJob::JobState state)
{
    switch (state) {
    case AbstractJob::New:
        updateProgress(0);
        ui->btnAudio->setEnabled(true);
        ui->areaConvert->show();
        ui->progressText->hide();
        break;
    case AbstractJob::Waiting:
        updateProgress(0);
        ui->btnAudio->setEnabled(false);
        ui->areaConvert->hide();
        ui->progressText->show();
        break;
    case AbstractJob::Running:
        ui->btnAudio->setEnabled(false);
        ui->areaConvert->hide();
        ui->progressText->show();
        break;
    case AbstractJob::Finished:
    case AbstractJob::Failed:
        updateProgress(0);
        ui->btnAudio->setEnabled(false);
        ui->areaConvert->show();
        ui->progressText->hide();
        break;
    case AbstractJob::Stopped:
        updateProgress(0);
        ui->areaConvert->show();
        ui->progressText->hide();
        break;
    }
}

void AVMergerListItemWidget::updateProgress(double percent)
{
    if (std::isnan(percent))
        return;
    ui->progressText->setText(job_row_progress_text(percent));
    if (percent <= 0) {
        progressFill->hide();
        return;
    }
    ui->progressText->show();
    progressFill->setGeometry(
        job_row_progress_geometry(size(), ui->thumbnail->geometry(), percent));
    progressFill->show();
}

void AVMergerListItemWidget::reset()
{
    progressFill->hide();
    ui->progressText->hide();
}

void AVMergerListItemWidget::setMoveUpButtonVisible(bool visible)
{
    ui->btnMoveUp->setVisible(visible);
}

void AVMergerListItemWidget::setMoveDownButtonVisible(bool visible)
{
    ui->btnMoveDown->setVisible(visible);
}

void AVMergerListItemWidget::onBtnRemoveItemClicked()
{
    emit sRemoveItem(this);
}

void AVMergerListItemWidget::onBtnPlayVideoClicked()
{
    const QFileInfo file(filePath);
    if (!filePath.isEmpty() && file.exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void AVMergerListItemWidget::onBtnMoveUpClicked()
{
    emit sMoveUpItem(this);
}

void AVMergerListItemWidget::onBtnMoveDownClicked()
{
    emit sMoveDownItem(this);
}

bool AVMergerListItemWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QObject::eventFilter(watched, event);
}

void AVMergerListItemWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        emit sRemoveItem(this);
}

void AVMergerListItemWidget::enterEvent(QEvent *event)
{
    ui->btnPlayVideo->show();
    ui->btnRemoveItem->show();
    QWidget::enterEvent(event);
}

void AVMergerListItemWidget::leaveEvent(QEvent *event)
{
    ui->btnPlayVideo->hide();
    ui->btnRemoveItem->hide();
    QWidget::leaveEvent(event);
}

void AVMergerListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
