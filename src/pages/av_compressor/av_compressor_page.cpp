#include "pages/av_compressor/av_compressor_page.h"

#include <QFileInfo>
#include <QPointer>
#include <cmath>

#include "interfaces/window_services.h"
#include "media/file_filter.h"
#include "pages/av_compressor/av_compressor_list_item_widget.h"
#include "pages/av_compressor/av_compressor_list_widget.h"
#include "pages/frame/tool_page_form.h"
#include "pages/frame/ui_tool_page_frame.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "ui_av_compressor_page.h"
#include "widgets/style_sheets.h"

AVCompressorPage::AVCompressorPage(WindowServices &services, QWidget *parent)
    : ToolPageFrame(services, parent)
    , ui(new Ui::AVCompressorPage)
    , m_bar(new Ui::AVCompressorBar)
    , m_list(new AVCompressorListWidget)
{
    m_list->setObjectName(QStringLiteral("listwidget_compressor"));
    auto *bar = new QWidget;
    m_bar->setupUi(bar);
    m_bar->lblOutputFormat->setText(tr("File Size:"));
    PageValues values;
    values.convertType = Database::Compressor;
    values.image = QStringLiteral(":/image/add_file_compressor@2x.png");
    values.title = QT_TR_NOOP("Compressor");
    values.processingText = QT_TR_NOOP("Compressing");
    values.actionText = QT_TR_NOOP("Compress All");
    values.fileFilter = FileFilter::mediaFilter();
    values.suffixes = FileFilter::mediaSuffixList();
    values.addFilesPadding = 16;
    initFrame(ui.get(), m_list, values, bar);
    // The bottom bar's rows sit without being squeezed: the column's spacers ask for no height.
    for (QSpacerItem *spacer : {frame()->spacer_10, frame()->spacer_11})
        spacer->changeSize(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
    frame()->layout_10->invalidate();

    m_bar->btnCompressSetting->setStyleSheet(toolbutton_stylesheet());
    m_bar->btnCompressSetting->setNormalIcon(
        QPixmap(QStringLiteral(":/image/setting_20x20@2x.png")));
    m_bar->btnCompressSetting->setHoverIcon(
        QPixmap(QStringLiteral(":/image/setting_20x20.hover@2x.png")));
    m_bar->btnCompressSetting->setPressedIcon(
        QPixmap(QStringLiteral(":/image/setting_20x20@2x.png")));
    m_bar->sliderCompressPercent->showBubble(true);

    connect(m_bar->btnCompressSetting, &QPushButton::clicked, this,
            &AVCompressorPage::onBtnCompressSettingClicked);
    connect(m_bar->sliderCompressPercent, &QSlider::valueChanged, this,
            &AVCompressorPage::onSliderValueChanged);
}

AVCompressorPage::~AVCompressorPage() { }

void AVCompressorPage::retranslatePage()
{
    m_bar->retranslateUi(m_bar->sliderCompressPercent->parentWidget());
    m_bar->lblOutputFormat->setText(tr("File Size:"));
}

void AVCompressorPage::onItemConvertFinished(AVCompressorListItemWidget *item)
{
    ToolPageFrame::onItemConvertFinished(item);
}

void AVCompressorPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    showAddedFile(WindowPage::Compressor);

    auto *record = new AVConverterListWidgetItem(Database::Compressor);
    fillParsedRecord(record, avFileInfo);
    AVOutputFormat format = record->getOutputFormat();
    if (!record->hasVideo())
        format.mediaType = 0;
    format.suffix = QFileInfo(record->getFileName()).suffix().toLower();
    record->setOutputFormat(format);
    m_list->addItem(record);

    auto *row = new AVCompressorListItemWidget;
    row->setItem(record);
    row->setCompressSetting(compressSetting);
    row->updateUI();
    m_list->setItemWidget(record, row);

    connect(row, &AVCompressorListItemWidget::sRemoveItem, this,
            &AVCompressorPage::removeItemFromList);
    connect(row, &AVCompressorListItemWidget::sItemFinished, this,
            qOverload<AVCompressorListItemWidget *>(&AVCompressorPage::onItemConvertFinished));
    connect(row, &AVCompressorListItemWidget::sListCompressSettingChanged, this,
            &AVCompressorPage::setCompressSettting);

    m_list->scrollToBottom();
    updateUI();
}

void AVCompressorPage::setCompressSettting(const CompressSetting &setting)
{
    compressSetting = setting;
    m_list->setCompressSetting(compressSetting);
    const int percent = static_cast<int>(std::lround(compressSetting.ratio * 100));
    if (m_bar->sliderCompressPercent->value() != percent)
        m_bar->sliderCompressPercent->setValue(percent);
}

void AVCompressorPage::onSliderValueChanged(int value)
{
    compressSetting.ratio = value / 100.0;
    m_list->setCompressSetting(compressSetting);
}

void AVCompressorPage::onBtnCompressSettingClicked()
{
    QPointer<AVCompressorItemSettingsDialog> dialog = new AVCompressorItemSettingsDialog(window());
    dialog->showForList(m_list->getListType());
    dialog->setCompressSetting(compressSetting);
    const int result = dialog->exec();
    if (!dialog)
        return;
    const CompressSetting chosen = dialog->getCompressSetting();
    delete dialog.data();
    if (result == QDialog::Accepted)
        setCompressSettting(chosen);
}
