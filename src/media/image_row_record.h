#pragma once

#include "base/database.h"
#include "common/image_output_format.h"
#include "media/filing_outcome.h"

#include <QPixmap>
#include <QSize>
#include <QString>

// What an image row of the image converter holds, as a plain value: source path, thumbnail,
// source size, chosen output format and the output name (the typed one, then the final path after
// a successful conversion). Pure computation over its fields. Jobs and their actions work on
// copies; what comes back (a filing's outcome) the list stores in its own record.
class ImageRowRecord
{
public:
    // The history type of this tool.
    Database::ConvertType getConvertType() const { return Database::ImageConverter; }

    void setThumbnail(const QPixmap &thumbnail) { m_thumbnail = thumbnail; }
    QPixmap thumbnail() const { return m_thumbnail; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString fileName() const { return m_fileName; }
    void setOutputFileName(const QString &outputFileName) { m_outputFileName = outputFileName; }
    QString outputFileName() const { return m_outputFileName; }
    // What became of the last filed output (None before one ended).
    void setFilingOutcome(const FilingOutcome &outcome) { m_filingOutcome = outcome; }
    FilingOutcome filingOutcome() const { return m_filingOutcome; }
    // Takes what a job's filing reported (AbstractJob::filingOutcome): the outcome, and, when the
    // output was filed, its path as the output file name.
    void storeFilingOutcome(const FilingOutcome &outcome);
    void setImageOutputFormat(const ImageOutputFormat &format) { m_imageOutputFormat = format; }
    ImageOutputFormat imageOutputFormat() const { return m_imageOutputFormat; }
    void setImageSize(const QSize &size) { m_imageSize = size; }
    // -1x-1 until set.
    QSize imageSize() const { return m_imageSize; }

    // "800*600".
    QString imageSizeString() const;
    // The format's size when both its sides are positive, else the source size.
    QSize outputImageSize() const;
    QString outputImageSizeString() const;

    // The source path ends with the letters (any case, no dot needed) and the output suffix,
    // in lower case, is another one.
    bool isPngToOtherFormat() const;
    bool isPsdToOtherFormat() const;
    bool isGifToOtherFormat() const;
    // The output suffix in lower case is "ico", whatever the source.
    bool isToIconFormat() const;

private:
    bool isSourceToOtherFormat(const QString &type) const;

    QPixmap m_thumbnail;
    QString m_fileName;
    QString m_outputFileName;
    QSize m_imageSize {-1, -1};
    ImageOutputFormat m_imageOutputFormat;
    FilingOutcome m_filingOutcome;
};
