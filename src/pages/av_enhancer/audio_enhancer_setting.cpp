#include "pages/av_enhancer/audio_enhancer_setting.h"

#include "ui_audio_enhancer_setting.h"

#include "common/utils_format.h"
#include "common/web_page_script.h"
#include "enhancer/enhance_run.h"
#include "enhancer/enhancer_mode.h"
#include "media/audio_preview_copy.h"
#include "network/ganalytics.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "platform/cef_view_widget.h"
#include "platform/qcef_setting.h"
#include "widgets/auto_close_float_tip.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QJsonDocument>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include <climits>

namespace {

constexpr int kFailureTipMs = 3000;

const char kSelectedViewStyle[] =
    "background:rgba(116, 25, 227, "
    "1);color:rgba(255,255,255,1);font-size:12px;border:0px;border-radius:14px;";
// %1: the rounded (outer) side, %2: the square (inner) side, which the selected button covers by
// 11 px: the text is centred in the part that shows.
const char kUnselectedViewStyle[] =
    "background:rgba(239, 239, 239, 1);color:rgba(92, 92, 92, 1);font-size:12px;border:0px;"
    "border-top-%1-radius:14px;border-bottom-%1-radius:14px;"
    "border-top-%2-radius:0px;border-bottom-%2-radius:0px;padding-%2:11px;";

QString label_style(const char *templ, const QString &name, const QString &colour)
{
    return QString::fromLatin1(templ).arg(name).arg(14).arg(colour);
}

} // namespace

AudioEnhancerSetting::AudioEnhancerSetting(QString fileName, QWidget *parent)
    : AudioEnhancerSetting(new EnhanceRun(EnhancerInput {fileName, 0}), parent)
{
    // The run of its own goes with the dialog.
    m_run->setParent(this);
}

AudioEnhancerSetting::AudioEnhancerSetting(EnhanceRun *run, QWidget *parent)
    : BaseDialog(parent, true)
    , ui(std::make_unique<Ui::audio_enhancer_setting>())
    , m_run(run)
    , m_loading(this)
    , m_sourcePath(run->input().fileName)
{
    ui->setupUi(mainFrame);
    // Hidden before sizing, so the frame keeps the form's height.
    setCaptionHeight(40);
    showCaption(false);
    useFrameSize();
    enableCaptionCanMove(true);
    setBorderRadius(8);
    // The browser view is not drawn on screen below a graphics effect; the shadow band's picture
    // stays.
    shadowEffect->setEnabled(false);

    ui->play_btn->hide();
    ui->lab_time->hide();
    m_loading.hide();
    m_mask = new QWidget(ui->main);
    m_mask->hide();
    for (StdButton *help : {ui->help, ui->help_2}) {
        help->setNormalIcon(QPixmap(":/image/question_tip@2x.png"));
        help->setHoverIcon(QPixmap(":/image/question_tip.hover@2x.png"));
        help->setPressedIcon(QPixmap(":/image/question_tip@2x.png"));
    }
    ui->help->setCustomToolTip(tr(" Analyze audio loudness and balance the volume automatically."));
    ui->help_2->setCustomToolTip(tr(" These settings will be applied to all files in the list."));
    openEnhancer(true);

    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setObjectName("buttonGroup");
    m_modeGroup->setExclusive(true);
    m_modeGroup->addButton(ui->music_btn, Music);
    m_modeGroup->addButton(ui->voice_btn, Voice);
    // The run's selection: the stored setting, or what was chosen since.
    (m_run->mode() == Music ? ui->music_btn : ui->voice_btn)->setChecked(true);
    ui->loudnorChecked->setChecked(m_run->autoVolume());
    ui->applyAll->setChecked(m_run->applyToAll());

    // Busy until the page first answers.
    QTimer::singleShot(50, this, [this] {
        if (!m_busy)
            return;
        placeLoading();
        m_loading.show();
        m_loading.raise();
    });

    ui->mode_lab->setStyleSheet(label_style(
        "QLabel#%1{ color: %3; font-family: Poppins; font-size: %2px; font-weight: 460;}",
        "mode_lab", "#5C5C5C"));
    for (QLabel *label : {ui->music2_lab, ui->voice2_lab})
        label->setStyleSheet(label_style(
            "QLabel#%1{ color: %3; font-family: Poppins; font-size: %2px; font-weight: 400;}",
            label->objectName(), "#333333"));
    for (QLabel *label : {ui->music_lab, ui->voice_lab})
        label->setStyleSheet(label_style("QLabel#%1{ color: %3; font-family: 'Poppins SemiBold'; "
                                         "font-size: %2px; font-weight: 600;}",
                                         label->objectName(), "#333333"));
    QFont timeFont(QStringLiteral("Courier New"), 12);
    timeFont.setStyleHint(QFont::Monospace);
    ui->lab_time->setFont(timeFont);
    const QString title = tr("File") + " " + QFileInfo(m_sourcePath).fileName();
    ui->title_label->setText(
        format_elide_text(title, ui->title_label->font(), ui->title_label->width()));
    ui->title_label->setToolTip(title);
    ui->label_18->setFixedSize(14, 12);
    ui->label_3->setFixedSize(14, 12);

    m_previewCopy = new AudioPreviewCopy(QString(), this);
    connect(m_previewCopy, &AudioPreviewCopy::sFinished, this,
            &AudioEnhancerSetting::onPreviewCopyFinished);

    connect(m_modeGroup, &QButtonGroup::idClicked, this, &AudioEnhancerSetting::onModeChanged);
    connect(ui->ok_btn, &QPushButton::clicked, this, &AudioEnhancerSetting::onSave);
    connect(ui->cancel_btn, &QPushButton::clicked, this, &AudioEnhancerSetting::closeWithoutExport);
    connect(ui->close_btn, &QPushButton::clicked, this, &AudioEnhancerSetting::closeWithoutExport);
    connect(ui->openEnhanced, &QPushButton::clicked, this, [this] {
        openEnhancer(true);
        onChangedFile(true);
    });
    connect(ui->closeEnhanced, &QPushButton::clicked, this, [this] {
        openEnhancer(false);
        onChangedFile(false);
    });
    connect(ui->play_btn, &QPushButton::clicked, this, &AudioEnhancerSetting::clickPlayBtn);
    connect(ui->loudnorChecked, &QCheckBox::stateChanged, this,
            &AudioEnhancerSetting::onLoudnorChange);
    connect(ui->applyAll, &QCheckBox::toggled, m_run, &EnhanceRun::setApplyToAll);
    // The words beside a mode choose it too.
    connect(ui->music_lab, &StdLabel::sClicked, ui->music_btn, &QAbstractButton::click);
    connect(ui->music2_lab, &StdLabel::sClicked, ui->music_btn, &QAbstractButton::click);
    connect(ui->voice_lab, &StdLabel::sClicked, ui->voice_btn, &QAbstractButton::click);
    connect(ui->voice2_lab, &StdLabel::sClicked, ui->voice_btn, &QAbstractButton::click);

    connect(m_run, &EnhanceRun::sCommitConverter, this, &AudioEnhancerSetting::sCommitConverter);
    connect(m_run, &EnhanceRun::sUpdateAllSetting, this, &AudioEnhancerSetting::sUpdateAllSetting);
    connect(m_run, &EnhanceRun::sEnhancerFinish, this, &AudioEnhancerSetting::sEnhancerFinish);
    connect(m_run, &EnhanceRun::sRunEnded, this, &AudioEnhancerSetting::onRunEnded);
    connect(m_run, &EnhanceRun::sLoudnessEnded, this, &AudioEnhancerSetting::onLoudnessEnded);
    connect(m_run, &EnhanceRun::sStageChanged, this, &AudioEnhancerSetting::showExportable);

    enableUse(false);
}

AudioEnhancerSetting::~AudioEnhancerSetting()
{
    // The run goes on without its view.
    if (m_run)
        disconnect(m_run, nullptr, this, nullptr);
}

EnhanceRun *AudioEnhancerSetting::enhanceRun() const
{
    return m_run;
}

void AudioEnhancerSetting::setEditingItem(AVEnhancerListWidgetItem *item)
{
    if (item)
        m_run->setInput(enhancer_input(item->record()));
}

int AudioEnhancerSetting::mode() const
{
    return m_run->mode();
}

QString AudioEnhancerSetting::stem(int mode) const
{
    return m_run->stem(mode);
}

int AudioEnhancerSetting::runsUnderWay() const
{
    return m_run->runsUnderWay();
}

void AudioEnhancerSetting::getLoudnorInAndOutPath(QString &in, QString &out) const
{
    m_run->loudnorInAndOutPath(in, out);
}

bool AudioEnhancerSetting::waitingForResult() const
{
    if (!m_copyWaitingFor.isEmpty())
        return true;
    if (!m_enhanced)
        return false;
    const QString current = m_run->stem(m_run->mode());
    return m_run->runPending(current)
           || (ui->loudnorChecked->isChecked() && m_run->levelling(current));
}

void AudioEnhancerSetting::updateSetting(bool run)
{
    ui->applyAll->setChecked(false);
    m_run->reloadStoredSetting();
    const bool music = m_run->mode() == Music;
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->music_btn),
                                    static_cast<QAbstractButton *>(ui->voice_btn),
                                    static_cast<QAbstractButton *>(ui->loudnorChecked)}) {
        const bool blocked = button->blockSignals(true);
        if (button == ui->loudnorChecked)
            button->setChecked(m_run->autoVolume());
        else if ((button == ui->music_btn) == music)
            button->setChecked(true);
        button->blockSignals(blocked);
    }
    if (run)
        onModeChanged(m_run->mode());
}

void AudioEnhancerSetting::enableUse(bool on)
{
    ui->play_btn->setEnabled(on);
    ui->widget_3->setEnabled(on);
    ui->music_btn->setEnabled(on);
    ui->voice_btn->setEnabled(on);
    ui->ok_btn->setEnabled(on && m_run->stage() != EnhanceRun::Stage::Finished);
    ui->loudnorChecked->setEnabled(on);
}

void AudioEnhancerSetting::showExportable()
{
    if (m_run->stage() == EnhanceRun::Stage::Finished)
        ui->ok_btn->setEnabled(false);
}

void AudioEnhancerSetting::placeLoading()
{
    m_loading.move((width() - m_loading.width()) / 2, (height() - m_loading.height()) / 2);
}

void AudioEnhancerSetting::enterBusy()
{
    m_busy = true;
    placeLoading();
    m_loading.show();
    m_loading.raise();
    enableUse(false);
}

void AudioEnhancerSetting::endBusy()
{
    m_busy = false;
    m_loading.hide();
    enableUse(true);
}

void AudioEnhancerSetting::showFailure(const QString &text)
{
    qWarning().noquote() << "[enhancer]" << text << m_sourcePath;
    if (isVisible())
        AutoCloseFloatTip::error(this, text, false, kFailureTipMs);
}

void AudioEnhancerSetting::onModeChanged(int mode)
{
    resetPlayBtn();
    m_run->setMode(mode);
    // In the unprocessed view the choice is only recorded.
    if (!m_enhanced)
        return;
    loadView();
}

void AudioEnhancerSetting::loadView()
{
    const QString current = m_run->stem(m_run->mode());
    if (!m_run->hasResult(current)) {
        // No run of this mode yet, or its latest one failed.
        enterBusy();
        startEnhancer(true);
        return;
    }
    QString in, out;
    getLoudnorInAndOutPath(in, out);
    if (!ui->loudnorChecked->isChecked()) {
        if (m_run->runPending(current))
            enterBusy();
        else
            loadAudio(in);
        return;
    }
    if (!m_run->levelling(current) && !m_run->runPending(current) && QFileInfo::exists(out))
        loadAudio(out);
    else
        audioLoudnorm(true);
}

void AudioEnhancerSetting::onChangedFile(bool enhanced)
{
    resetPlayBtn();
    GAnalytics::instance()->sendEvent("Enhancer_enhanced_original");
    m_enhanced = enhanced;
    if (!enhanced) {
        loadAudio(m_sourcePath);
        return;
    }
    loadView();
}

void AudioEnhancerSetting::openEnhancer(bool enhanced)
{
    QPushButton *selected = enhanced ? ui->openEnhanced : ui->closeEnhanced;
    QPushButton *other = enhanced ? ui->closeEnhanced : ui->openEnhanced;
    selected->setStyleSheet(kSelectedViewStyle);
    // "Original" is rounded on the left, "Enhanced" on the right.
    other->setStyleSheet(enhanced ? QString::fromLatin1(kUnselectedViewStyle).arg("left", "right")
                                  : QString::fromLatin1(kUnselectedViewStyle).arg("right", "left"));
    selected->raise();
    selected->setChecked(true);
    other->setChecked(false);
    if (enhanced) {
        m_mask->hide();
        return;
    }
    m_mask->setGeometry(0, 15, 580, ui->widget_12->height() + ui->widget_4->height() - 35);
    m_mask->setStyleSheet("background:rgba(255,255,255,0.5);");
    m_mask->show();
    m_mask->raise();
}

void AudioEnhancerSetting::onLoudnorChange(int state)
{
    m_run->setAutoVolume(state == Qt::Checked);
    // In the unprocessed view the choice is only recorded; the enhanced view follows it.
    if (!m_enhanced)
        return;
    loadView();
}

void AudioEnhancerSetting::startEnhancer(bool interactive)
{
    m_run->setMode(ui->music_btn->isChecked() ? Music : Voice);
    m_run->setAutoVolume(ui->loudnorChecked->isChecked());
    m_run->startEnhancer(interactive);
}

void AudioEnhancerSetting::onRunEnded(int mode, const QString &runStem, bool ok)
{
    if (mode != m_run->mode())
        return;
    if (!ok) {
        endBusy();
        showFailure(tr("The noise could not be removed from this file."));
        return;
    }
    if (runStem != m_run->stem(mode))
        return;
    if (isVisible() && m_enhanced)
        loadView();
    else
        endBusy();
}

void AudioEnhancerSetting::audioLoudnorm(bool busy)
{
    const QString current = m_run->stem(m_run->mode());
    if (current.isEmpty())
        return;
    if (m_run->levelling(current) || m_run->runPending(current)) {
        // Its result is on the way and will be shown when it comes.
        if (busy)
            enterBusy();
        return;
    }
    QString in, out;
    getLoudnorInAndOutPath(in, out);
    if (QFileInfo::exists(out))
        return;
    if (busy)
        enterBusy();
    m_run->startLoudness();
}

void AudioEnhancerSetting::onLoudnessEnded(const QString &stepStem, bool ok)
{
    if (stepStem != m_run->stem(m_run->mode()))
        return;
    if (!ok) {
        endBusy();
        showFailure(tr("The volume of this file could not be balanced."));
        return;
    }
    if (isVisible() && m_enhanced && ui->loudnorChecked->isChecked())
        loadAudio(stepStem + "_loudnor.wav");
    endBusy();
}

void AudioEnhancerSetting::onSave()
{
    m_playing = true;
    clickPlayBtn();
    hide();
    m_run->exportSelected();
    close();
}

void AudioEnhancerSetting::onSpeedxpState(int state)
{
    m_run->onSpeedxpState(state);
}

void AudioEnhancerSetting::onDisplayOrSaveFile()
{
    m_run->onDisplayOrSaveFile();
}

void AudioEnhancerSetting::closeWithoutExport()
{
    m_playing = true;
    clickPlayBtn();
    close();
}

void AudioEnhancerSetting::showEvent(QShowEvent *event)
{
    BaseDialog::showEvent(event);
    initWebView();
    if (!m_run->latestRunInteractive())
        startEnhancer(true);
}

void AudioEnhancerSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(mainFrame);
    BaseDialog::changeEvent(event);
}

// ---- waveform page ------------------------------------------------------------------------

QString AudioEnhancerSetting::secondsToTime(int seconds)
{
    return QTime(seconds / 3600, seconds % 3600 / 60, seconds % 60).toString("HH:mm:ss");
}

void AudioEnhancerSetting::initWebView()
{
    if (m_webView)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    const QString url =
        QUrl::fromLocalFile(QCefView::localPagesFolder() + QStringLiteral("/waveform.html"))
            .toString();
    m_webView = new CefViewWidget(url, &setting, -1, ui->cefContaint);
    ui->cefContaint->layout()->setContentsMargins(0, 0, 0, 0);
    ui->cefContaint->layout()->addWidget(m_webView);
    m_webView->setVisible(true);
    connect(m_webView, &CefViewWidget::sLoadFinished, this, &AudioEnhancerSetting::onWebFinished);
    connect(m_webView, &CefViewWidget::sWebCall, this, &AudioEnhancerSetting::onWebCall);
    if (!m_pendingLoad.isEmpty()) {
        qtCallWeb(m_pendingLoad);
        m_pendingLoad = QJsonObject();
    }
}

void AudioEnhancerSetting::qtCallWeb(const QJsonObject &message)
{
    if (!m_webView) {
        // Until the view exists only the latest file is kept; playback messages are dropped.
        if (message.value("type").toString() == QLatin1String("loadAudio"))
            m_pendingLoad = message;
        return;
    }
    m_webView->runJavaScript(web_call_script(message));
}

void AudioEnhancerSetting::sendLoad(const QString &path)
{
    qtCallWeb(QJsonObject {{"type", "loadAudio"}, {"value", path}});
}

void AudioEnhancerSetting::loadAudio(const QString &path)
{
    m_copyWaitingFor.clear();
    if (!AudioPreviewCopy::needsCopy(path)) {
        sendLoad(path);
        return;
    }
    const QString cached = m_previewCopy->cachedCopy(path);
    if (!cached.isEmpty()) {
        sendLoad(cached);
        return;
    }
    m_copyWaitingFor = path;
    enterBusy();
    m_previewCopy->start(path);
}

void AudioEnhancerSetting::onPreviewCopyFinished(const QString &source, const QString &copy,
                                                 bool ok)
{
    if (source != m_copyWaitingFor)
        return;
    m_copyWaitingFor.clear();
    if (ok) {
        sendLoad(copy);
        return;
    }
    endBusy();
    showFailure(tr("This file could not be prepared for playback."));
}

void AudioEnhancerSetting::clickPlayBtn()
{
    m_playing = !m_playing;
    ui->play_btn->setIcon(
        QIcon(m_playing ? ":/image/audio_tool/pause.png" : ":/image/audio_tool/play.png"));
    qtCallWeb(QJsonObject {{"type", "play"}, {"value", m_playing}});
}

void AudioEnhancerSetting::resetPlayBtn()
{
    // The page is paused too, so it never plays behind a play icon.
    if (m_playing)
        qtCallWeb(QJsonObject {{"type", "play"}, {"value", false}});
    m_playing = false;
    ui->play_btn->setIcon(QIcon(":/image/audio_tool/play.png"));
}

void AudioEnhancerSetting::updateTimeLabel()
{
    ui->lab_time->setText(secondsToTime(int(m_currentPosition)) + "/" + m_durationText);
}

void AudioEnhancerSetting::onWebCall(const QString &data, int viewId, int pageId)
{
    Q_UNUSED(viewId)
    Q_UNUSED(pageId)
    // A late answer about an earlier file does not end a wait for the result now selected.
    if (!waitingForResult())
        endBusy();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject message = document.object();
    const QString type = message.value("type").toString();
    if (type == QLatin1String("audioReady")) {
        m_duration = qint64(message.value("duration").toDouble());
        if (m_webView)
            m_webView->show();
        ui->play_btn->show();
        ui->lab_time->show();
        m_durationText = secondsToTime(int(qBound<qint64>(0, m_duration, INT_MAX)));
        updateTimeLabel();
    } else if (type == QLatin1String("curTime")) {
        m_currentPosition = qint64(message.value("pos").toDouble());
        updateTimeLabel();
    }
    qDebug().noquote() << "[waveform]" << data;
}

void AudioEnhancerSetting::onWebFinished(bool ok)
{
    Q_UNUSED(ok)
}
