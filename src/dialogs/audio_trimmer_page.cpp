#include "dialogs/audio_trimmer_page.h"

#include "ui_audio_trimmer_page.h"

#include "common/utils_net.h"
#include "common/web_page_script.h"
#include "media/audio_preview_copy.h"
#include "platform/cef_view_widget.h"
#include "platform/qcef_setting.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QUrl>

#include <cmath>

namespace {

constexpr double kDaySeconds = 24 * 3600;

// A time the page reported, in seconds: only a finite number within one day is taken.
bool page_seconds(const QJsonValue &value, double *seconds)
{
    if (!value.isDouble())
        return false;
    const double v = value.toDouble();
    if (!std::isfinite(v) || v < 0 || v >= kDaySeconds)
        return false;
    *seconds = v;
    return true;
}

QTime time_of(qint64 seconds)
{
    return QTime(0, 0).addSecs(int(qBound<qint64>(0, seconds, qint64(kDaySeconds) - 1)));
}

} // namespace

QString secondsToTime(int seconds)
{
    return QTime(seconds / 3600, seconds % 3600 / 60, seconds % 60).toString("HH:mm:ss");
}

int qTimeToSeconds(const QTime &time)
{
    if (!time.isValid())
        return -1;
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

AudioTrimmerPage::AudioTrimmerPage(QString filePath, QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui_audio_trimmer_pageClass)
    , m_filePath(std::move(filePath))
{
    ui->setupUi(mainFrame);
    useFrameSize();
    setCaptionHeight(40);
    showCaption(false);
    enableCaptionCanMove(true);
    setWindowSize(580, 460);
    setBorderRadius(8);
    // The browser view is not drawn on screen below a graphics effect.
    shadowEffect->setEnabled(false);

    ui->play_btn->hide();
    ui->lab_time->hide();
    // Nothing to save before the page has the audio.
    ui->ok_btn->setEnabled(false);

    m_previewCopy = new AudioPreviewCopy(QString(), this);
    connect(m_previewCopy, &AudioPreviewCopy::sFinished, this,
            &AudioTrimmerPage::onPreviewCopyFinished);
    loadView();

    QFont timeFont(QStringLiteral("Courier New"), 12);
    timeFont.setStyleHint(QFont::Monospace);
    ui->lab_time->setFont(timeFont);
    ui->fadein_slider->setEnabled(ui->fadein_check->isChecked());
    ui->fadeout_slider->setEnabled(ui->fadeout_check->isChecked());
    ui->gridLayout_2->setHorizontalSpacing(16);
    ui->horizontalLayout_2->setSpacing(12);
    ui->start_time_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->end_time_edit->setAttribute(Qt::WA_MacShowFocusRect, false);

    connect(ui->fadein_slider, &QSlider::valueChanged, this,
            &AudioTrimmerPage::onFadeInSliderValueChanged);
    connect(ui->fadeout_slider, &QSlider::valueChanged, this,
            &AudioTrimmerPage::onFadeOutSliderValueChanged);
    connect(ui->volume_slider, &QSlider::valueChanged, this,
            &AudioTrimmerPage::onVolumeSliderValueChanged);
    connect(ui->speed_slider, &QSlider::valueChanged, this,
            [this] { onSnapToStep(ui->speed_slider, 25); });
    connect(ui->start_time_edit, &QTimeEdit::timeChanged, this,
            &AudioTrimmerPage::onStartTimeChanged);
    connect(ui->end_time_edit, &QTimeEdit::timeChanged, this, &AudioTrimmerPage::onEndTimeChanged);
    connect(ui->reverse_audio_check, &QCheckBox::toggled, this, [this](bool on) {
        qtCallWeb(QJsonObject {{"type", "reverse"}, {"value", on}});
    });
    connect(ui->fadein_check, &QCheckBox::toggled, this, &AudioTrimmerPage::setFadeIn);
    connect(ui->fadeout_check, &QCheckBox::toggled, this, &AudioTrimmerPage::setFadeOut);
    connect(ui->start_curtime_btn, &QPushButton::clicked, this,
            &AudioTrimmerPage::setCurtimeCutPoint);
    connect(ui->end_curtime_btn, &QPushButton::clicked, this,
            &AudioTrimmerPage::setCurtimeCutPoint);
    connect(ui->ok_btn, &QPushButton::clicked, this, &AudioTrimmerPage::onSave);
    connect(ui->cancel_btn, &QPushButton::clicked, this, &AudioTrimmerPage::pauseAndClose);
    connect(ui->close_btn, &QPushButton::clicked, this, &AudioTrimmerPage::pauseAndClose);
    connect(ui->play_btn, &QPushButton::clicked, this, &AudioTrimmerPage::clickPlayBtn);
}

AudioTrimmerPage::~AudioTrimmerPage() { }

void AudioTrimmerPage::setEditingItem(AVConverterListWidgetItem *item)
{
    m_editingItem = item;
}

void AudioTrimmerPage::setVideoCutInfo(const AVCutInfo &info)
{
    m_editingCut = info;
}

void AudioTrimmerPage::loadView()
{
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    const QString url =
        QUrl::fromLocalFile(QCefView::localPagesFolder() + QStringLiteral("/waveform.html"))
            .toString();
    m_webView = new CefViewWidget(url, &setting, -1, ui->cefContaint);
    m_webView->hide();
    connect(m_webView, &CefViewWidget::sLoadFinished, this, [this] {
        loadAudio(m_filePath);
        if (!m_loadFailed)
            m_webView->show();
    });
    connect(m_webView, &CefViewWidget::sWebCall, this, &AudioTrimmerPage::onWebCall);
    auto *layout = new QHBoxLayout(ui->cefContaint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_webView);
}

void AudioTrimmerPage::qtCallWeb(const QJsonObject &message)
{
    m_webView->runJavaScript(web_call_script(message));
}

void AudioTrimmerPage::loadAudio(const QString &path)
{
    if (!AudioPreviewCopy::needsCopy(path)) {
        qtCallWeb(QJsonObject {{"type", "loadAudio"}, {"value", path}});
        return;
    }
    const QString cached = m_previewCopy->cachedCopy(path);
    if (!cached.isEmpty()) {
        qtCallWeb(QJsonObject {{"type", "loadAudio"}, {"value", cached}});
        return;
    }
    m_previewCopy->start(path);
}

void AudioTrimmerPage::onPreviewCopyFinished(const QString &source, const QString &copy, bool ok)
{
    if (source != m_filePath)
        return;
    if (ok)
        qtCallWeb(QJsonObject {{"type", "loadAudio"}, {"value", copy}});
    else
        showLoadFailure();
}

void AudioTrimmerPage::showLoadFailure()
{
    qWarning().noquote() << "[trimmer] the waveform page cannot load" << m_filePath;
    m_loadFailed = true;
    m_audioReady = false;
    ui->ok_btn->setEnabled(false);
    ui->play_btn->hide();
    ui->lab_time->hide();
    m_webView->hide();
    ui->label_5->setStyleSheet("background:rgb(9,73,123);color:#FFFFFF;font-size:12px;");
    ui->label_5->setAlignment(Qt::AlignCenter);
    ui->label_5->setText(loadFailureText());
}

QString AudioTrimmerPage::loadFailureText() const
{
    return tr("This file cannot be loaded.");
}

void AudioTrimmerPage::clickPlayBtn()
{
    m_isPlaying = !m_isPlaying;
    ui->play_btn->setIcon(
        QIcon(m_isPlaying ? ":/image/audio_tool/pause.png" : ":/image/audio_tool/play.png"));
    qtCallWeb(QJsonObject {{"type", "play"}, {"value", m_isPlaying}});
}

void AudioTrimmerPage::pauseAndClose()
{
    m_isPlaying = true;
    clickPlayBtn();
    close();
}

void AudioTrimmerPage::setFadeIn(bool on)
{
    ui->fadein_slider->setEnabled(on);
    qtCallWeb(
        QJsonObject {{"type", "fadeIn"}, {"value", ui->fadein_slider->value()}, {"isOpen", on}});
}

void AudioTrimmerPage::setFadeOut(bool on)
{
    ui->fadeout_slider->setEnabled(on);
    qtCallWeb(
        QJsonObject {{"type", "fadeOut"}, {"value", ui->fadeout_slider->value()}, {"isOpen", on}});
}

void AudioTrimmerPage::onFadeInSliderValueChanged(int value)
{
    ui->fadein_lab->setText(QString::number(value) + "s");
    setFadeIn(true);
}

void AudioTrimmerPage::onFadeOutSliderValueChanged(int value)
{
    ui->fadeout_lab->setText(QString::number(value) + "s");
    setFadeOut(true);
}

void AudioTrimmerPage::onVolumeSliderValueChanged(int value)
{
    ui->volume_lab->setText(QString::number(value + 100) + "%");
    qtCallWeb(QJsonObject {{"type", "volume"}, {"value", value}});
}

void AudioTrimmerPage::onSnapToStep(QSlider *slider, int step)
{
    const int v = slider->value();
    const int min = slider->minimum();
    const int snapped = qBound(min, min + ((v - min) + step / 2) / step * step, slider->maximum());
    if (snapped != v) {
        slider->setValue(snapped);
        // The change ran this handler again for the value on the step.
        if (!slider->signalsBlocked())
            return;
    }
    const double factor = snapped / 100.0;
    ui->speed_lab->setText(QString::number(factor, 'g', 6) + "x");
    qtCallWeb(QJsonObject {{"type", "speed"}, {"value", factor}});
    m_speedFactor = float(factor);
}

void AudioTrimmerPage::sendHandleMove(qint64 left, qint64 right)
{
    qtCallWeb(QJsonObject {{"type", "handleMove"}, {"leftTime", left}, {"rightTime", right}});
}

void AudioTrimmerPage::onStartTimeChanged(QTime time)
{
    Q_UNUSED(time)
    sendHandleMove(qTimeToSeconds(ui->start_time_edit->time()),
                   qTimeToSeconds(ui->end_time_edit->time()));
}

void AudioTrimmerPage::onEndTimeChanged(QTime time)
{
    Q_UNUSED(time)
    sendHandleMove(qTimeToSeconds(ui->start_time_edit->time()),
                   qTimeToSeconds(ui->end_time_edit->time()));
}

void AudioTrimmerPage::setCurtimeCutPoint()
{
    if (sender() == ui->start_curtime_btn) {
        const qint64 end = qTimeToSeconds(ui->end_time_edit->time());
        if (m_currentSeconds >= end)
            m_currentSeconds = end - 1;
        ui->start_time_edit->setTime(time_of(m_currentSeconds));
        sendHandleMove(m_currentSeconds, end);
    } else if (sender() == ui->end_curtime_btn) {
        const qint64 start = qTimeToSeconds(ui->start_time_edit->time());
        if (m_currentSeconds <= start)
            m_currentSeconds = start + 1;
        ui->end_time_edit->setTime(time_of(m_currentSeconds));
        sendHandleMove(start, m_currentSeconds);
    }
}

void AudioTrimmerPage::updateTimeLabel()
{
    ui->lab_time->setText(secondsToTime(int(m_currentSeconds)) + "/" + m_durationText);
}

void AudioTrimmerPage::onWebCall(const QString &data, int viewId, int pageId)
{
    Q_UNUSED(viewId)
    Q_UNUSED(pageId)
    QJsonObject message;
    if (parse_json(data, &message) != 0)
        return;
    qDebug().noquote() << "[trimmer] page:" << data;
    const QString type = message.value("type").toString();
    double seconds = 0;
    if (type == QLatin1String("curTime")) {
        if (!page_seconds(message.value("pos"), &seconds))
            return;
        m_currentSeconds = qint64(seconds);
        updateTimeLabel();
    } else if (type == QLatin1String("handleMove")) {
        // Set quietly, so that nothing goes back to the page.
        const auto setQuietly = [](QTimeEdit *edit, const QJsonValue &text) {
            const QTime time = QTime::fromString(text.toString(), "HH:mm:ss");
            if (!time.isValid())
                return;
            const bool blocked = edit->blockSignals(true);
            edit->setTime(time);
            edit->blockSignals(blocked);
        };
        setQuietly(ui->start_time_edit, message.value("leftTime"));
        setQuietly(ui->end_time_edit, message.value("rightTime"));
    } else if (type == QLatin1String("audioReady")) {
        if (page_seconds(message.value("duration"), &seconds))
            onAudioReady(seconds);
    } else if (type == QLatin1String("audioError")) {
        showLoadFailure();
    }
}

void AudioTrimmerPage::onAudioReady(double duration)
{
    m_audioSeconds = qint64(duration);
    m_loadFailed = false;
    ui->label_5->setText(QString());
    m_webView->show();
    ui->play_btn->show();
    ui->lab_time->show();
    m_durationText = secondsToTime(int(m_audioSeconds));
    updateTimeLabel();
    m_webView->stackUnder(ui->play_btn);

    bool blocked = ui->start_time_edit->blockSignals(true);
    ui->start_time_edit->setTimeRange(QTime(0, 0), time_of(m_audioSeconds - 1));
    ui->start_time_edit->blockSignals(blocked);
    blocked = ui->end_time_edit->blockSignals(true);
    // Audio under one second leaves the single time 00:00:00.
    ui->end_time_edit->setTimeRange(time_of(qMin<qint64>(1, m_audioSeconds)),
                                    time_of(m_audioSeconds));
    ui->end_time_edit->blockSignals(blocked);

    m_audioReady = true;
    ui->ok_btn->setEnabled(true);
}

void AudioTrimmerPage::onSave()
{
    if (!m_audioReady || !m_editingItem) {
        qWarning().noquote()
            << "[trimmer] nothing saved: the audio is not ready or no row is edited";
        return;
    }
    m_isPlaying = true;
    clickPlayBtn();

    // A fresh record for the source: its size and length stay, every other edit is replaced.
    const AVCutInfo &previous = m_editingCut;
    AVCutInfo info;
    info.sourceWidth = previous.sourceWidth;
    info.sourceHeight = previous.sourceHeight;
    info.sourceDuration = previous.sourceDuration;

    AVCutInfo::AudioCropOptions &audio = info.audioCropOptions;
    const int start = qTimeToSeconds(ui->start_time_edit->time());
    const int end = qTimeToSeconds(ui->end_time_edit->time());
    audio.edited = true;
    // The whole audio (or a range that is none) keeps the whole file, its last fraction of a
    // second included.
    audio.trim = start >= 0 && start < end && !(start == 0 && end == m_audioSeconds);
    audio.trimStart = start;
    audio.trimEnd = end;
    audio.fadeIn = ui->fadein_check->isChecked();
    audio.fadeInSeconds = ui->fadein_slider->value();
    audio.fadeOut = ui->fadeout_check->isChecked();
    audio.fadeOutSeconds = ui->fadeout_slider->value();
    audio.speedChanged = true;
    audio.speed = m_speedFactor;
    audio.volumeChanged = true;
    audio.volume = 0.01 * (ui->volume_slider->value() + 100);
    audio.reverse = ui->reverse_audio_check->isChecked();
    audio.autoLevel = false;

    m_editingCut = info;
    emit videoCutInfoChanged(info);
    close();
}

void AudioTrimmerPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(mainFrame);
        if (m_loadFailed)
            ui->label_5->setText(loadFailureText());
    }
    BaseDialog::changeEvent(event);
}
