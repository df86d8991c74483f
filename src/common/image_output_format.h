#pragma once

#include <QMetaType>
#include <QString>

// Target of an image conversion: the file type to write and, optionally, the size of the result.
// A size counts as set when both sides are non-zero; otherwise the output keeps the source size.
class ImageOutputFormat
{
public:
    ImageOutputFormat() = default;

    // As stored: the catalogue gives it in capitals ("PNG"), the default is "jpg".
    QString suffix() const { return m_suffix; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Entered by the user as a custom size.
    bool isCustom() const { return m_custom; }

    // Stored unchanged, without checks.
    void setSuffix(const QString &suffix) { m_suffix = suffix; }
    void setWidth(int width) { m_width = width; }
    void setHeight(int height) { m_height = height; }
    void setCustom(bool custom) { m_custom = custom; }

    // "1920*1080" when the size is set, else empty.
    QString getResolution() const;
    // The fixed description when there is one; "PNG 1920*1080" (suffix as stored) when the size
    // is set; else the suffix in capitals and "Same as Source" ("JPG Same as Source").
    QString getDescription() const;

    // All five fields, the suffix's letter case included.
    bool operator==(const ImageOutputFormat &other) const;
    bool operator!=(const ImageOutputFormat &other) const { return !(*this == other); }

private:
    QString m_suffix = QStringLiteral("jpg");
    int m_width = 0;
    int m_height = 0;
    bool m_custom = false;
    QString m_description;
};

Q_DECLARE_METATYPE(ImageOutputFormat)

// A row that accepts a format picked in the image format dialog.
class IImageOutputFormatChangable
{
public:
    virtual void setImageOutputFormat(const ImageOutputFormat &format) = 0;
};
