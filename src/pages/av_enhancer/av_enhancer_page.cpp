#include "pages/av_enhancer/av_enhancer_page.h"

#include "dialogs/output_format_dialog.h"
#include "media/file_filter.h"
#include "media/job_manager.h"
#include "pages/av_enhancer/audio_export_all_setting.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/common/window_services.h"

#include "pages/av_enhancer/ui_enhancer_format_bar.h"
#include "pages/common/tool_page_form.h"
#include "pages/common/ui_tool_page_frame.h"

namespace {

AVOutputFormat audio_output_format(const QString &suffix, const AudioFormat &audio = AudioFormat())
{
    AVOutputFormat format;
    format.mediaType = 0;
    format.suffix = suffix;
    format.audioFormat = audio;
    return format;
}

} // namespace

AVEnhancerPage::AVEnhancerPage(WindowServices &services, QWidget *parent)
    : ToolPageFrame(services, parent)
    , ui(new Ui::AVEnhancerPage)
    , m_bar(new Ui::EnhancerFormatBar)
{
    auto *bar = new QWidget;
    m_bar->setupUi(bar);

    m_list = new AVEnhancerListWidget;
    m_list->setObjectName(QStringLiteral("avconverterListWidget"));
    PageValues values;
    values.convertType = Database::Enhancer;
    values.image = QStringLiteral(":/image/audio_enhancer/add_file_enhancer@2x.png");
    values.title = QT_TRANSLATE_NOOP("AVEnhancerPage", "Audio Enhancer");
    values.processingText = QT_TRANSLATE_NOOP("AVEnhancerPage", "Processsing");
    values.actionText = QT_TRANSLATE_NOOP("AVEnhancerPage", "Export All");
    values.fileFilter = FileFilter::audioFilter();
    values.suffixes = FileFilter::audioSuffixList();
    values.styleSheet = QStringLiteral(":/qss/av_enhancer_page.qss");
    // Followed below, once per turn of the event loop however many jobs changed.
    values.updateOnJobStateChange = false;
    initFrame(ui.get(), m_list, values, bar);
    // The page's own measures where they differ from the frame's form.
    frame()->btnAddFiles->setMinimumWidth(150);
    for (QSpacerItem *spacer : {frame()->spacer_10, frame()->spacer_11})
        spacer->changeSize(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding);

    m_bar->outputformat_cBox->setBorderRadius(12);
    m_bar->outputformat_cBox->setStyleSheet(
        QStringLiteral("QComboBox{background:white;border:1px solid #C5C5C5;border-radius:12px;}"));
    for (const QString &suffix : FileFilter::audioEnhancerSuffixList())
        m_bar->outputformat_cBox->addItem(suffix.toUpper());
    m_bar->outputformat_cBox->setCurrentIndex(2);

    connect(services.outputFormatDialog(), &OutputFormatDialog::outputFormatChanged, this,
            &AVEnhancerPage::onOutputFormatChanged);
    connect(m_bar->outputformat_cBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AVEnhancerPage::onOutputFormatSelected);
    connect(m_bar->allSettingBtn, &QPushButton::clicked, this, &AVEnhancerPage::onExportSetting);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this,
            &AVEnhancerPage::updateUISoon);
    m_outputFormat = audio_output_format(QStringLiteral("MP3"));
}

void AVEnhancerPage::updateUISoon()
{
    // What changes row by row during Export All, Cancel All or Clear List is shown once, when
    // the event loop turns again (and by the action itself when it ends).
    if (!m_list->isInBulk()) {
        updateUI();
        return;
    }
    if (m_updateAsked)
        return;
    m_updateAsked = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_updateAsked)
                updateUI();
        },
        Qt::QueuedConnection);
}

AVEnhancerPage::~AVEnhancerPage()
{
    // The rows go before the form: each cuts itself off its record first.
    m_list->removeAll();
}

void AVEnhancerPage::updateUI()
{
    m_updateAsked = false;
    ToolPageFrame::updateUI();
    // A denoising row has no job yet, yet counts as running.
    const bool running = hasRunningItem();
    frame()->btnConvertAll->setText(running ? tr("Cancel All") : tr("Export All"));
    m_bar->allSettingBtn->setEnabled(!running);
}

void AVEnhancerPage::onOutputFormatSelected(int index)
{
    Q_UNUSED(index)
    m_outputFormat =
        audio_output_format(m_bar->outputformat_cBox->currentText(),
                            AudioFormat(AudioFormat::SameAsSource, tr("Same as source")));
    emit sOutputFormatChanged(m_outputFormat);
}

void AVEnhancerPage::onOutputFormatChanged(AVOutputFormat fmt)
{
    if (!isVisible())
        return;
    m_list->setOutputformat(fmt);
    m_outputFormat = fmt;
}

void AVEnhancerPage::onExportSetting()
{
    AudioExportAllSetting setting(this);
    setting.adjustSize();
    if (setting.exec() == QDialog::Accepted)
        m_list->updateAllSetting();
}

void AVEnhancerPage::onApplyAllAudioCodec(QString codec, QString sampleRate, QString channel,
                                          bool bResetCodec)
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (AVEnhancerListItemWidget *row = m_list->rowAt(i))
            row->setAudioOutFmt(codec, sampleRate, channel, bResetCodec);
    }
}

void AVEnhancerPage::onItemConvertFinished(AVEnhancerListItemWidget *item)
{
    ToolPageFrame::onItemConvertFinished(item);
}

void AVEnhancerPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    showAddedFile(WindowPage::Enhancer);

    auto *record = new AVEnhancerListWidgetItem(Database::Enhancer);
    fillParsedRecord(record, avFileInfo);
    m_list->addItem(record);

    // Made in the list, so that it is styled once, not again when the list takes it.
    auto *row = new AVEnhancerListItemWidget(m_list->viewport());
    connect(this, &AVEnhancerPage::sOutputFormatChanged, row,
            &AVEnhancerListItemWidget::setOutputFormat);
    connect(row, &AVEnhancerListItemWidget::sUpdateAllSetting, m_list,
            &AVEnhancerListWidget::updateAllSetting);
    row->setItem(record);
    row->updateUI();
    m_list->setItemWidget(record, row);
    row->setOutputFormat(m_outputFormat);
    connect(row, &AVEnhancerListItemWidget::sRemoveItem, this, &AVEnhancerPage::removeItemFromList);
    connect(row, &AVEnhancerListItemWidget::sItemFinished, this,
            &AVEnhancerPage::onItemConvertFinished);
    connect(row, &AVEnhancerListItemWidget::sApplyAllAudioCodec, this,
            &AVEnhancerPage::onApplyAllAudioCodec);
    // A denoise run is no job: its start and end reach the status display from the row.
    connect(row, &AVEnhancerListItemWidget::sRunningChanged, this, &AVEnhancerPage::updateUISoon);

    m_list->scrollToBottom();
    updateUI();
}

void AVEnhancerPage::retranslatePage()
{
    m_bar->retranslateUi(m_bar->allSettingBtn->parentWidget());
    // The page's texts keep the page's own translation context and keys.
    m_bar->lblOutputFormat->setText(tr("Output Format:"));
    frame()->btnProcessing->setText(tr("Processsing"));
}
