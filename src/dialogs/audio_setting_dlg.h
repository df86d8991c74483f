#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "common/av_output_format.h"
#include "widgets/base_dialog.h"

class QComboBox;
class Ui_audio_setting_dlgClass;

// Codec name, sample-rate and channel-count texts of the first audio stream of `path`, as ffprobe
// prints them ("aac", "44100", "2"). Runs the ffprobe that find_external_program finds and waits at
// most 3000 ms. False, with the out-values untouched, when ffprobe is missing, cannot start, does
// not finish in time or prints fewer than three values (a file without audio prints none).
bool getAudioInfo(const QString &path, QString &codec, QString &sampleRate, QString &channels);

// The audio the dialog preselects for a container (a format suffix, any case) and a source of the
// given codec name, sample-rate and channel-count texts (empty where unknown): AAC where the
// container offers it, else the source's codec, else the container's first; the source's rate
// where that codec offers it, else its highest; mono for a mono source, else stereo (OGG only
// stereo). The codec in upper case as the dialog lists it, channels "1" or "2".
struct AudioChoice
{
    QString codec;
    QString sampleRate;
    QString channels;
};
AudioChoice preselected_audio_choice(const QString &container, const QString &sourceCodec,
                                     const QString &sourceSampleRate,
                                     const QString &sourceChannels);

// Modal choice of one row's output audio: codec, sample rate and channel layout offered for the
// row's container, preselected from the source file's own audio, and whether the choice is to be
// applied to the entire list. Kept by its row and shown again for every use:
// setFormat (first use or a new container), setFormatByApplyList (the last choice), exec(), and
// getFormat when exec() returned 1.
class AudioSettingDlg : public BaseDialog
{
    Q_OBJECT

public:
    explicit AudioSettingDlg(QWidget *parent);
    ~AudioSettingDlg() override;

    // Probes `sourcePath` and refills the three lists for the container named by format.suffix.
    void setFormat(AVOutputFormat format, QString sourcePath);
    // Reselects a choice given as codec (any case), sample-rate text and channel text ("Mono" or
    // "Stereo"); a codec the list does not hold leaves everything as it is.
    void setFormatByApplyList(const QString &codec, const QString &sampleRate,
                              const QString &channels);
    // Codec in lower case, sample-rate text, channels "1" (Mono) or "2", whether any of them
    // differs from the source's audio, and the apply-to-all tick, which is then cleared.
    void getFormat(QString &codec, QString &sampleRate, QString &channels, bool &differsFromSource,
                   bool &applyToAll);

protected:
    void changeEvent(QEvent *event) override;

private:
    QStringList getCodec(const QString &container);
    QVector<int> getSampleRates(const QString &codec);
    void initUI();

    void fillSampleRates(const QVector<int> &rates, int current);
    void fillChannels(bool stereoOnly);
    void retranslateChannels();
    int channelIndex(const QString &text) const;
    void attachChangeHandlers();
    void onCodecChanged();
    void resetAndReject();

    QString m_codec;
    QString m_sampleRate;
    QString m_channels;
    bool m_handlersAttached = false;
    const std::unique_ptr<Ui_audio_setting_dlgClass> ui;
};
