#include "dialogs/custom_output_settings_dialog.h"

#include <QGraphicsDropShadowEffect>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QtGlobal>

#include "common/settings_array.h"
#include "ui_custom_output_settings_dialog.h"
#include "widgets/opaque_window_frame.h"

namespace {

constexpr int kMinWidth = 176;
constexpr int kMaxWidth = 7680;
constexpr int kMinHeight = 144;
constexpr int kMaxHeight = 4320;

// Worked out during static initialisation, before the application object and its name exist.
const QString S_ConfigFilePath =
    QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
    + QStringLiteral("/data/custom_outputformat.ini");

VideoFormat read_size(const QSettings &entry)
{
    return VideoFormat(entry.value("width").toInt(), entry.value("height").toInt(),
                       entry.value("description").toString(), entry.value("custom").toBool());
}

void write_size(QSettings &entry, const VideoFormat &format)
{
    entry.setValue("custom", format.custom);
    entry.setValue("width", format.width);
    entry.setValue("height", format.height);
    entry.setValue("description", format.getDescription());
}

} // namespace

void CustomVideoOutputConfigManager::saveConfigurations(const QString &suffix,
                                                        const QVector<VideoFormat> &formats)
{
    QVector<VideoFormat> custom;
    for (const VideoFormat &format : formats) {
        if (format.custom)
            custom.append(format);
    }
    settings_array::replace<VideoFormat>(S_ConfigFilePath, suffix, custom, write_size);
}

QVector<VideoFormat> CustomVideoOutputConfigManager::loadConfigurations(const QString &suffix)
{
    return settings_array::read<VideoFormat>(S_ConfigFilePath, suffix, read_size);
}

QString CustomVideoOutputConfigManager::configFilePath()
{
    return S_ConfigFilePath;
}

CustomOutputSettingsDialog::CustomOutputSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CustomOutputSettingsDialog)
{
    ui->setupUi(this);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    ui->frame->setGraphicsEffect(shadow);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager: no clear margin, no shadow, an opaque frame.
    (new OpaqueWindowFrame(this, layout()))->addShadowWidget(ui->frame);

    connect(ui->btnYes, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onYesClicked);
    connect(ui->btnClose, &QPushButton::clicked, this,
            &CustomOutputSettingsDialog::onCancelClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this,
            &CustomOutputSettingsDialog::onCancelClicked);

    ui->lineEdit_width->setValidator(new QIntValidator(kMinWidth, kMaxWidth, this));
    ui->lineEdit_height->setValidator(new QIntValidator(kMinHeight, kMaxHeight, this));
}

CustomOutputSettingsDialog::~CustomOutputSettingsDialog() { }

VideoFormat CustomOutputSettingsDialog::getVideoFormat() const
{
    const int width = qBound(kMinWidth, getOutputWidth(), kMaxWidth);
    const int height = qBound(kMinHeight, getOutputHeight(), kMaxHeight);
    return VideoFormat(width, height, QStringLiteral("%1*%2").arg(width).arg(height), true);
}

int CustomOutputSettingsDialog::getOutputWidth() const
{
    return ui->lineEdit_width->text().toInt();
}

int CustomOutputSettingsDialog::getOutputHeight() const
{
    return ui->lineEdit_height->text().toInt();
}

void CustomOutputSettingsDialog::setFormatLabelText(const QString &text)
{
    ui->label_format->setText(text);
}

void CustomOutputSettingsDialog::setTitle(const QString &title)
{
    ui->lblDialogTitle->setText(title);
}

void CustomOutputSettingsDialog::onYesClicked()
{
    accept();
}

void CustomOutputSettingsDialog::onCancelClicked()
{
    reject();
}

void CustomOutputSettingsDialog::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    m_dragging = true;
    QDialog::mousePressEvent(event);
}

void CustomOutputSettingsDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CustomOutputSettingsDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(pos() + event->pos() - m_pressPos);
    QDialog::mouseMoveEvent(event);
}

void CustomOutputSettingsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
