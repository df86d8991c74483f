#pragma once

#include <QStringList>
#include <QWidget>

#include "pages/common/av_file_parse_worker.h"

class AddFileRunner;

// The video-to-GIF page: takes video files that have a picture and shows itself once one was accepted.
class VideoToGifPage : public QWidget
{
    Q_OBJECT

public:
    explicit VideoToGifPage(QWidget *parent = nullptr);

    void doAddFileAsync(const QStringList &files);

public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo);

private:
    AddFileRunner *m_addFileRunner;
};
