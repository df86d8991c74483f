#pragma once

#include "media/add_file_parse_worker.h"
#include "media/image_probe.h"

#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QString>

// Adds images to the image converter page in the background: walks the given folders, refuses
// suffixes the page does not take, measures each image with identify, makes its 130x84 thumbnail
// with convert and hands every accepted image to the page. One worker per add action, on a thread
// of its own; the page runs it through AddFileRunner (pages/add_files/add_file_runner.h). A run
// canceled while counting still looks at its first entry (see AddFileParseWorker).
class ImageFileParseWorker : public AddFileParseWorker
{
    Q_OBJECT

public:
    // One accepted image, handed to the page by value (also from the worker's thread).
    struct ImageFileInfo
    {
        // As the worker met it: a path it was given, or one found in a given folder.
        QString path;
        // 130x84.
        QPixmap thumbnail;
        ImageProbe::MetaInfo metaInfo;
    };

    explicit ImageFileParseWorker(QObject *parent = nullptr);
    ~ImageFileParseWorker() override;

signals:
    void sFileAdded(ImageFileParseWorker::ImageFileInfo mediaFileInfo);

private:
    void beforeParse() override;
    Outcome probeFile(const QString &path) override;
    // The thumbnail of an accepted image; `absolutePath` is what convert reads.
    QImage makeThumbnail(const QString &absolutePath) const;

    // Fixed by beforeParse() for the pool's probes.
    QString m_tempDir;
    QString m_identify;
    QString m_convert;
    QString m_nice;
};

Q_DECLARE_METATYPE(ImageFileParseWorker::ImageFileInfo)
