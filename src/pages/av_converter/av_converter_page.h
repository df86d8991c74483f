#pragma once

#include <QStringList>
#include <QWidget>

#include "pages/common/av_file_parse_worker.h"

class AddFileRunner;

// The converter page: takes audio and video files and shows itself once one was accepted.
class AVConverterPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVConverterPage(QWidget *parent = nullptr);

    // Single-file dialog; the chosen file is added with its audio settings to follow.
    void addAudioFile();
    void doAddFileAsync(const QStringList &files, bool openAudioSetting);

public slots:
    // Multi-file dialog; the chosen files are added.
    void onBtnAddFilesClicked();
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo);

private:
    AddFileRunner *m_addFileRunner;
};
