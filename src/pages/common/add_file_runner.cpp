#include "pages/common/add_file_runner.h"

#include "dialogs/add_file_failed_dialog.h"

#include <QWidget>

AddFileRunner::AddFileRunner(QWidget *page)
    : QObject(page)
    , m_page(page)
    , m_dialog(new AddFileDialog(page->window()))
{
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
    m_current = delegate;
    m_pageSwitchPending = true;
    m_dialog->setModal(true);
    m_dialog->centerWindow(false);
    m_dialog->show();
    m_dialog->setCancelDelegate(delegate);
    thread->start(QThread::InheritPriority);
}

void AddFileRunner::onWorkerFinished(IAddFileCancelDelegate *delegate, const QStringList &unsupported,
                                     const QStringList &cantParse, const QStringList &cantParseReasons,
                                     const FinishStep &finish)
{
    m_running.removeOne(delegate);
    // The worker goes once its thread has ended: the popup must not reach it any more.
    if (m_dialog && m_dialog->cancelDelegate() == delegate)
        m_dialog->setCancelDelegate(nullptr);
    if (m_current == delegate) {
        m_current = nullptr;
        if (m_dialog)
            m_dialog->hide();
    }

    QPointer<AddFileRunner> self(this);
    if (!unsupported.isEmpty() || !cantParse.isEmpty()) {
        QPointer<AddFileFailedDialog> failed = new AddFileFailedDialog(m_page->window());
        failed->setTitle(tr("Add file"));
        failed->setContent(unsupported, cantParse, cantParseReasons);
        failed->exec();
        delete failed.data();
        if (!self)
            return;
    }
    if (finish)
        finish();
    if (self)
        emit sActionFinished(unsupported, cantParse);
}
