#pragma once

#include <QStringList>
#include <QWidget>

#include "pages/common/av_file_parse_worker.h"

class AddFileRunner;

// The video trimmer page: takes audio and video files and shows itself once one was accepted.
class AVTrimmerPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVTrimmerPage(QWidget *parent = nullptr);

    void doAddFileAsync(const QStringList &files);

public slots:
    // "Select files" dialog; the chosen files are added.
    void onBtnAddFilesClicked();
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo);

private:
    AddFileRunner *m_addFileRunner;
};
