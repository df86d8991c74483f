#include "pages/av_merger/av_merger_list_item_widget.h"

#include "ui_av_merger_list_item_widget.h"

#include "common/utils_file.h"
#include "common/utils_format.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/rows/row_info_columns.h"
#include "widgets/style_sheets.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QUrl>

#include <cmath>

AVMergerListItemWidget::AVMergerListItemWidget(QWidget *parent)
    : JobRowWidget(parent)
    , ui(new RowFormWithInfo<Ui::AVMergerListItemWidget>)
{
    ui->setupUi(this, &Ui::AVMergerListItemWidget::widget_fileInfo,
                &Ui::AVMergerListItemWidget::areaOutputFormat);
    // The row is shorter than its parts ask for: the source column gives way, down to the height
    // of the spacers beside it.
    ui->fileInfo->setSizeConstraint(QLayout::SetDefaultConstraint);

    RowControls controls;
    controls.thumbnail = ui->thumbnail;
    controls.progressText = ui->progressText;
    controls.fileName = ui->fileName;
    controls.hoverWidgets = {ui->btnPlayVideo, ui->btnRemoveItem};
    setRowControls(controls);
    fillFollowsProgress = true;

    for (QWidget *w :
         {static_cast<QWidget *>(ui->progressText), static_cast<QWidget *>(ui->btnVideoCut),
          ui->areaOutputFormat, static_cast<QWidget *>(ui->lblConvertIcon)})
        w->hide();
    ui->btnRemoveItem->setStyleSheet(toolbutton_stylesheet());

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
    jobState = state;
    updateUI();
}

void AVMergerListItemWidget::updateUI()
{
    const bool merging = jobState == AbstractJob::Waiting || jobState == AbstractJob::Running;
    // Only a running merge keeps the percentage it reached.
    if (jobState != AbstractJob::Running)
        updateProgress(0);
    // A stopped merge leaves the audio button as it was.
    if (jobState != AbstractJob::Stopped)
        ui->btnAudio->setEnabled(jobState == AbstractJob::New);
    ui->areaConvert->setVisible(!merging);
    ui->progressText->setVisible(merging);
}

void AVMergerListItemWidget::updateProgress(double percent)
{
    if (std::isnan(percent))
        return;
    showProgress(percent);
    if (percent > 0)
        ui->progressText->show();
}

void AVMergerListItemWidget::reset()
{
    progressBackground.hide();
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
        open_file(file.absoluteFilePath());
}

void AVMergerListItemWidget::onBtnMoveUpClicked()
{
    emit sMoveUpItem(this);
}

void AVMergerListItemWidget::onBtnMoveDownClicked()
{
    emit sMoveDownItem(this);
}

void AVMergerListItemWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        emit sRemoveItem(this);
}

void AVMergerListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
