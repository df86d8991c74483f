#pragma once

#include "media/image_row_record.h"

#include <QListWidgetItem>
#include <QPixmap>
#include <QSize>
#include <QString>

// The list entry of one image row: the row's record (an ImageRowRecord, of which jobs and their
// actions take copies). The accessors are those of the record. Its row widget is set on it as the
// item's widget.
class ImageConverterListWidgetItem : public QListWidgetItem
{
public:
    ImageConverterListWidgetItem();
    ~ImageConverterListWidgetItem() override;

    ImageRowRecord &record() { return m_record; }
    const ImageRowRecord &record() const { return m_record; }

    Database::ConvertType getConvertType() const { return m_record.getConvertType(); }

    void setThumbnail(const QPixmap &thumbnail) { m_record.setThumbnail(thumbnail); }
    QPixmap thumbnail() const { return m_record.thumbnail(); }
    void setFileName(const QString &fileName) { m_record.setFileName(fileName); }
    QString fileName() const { return m_record.fileName(); }
    void setOutputFileName(const QString &name) { m_record.setOutputFileName(name); }
    QString outputFileName() const { return m_record.outputFileName(); }
    void setFilingOutcome(const FilingOutcome &outcome) { m_record.setFilingOutcome(outcome); }
    FilingOutcome filingOutcome() const { return m_record.filingOutcome(); }
    void setImageOutputFormat(const ImageOutputFormat &format)
    {
        m_record.setImageOutputFormat(format);
    }
    ImageOutputFormat imageOutputFormat() const { return m_record.imageOutputFormat(); }
    void setImageSize(const QSize &size) { m_record.setImageSize(size); }
    QSize imageSize() const { return m_record.imageSize(); }

    QString imageSizeString() const { return m_record.imageSizeString(); }
    QSize outputImageSize() const { return m_record.outputImageSize(); }
    QString outputImageSizeString() const { return m_record.outputImageSizeString(); }

    bool isPngToOtherFormat() const { return m_record.isPngToOtherFormat(); }
    bool isPsdToOtherFormat() const { return m_record.isPsdToOtherFormat(); }
    bool isGifToOtherFormat() const { return m_record.isGifToOtherFormat(); }
    bool isToIconFormat() const { return m_record.isToIconFormat(); }

private:
    ImageRowRecord m_record;
};
