#include "pages/add_files/add_file_runner.h"

#include "dialogs/add_file_failed_dialog.h"

#include <QWidget>

namespace {

// The longest one turn of the event loop spends making rows.
constexpr int kRowSliceMs = 30;

} // namespace

AddFileRunner::AddFileRunner(QWidget *page)
    : QObject(page)
    , m_page(page)
    , m_dialog(new AddFileDialog(page->window()))
{
    m_rowTurn.setSingleShot(true);
    m_rowTurn.setInterval(0);
    connect(&m_rowTurn, &QTimer::timeout, this, &AddFileRunner::onRowTurn);
    // Cancel and Esc in the popup (the runner only ever hides it).
    connect(m_dialog.data(), &QDialog::rejected, this, &AddFileRunner::onPopupCanceled);
}

AddFileRunner::~AddFileRunner()
{
    for (IAddFileCancelDelegate *worker : qAsConst(m_running))
        worker->setCanceled();
    if (m_dialog)
        m_dialog->setCancelDelegate(nullptr);
}

void AddFileRunner::begin(QObject *worker, IAddFileCancelDelegate *delegate, QThread *thread)
{
    worker->moveToThread(thread);
    // Deleted on its own thread once that thread's event loop has ended, after process().
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    m_running << delegate;
    m_currentAction = ++m_actions;
    m_pageSwitchPending = true;
    m_dialog->setModal(true);
    m_dialog->centerWindow(false);
    m_dialog->show();
    m_dialog->setCancelDelegate(delegate);
    thread->start(QThread::InheritPriority);
}

void AddFileRunner::onWorkerEnded(const End &end)
{
    // The worker goes once its thread has ended: nothing may reach it any more.
    m_running.removeOne(end.delegate);
    if (m_dialog && m_dialog->cancelDelegate() == end.delegate)
        m_dialog->setCancelDelegate(nullptr);
    if (m_rows.isEmpty())
        onWorkerFinished(end);
    else
        m_waitingEnds << end;
}

void AddFileRunner::addRow(std::function<void()> makeRow)
{
    if (!m_rowTurn.isActive()) {
        m_rowSlice.start();
        m_rowTurn.start();
    }
    if (m_rows.isEmpty() && m_rowSlice.elapsed() < kRowSliceMs)
        makeRow();
    else
        m_rows << std::move(makeRow);
}

void AddFileRunner::onRowTurn()
{
    QPointer<AddFileRunner> self(this);
    m_rowSlice.start();
    while (!m_rows.isEmpty() && m_rowSlice.elapsed() < kRowSliceMs) {
        const std::function<void()> makeRow = m_rows.takeFirst();
        makeRow();
        if (!self)
            return;
    }
    if (!m_rows.isEmpty())
        m_rowTurn.start();
    else
        endWaitingActions();
}

void AddFileRunner::endWaitingActions()
{
    QPointer<AddFileRunner> self(this);
    while (self && !m_waitingEnds.isEmpty() && m_rows.isEmpty())
        onWorkerFinished(m_waitingEnds.takeFirst());
}

void AddFileRunner::onPopupCanceled()
{
    m_rows.clear();
    endWaitingActions();
}

void AddFileRunner::onWorkerFinished(const End &end)
{
    const QStringList &unsupported = end.unsupported;
    const QStringList &cantParse = end.cantParse;
    if (m_currentAction == end.action) {
        m_currentAction = 0;
        if (m_dialog)
            m_dialog->hide();
    }

    QPointer<AddFileRunner> self(this);
    if (!unsupported.isEmpty() || !cantParse.isEmpty()) {
        QPointer<AddFileFailedDialog> failed = new AddFileFailedDialog(m_page->window());
        failed->setTitle(tr("Add file"));
        failed->setContent(unsupported, cantParse, end.cantParseReasons);
        failed->exec();
        delete failed.data();
        if (!self)
            return;
    }
    if (end.finish)
        end.finish();
    if (self)
        emit sActionFinished(unsupported, cantParse);
}
