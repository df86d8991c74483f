#pragma once

#include "dialogs/add_file_dialog.h"
#include "media/add_file_cancel_delegate.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <functional>
#include <utility>

// Runs the add actions of one tool page: each worker on a new thread of its own behind the page's
// modal progress popup (whose Cancel tells that worker); at the worker's end, once the rows of
// its files are made, the popup goes, the refused files are listed in the failure dialog ("Add
// file") and the page's finish step runs. The worker and its thread are deleted once the thread
// has ended. An action that ends after a newer one began (a canceled one that took long) leaves
// the newer one's popup alone.
//
// The rows of accepted files are made in the order the files came, for at most a slice of each
// turn of the event loop, so that the list is laid out and painted between slices however fast
// files come; a Cancel in the popup drops the rows not made yet.
//
// A page makes one runner in its constructor; per add action, on the GUI thread:
//
//   auto *worker = new AVFileParseWorker;                      // no parent
//   worker->setSupportedFileSuffixList(FileFilter::mediaSuffixList());
//   worker->setFolderOrFileList(paths);
//   worker->setProperty("openAudioSetting", "no");             // page data, if any
//   m_addFileRunner->makeRowsOf(worker, this, &Page::onFileAdded);
//   m_addFileRunner->start(worker, [this] { /* after the failure dialog, if any */ });
//
// Any worker fits that derives from QObject and IAddFileCancelDelegate and has the slot process()
// and the signals sProgressUpdated(QString, int, int), sFinishedWithReasons(QStringList,
// QStringList, QStringList) and then sFinished(QStringList, QStringList), emitted on its own
// thread: AVFileParseWorker, the image converter's worker.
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
    template<class Worker> void start(Worker *worker, FinishStep finish = {});

    // Each file the worker accepts becomes a row through `makeRow` of `page`, paced as above.
    template<class Worker, class Page, class Info>
    void makeRowsOf(Worker *worker, Page *page, void (Page::*makeRow)(const Info &));
    // Accepted files whose rows have not been made yet.
    int waitingRowCount() const { return m_rows.size(); }

    // True for the first row made since the last start(): the page is brought to the front (and
    // its analytics event sent) once per add action, not once per row.
    bool takePageSwitch() { return std::exchange(m_pageSwitchPending, false); }

signals:
    // An action ended: after its failure dialog and finish step.
    void sActionFinished(QStringList unsupportedFileList, QStringList cantParseFileList);

private:
    struct End
    {
        int action;
        IAddFileCancelDelegate *delegate;
        QStringList unsupported;
        QStringList cantParse;
        QStringList cantParseReasons;
        FinishStep finish;
    };

    void begin(QObject *worker, IAddFileCancelDelegate *delegate, QThread *thread);
    // A worker has ended: its end is handled once the rows of its files are made.
    void onWorkerEnded(const End &end);
    void onWorkerFinished(const End &end);
    // Makes the row now while this turn's slice lasts, else in a later turn, in order.
    void addRow(std::function<void()> makeRow);
    void onRowTurn();
    // The ends that waited for rows, once no row waits.
    void endWaitingActions();
    void onPopupCanceled();

    QWidget *m_page;
    QPointer<AddFileDialog> m_dialog;
    // Workers not yet finished; each exists until its end was handled here.
    QList<IAddFileCancelDelegate *> m_running;
    // The actions begun so far; the newest one, whose popup this is, while it has not ended.
    int m_actions = 0;
    int m_currentAction = 0;
    bool m_pageSwitchPending = true;
    QList<std::function<void()>> m_rows;
    QList<End> m_waitingEnds;
    QElapsedTimer m_rowSlice;
    QTimer m_rowTurn;
};

template<class Worker> void AddFileRunner::start(Worker *worker, FinishStep finish)
{
    IAddFileCancelDelegate *delegate = worker;
    const int action = m_actions + 1; // numbered by begin() below
    auto *thread = new QThread;
    // The end is handled on the GUI thread before the thread is told to quit (events are taken in
    // the order they were sent), so the worker still exists while the popup may reach it.
    connect(worker, &Worker::sFinishedWithReasons, this,
            [this, action, delegate, finish](const QStringList &unsupported,
                                             const QStringList &cantParse,
                                             const QStringList &reasons) {
                onWorkerEnded(End {action, delegate, unsupported, cantParse, reasons, finish});
            });
    connect(worker, &Worker::sFinished, thread, &QThread::quit);
    connect(worker, &Worker::sProgressUpdated, m_dialog.data(),
            &AddFileDialog::setFileNameAndProgress);
    connect(thread, &QThread::started, worker, &Worker::process);
    begin(worker, delegate, thread);
}

template<class Worker, class Page, class Info>
void AddFileRunner::makeRowsOf(Worker *worker, Page *page, void (Page::*makeRow)(const Info &))
{
    QPointer<Page> target(page);
    connect(worker, &Worker::sFileAdded, this, [this, target, makeRow](const Info &info) {
        addRow([target, makeRow, info] {
            if (target)
                (target.data()->*makeRow)(info);
        });
    });
}
