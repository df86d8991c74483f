#include "dialogs/audio_setting_dlg.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QPixmap>
#include <QProcess>
#include <QSignalBlocker>

#include "common/audio_format_tables.h"
#include "common/external_program.h"
#include "media/tied_process.h"
#include "network/ganalytics.h"
#include "ui_audio_setting_dlg.h"

namespace {

const int kProbeTimeoutMs = 3000;

// Channel entries carry the value they stand for; their texts follow the language.
const char kMono[] = QT_TRANSLATE_NOOP("AudioSettingDlg", "Mono");
const char kStereo[] = QT_TRANSLATE_NOOP("AudioSettingDlg", "Stereo");

QString channel_label(const QString &value)
{
    return AudioSettingDlg::tr(value == QLatin1String("1") ? kMono : kStereo);
}

void send_event(const char *name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

QString apply_all_tip()
{
    return AudioSettingDlg::tr(" These settings will be applied to all files in the list.");
}

void select_if_found(QComboBox *list, int index)
{
    if (index >= 0)
        list->setCurrentIndex(index);
}

QStringList codecs_of(const QString &container)
{
    return audioCodecMap.value(container, {QStringLiteral("Original")});
}

QVector<int> sample_rates_of(const QString &codec)
{
    const auto found = m_audioSampleRates.constFind(codec);
    if (found == m_audioSampleRates.constEnd())
        return {48000};
    return found->toVector();
}

// The preselected entries of the dialog's lists: indexes into codecs_of(container) and into
// sample_rates_of(that codec).
QPair<int, int> preselected_indexes(const QStringList &codecs, const QString &sourceCodec,
                                    const QString &sourceSampleRate)
{
    const QString codec = sourceCodec.toUpper();
    int codecIndex = -1;
    for (int i = 0; i < codecs.size(); ++i) {
        if (codecs.at(i) == QLatin1String("AAC")) {
            codecIndex = i;
            break;
        }
        if (codecs.at(i) == codec)
            codecIndex = i;
    }
    if (codecIndex < 0)
        codecIndex = 0;
    const QVector<int> rates = sample_rates_of(codecs.at(codecIndex).toUpper());
    int rateIndex = rates.size() - 1;
    for (int i = 0; i < rates.size(); ++i) {
        if (QString::number(rates.at(i)) == sourceSampleRate)
            rateIndex = i;
    }
    return {codecIndex, rateIndex};
}

} // namespace

AudioChoice preselected_audio_choice(const QString &container, const QString &sourceCodec,
                                     const QString &sourceSampleRate, const QString &sourceChannels)
{
    const QString upper = container.toUpper();
    const QStringList codecs = codecs_of(upper);
    const QPair<int, int> at = preselected_indexes(codecs, sourceCodec, sourceSampleRate);
    const QString codec = codecs.at(at.first);
    const bool mono = upper != QLatin1String("OGG") && sourceChannels == QLatin1String("1");
    return {codec, QString::number(sample_rates_of(codec.toUpper()).at(at.second)),
            mono ? QStringLiteral("1") : QStringLiteral("2")};
}

bool getAudioInfo(const QString &path, QString &codec, QString &sampleRate, QString &channels)
{
    const QString program = find_external_program(QStringLiteral("ffprobe"));
    if (program.isEmpty()) {
        qWarning() << "[audio_setting] ffprobe not found";
        return false;
    }
    TiedProcess process;
    process.start(program,
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_name,sample_rate,channels"), QStringLiteral("-of"),
                   QStringLiteral("default=noprint_wrappers=1:nokey=1"), path});
    if (!process.waitForFinished(kProbeTimeoutMs)) {
        qWarning() << "[audio_setting] probe failed:" << process.errorString() << path;
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(-1);
        }
        return false;
    }
    const QStringList parts = QString::fromUtf8(process.readAllStandardOutput())
                                  .trimmed()
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (parts.size() < 3) {
        qDebug() << "[audio_setting] no audio stream values for" << path;
        return false;
    }
    codec = parts.at(0).trimmed();
    sampleRate = parts.at(1).trimmed();
    channels = parts.at(2).trimmed();
    return true;
}

AudioSettingDlg::AudioSettingDlg(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui_audio_setting_dlgClass)
{
    setNeedESC(true);
    showCaption(false);
    enableCaptionCanMove(false);
    ui->setupUi(mainFrame);
    useFrameSize();
    setBorderRadius(16);
    initUI();

    connect(ui->close_btn, &QPushButton::clicked, this, &AudioSettingDlg::resetAndReject);
    connect(ui->cancel_btn, &QPushButton::clicked, this, &AudioSettingDlg::resetAndReject);
    connect(ui->ok_btn, &QPushButton::clicked, this, &QDialog::accept);
}

AudioSettingDlg::~AudioSettingDlg() { }

void AudioSettingDlg::initUI()
{
    const QPixmap normal(QStringLiteral(":/image/question_tip@2x.png"));
    ui->help->setNormalIcon(normal);
    ui->help->setPressedIcon(normal);
    ui->help->setHoverIcon(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    ui->help->setCustomToolTip(apply_all_tip());
    ui->widget_5->layout()->setSpacing(16);
}

QStringList AudioSettingDlg::getCodec(const QString &container)
{
    return codecs_of(container);
}

QVector<int> AudioSettingDlg::getSampleRates(const QString &codec)
{
    return sample_rates_of(codec);
}

void AudioSettingDlg::setFormat(AVOutputFormat format, QString sourcePath)
{
    getAudioInfo(sourcePath, m_codec, m_sampleRate, m_channels);

    const QString container = format.suffix.toUpper();
    const QStringList codecs = getCodec(container);
    const QPair<int, int> preselected = preselected_indexes(codecs, m_codec, m_sampleRate);
    const int codecIndex = preselected.first;
    {
        const QSignalBlocker blocker(ui->com_codex);
        ui->com_codex->clear();
        ui->com_codex->addItems(codecs);
        ui->com_codex->setCurrentIndex(codecIndex);
    }

    const QVector<int> rates = getSampleRates(codecs.at(codecIndex).toUpper());
    const int rateIndex = preselected.second;
    {
        const QSignalBlocker blocker(ui->com_sample_rate);
        fillSampleRates(rates, rateIndex);
    }
    {
        const QSignalBlocker blocker(ui->com_channels);
        fillChannels(container == QLatin1String("OGG"));
    }

    if (!m_handlersAttached) {
        attachChangeHandlers();
        m_handlersAttached = true;
    }
}

void AudioSettingDlg::fillSampleRates(const QVector<int> &rates, int current)
{
    ui->com_sample_rate->clear();
    for (int rate : rates)
        ui->com_sample_rate->addItem(QString::number(rate));
    ui->com_sample_rate->setCurrentIndex(current);
}

void AudioSettingDlg::fillChannels(bool stereoOnly)
{
    QComboBox *list = ui->com_channels;
    list->clear();
    if (stereoOnly) {
        list->addItem(channel_label(QStringLiteral("2")), QStringLiteral("2"));
        list->setCurrentIndex(0);
        return;
    }
    list->addItem(channel_label(QStringLiteral("1")), QStringLiteral("1"));
    list->addItem(channel_label(QStringLiteral("2")), QStringLiteral("2"));
    list->setCurrentIndex(m_channels == QLatin1String("1") ? 0 : 1);
}

void AudioSettingDlg::retranslateChannels()
{
    QComboBox *list = ui->com_channels;
    for (int i = 0; i < list->count(); ++i)
        list->setItemText(i, channel_label(list->itemData(i).toString()));
}

int AudioSettingDlg::channelIndex(const QString &text) const
{
    const int index = ui->com_channels->findText(text, Qt::MatchFixedString);
    if (index >= 0)
        return index;
    // Rows keep the English words; the entries may show a translation.
    if (text.compare(QLatin1String(kMono), Qt::CaseInsensitive) == 0)
        return ui->com_channels->findData(QStringLiteral("1"));
    if (text.compare(QLatin1String(kStereo), Qt::CaseInsensitive) == 0)
        return ui->com_channels->findData(QStringLiteral("2"));
    return -1;
}

void AudioSettingDlg::attachChangeHandlers()
{
    connect(ui->com_codex, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AudioSettingDlg::onCodecChanged);
    connect(ui->com_sample_rate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [] { send_event("Converter_audio_setting_samplerate"); });
    connect(ui->com_channels, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [] { send_event("Converter_audio_setting_channel"); });
    connect(ui->check_apply_all, &QCheckBox::stateChanged, this,
            [] { send_event("Converter_audio_setting_apply_all"); });
}

void AudioSettingDlg::onCodecChanged()
{
    // Not suppressed: the refill reports its own index changes.
    const QVector<int> rates = getSampleRates(ui->com_codex->currentText().toUpper());
    fillSampleRates(rates, rates.size() - 1);
    send_event("Converter_audio_setting_codec");
}

void AudioSettingDlg::setFormatByApplyList(const QString &codec, const QString &sampleRate,
                                           const QString &channels)
{
    const int codecIndex = ui->com_codex->findText(codec, Qt::MatchFixedString);
    if (codecIndex < 0)
        return;
    ui->com_codex->setCurrentIndex(codecIndex);
    select_if_found(ui->com_sample_rate,
                    ui->com_sample_rate->findText(sampleRate, Qt::MatchFixedString));
    select_if_found(ui->com_channels, channelIndex(channels));
}

void AudioSettingDlg::getFormat(QString &codec, QString &sampleRate, QString &channels,
                                bool &differsFromSource, bool &applyToAll)
{
    codec = ui->com_codex->currentText().toLower();
    sampleRate = ui->com_sample_rate->currentText();
    channels = ui->com_channels->currentData().toString() == QLatin1String("1")
                   ? QStringLiteral("1")
                   : QStringLiteral("2");
    differsFromSource = codec != m_codec || sampleRate != m_sampleRate || channels != m_channels;
    applyToAll = ui->check_apply_all->isChecked();
    ui->check_apply_all->setChecked(false);
}

void AudioSettingDlg::resetAndReject()
{
    ui->check_apply_all->setChecked(false);
    const QString channelValue =
        m_channels == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    select_if_found(ui->com_channels, ui->com_channels->findData(channelValue));
    select_if_found(ui->com_codex, ui->com_codex->findText(m_codec.toUpper()));
    select_if_found(ui->com_sample_rate, ui->com_sample_rate->findText(m_sampleRate));
    reject();
}

void AudioSettingDlg::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    ui->retranslateUi(mainFrame);
    ui->help->setCustomToolTip(apply_all_tip());
    retranslateChannels();
}
