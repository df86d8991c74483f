#pragma once

#include "dialogs/add_file_dialog.h"
#include "pages/common/add_file_cancel_delegate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <functional>
#include <utility>

// Runs the add actions of one tool page: each worker on a new thread of its own behind the page's
// modal progress popup (whose Cancel tells that worker); at the worker's end the popup goes, the
// refused files are listed in the failure dialog ("Add file") and the page's finish step runs.
// The worker and its thread are deleted once the thread has ended. An action that ends after a
// newer one began (a canceled one that took long) leaves the newer one's popup alone.
//
// A page makes one runner in its constructor; per add action, on the GUI thread:
//
//   auto *worker = new AVFileParseWorker;                      // no parent
//   worker->setSupportedFileSuffixList(FileFilter::mediaSuffixList());
//   worker->setFolderOrFileList(paths);
//   worker->setProperty("openAudioSetting", "no");             // page data, if any
//   connect(worker, &AVFileParseWorker::sFileAdded, this, &Page::onFileAdded);  // arrives queued
//   m_addFileRunner->start(worker, [this] { /* after the failure dialog, if any */ });
//
// Any worker fits that derives from QObject and IAddFileCancelDelegate and has the slot process()
// and the signals sProgressUpdated(QString, int, int) and sFinished(QStringList, QStringList,
// QStringList), emitted on its own thread: AVFileParseWorker, the image converter's worker.
class AddFileRunner : public QObject
{
    Q_OBJECT

public:
    using FinishStep = std::function<void()>;

    // The progress popup is made here, with the page's window as parent.
    explicit AddFileRunner(QWidget *page);
    // Cancels the actions still running; their workers and threads still go when they end.
    ~AddFileRunner() override;

    AddFileDialog *dialog() const { return m_dialog; }
    // Actions whose end has not been handled yet.
    int runningCount() const { return m_running.size(); }

    // Takes the worker (made without parent) and starts it.
    template <class Worker>
    void start(Worker *worker, FinishStep finish = {});

    // True for the first row made since the last start(): the page is brought to the front (and
    // its analytics event sent) once per add action, not once per row.
    bool takePageSwitch() { return std::exchange(m_pageSwitchPending, false); }

signals:
    // An action ended: after its failure dialog and finish step.
    void sActionFinished(QStringList unsupportedFileList, QStringList cantParseFileList);

private:
    void begin(QObject *worker, IAddFileCancelDelegate *delegate, QThread *thread);
    void onWorkerFinished(IAddFileCancelDelegate *delegate, const QStringList &unsupported,
                          const QStringList &cantParse, const QStringList &cantParseReasons,
                          const FinishStep &finish);

    QWidget *m_page;
    QPointer<AddFileDialog> m_dialog;
    // Workers not yet finished; each exists until its end was handled here.
    QList<IAddFileCancelDelegate *> m_running;
    // The newest action's worker, whose popup this is.
    IAddFileCancelDelegate *m_current = nullptr;
    bool m_pageSwitchPending = true;
};

template <class Worker>
void AddFileRunner::start(Worker *worker, FinishStep finish)
{
    IAddFileCancelDelegate *delegate = worker;
    auto *thread = new QThread;
    // The end is handled on the GUI thread before the thread is told to quit (events are taken in
    // the order of these connections), so the worker still exists while the popup may reach it.
    connect(worker, &Worker::sFinished, this,
            [this, delegate, finish](const QStringList &unsupported, const QStringList &cantParse,
                                     const QStringList &reasons) {
                onWorkerFinished(delegate, unsupported, cantParse, reasons, finish);
            });
    connect(worker, &Worker::sFinished, thread, &QThread::quit);
    connect(worker, &Worker::sProgressUpdated, m_dialog.data(), &AddFileDialog::setFileNameAndProgress);
    connect(thread, &QThread::started, worker, &Worker::process);
    begin(worker, delegate, thread);
}
