#pragma once

// The steps every tool page takes to add files: ask for them in a file dialog that opens in the
// last add-file folder (and remembers the new one), and parse them in the background through the
// page's AddFileRunner.

#include "media/av_file_parse_worker.h"
#include "pages/add_files/add_file_runner.h"

#include <QString>
#include <QStringList>

class QWidget;

// Files chosen in a multi-file dialog (empty when cancelled); the folder of the first one becomes
// the last add-file folder.
QStringList choose_files_to_add(QWidget *page, const QString &caption, const QString &filter);
// The same with a single-file dialog.
QString choose_file_to_add(QWidget *page, const QString &caption, const QString &filter);

// Parses `paths` with `worker` (made without parent) on a thread of its own behind the runner's
// popup; every accepted file reaches `onFileAdded` of `page` on the GUI thread, paced by the
// runner. Returns the worker, which the runner owns.
template<class Worker, class Page, class Info>
Worker *start_file_parse(AddFileRunner *runner, Worker *worker, Page *page,
                         void (Page::*onFileAdded)(const Info &), const QStringList &paths,
                         const QStringList &suffixes)
{
    worker->setSupportedFileSuffixList(suffixes);
    worker->setFolderOrFileList(paths);
    runner->makeRowsOf(worker, page, onFileAdded);
    runner->start(worker);
    return worker;
}

// The same with the media worker of the video and audio pages.
template<class Page>
AVFileParseWorker *
start_av_file_parse(AddFileRunner *runner, Page *page,
                    void (Page::*onFileAdded)(const AVFileParseWorker::AVFileInfo &),
                    const QStringList &paths, const QStringList &suffixes,
                    bool videoFrameRequired = false)
{
    auto *worker = new AVFileParseWorker;
    if (videoFrameRequired)
        worker->setVideoFrameRequired();
    return start_file_parse(runner, worker, page, onFileAdded, paths, suffixes);
}
