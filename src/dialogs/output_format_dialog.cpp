#include "dialogs/output_format_dialog.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "dialogs/custom_output_settings_dialog.h"
#include "dialogs/format_dialog_tables.h"
#include "interfaces/window_services.h"
#include "media/output_format_presets.h"
#include "media/output_format_recently.h"
#include "ui_output_format_dialog.h"
#include "widgets/opaque_window_frame.h"

namespace {

constexpr int kVideoFormatRole = Qt::UserRole;
constexpr int kOutputFormatRole = Qt::UserRole + 1;
// Index of a Recently row's entry in the recently used list.
constexpr int kRecentIndexRole = Qt::UserRole + 2;
constexpr int kRecentRemoveColumn = 4;
constexpr int kVideoRemoveColumn = 3;

const QString kVideoListIcon = ":/image/dialog.outputformat.video.png";
const QString kAudioListIcon = ":/image/dialog.outputformat.audio.png";
const QString kVideoRowIcon = ":/image/dialog.outputformat.videoformat.png";
const QString kAudioRowIcon = ":/image/dialog.outputformat.audioformat.png";

QStringList keys_of(const QVector<OutputFormatPresetGroup> &groups)
{
    QStringList keys;
    for (const OutputFormatPresetGroup &group : groups)
        keys.append(group.key);
    return keys;
}

// The windows with shared dialogs, in the order they were made.
QList<WindowServices *> &shared_windows()
{
    static QList<WindowServices *> windows;
    return windows;
}

} // namespace

OutputFormatDialog::OutputFormatDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::OutputFormatDialog)
    , m_currentAudioSuffix(QStringLiteral("MP3"))
    , m_currentVideoSuffix(QStringLiteral("MP4"))
    , m_currentBrandOrSite(tr("Apple"))
{
    initVideoFormat();
    initAudioFormat();
    initDeviceFormat();
    initWebVideoFormat();
    initUI();
    initConnect();
    connect(OutputFormatRecently::instance(), &OutputFormatRecently::dataChanged, this,
            &OutputFormatDialog::updatePageRecently);
}

OutputFormatDialog::~OutputFormatDialog() { }

OutputFormatDialog *OutputFormatDialog::instance()
{
    if (shared_windows().isEmpty()) {
        qWarning().noquote() << "[format] no window holds the shared output format dialog";
        return nullptr;
    }
    return shared_windows().last()->outputFormatDialog();
}

void OutputFormatDialog::addSharedWindow(WindowServices *window)
{
    if (window && !shared_windows().contains(window))
        shared_windows().append(window);
}

void OutputFormatDialog::removeSharedWindow(WindowServices *window)
{
    shared_windows().removeAll(window);
}

void OutputFormatDialog::setItemToApplyOutput(IOutputFormatChangable *item)
{
    m_item = item;
}

void OutputFormatDialog::selectDefaultMp3()
{
    ui->btnAudio->setChecked(true);
    emit ui->btnAudio->clicked(true);
    emit ui->tableAudioFormat->cellClicked(0, 0);
}

void OutputFormatDialog::initVideoFormat()
{
    const QVector<VideoFormat> common = {
        VideoFormat(),
        VideoFormat(1920, 1080, QStringLiteral("HD 1080P")),
        VideoFormat(1280, 720, QStringLiteral("HD 720P")),
        VideoFormat(960, 640, QStringLiteral("640P")),
        VideoFormat(640, 480, QStringLiteral("SD 480P")),
        VideoFormat(4096, 2160, QStringLiteral("4K Video")),
    };
    for (const QString &suffix : output_video_suffixes())
        m_videoFormats[suffix] = common;
    m_videoFormats[QStringLiteral("VOB")] = {
        VideoFormat(), VideoFormat(720, 480, QStringLiteral("480 DVD-Video"))};
    m_videoFormats[QStringLiteral("3GP")] = {VideoFormat(176, 144, QStringLiteral("3GP1")),
                                             VideoFormat(352, 288, QStringLiteral("3GP2"))};
}

void OutputFormatDialog::initAudioFormat()
{
    m_audioQualities.append(AudioFormat(AudioFormat::SameAsSource, tr("Same as source")));
    m_audioQualities.append(AudioFormat(AudioFormat::HighQuality, tr("High Quality")));
    m_audioQualities.append(AudioFormat(AudioFormat::MediumQuality, tr("Medium Quality")));
    m_audioQualities.append(AudioFormat(AudioFormat::LowQuality, tr("Low Quality")));
    for (const QString &suffix : output_audio_suffixes())
        m_audioFormats[suffix] = m_audioQualities;
    m_audioFormats[QStringLiteral("FLAC")] = {m_audioQualities.first()};
}

void OutputFormatDialog::initDeviceFormat()
{
    for (const OutputFormatPresetGroup &group : output_device_presets()) {
        QVector<VideoFormat> &formats = m_deviceFormats[group.key];
        formats.clear();
        for (const OutputFormatPreset &preset : group.presets)
            formats.append(VideoFormat(preset.width, preset.height, QString::fromUtf8(preset.name),
                                       VideoFormat::DevicePreset));
    }
}

void OutputFormatDialog::initWebVideoFormat()
{
    for (const OutputFormatPresetGroup &group : output_web_video_presets()) {
        QVector<VideoFormat> &formats = m_webVideoFormats[group.key];
        formats.clear();
        for (const OutputFormatPreset &preset : group.presets)
            formats.append(VideoFormat(preset.width, preset.height, QString::fromUtf8(preset.name),
                                       group.key));
    }
}

void OutputFormatDialog::initUI()
{
    ui->setupUi(this);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    ui->centerWidget->setGraphicsEffect(shadow);

    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager: no clear margin, no shadow, an opaque frame.
    (new OpaqueWindowFrame(this, layout()))->addShadowWidget(ui->centerWidget);

    initPageRecently();
    initPageVideo();
    initPageAudio();
    initPageDevice();
    initPageWebVideo();
    initTabHeader();

    for (QLineEdit *edit : {ui->lineEditSearchVideo, ui->lineEditSearchAudio,
                            ui->lineEditSearchDevice, ui->lineEditSearchWebVideo})
        edit->installEventFilter(this);
}

void OutputFormatDialog::initPageRecently()
{
    set_up_format_table(ui->tableRecently, {56, 100, 160, 160, 64}, 5, false, this);
    ui->tableRecently->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->tableRecently->horizontalScrollBar()->setEnabled(false);
    updatePageRecently();
}

// Each list page: the list with its first item current, its table, and the table filled for that
// item (the list's own signal is not connected yet).
void OutputFormatDialog::initPageVideo()
{
    fill_format_list(ui->listVideo, output_video_suffixes(), kVideoListIcon);
    set_up_format_table(ui->tableVideoFormat, {56, 159, 100, 50}, 4, true, this);
    onVideoSuffixChanged(0);
}

void OutputFormatDialog::initPageAudio()
{
    fill_format_list(ui->listAudio, output_audio_suffixes(), kAudioListIcon);
    set_up_format_table(ui->tableAudioFormat, {56, 159}, 3, true, this);
    onAudioSuffixChanged(0);
}

void OutputFormatDialog::initPageDevice()
{
    fill_format_list(ui->listDevice, keys_of(output_device_presets()), kVideoListIcon);
    set_up_format_table(ui->tableDeviceFormat, {56, 159}, 3, true, this);
    onDeviceSuffixChanged(0);
}

void OutputFormatDialog::initPageWebVideo()
{
    fill_format_list(ui->listWebVideo, keys_of(output_web_video_presets()), kVideoListIcon);
    set_up_format_table(ui->tableWebVideo, {56, 159}, 3, true, this);
    onWebVideoSuffixChanged(0);
}

void OutputFormatDialog::initTabHeader()
{
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QPushButton *button :
         {ui->btnRecent, ui->btnVideo, ui->btnAudio, ui->btnDevice, ui->btnWebVideo}) {
        button->setCheckable(true);
        group->addButton(button);
    }
    ui->btnVideo->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->stackedWidgetVideo);
}

void OutputFormatDialog::initConnect()
{
    connect(ui->lineEditSearchVideo, &QLineEdit::textChanged, this,
            &OutputFormatDialog::onFilterVideo);
    connect(ui->lineEditSearchAudio, &QLineEdit::textChanged, this,
            &OutputFormatDialog::onFilterAudio);
    connect(ui->lineEditSearchDevice, &QLineEdit::textChanged, this,
            &OutputFormatDialog::onFilterDevice);
    connect(ui->lineEditSearchWebVideo, &QLineEdit::textChanged, this,
            &OutputFormatDialog::onFilterWebVideo);

    connect(ui->listVideo, &QListWidget::currentRowChanged, this,
            &OutputFormatDialog::onVideoSuffixChanged);
    connect(ui->listAudio, &QListWidget::currentRowChanged, this,
            &OutputFormatDialog::onAudioSuffixChanged);
    connect(ui->listDevice, &QListWidget::currentRowChanged, this,
            &OutputFormatDialog::onDeviceSuffixChanged);
    connect(ui->listWebVideo, &QListWidget::currentRowChanged, this,
            &OutputFormatDialog::onWebVideoSuffixChanged);

    connect(ui->tableVideoFormat, &QTableWidget::cellClicked, this,
            &OutputFormatDialog::onSelectVideoFormat);
    connect(ui->tableAudioFormat, &QTableWidget::cellClicked, this,
            &OutputFormatDialog::onSelectAudioFormat);
    connect(ui->tableDeviceFormat, &QTableWidget::cellClicked, this,
            &OutputFormatDialog::onSelectDeviceFormat);
    connect(ui->tableWebVideo, &QTableWidget::cellClicked, this,
            &OutputFormatDialog::onSelectWebVideoFormat);
    connect(ui->tableRecently, &QTableWidget::cellClicked, this,
            &OutputFormatDialog::onSelectRecentlyFormat);

    connect(ui->btnAddVideoCustomSettings, &QPushButton::clicked, this,
            &OutputFormatDialog::onVideoCustomSettingClicked);

    const QVector<QPair<QPushButton *, QWidget *>> tabs = {
        {ui->btnRecent, ui->stackedWidgetRecently},
        {ui->btnVideo, ui->stackedWidgetVideo},
        {ui->btnAudio, ui->stackedWidgetAudio},
        {ui->btnDevice, ui->stackedWidgetDevice},
        {ui->btnWebVideo, ui->stackedWidgetWebVideo}};
    for (const auto &tab : tabs) {
        QWidget *page = tab.second;
        connect(tab.first, &QPushButton::clicked, this,
                [this, page] { ui->stackedWidget->setCurrentWidget(page); });
    }
}

void OutputFormatDialog::updatePageRecently()
{
    QTableWidget *table = ui->tableRecently;
    clear_format_table(table);
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->readConfig();
    const QVector<AVOutputFormat> items = recently->getItems();
    for (int index = 0; index < items.size(); ++index) {
        const AVOutputFormat &format = items.at(index);
        if (format.mediaType != 0 && format.mediaType != 1)
            continue;
        const bool video = format.mediaType == 1;
        const int row = table->rowCount();
        table->insertRow(row);

        QTableWidgetItem *icon = format_icon_item(video ? kVideoRowIcon : kAudioRowIcon);
        icon->setData(kOutputFormatRole, QVariant::fromValue(format));
        icon->setData(kRecentIndexRole, index);
        table->setItem(row, 0, icon);
        if (video) {
            const QString resolution = format.getResolution();
            table->setItem(row, 1, new QTableWidgetItem(format.getDescription()));
            table->setItem(row, 2, new QTableWidgetItem(resolution));
            table->setItem(row, 3,
                           new QTableWidgetItem(resolution.isEmpty() ? tr("Auto") : resolution));
        } else {
            table->setItem(row, 1, new QTableWidgetItem(format.suffix));
            table->setItem(row, 2, new QTableWidgetItem(format.getDescription()));
            table->setItem(row, 3, new QTableWidgetItem(format.getResolution()));
        }
        auto *remove = new QPushButton(table);
        remove->setObjectName(QStringLiteral("btnDeleteRecently"));
        remove->setCursor(Qt::PointingHandCursor);
        connect(remove, &QPushButton::clicked, this, &OutputFormatDialog::onRemoveRecentRow);
        table->setCellWidget(row, kRecentRemoveColumn, remove);
    }
    set_format_row_heights(table);
}

void OutputFormatDialog::fillSizeTable(QTableWidget *table, const QVector<VideoFormat> &formats)
{
    clear_format_table(table);
    const bool removable = table == ui->tableVideoFormat;
    for (const VideoFormat &format : formats) {
        const int row = table->rowCount();
        table->insertRow(row);
        QTableWidgetItem *icon = format_icon_item(kVideoRowIcon);
        icon->setData(kVideoFormatRole, QVariant::fromValue(format));
        table->setItem(row, 0, icon);
        table->setItem(row, 1, new QTableWidgetItem(format.getDescription()));
        table->setItem(row, 2, new QTableWidgetItem(format.getResolutionString()));
        if (!removable)
            continue;
        if (format.custom) {
            QPushButton *remove =
                put_remove_button(table, row, kVideoRemoveColumn,
                                  QStringLiteral("btnDeleteVideoFormat"), tr("Remove"));
            connect(remove, &QPushButton::clicked, this, &OutputFormatDialog::onRemoveVideoRow);
        } else {
            table->setItem(row, kVideoRemoveColumn, new QTableWidgetItem());
        }
    }
    set_format_row_heights(table);
}

void OutputFormatDialog::onVideoSuffixChanged(int row)
{
    QListWidgetItem *item = ui->listVideo->item(row);
    if (!item)
        return;
    m_currentVideoSuffix = item->text();
    clear_format_table(ui->tableVideoFormat);
    initVideoFormat();
    QVector<VideoFormat> &formats = m_videoFormats[m_currentVideoSuffix];
    formats += CustomVideoOutputConfigManager::loadConfigurations(m_currentVideoSuffix);
    fillSizeTable(ui->tableVideoFormat, formats);
}

void OutputFormatDialog::onAudioSuffixChanged(int row)
{
    QListWidgetItem *item = ui->listAudio->item(row);
    if (!item)
        return;
    m_currentAudioSuffix = item->text();
    QTableWidget *table = ui->tableAudioFormat;
    clear_format_table(table);
    const bool lossless = m_currentAudioSuffix == QLatin1String("FLAC");
    for (const AudioFormat &format : m_audioFormats.value(m_currentAudioSuffix)) {
        const int r = table->rowCount();
        table->insertRow(r);
        table->setItem(r, 0, format_icon_item(kAudioRowIcon));
        table->setItem(r, 1, new QTableWidgetItem(format.description));
        QString bitRate;
        switch (format.quality) {
        case AudioFormat::SameAsSource:
            bitRate = lossless ? tr("Loseless Quality") : tr("Auto");
            break;
        case AudioFormat::HighQuality:
            bitRate = QStringLiteral("320kbps");
            break;
        case AudioFormat::MediumQuality:
            bitRate = QStringLiteral("256kbps");
            break;
        case AudioFormat::LowQuality:
            bitRate = QStringLiteral("128kbps");
            break;
        }
        table->setItem(r, 2, new QTableWidgetItem(bitRate));
    }
    set_format_row_heights(table);
}

void OutputFormatDialog::onDeviceSuffixChanged(int row)
{
    QListWidgetItem *item = ui->listDevice->item(row);
    if (!item)
        return;
    m_currentBrandOrSite = item->text();
    fillSizeTable(ui->tableDeviceFormat, m_deviceFormats.value(m_currentBrandOrSite));
}

void OutputFormatDialog::onWebVideoSuffixChanged(int row)
{
    QListWidgetItem *item = ui->listWebVideo->item(row);
    if (!item)
        return;
    m_currentBrandOrSite = item->text();
    fillSizeTable(ui->tableWebVideo, m_webVideoFormats.value(m_currentBrandOrSite));
}

void OutputFormatDialog::onFilterVideo(const QString &text)
{
    filter_format_list(ui->listVideo, text);
}

void OutputFormatDialog::onFilterAudio(const QString &text)
{
    filter_format_list(ui->listAudio, text);
}

void OutputFormatDialog::onFilterDevice(const QString &text)
{
    filter_format_list(ui->listDevice, text);
}

void OutputFormatDialog::onFilterWebVideo(const QString &text)
{
    filter_format_list(ui->listWebVideo, text);
}

void OutputFormatDialog::handleOutputFormatChange(const AVOutputFormat &fmt)
{
    if (m_item)
        m_item->setOutputFormat(fmt);
    else
        emit outputFormatChanged(fmt);
}

void OutputFormatDialog::handOutSize(QTableWidget *table, int row, const QString &suffix)
{
    QTableWidgetItem *item = table->item(row, 0);
    if (!item)
        return;
    AVOutputFormat fmt;
    fmt.mediaType = 1;
    fmt.suffix = suffix;
    fmt.videoFormat = item->data(kVideoFormatRole).value<VideoFormat>();
    handleOutputFormatChange(fmt);
    hide();
}

void OutputFormatDialog::onSelectVideoFormat(int row, int /*column*/)
{
    handOutSize(ui->tableVideoFormat, row, m_currentVideoSuffix);
}

void OutputFormatDialog::onSelectAudioFormat(int row, int /*column*/)
{
    if (row < 0 || row >= m_audioQualities.size())
        return;
    AVOutputFormat fmt;
    fmt.mediaType = 0;
    fmt.suffix = m_currentAudioSuffix;
    fmt.audioFormat = m_audioQualities.at(row);
    handleOutputFormatChange(fmt);
    hide();
}

// Device and web-video presets always come as MP4.
void OutputFormatDialog::onSelectDeviceFormat(int row, int /*column*/)
{
    handOutSize(ui->tableDeviceFormat, row, QStringLiteral("MP4"));
}

void OutputFormatDialog::onSelectWebVideoFormat(int row, int /*column*/)
{
    handOutSize(ui->tableWebVideo, row, QStringLiteral("MP4"));
}

void OutputFormatDialog::onSelectRecentlyFormat(int row, int column)
{
    if (column == kRecentRemoveColumn)
        return;
    QTableWidgetItem *item = ui->tableRecently->item(row, 0);
    if (!item)
        return;
    handleOutputFormatChange(item->data(kOutputFormatRole).value<AVOutputFormat>());
    hide();
}

void OutputFormatDialog::onRemoveVideoRow()
{
    const int row = row_of_cell_widget(ui->tableVideoFormat, kVideoRemoveColumn, sender());
    if (row < 0)
        return;
    ui->tableVideoFormat->removeRow(row);
    QVector<VideoFormat> formats = m_videoFormats.value(m_currentVideoSuffix);
    if (row < formats.size() && formats.at(row).custom)
        formats.remove(row);
    m_videoFormats[m_currentVideoSuffix] = formats;
    CustomVideoOutputConfigManager::saveConfigurations(m_currentVideoSuffix, formats);
}

void OutputFormatDialog::onRemoveRecentRow()
{
    QTableWidget *table = ui->tableRecently;
    const int row = row_of_cell_widget(table, kRecentRemoveColumn, sender());
    if (row < 0)
        return;
    // Entries of other media types have no row, so the row's own entry index is taken.
    const int index = table->item(row, 0)->data(kRecentIndexRole).toInt();
    table->removeRow(row);
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->removeItem(index);
    recently->writeConfig();
}

void OutputFormatDialog::onVideoCustomSettingClicked()
{
    {
        CustomOutputSettingsDialog dialog(this);
        dialog.setModal(true);
        dialog.setFormatLabelText(m_currentVideoSuffix);
        if (dialog.exec() == QDialog::Accepted) {
            QVector<VideoFormat> &formats = m_videoFormats[m_currentVideoSuffix];
            formats.append(dialog.getVideoFormat());
            CustomVideoOutputConfigManager::saveConfigurations(m_currentVideoSuffix, formats);
        }
    }
    show();
    onVideoSuffixChanged(ui->listVideo->currentRow());
}

bool OutputFormatDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == ui->lineEditSearchVideo || watched == ui->lineEditSearchAudio
            || watched == ui->lineEditSearchDevice || watched == ui->lineEditSearchWebVideo)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OutputFormatDialog::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
}

void OutputFormatDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    for (QLineEdit *edit : {ui->lineEditSearchAudio, ui->lineEditSearchDevice,
                            ui->lineEditSearchVideo, ui->lineEditSearchWebVideo})
        edit->clear();
}

void OutputFormatDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QDialog::changeEvent(event);
}
