#pragma once

#include "base/database.h"
#include "common/av_output_format.h"
#include "media/av_cut_info.h"
#include "media/ffprobe.h"
#include "media/filing_outcome.h"

#include <QString>

// What a file row of a media tool page holds, as a plain value: the source file with its probe
// result, the user's choices (output format, edits, output base name) and where the output was
// filed. Pure computation over its fields. The row's thumbnail is not part of it: the list item
// keeps it. Jobs and their actions work on copies; what comes back (a filing's outcome, a new edit
// record) the list stores in its own record.
class MediaRowRecord
{
public:
    explicit MediaRowRecord(Database::ConvertType type = Database::Convert);

    Database::ConvertType getConvertType() const { return m_convertType; }

    void setFileName(const QString &name) { m_fileName = name; }
    QString getFileName() const { return m_fileName; }
    // Output base name typed by the user; empty means the source's base name.
    void setNewFileName(const QString &name) { m_newFileName = name; }
    QString getNewFileName() const { return m_newFileName; }
    void setOutputFileName(const QString &name) { m_outputFileName = name; }
    QString getOutputFileName() const { return m_outputFileName; }
    // The file an export reads when it is not the source itself (the enhancer's enhanced WAV);
    // empty until one is set.
    void setSourceFileName(const QString &name) { m_sourceFileName = name; }
    QString getSourceFileName() const { return m_sourceFileName; }
    void setOutputFormat(const AVOutputFormat &format) { m_outputFormat = format; }
    AVOutputFormat getOutputFormat() const { return m_outputFormat; }
    // What became of the last filed output (None before one ended).
    void setFilingOutcome(const FilingOutcome &outcome) { m_filingOutcome = outcome; }
    FilingOutcome filingOutcome() const { return m_filingOutcome; }
    // Takes what a job's filing reported (AbstractJob::filingOutcome): the outcome, and, when the
    // output was saved, its path as the output file name.
    void storeFilingOutcome(const FilingOutcome &outcome);
    void setVideoCutInfo(const AVCutInfo &info) { m_cutInfo = info; }
    AVCutInfo getVideoCutInfo() const { return m_cutInfo; }

    // Stores the probe result and starts a fresh edit record for the source's size (and length);
    // every earlier trim, crop, GIF-size and audio edit is dropped.
    void setMediaInfo(const FFProbe::MediaInfo &info);
    FFProbe::MediaInfo getMediaInfo() const { return m_mediaInfo; }

    int getVideoWidth() const { return m_mediaInfo.video.width; }
    int getVideoHeight() const { return m_mediaInfo.video.height; }
    // Truncated toward zero.
    qint64 getDurationSeconds() const;
    int getAudioBitRate() const { return m_mediaInfo.audio.bitRate; }
    int getAudioSampleRate() const { return m_mediaInfo.audio.sampleRate; }
    QString getAudioCodec() const { return m_mediaInfo.audio.codec; }
    int getVideoBitRate() const { return m_mediaInfo.video.bitRate; }

    // The probe found video (audio) and the file's suffix is an accepted video (audio) suffix.
    bool hasVideo() const;
    bool hasAudio() const;

    // "W*H" of the source, or "None" without a size.
    QString getResolutionText() const;
    // "None" for an audio output; else the output size, the source size standing in when either
    // output value is unset.
    QString getOutputResolutionText() const;
    // "codec 128kbps 44100Hz".
    QString getAudioText() const;
    // Bit rate in bit/s as "%1kbps", divided by 1000 and truncated.
    static QString audioBitToStr(int bitRate);
    QString getAudioBitRateStr() const;

    // Caps the output size for sources of 4K and above (a tenth of the source on GIF rows).
    void adjustOutputFormatFor4K();
    // Whether the row may be converted by copying its streams.
    bool canFastConvert() const;

private:
    Database::ConvertType m_convertType;
    QString m_fileName;
    QString m_newFileName;
    QString m_outputFileName;
    QString m_sourceFileName;
    AVOutputFormat m_outputFormat;
    AVCutInfo m_cutInfo;
    FFProbe::MediaInfo m_mediaInfo;
    FilingOutcome m_filingOutcome;
};
