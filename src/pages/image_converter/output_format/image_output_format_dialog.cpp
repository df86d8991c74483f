#include "pages/image_converter/output_format/image_output_format_dialog.h"

#include "common/settings_array.h"
#include "dialogs/custom_output_settings_dialog.h"
#include "dialogs/format_dialog_tables.h"
#include "pages/image_converter/output_format/image_output_format_recently.h"

#include "ui_image_output_format_dialog.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>

namespace {

// Where each table row keeps its format.
constexpr int kFormatRole = Qt::UserRole + 1;
constexpr int kImageRemoveColumn = 3;
constexpr int kRecentRemoveColumn = 4;

const QString kTypeIcon = QStringLiteral(":/image/image.png");
const QString kRecentIcon = QStringLiteral(":/image/dialog.outputformat.videoformat.png");

ImageOutputFormat read_custom_size(const QSettings &entry)
{
    ImageOutputFormat format;
    format.setCustom(entry.value(QStringLiteral("custom"), false).toBool());
    format.setWidth(entry.value(QStringLiteral("width"), 0).toInt());
    format.setHeight(entry.value(QStringLiteral("height"), 0).toInt());
    format.setSuffix(entry.value(QStringLiteral("suffix")).toString());
    return format;
}

void write_custom_size(QSettings &entry, const ImageOutputFormat &format)
{
    entry.setValue(QStringLiteral("custom"), true);
    entry.setValue(QStringLiteral("width"), format.width());
    entry.setValue(QStringLiteral("height"), format.height());
    entry.setValue(QStringLiteral("suffix"), format.suffix());
}

ImageOutputFormat preset(const QString &suffix, int width, int height)
{
    ImageOutputFormat format;
    format.setSuffix(suffix);
    format.setWidth(width);
    format.setHeight(height);
    return format;
}

} // namespace

ImageOutputFormatDialog::ImageOutputFormatDialog(QWidget *parent)
    : BaseDialog(parent, false)
    , ui(new Ui::ImageOutputFormatDialog)
    , m_currentSuffix(QStringLiteral("PNG"))
{
    initImageFormat();
    initUI();
    initConnect();
    connect(ImageOutputFormatRecently::instance(), &ImageOutputFormatRecently::dataChanged, this,
            &ImageOutputFormatDialog::updatePageRecently);
}

ImageOutputFormatDialog::~ImageOutputFormatDialog() { }

void ImageOutputFormatDialog::setItemToApplyOutput(IImageOutputFormatChangable *item)
{
    m_item = item;
}

QString ImageOutputFormatDialog::customConfigFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/data/custom_image_outputformat.ini");
}

void ImageOutputFormatDialog::initImageFormat()
{
    const QString png = QStringLiteral("PNG");
    const QString jpg = QStringLiteral("JPG");
    m_imageFormats[png] = {preset(png, 0, 0), preset(png, 1920, 1080)};
    m_imageFormats[jpg] = {preset(jpg, 0, 0), preset(jpg, 1920, 1080)};
}

void ImageOutputFormatDialog::initUI()
{
    ui->setupUi(mainFrame);
    setCaptionHeight(0);
    showCaption(false);
    useFrameSize();
    setBorderRadius(4);
    enableCaptionCanMove(false);
    // A click outside closes the popup and goes nowhere else.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_NoMouseReplay);
    initPageRecently();
    initPageImage();
}

void ImageOutputFormatDialog::initConnect()
{
    connect(ui->lineEdit_search, &QLineEdit::textChanged, this,
            &ImageOutputFormatDialog::onFilterImage);
    connect(ui->listWidget_image_suffix, &QListWidget::currentRowChanged, this,
            &ImageOutputFormatDialog::onImageSuffixChanged);
    connect(ui->tableWidget_image_format, &QTableWidget::cellClicked, this,
            &ImageOutputFormatDialog::onSelectImageFormat);
    connect(ui->tableWidget_recently, &QTableWidget::cellClicked, this,
            &ImageOutputFormatDialog::onSelectRecentlyFormat);
    connect(ui->pushButton_add_custom_settings, &QPushButton::clicked, this,
            &ImageOutputFormatDialog::onBtnAddCustomSettingsClicked);
}

void ImageOutputFormatDialog::initPageImage()
{
    fill_format_list(ui->listWidget_image_suffix, {QStringLiteral("PNG"), QStringLiteral("JPG")},
                     kTypeIcon);
    set_up_format_table(ui->tableWidget_image_format, {56, 159, 100, 50}, 4, true, this);
    onImageSuffixChanged(0);
}

void ImageOutputFormatDialog::initPageRecently()
{
    QTableWidget *table = ui->tableWidget_recently;
    set_up_format_table(table, {56, 100, 160, 160, 64}, 5, false, this);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalScrollBar()->setEnabled(false);
    updatePageRecently();
}

void ImageOutputFormatDialog::loadCustomImageConfig(const QString &type)
{
    const QVector<ImageOutputFormat> stored =
        settings_array::read<ImageOutputFormat>(customConfigFilePath(), type, read_custom_size);
    for (const ImageOutputFormat &format : stored)
        m_imageFormats[format.suffix()].append(format);
}

void ImageOutputFormatDialog::writeCustomImageConfig(const QString &type)
{
    QVector<ImageOutputFormat> custom;
    for (const ImageOutputFormat &format : m_imageFormats.value(type)) {
        if (format.isCustom())
            custom.append(format);
    }
    settings_array::replace<ImageOutputFormat>(customConfigFilePath(), type, custom,
                                               write_custom_size);
}

void ImageOutputFormatDialog::onImageSuffixChanged(int rowIndex)
{
    QListWidgetItem *typeItem = ui->listWidget_image_suffix->item(rowIndex);
    if (!typeItem)
        return;
    m_currentSuffix = typeItem->text();
    QTableWidget *table = ui->tableWidget_image_format;
    clear_format_table(table);
    // Always rebuilt from the presets and the file.
    initImageFormat();
    loadCustomImageConfig(m_currentSuffix);
    for (const ImageOutputFormat &format : m_imageFormats.value(m_currentSuffix)) {
        const int row = table->rowCount();
        table->insertRow(row);
        QTableWidgetItem *icon = format_icon_item(kTypeIcon);
        icon->setData(kFormatRole, QVariant::fromValue(format));
        table->setItem(row, 0, icon);
        table->setItem(row, 1, new QTableWidgetItem(format.getDescription()));
        table->setItem(row, 2, new QTableWidgetItem(format.getResolution()));
        table->setItem(row, kImageRemoveColumn, new QTableWidgetItem());
        if (format.isCustom()) {
            QPushButton *remove =
                put_remove_button(table, row, kImageRemoveColumn,
                                  QStringLiteral("btnDeleteVideoFormat"), tr("Remove"));
            connect(remove, &QPushButton::clicked, this,
                    &ImageOutputFormatDialog::onRemoveImageRow);
        }
    }
    set_format_row_heights(table);
}

void ImageOutputFormatDialog::updatePageRecently()
{
    QTableWidget *table = ui->tableWidget_recently;
    clear_format_table(table);
    ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
    recently->readConfig();
    for (const ImageOutputFormat &format : recently->getItems()) {
        const int row = table->rowCount();
        table->insertRow(row);
        QTableWidgetItem *icon = format_icon_item(kRecentIcon);
        icon->setData(kFormatRole, QVariant::fromValue(format));
        table->setItem(row, 0, icon);
        table->setItem(row, 1, new QTableWidgetItem(format.suffix()));
        table->setItem(row, 2, new QTableWidgetItem(format.getDescription()));
        table->setItem(row, 3, new QTableWidgetItem(format.getResolution()));
        table->setItem(row, kRecentRemoveColumn, new QTableWidgetItem());
        QPushButton *remove = put_remove_button(table, row, kRecentRemoveColumn,
                                                QStringLiteral("btnDeleteRecently"), QString());
        connect(remove, &QPushButton::clicked, this, &ImageOutputFormatDialog::onRemoveRecentRow);
    }
    set_format_row_heights(table);
}

void ImageOutputFormatDialog::onFilterImage(const QString &text)
{
    filter_format_list(ui->listWidget_image_suffix, text);
}

void ImageOutputFormatDialog::pickFrom(QTableWidget *table, int row)
{
    hide();
    if (QTableWidgetItem *icon = table->item(row, 0))
        handleOutputFormatChange(icon->data(kFormatRole).value<ImageOutputFormat>());
}

void ImageOutputFormatDialog::onSelectImageFormat(int row, int)
{
    pickFrom(ui->tableWidget_image_format, row);
}

void ImageOutputFormatDialog::onSelectRecentlyFormat(int row, int col)
{
    if (col == kRecentRemoveColumn) {
        hide();
        return;
    }
    pickFrom(ui->tableWidget_recently, row);
}

void ImageOutputFormatDialog::handleOutputFormatChange(const ImageOutputFormat &fmt)
{
    if (m_item)
        m_item->setImageOutputFormat(fmt);
    else
        emit outputFormatChanged(fmt);
}

void ImageOutputFormatDialog::onBtnAddCustomSettingsClicked()
{
    {
        CustomOutputSettingsDialog dialog(this);
        dialog.setModal(true);
        dialog.setFormatLabelText(m_currentSuffix);
        if (dialog.exec() == QDialog::Accepted) {
            ImageOutputFormat format;
            format.setSuffix(m_currentSuffix);
            format.setWidth(dialog.getOutputWidth());
            format.setHeight(dialog.getOutputHeight());
            format.setCustom(true);
            m_imageFormats[m_currentSuffix].append(format);
            writeCustomImageConfig(m_currentSuffix);
        }
    }
    // The popup closed when the box took the input.
    show();
    onImageSuffixChanged(ui->listWidget_image_suffix->currentRow());
}

void ImageOutputFormatDialog::onRemoveImageRow()
{
    if (!qobject_cast<QPushButton *>(sender()))
        return;
    const int row = row_of_cell_widget(ui->tableWidget_image_format, kImageRemoveColumn, sender());
    if (row < 0)
        return;
    ui->tableWidget_image_format->removeRow(row);
    QVector<ImageOutputFormat> formats = m_imageFormats.value(m_currentSuffix);
    if (row < formats.size() && formats.at(row).isCustom())
        formats.remove(row);
    m_imageFormats[m_currentSuffix] = formats;
    writeCustomImageConfig(m_currentSuffix);
}

void ImageOutputFormatDialog::onRemoveRecentRow()
{
    if (!qobject_cast<QPushButton *>(sender()))
        return;
    const int row = row_of_cell_widget(ui->tableWidget_recently, kRecentRemoveColumn, sender());
    if (row < 0)
        return;
    ui->tableWidget_recently->removeRow(row);
    ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
    recently->removeItem(row);
    recently->writeConfig();
}

void ImageOutputFormatDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(mainFrame);
        return;
    }
    BaseDialog::changeEvent(event);
}
