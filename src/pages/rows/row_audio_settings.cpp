#include "pages/rows/row_audio_settings.h"

#include "common/audio_format_tables.h"
#include "common/utils_format.h"
#include "dialogs/audio_setting_dlg.h"
#include "media/ffmpeg_command.h"
#include "network/ganalytics.h"
#include "pages/rows/av_media_list_widget_item.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Room for an entry's text in the audio menu, which is at most 175 px wide.
constexpr int kMenuTextWidth = 135;

void send_event(const char *name)
{
    GAnalytics::instance()->sendEvent(QLatin1String(name));
}

} // namespace

RowAudioSettings::RowAudioSettings(QPushButton *button, QWidget *row)
    : QObject(row)
    , m_row(row)
{
    setButton(button);
}

void RowAudioSettings::setButton(QPushButton *button)
{
    m_button = button;
    if (!button)
        return;
    auto *arrow = new QLabel(button);
    arrow->setStyleSheet(QStringLiteral("border-image:url(:/image/audio_tool/arrow.png)"));
    arrow->setGeometry(78, 3, 12, 12);
    if (!m_text.isNull() || !m_toolTip.isNull())
        showText(m_text, m_toolTip);
}

void RowAudioSettings::setItem(AVMediaListWidgetItem *item)
{
    m_item = item;
}

void RowAudioSettings::setFollowsOutput(bool follows)
{
    m_followsOutput = follows;
}

RowAudioSettings::Choice RowAudioSettings::preselectedChoice(const AVOutputFormat &format) const
{
    const FFProbe::MediaInfo &info = m_item->getMediaInfo();
    const AudioChoice choice =
        info.audio.hasAudio
            ? preselected_audio_choice(format.suffix, info.audio.codec,
                                       QString::number(info.audio.sampleRate),
                                       QString::number(info.audio.channels))
            : preselected_audio_choice(format.suffix, QString(), QString(), QString());
    return {choice.codec, choice.sampleRate, choice.channels};
}

QString RowAudioSettings::choiceText(const QString &codec, const QString &sampleRate) const
{
    return QStringLiteral("%1 %2 %3")
        .arg(codec.toLower(), QStringLiteral("%1kbps").arg(m_item->getAudioBitRate() / 1000),
             QStringLiteral("%1Hz").arg(sampleRate));
}

void RowAudioSettings::storeChoice(AVOutputFormat &format, const QString &codec,
                                   const QString &sampleRate, const QString &channels,
                                   bool differsFromSource) const
{
    format.audioFormat.channels = channels;
    format.audioFormat.codec = FFmpegCommand::audioEncoderName(codec);
    format.audioFormat.sampleRate = sampleRate;
    format.audioFormat.differsFromSource = differsFromSource;
    format.audioFormat.customAudio = true;
}

AVOutputFormat RowAudioSettings::exportFormat() const
{
    if (!m_item)
        return AVOutputFormat();
    AVOutputFormat format = m_item->getOutputFormat();
    if (!m_followsOutput || format.audioFormat.customAudio
        || !m_item->getMediaInfo().audio.hasAudio)
        return format;
    const Choice choice = preselectedChoice(format);
    const FFProbe::MediaInfo &info = m_item->getMediaInfo();
    const bool differs = choice.codec.toLower() != info.audio.codec
                         || choice.sampleRate != QString::number(info.audio.sampleRate)
                         || choice.channels != QString::number(info.audio.channels);
    storeChoice(format, choice.codec.toLower(), choice.sampleRate, choice.channels, differs);
    return format;
}

void RowAudioSettings::showText(const QString &text, const QString &toolTip)
{
    m_text = text;
    m_toolTip = toolTip;
    if (!m_button)
        return;
    m_button->setText(format_elide_text(text, m_button->font(), m_button->width() - 25));
    m_button->setToolTip(toolTip);
}

void RowAudioSettings::showSourceAudio()
{
    if (!m_item)
        return;
    QString text = m_item->getAudioText();
    if (m_followsOutput && m_item->getMediaInfo().audio.hasAudio) {
        const Choice choice = preselectedChoice(m_item->getOutputFormat());
        text = choiceText(choice.codec, choice.sampleRate);
    }
    showText(text, text);
}

void RowAudioSettings::formatChanged(const AVOutputFormat &format)
{
    if (m_dialog && m_item)
        m_dialog->setFormat(format, m_item->getFileName());
    if (!m_followsOutput || !m_item || !m_item->getMediaInfo().audio.hasAudio)
        return;
    m_lastCodec.clear();
    m_lastSampleRate.clear();
    m_lastChannel.clear();
    const Choice choice = preselectedChoice(format);
    const QString text = choiceText(choice.codec, choice.sampleRate);
    showText(text, text);
}

void RowAudioSettings::popupMenu()
{
    if (!m_item || !m_button)
        return;
    send_event("Converter_audio_track_click");
    auto *menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->setMaximumWidth(175);
    menu->setToolTipsVisible(true);

    // A long source text is elided rather than cut off by the menu's width.
    const QString sourceAudio = m_item->getAudioText();
    QAction *source = menu->addAction(format_elide_text(sourceAudio, menu->font(), kMenuTextWidth));
    source->setToolTip(sourceAudio);
    connect(source, &QAction::triggered, this, [this] {
        if (!m_item)
            return;
        AVOutputFormat format = m_item->getOutputFormat();
        format.disableAudio = false;
        // Following its output, the row keeps the source's audio again: the choice goes.
        if (m_followsOutput)
            format.audioFormat.customAudio = false;
        m_item->setOutputFormat(format);
        showSourceAudio();
    });
    if (m_item->getOutputFormat().mediaType == 1 && m_item->getMediaInfo().video.hasVideo) {
        connect(menu->addAction(tr("No Audio")), &QAction::triggered, this, [this] {
            if (!m_item)
                return;
            send_event("Converter_audio_no_track");
            AVOutputFormat format = m_item->getOutputFormat();
            format.disableAudio = true;
            m_item->setOutputFormat(format);
            showText(tr("No Audio"), QString());
        });
    }
    connect(menu->addAction(tr("Audio Setting")), &QAction::triggered, this, [this] {
        send_event("Converter_audio_setting");
        // After the menu has finished with its entry: the dialog runs modally.
        QTimer::singleShot(0, this, &RowAudioSettings::showDialog);
    });
    menu->popup(m_button->mapToGlobal(m_button->rect().bottomLeft() + QPoint(0, 9)));
}

void RowAudioSettings::showDialog()
{
    if (!m_item)
        return;
    AVOutputFormat format = m_item->getOutputFormat();
    format.disableAudio = false;
    m_item->setOutputFormat(format);
    if (!m_dialog) {
        m_dialog = new AudioSettingDlg(m_row);
        m_dialog->setFormat(format, m_item->getFileName());
    }
    // Centred over the row's window (the main window).
    const QWidget *main = m_row->window();
    m_dialog->move(main->mapToGlobal(QPoint(0, 0))
                   + QPoint(main->width() / 2 - m_dialog->width() / 2,
                            main->height() / 2 - m_dialog->height() / 2));
    m_dialog->setFormatByApplyList(m_lastCodec, m_lastSampleRate, m_lastChannel);

    const QPointer<RowAudioSettings> self(this);
    const int result = m_dialog->exec();
    if (!self || !m_item || result != QDialog::Accepted)
        return;
    QString codec, sampleRate, channels;
    bool differs = false;
    bool applyToAll = false;
    m_dialog->getFormat(codec, sampleRate, channels, differs, applyToAll);
    if (applyToAll)
        emit sApplyToAll(codec, sampleRate, channels, differs);
    else
        applyChoice(codec, sampleRate, channels, differs);
}

void RowAudioSettings::applyChoice(const QString &codec, const QString &sampleRate,
                                   const QString &channels, bool differsFromSource)
{
    if (!m_item)
        return;
    m_lastSampleRate = sampleRate;
    m_lastCodec = codec;
    m_lastChannel =
        channels == QLatin1String("1") ? QStringLiteral("Mono") : QStringLiteral("Stereo");

    const QString text = choiceText(codec, sampleRate);
    showText(text, text);

    AVOutputFormat format = m_item->getOutputFormat();
    storeChoice(format, codec, sampleRate, channels, differsFromSource);
    m_item->setOutputFormat(format);
}

void RowAudioSettings::applyListChoice(const QString &codec, const QString &sampleRate,
                                       const QString &channels, bool differsFromSource)
{
    if (!m_item)
        return;
    const auto codecs = audioCodecMap.constFind(m_item->getOutputFormat().suffix.toUpper());
    if (codecs == audioCodecMap.constEnd() || !codecs->contains(codec.toUpper()))
        return;
    applyChoice(codec, sampleRate, channels, differsFromSource);
}
