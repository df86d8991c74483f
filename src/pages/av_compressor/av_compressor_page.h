#pragma once

#include <QStringList>
#include <QWidget>

#include "pages/common/av_file_parse_worker.h"

class AddFileRunner;

// The compressor page: takes audio and video files and shows itself once one was accepted.
class AVCompressorPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVCompressorPage(QWidget *parent = nullptr);

    void doAddFileAsync(const QStringList &files);

public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo);

private:
    AddFileRunner *m_addFileRunner;
};
