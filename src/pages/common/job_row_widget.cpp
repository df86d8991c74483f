#include "pages/common/job_row_widget.h"

#include "ui_job_row_form.h"

#include "common/utils_format.h"
#include "media/job_manager.h"
#include "pages/common/job_row_parts.h"
#include "widgets/style_sheets.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

namespace {

const char kRenameIcon[] = ":/image/rename@2x.png";
const char kRenameHoverIcon[] = ":/image/rename.hover@2x.png";

} // namespace

JobRowWidget::JobRowWidget(QWidget *parent)
    : QWidget(parent)
    , progressBackground(this)
{
    progressBackground.setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    progressBackground.hide();
}

JobRowWidget::JobRowWidget(QWidget *parent, OnRowForm)
    : QWidget(parent)
    , progressBackground(this)
    , m_form(new Ui::JobRowForm)
{
    progressBackground.setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    progressBackground.hide();
    m_form->setupUi(this);
    set_job_row_button_icons(m_form->btnPlayVideo, m_form->btnRename, m_form->btnRemoveItem,
                             m_form->btnCancelConvert);
    set_job_row_icons({{m_form->btnVideoCut, ":/image/center.list.cut.png"}});
    // Without a sheet of its own the button draws a dark square behind its icon.
    m_form->btnRemoveItem->setStyleSheet(toolbutton_stylesheet());
    m_form->widget_converting->hide();
    m_form->widget_failed->hide();
    m_form->iconFinished->hide();
    // The columns stay where they are while renaming is not offered.
    QSizePolicy renamePolicy = m_form->btnRename->sizePolicy();
    renamePolicy.setRetainSizeWhenHidden(true);
    m_form->btnRename->setSizePolicy(renamePolicy);
    setRowForm(m_form.get());
}

void JobRowWidget::showOutputChanged(bool changed)
{
    // The form's sheet gives the colour by the labels' "modified" property.
    for (QLabel *label : {m_form->lblOutputFormat, m_form->lblOutputResolution}) {
        if (label->property("modified").toBool() == changed)
            continue;
        label->setProperty("modified", changed);
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

JobRowWidget::~JobRowWidget()
{
    // The row's own form is gone: the stop of its job is not reported to it any more.
    disconnect(JobManager::instance(), nullptr, this, nullptr);
    JobManager::instance()->removeAndDeleteJob(jobId);
}

void JobRowWidget::setRowControls(const RowControls &controls)
{
    m_controls = controls;
    for (QWidget *w : qAsConst(m_controls.hoverWidgets))
        w->hide();
    // Names are shown as they are, never read as markup.
    m_controls.fileName->setTextFormat(Qt::PlainText);
    if (m_controls.btnRename) {
        m_controls.lineEditRename->hide();
        connect(m_controls.btnRename, &QPushButton::clicked, this,
                &JobRowWidget::onBtnRenameClicked);
        connect(m_controls.lineEditRename, &QLineEdit::editingFinished, this,
                &JobRowWidget::onRenameOutputFile);
        m_controls.btnRename->installEventFilter(this);
    }

    JobManager *jobs = JobManager::instance();
    connect(jobs, &JobManager::jobProgressUpdated, this, &JobRowWidget::onProgressUpdated);
    connect(jobs, &JobManager::jobStateChanged, this, &JobRowWidget::onJobStateChanged);
}

bool JobRowWidget::isJobDone() const
{
    return jobState == AbstractJob::Finished || jobState == AbstractJob::Failed;
}

void JobRowWidget::setFileBaseName(const QString &name)
{
    QLabel *label = m_controls.fileName;
    label->setText(format_elide_text(name, label->font(), label->width()));
    label->setToolTip(plain_tool_tip(name));
    fileBaseName = name;
}

void JobRowWidget::setFocusStyle(bool on)
{
    for (QWidget *w : qAsConst(m_controls.hoverWidgets))
        w->setVisible(on);
}

void JobRowWidget::onProgressUpdated(int jobId, double progress)
{
    if (jobId == this->jobId)
        showProgress(progress);
}

void JobRowWidget::showProgress(double progress)
{
    m_controls.progressText->setText(job_row_progress_text(progress));
    if (progress > 0)
        progressBackground.setGeometry(
            job_row_progress_geometry(size(), m_controls.thumbnail->geometry(), progress));
    if (fillFollowsProgress)
        progressBackground.setVisible(progress > 0);
    update();
}

void JobRowWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != this->jobId || jobState == this->jobState)
        return;
    this->jobState = jobState;
    const AbstractJob *job = JobManager::instance()->getJob(jobId);
    m_failure = job ? job_row_failure(*job) : JobRowFailure();
    updateUI();
    onJobStateTaken(jobState);
}

void JobRowWidget::onBtnRenameClicked()
{
    begin_job_row_rename(m_controls.fileName, m_controls.lineEditRename, fileBaseName);
}

void JobRowWidget::onRenameOutputFile()
{
    const QString text = end_job_row_rename(m_controls.fileName, m_controls.lineEditRename);
    if (text.isNull())
        return;
    onRenamed(text);
    setFileBaseName(text);
}

void JobRowWidget::showJobStateControls(AbstractJob::JobState shown, const QString &waitingText)
{
    const bool idle = shown == AbstractJob::New || shown == AbstractJob::Stopped;
    const bool queued = shown == AbstractJob::Waiting || shown == AbstractJob::Running;
    progressBackground.setVisible(shown == AbstractJob::Running);
    if (shown == AbstractJob::Running)
        progressBackground.setGeometry(0, 0, 0, 0);
    m_controls.btnRename->setVisible(idle);
    m_controls.idleArea->setVisible(idle);
    m_controls.queuedArea->setVisible(queued);
    // A finished row whose output was not recorded says so on the same line.
    const bool said = shown == AbstractJob::Failed
                      || (shown == AbstractJob::Finished && !m_failure.line.isEmpty());
    m_controls.failedArea->setVisible(said);
    m_controls.failedText->setVisible(said);
    if (said)
        show_job_row_failure(m_controls.failedText, m_failure);
    m_controls.finishedIcon->setVisible(shown == AbstractJob::Finished);

    if (shown == AbstractJob::Waiting)
        m_controls.progressText->setText(waitingText);
    else if (shown != AbstractJob::Running)
        onProgressUpdated(jobId, 0);
}

void JobRowWidget::replaceJob(AbstractJob *job)
{
    JobManager *jobs = JobManager::instance();
    jobs->removeAndDeleteJob(jobId);
    jobs->addJob(job);
    jobId = job->getJobId();
}

void JobRowWidget::queueJob(AbstractJob *job)
{
    job->waitToStart();
    updateUI();
    repaint();
    JobManager::instance()->startNewJob();
}

void JobRowWidget::stopJob()
{
    jobState = AbstractJob::Stopped;
    updateUI();
    repaint();
    removeJob();
}

void JobRowWidget::removeJob()
{
    JobManager *jobs = JobManager::instance();
    jobs->removeAndDeleteJob(jobId);
    jobs->startNewJob();
}

qint64 JobRowWidget::jobElapsedMs() const
{
    const AbstractJob *job = JobManager::instance()->getJob(jobId);
    return job ? job->time().elapsed() : -1;
}

void JobRowWidget::showSupportMessage(const QString &leadText)
{
    show_job_row_support_message(job_row_failure_text(m_failure.detail, leadText), window());
}

bool JobRowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controls.btnRename) {
        if (event->type() == QEvent::Enter)
            m_controls.btnRename->setIcon(job_row_icon(QLatin1String(kRenameHoverIcon)));
        else if (event->type() == QEvent::Leave)
            m_controls.btnRename->setIcon(job_row_icon(QLatin1String(kRenameIcon)));
    }
    return QWidget::eventFilter(watched, event);
}

void JobRowWidget::enterEvent(QEvent *event)
{
    setFocusStyle(true);
    QWidget::enterEvent(event);
}

void JobRowWidget::leaveEvent(QEvent *event)
{
    setFocusStyle(false);
    QWidget::leaveEvent(event);
}
