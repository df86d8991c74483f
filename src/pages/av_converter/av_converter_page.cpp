#include "pages/av_converter/av_converter_page.h"

#include "base/config.h"
#include "dialogs/hardware_acceleration_dialog.h"
#include "interfaces/window_services.h"
#include "media/file_filter.h"
#include "network/ganalytics.h"
#include "pages/add_files/page_add_files.h"
#include "pages/frame/ui_tool_page_frame.h"
#include "pages/rows/av_converter_list_item_widget.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/rows/row_audio_settings.h"
#include "ui_av_converter_page.h"

#include <utility>

AVConverterPage::AVConverterPage(WindowServices &services, QWidget *parent)
    : ToolPageFrame(services, parent)
    , ui(new Ui::AVConverterPage)
    , m_list(new AVConverterListWidget)
{
    m_list->setObjectName(QStringLiteral("avconverterListWidget"));
    PageValues values;
    values.convertType = Database::Convert;
    values.image = QStringLiteral(":/image/add_file_converter@2x.png");
    values.title = QT_TR_NOOP("Converter");
    values.processingText = QT_TR_NOOP("Converting");
    values.actionText = QT_TR_NOOP("Convert All");
    values.fileFilter = FileFilter::mediaFilter();
    values.suffixes = FileFilter::mediaSuffixList();
    values.followsPageFormat = true;
    values.formatButton = true;
    values.listBottomMargin = 44;
    initFrame(m_list, values);
    auto *highSpeedBar = new QWidget;
    ui->setupUi(highSpeedBar);
    addToolBarWidget(highSpeedBar);

    connect(ui->btnHighSpeed, &QPushButton::clicked, this, &AVConverterPage::onBtnHighSpeedClicked);
    updateHighSpeedIcon();
}

AVConverterPage::~AVConverterPage() { }

void AVConverterPage::retranslatePage()
{
    ui->retranslateUi(ui->btnHighSpeed->parentWidget());
}

void AVConverterPage::addAudioFile()
{
    const QString file = choose_file_to_add(this, tr("Select file"), FileFilter::mediaFilter());
    if (!file.isEmpty())
        doAddFileAsync({file}, true);
}

void AVConverterPage::doAddFileAsync(const QStringList &files, bool openAudioSetting)
{
    m_openAudioSetting = openAudioSetting;
    ToolPageFrame::doAddFileAsync(files);
}

void AVConverterPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    showAddedFile(WindowPage::Converter);

    auto *record = new AVConverterListWidgetItem(Database::Convert);
    fillParsedRecord(record, avFileInfo);
    m_list->addItem(record);
    AVConverterListItemWidget *row = install_converter_row(this, m_list, record);
    // New rows take the page's format.
    row->setOutputFormat(pageOutputFormat());

    m_list->scrollToBottom();
    updateUI();
}

void AVConverterPage::onAddActionEnded()
{
    if (!std::exchange(m_openAudioSetting, false))
        return;
    AVConverterListWidget *list = m_list;
    auto *row = list->count() ? dynamic_cast<AVConverterListItemWidget *>(
                    list->itemWidget(list->item(list->count() - 1)))
                              : nullptr;
    if (row)
        row->audioSettings()->showDialog();
}

void AVConverterPage::onBtnHighSpeedClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("Converter_high_speed_conversion"));
    auto *dialog = new HardwareAccelerationDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged, this,
            &AVConverterPage::updateHighSpeedIcon);
    // At the page's right edge, just below its top strip.
    const QPoint topRight = mapToGlobal(QPoint(width(), frame()->top->geometry().bottom()));
    dialog->move(topRight.x() - dialog->width(), topRight.y());
    dialog->show();
}

void AVConverterPage::updateHighSpeedIcon()
{
    Config *config = Config::instance();
    const bool on =
        config->isHardwareAccelerationEnabled() || config->isUltrafastConversionEnabled();
    ui->btnHighSpeed->setIcon(QIcon(on ? QStringLiteral(":/image/high_speed_on@2x.png")
                                       : QStringLiteral(":/image/high_speed_off@2x.png")));
}
