#pragma once

#include "media/media_row_record.h"

#include <QListWidgetItem>
#include <QPixmap>
#include <QString>

// The list entry of a file row of every media tool page: the row's record (a MediaRowRecord,
// which jobs, filing and post-job actions take) and its thumbnail. The accessors are those of
// the record. GUI thread only.
class AVMediaListWidgetItem : public QListWidgetItem
{
public:
    explicit AVMediaListWidgetItem(Database::ConvertType type);
    ~AVMediaListWidgetItem() override;

    // Copies the record, the thumbnail and the item's display data and flags, not its list
    // membership.
    AVMediaListWidgetItem &operator=(const AVMediaListWidgetItem &other);

    // The record, for what works on it without the list (job building, filing). It lives as
    // long as the item; a filing writes its result into it.
    MediaRowRecord &record() { return m_record; }
    const MediaRowRecord &record() const { return m_record; }

    Database::ConvertType getConvertType() const { return m_record.getConvertType(); }

    void setThumbnail(const QPixmap &thumbnail) { m_thumbnail = thumbnail; }
    QPixmap getThumbnail() const { return m_thumbnail; }
    void setFileName(const QString &name) { m_record.setFileName(name); }
    QString getFileName() const { return m_record.getFileName(); }
    void setNewFileName(const QString &name) { m_record.setNewFileName(name); }
    QString getNewFileName() const { return m_record.getNewFileName(); }
    void setOutputFileName(const QString &name) { m_record.setOutputFileName(name); }
    QString getOutputFileName() const { return m_record.getOutputFileName(); }
    void setOutputFormat(const AVOutputFormat &format) { m_record.setOutputFormat(format); }
    AVOutputFormat getOutputFormat() const { return m_record.getOutputFormat(); }
    void setFilingOutcome(const FilingOutcome &outcome) { m_record.setFilingOutcome(outcome); }
    FilingOutcome filingOutcome() const { return m_record.filingOutcome(); }
    void setVideoCutInfo(const AVCutInfo &info) { m_record.setVideoCutInfo(info); }
    AVCutInfo getVideoCutInfo() const { return m_record.getVideoCutInfo(); }

    void setMediaInfo(const FFProbe::MediaInfo &info) { m_record.setMediaInfo(info); }
    FFProbe::MediaInfo getMediaInfo() const { return m_record.getMediaInfo(); }

    int getVideoWidth() const { return m_record.getVideoWidth(); }
    int getVideoHeight() const { return m_record.getVideoHeight(); }
    qint64 getDurationSeconds() const { return m_record.getDurationSeconds(); }
    int getAudioBitRate() const { return m_record.getAudioBitRate(); }
    int getAudioSampleRate() const { return m_record.getAudioSampleRate(); }
    QString getAudioCodec() const { return m_record.getAudioCodec(); }
    int getVideoBitRate() const { return m_record.getVideoBitRate(); }

    bool hasVideo() const { return m_record.hasVideo(); }
    bool hasAudio() const { return m_record.hasAudio(); }

    QString getResolutionText() const { return m_record.getResolutionText(); }
    QString getOutputResolutionText() const { return m_record.getOutputResolutionText(); }
    QString getAudioText() const { return m_record.getAudioText(); }
    static QString audioBitToStr(int bitRate) { return MediaRowRecord::audioBitToStr(bitRate); }
    QString getAudioBitRateStr() const { return m_record.getAudioBitRateStr(); }

    void adjustOutputFormatFor4K() { m_record.adjustOutputFormatFor4K(); }
    bool canFastConvert() const { return m_record.canFastConvert(); }

private:
    MediaRowRecord m_record;
    QPixmap m_thumbnail;
};
