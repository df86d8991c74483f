#pragma once

// The steps every tool page takes to add files: ask for them in a file dialog that opens in the
// last add-file folder (and remembers the new one), and parse them in the background through the
// page's AddFileRunner.

#include "pages/common/add_file_runner.h"
#include "pages/common/av_file_parse_worker.h"

#include <QString>
#include <QStringList>

class QWidget;

// Files chosen in a multi-file dialog (empty when cancelled); the folder of the first one becomes
// the last add-file folder.
QStringList choose_files_to_add(QWidget *page, const QString &caption, const QString &filter);
// The same with a single-file dialog.
QString choose_file_to_add(QWidget *page, const QString &caption, const QString &filter);

// Parses `paths` on a worker thread behind the runner's popup; every accepted file reaches
// `onFileAdded` of `page` on the GUI thread. Returns the worker, which the runner owns.
template <class Page>
AVFileParseWorker *start_av_file_parse(AddFileRunner *runner, Page *page,
                                       void (Page::*onFileAdded)(const AVFileParseWorker::AVFileInfo &),
                                       const QStringList &paths, const QStringList &suffixes,
                                       bool videoFrameRequired = false)
{
    auto *worker = new AVFileParseWorker;
    worker->setSupportedFileSuffixList(suffixes);
    if (videoFrameRequired)
        worker->setVideoFrameRequired();
    worker->setFolderOrFileList(paths);
    QObject::connect(worker, &AVFileParseWorker::sFileAdded, page, onFileAdded);
    runner->start(worker);
    return worker;
}
