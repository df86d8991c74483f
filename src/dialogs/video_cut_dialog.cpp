#include "dialogs/video_cut_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <cmath>

#include "common/utils_format.h"
#include "player/player_panel.h"
#include "ui_video_cut_dialog.h"
#include "widgets/resizable_widget.h"
#include "widgets/video_slider.h"

namespace {
// The GIF tool makes animations of at most this length.
constexpr qint64 kGifSpanMs = 10000;

bool is_time_text(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*\\d{1,2}:\\d{1,2}:\\d{1,2}(\\.\\d{1,3})?\\s*$"));
    return pattern.match(text).hasMatch();
}

qint64 text_ms(const QString &text, qint64 empty)
{
    return text.trimmed().isEmpty() ? empty : hhmmss_to_miniseconds(text);
}

// A GIF range always ends after its start, inside the source when its length is known.
void make_gif_range(qint64 &start, qint64 &end, qint64 durationMs)
{
    if (end > start)
        return;
    end = start + kGifSpanMs;
    if (durationMs > 0 && end > durationMs)
        end = durationMs;
    if (end <= start)
        start = qMax<qint64>(0, end - kGifSpanMs);
}

QRect scaled_rect(const QRect &rect, const QSize &from, const QSize &to)
{
    const double fx = double(to.width()) / from.width();
    const double fy = double(to.height()) / from.height();
    return QRect(qRound(rect.x() * fx), qRound(rect.y() * fy), qRound(rect.width() * fx),
                 qRound(rect.height() * fy));
}
} // namespace

VideoCutDialog::VideoCutDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui::VideoCutDialog)
{
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(40);
    ui->setupUi(mainFrame);
    setBorderRadius(12);
    setNeedESC(true);
    // The dialog takes the size its content asks for, also when rows hide.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    ui->playerPanel->setVolumeControlsVisible(false);
    ui->rangeSlider->setAttribute(Qt::WA_StyledBackground);

    m_cropHost = new QWidget(ui->playerPanel->videoArea());
    m_cropHost->setObjectName(QStringLiteral("cropHost"));
    m_cropBox = new ResizableWidgetContainer(m_cropHost);
    m_cropBox->setObjectName(QStringLiteral("cropBox"));

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnSave, &QPushButton::clicked, this, [this] {
        save();
        accept();
    });
    connect(ui->rangeSlider, &RangeSlider::lowerValueMoved, this, [this](int64_t ms) {
        setRange(ms, ui->rangeSlider->getUpperValue());
        ui->playerPanel->seek(ui->rangeSlider->getLowerValue());
    });
    connect(ui->rangeSlider, &RangeSlider::upperValueMoved, this, [this](int64_t ms) {
        setRange(ui->rangeSlider->getLowerValue(), ms);
        ui->playerPanel->seek(ui->rangeSlider->getUpperValue());
    });
    connect(ui->editStart, &QLineEdit::editingFinished, this, [this] { onRangeEdited(true); });
    connect(ui->editEnd, &QLineEdit::editingFinished, this, [this] { onRangeEdited(false); });
    for (QSpinBox *spin : {ui->spinCropWidth, ui->spinCropHeight, ui->spinCropX, ui->spinCropY})
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &VideoCutDialog::onCropEdited);
    connect(m_cropBox, &ResizableWidgetContainer::newGeometry, this, &VideoCutDialog::setCrop);

    setSource(QSize(), 0);
}

VideoCutDialog::~VideoCutDialog()
{
    // The children go after this body: a focus change among them must not reach the half-gone
    // dialog.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

QList<QSize> VideoCutDialog::gifOutputSizes(const QSize &source)
{
    QList<QSize> sizes;
    if (source.width() <= 0 || source.height() <= 0)
        return sizes;
    auto add = [&](int width) {
        sizes << QSize(width, int(source.height() * (double(width) / source.width())));
    };
    for (int width : {240, 360, 480, 640}) {
        if (source.width() >= width)
            add(width);
    }
    if (source.width() >= 720 && source.width() <= 1279)
        add(720);
    return sizes;
}

PlayerPanel *VideoCutDialog::playerPanel() const
{
    return ui->playerPanel;
}

void VideoCutDialog::initData()
{
    setCrop(QRect());
}

void VideoCutDialog::playVideoFile(const QString &path)
{
    const PlayerPanel::Media media = PlayerPanel::probe(path);
    m_probed = media.probed;
    setSource(media.pictureSize, media.durationMs);
    ui->playerPanel->open(path, media.durationMs);
    fitToContent();
}

void VideoCutDialog::setEditingItem(AVConverterListWidgetItem *item)
{
    if (item != m_item) {
        m_media = FFProbe::MediaInfo();
        m_type = Database::Convert;
    }
    m_item = item;
    updateSave();
}

void VideoCutDialog::setEditingMedia(const FFProbe::MediaInfo &media, Database::ConvertType type)
{
    m_media = media;
    m_type = type;
    updateSave();
}

void VideoCutDialog::setVideoCutInfo(const AVCutInfo &info)
{
    m_info = info;
    // Without a probe of the file the record's own facts stand in, then the row's media info.
    if (!m_probed) {
        QSize source(info.sourceWidth, info.sourceHeight);
        if (source.width() <= 0 || source.height() <= 0)
            source = QSize(m_media.video.width, m_media.video.height);
        const double seconds =
            info.sourceDuration > 0 ? info.sourceDuration : m_media.meta.duration;
        const qint64 duration = qint64(std::llround(qMax(0.0, seconds) * 1000.0));
        if (source != m_source || duration != m_durationMs)
            setSource(source, duration);
    }

    setRange(text_ms(info.startTime, 0), text_ms(info.endTime, m_durationMs));
    // The picture shows where the range starts.
    if (ui->rangeSlider->getLowerValue() > 0)
        ui->playerPanel->seek(ui->rangeSlider->getLowerValue());

    const bool drawn = info.cropX >= 0 && info.cropY >= 0 && info.cropWidth > 0
                       && info.cropHeight > 0 && info.previewWidth > 0 && info.previewHeight > 0;
    if (hasPicture() && drawn) {
        const QRect stored(info.cropX, info.cropY, info.cropWidth, info.cropHeight);
        setCrop(
            scaled_rect(stored, QSize(info.previewWidth, info.previewHeight), m_picture.size()));
    } else {
        setCrop(QRect());
    }

    fillGifSizes(info.gifSize);
    fitToContent();
}

void VideoCutDialog::showWidgetGifOutputSize(bool show)
{
    m_gifSizeShown = show;
    updateRows();
    fitToContent();
}

AVCutInfo VideoCutDialog::currentCutInfo() const
{
    AVCutInfo info = m_info;

    if (m_durationMs > 0) {
        qint64 start = ui->rangeSlider->getLowerValue();
        qint64 end = ui->rangeSlider->getUpperValue();
        if (isGifRecord()) {
            if ((end - start) / 1000 == m_durationMs / 1000) {
                start = 0;
                end = kGifSpanMs;
            }
            make_gif_range(start, end, m_durationMs);
            info.startTime = milliseconds_to_hhmmsszzz(start);
            info.endTime = milliseconds_to_hhmmsszzz(end);
        } else if (start == 0 && end == m_durationMs) {
            // The whole file: no range at all.
            info.startTime.clear();
            info.endTime.clear();
        } else {
            info.startTime = milliseconds_to_hhmmsszzz(start);
            info.endTime = milliseconds_to_hhmmsszzz(end);
        }
    } else if (isGifRecord()) {
        // Length unknown: the record's range, made whole.
        qint64 start = text_ms(info.startTime, 0);
        qint64 end = text_ms(info.endTime, start);
        make_gif_range(start, end, 0);
        info.startTime = milliseconds_to_hhmmsszzz(start);
        info.endTime = milliseconds_to_hhmmsszzz(end);
    }

    if (m_probed) {
        info.sourceWidth = m_source.width();
        info.sourceHeight = m_source.height();
    }
    info.previewWidth = m_picture.width();
    info.previewHeight = m_picture.height();
    if (hasPicture() && !m_crop.isNull()) {
        info.cropX = m_crop.x();
        info.cropY = m_crop.y();
        info.cropWidth = m_crop.width();
        info.cropHeight = m_crop.height();
    } else {
        info.cropX = -1;
        info.cropY = -1;
        info.cropWidth = 0;
        info.cropHeight = 0;
    }

    if (m_gifSizeShown && ui->comboGifSize->isEnabled() && ui->comboGifSize->currentIndex() >= 0)
        info.gifSize = ui->comboGifSize->currentData().toSize();
    return info;
}

void VideoCutDialog::done(int result)
{
    ui->playerPanel->unload();
    BaseDialog::done(result);
}

void VideoCutDialog::reject()
{
    // A GIF row takes the dialog's choices however it is closed.
    if (isGifRecord())
        save();
    BaseDialog::reject();
}

void VideoCutDialog::showEvent(QShowEvent *event)
{
    BaseDialog::showEvent(event);
    // Showing lays the crop box over the whole picture again; put the crop back.
    showCrop();
    centerWindow(false);
}

void VideoCutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(mainFrame);
    BaseDialog::changeEvent(event);
}

bool VideoCutDialog::isGifRecord() const
{
    return m_item && m_type == Database::ToGif;
}

void VideoCutDialog::setSource(const QSize &picture, qint64 durationMs)
{
    m_source = picture.width() > 0 && picture.height() > 0 ? picture : QSize(0, 0);
    m_durationMs = qMax<qint64>(0, durationMs);

    m_picture = QRect();
    if (!m_source.isEmpty()) {
        const QSize area = ui->playerPanel->videoArea()->minimumSize();
        const QSize shown = m_source.scaled(area, Qt::KeepAspectRatio);
        m_picture =
            QRect(QPoint((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2),
                  shown);
    }
    m_cropHost->setGeometry(m_picture);
    m_cropBox->setGeometry(wholePicture());
    m_cropHost->setVisible(hasPicture());
    m_cropHost->raise();
    ui->playerPanel->setVideoVisible(hasPicture());

    for (QSpinBox *spin : {ui->spinCropWidth, ui->spinCropHeight, ui->spinCropX, ui->spinCropY}) {
        const QSignalBlocker block(spin);
        const bool horizontal = spin == ui->spinCropWidth || spin == ui->spinCropX;
        const int side = horizontal ? m_source.width() : m_source.height();
        const bool isSize = spin == ui->spinCropWidth || spin == ui->spinCropHeight;
        spin->setRange(isSize ? qMin(1, side) : 0, isSize ? side : qMax(0, side - 1));
    }

    // The slider cannot scale an empty interval.
    ui->rangeSlider->setRange(0, qMax<qint64>(1, m_durationMs));
    ui->rangeSlider->setEnabled(m_durationMs > 0);
    ui->editStart->setEnabled(m_durationMs > 0);
    ui->editEnd->setEnabled(m_durationMs > 0);
    setRange(0, m_durationMs);
    setCrop(QRect());
    fillGifSizes(QSize());
    updateRows();
}

void VideoCutDialog::setRange(qint64 startMs, qint64 endMs)
{
    startMs = qBound<qint64>(0, startMs, m_durationMs);
    endMs = qBound<qint64>(startMs, endMs, m_durationMs);
    ui->rangeSlider->setLowerValue(startMs);
    ui->rangeSlider->setUpperValue(endMs);
    ui->editStart->setText(milliseconds_to_hhmmsszzz(startMs));
    ui->editEnd->setText(milliseconds_to_hhmmsszzz(endMs));

    AVCutInfo span;
    span.startTime = ui->editStart->text();
    span.endTime = ui->editEnd->text();
    ui->lblDuration->setText(span.durationText());

    // The seek slider marks a range that leaves part of the file out.
    const bool whole = startMs == 0 && endMs == m_durationMs;
    ui->playerPanel->positionSlider()->setLowerValue(whole ? 0 : startMs);
    ui->playerPanel->positionSlider()->setUpperValue(whole ? 0 : endMs);
    updateSave();
}

void VideoCutDialog::onRangeEdited(bool start)
{
    QLineEdit *edit = start ? ui->editStart : ui->editEnd;
    qint64 lower = ui->rangeSlider->getLowerValue();
    qint64 upper = ui->rangeSlider->getUpperValue();
    if (m_durationMs <= 0 || !is_time_text(edit->text())) {
        setRange(lower, upper); // shows the range again
        return;
    }
    const qint64 ms = hhmmss_to_miniseconds(edit->text());
    const qint64 before = start ? lower : upper;
    if (start)
        lower = qMin(ms, upper);
    else
        upper = qMax(ms, lower);
    setRange(lower, upper);
    const qint64 after =
        start ? ui->rangeSlider->getLowerValue() : ui->rangeSlider->getUpperValue();
    if (after != before)
        ui->playerPanel->seek(after);
}

void VideoCutDialog::setCrop(const QRect &rect)
{
    const QRect whole = wholePicture();
    const QRect inside = rect.intersected(whole);
    m_crop = inside.isEmpty() || inside == whole ? QRect() : inside;
    showCrop();
}

void VideoCutDialog::onCropEdited()
{
    if (!hasPicture())
        return;
    const int pw = m_picture.width();
    const int ph = m_picture.height();
    const double fx = double(pw) / m_source.width();
    const double fy = double(ph) / m_source.height();
    const int minSide = m_cropBox->getMinSize();
    const int w = qBound(qMin(minSide, pw), qRound(ui->spinCropWidth->value() * fx), pw);
    const int h = qBound(qMin(minSide, ph), qRound(ui->spinCropHeight->value() * fy), ph);
    const int x = qBound(0, qRound(ui->spinCropX->value() * fx), pw - w);
    const int y = qBound(0, qRound(ui->spinCropY->value() * fy), ph - h);
    setCrop(QRect(x, y, w, h));
}

// The crop box over the picture, and the edits in source pixels as the output gets them.
void VideoCutDialog::showCrop()
{
    const QRect rect = m_crop.isNull() ? wholePicture() : m_crop;
    m_cropBox->setResizeWidgetGeometry(rect);
    if (!hasPicture())
        return;
    const double fx = double(m_source.width()) / m_picture.width();
    const double fy = double(m_source.height()) / m_picture.height();
    const int values[] = {int(rect.width() * fx), int(rect.height() * fy), int(rect.x() * fx),
                          int(rect.y() * fy)};
    QSpinBox *spins[] = {ui->spinCropWidth, ui->spinCropHeight, ui->spinCropX, ui->spinCropY};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(spins[i]);
        spins[i]->setValue(values[i]);
    }
}

void VideoCutDialog::fillGifSizes(const QSize &current)
{
    QComboBox *combo = ui->comboGifSize;
    combo->clear();
    const QList<QSize> sizes = gifOutputSizes(m_source);
    for (const QSize &size : sizes)
        combo->addItem(QStringLiteral("%1*%2").arg(size.width()).arg(size.height()), size);
    if (sizes.isEmpty()) {
        // None fits: the record's own size stays.
        if (current.width() > 0 && current.height() > 0)
            combo->addItem(QStringLiteral("%1*%2").arg(current.width()).arg(current.height()),
                           current);
        combo->setEnabled(false);
        return;
    }
    combo->setEnabled(true);
    int index = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        if (sizes.at(i).width() == current.width())
            index = i;
    }
    combo->setCurrentIndex(index);
}

void VideoCutDialog::updateRows()
{
    ui->widgetCrop->setVisible(hasPicture());
    ui->widgetGifOutputSize->setVisible(m_gifSizeShown && hasPicture());
}

void VideoCutDialog::updateSave()
{
    // Only a GIF record mends an empty range itself.
    const bool emptyRange =
        m_durationMs > 0 && ui->rangeSlider->getUpperValue() <= ui->rangeSlider->getLowerValue();
    ui->btnSave->setEnabled(!emptyRange || isGifRecord());
}

void VideoCutDialog::save()
{
    emit videoCutInfoChanged(currentCutInfo());
}

void VideoCutDialog::fitToContent()
{
    layout()->activate();
    centerWindow(false);
}
