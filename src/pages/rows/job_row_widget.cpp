#include "pages/rows/job_row_widget.h"

#include "ui_job_row_form.h"

#include "base/database.h"
#include "common/utils_format.h"
#include "media/job_manager.h"
#include "media/job_output_filing.h"
#include "pages/rows/av_media_list_widget.h"
#include "pages/rows/job_row_parts.h"
#include "pages/rows/row_info_columns.h"
#include "widgets/style_sheets.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMultiHash>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

namespace {

const char kRenameIcon[] = ":/image/rename@2x.png";
const char kRenameHoverIcon[] = ":/image/rename.hover@2x.png";

bool is_list_viewport(const QWidget *widget)
{
    const auto *list =
        widget ? qobject_cast<const AVMediaListWidget *>(widget->parentWidget()) : nullptr;
    return list && list->viewport() == widget;
}

// Hands JobManager's reports to the rows of the job they are about: one connection for every
// row, a lookup by id per report.
class RowReports : public QObject
{
public:
    static RowReports &instance()
    {
        static RowReports *reports = new RowReports;
        return *reports;
    }

    void follow(JobRowWidget *row, int previousId, int id)
    {
        if (previousId >= 0)
            m_rows.remove(previousId, row);
        if (id >= 0)
            m_rows.insert(id, row);
    }

private:
    RowReports()
    {
        JobManager *jobs = JobManager::instance();
        moveToThread(jobs->thread());
        connect(jobs, &JobManager::jobProgressUpdated, this, [this](int id, double progress) {
            deliver(id,
                    [id, progress](JobRowWidget *row) { row->onProgressUpdated(id, progress); });
        });
        connect(
            jobs, &JobManager::jobStateChanged, this, [this](int id, AbstractJob::JobState state) {
                deliver(id, [id, state](JobRowWidget *row) { row->onJobStateChanged(id, state); });
            });
        connect(
            jobs, &JobManager::sFilingReported, this, [this](int id, const FilingOutcome &outcome) {
                deliver(id,
                        [id, outcome](JobRowWidget *row) { row->takeFilingReport(id, outcome); });
            });
    }

    template<class Report> void deliver(int id, Report report)
    {
        const QList<JobRowWidget *> rows = m_rows.values(id);
        for (JobRowWidget *row : rows) {
            // A report's handler may have let another row of the job go.
            if (rows.size() == 1 || m_rows.contains(id, row))
                report(row);
        }
    }

    QMultiHash<int, JobRowWidget *> m_rows;
};

} // namespace

JobRowWidget::JobRowWidget(QWidget *parent)
    : QWidget(parent)
    , progressBackground(this)
{
    progressBackground.setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    progressBackground.hide();
}

void JobRowWidget::setJobId(int id)
{
    if (id == m_jobId)
        return;
    RowReports::instance().follow(this, m_jobId, id);
    m_jobId = id;
}

JobRowWidget::JobRowWidget(QWidget *parent, OnRowForm, FormBuild build)
    : JobRowWidget(parent)
{
    if (build == FormBuild::InView) {
        m_hasForm = false;
        m_formFollowsView = is_list_viewport(parent);
        return;
    }
    setUpRowForm();
}

void JobRowWidget::setUpRowForm()
{
    m_form.reset(new JobRowUi);
    const QObjectList before = children();
    m_form->setupUi(this, &Ui::JobRowForm::widget_fileInfo,
                    &Ui::JobRowForm::widget_outputFormatInfo);
    m_formWidgets.clear();
    for (QObject *child : children()) {
        if (child->isWidgetType() && !before.contains(child))
            m_formWidgets << static_cast<QWidget *>(child);
    }
    m_hasForm = true;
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

void JobRowWidget::buildForm()
{
    if (m_hasForm)
        return;
    // Hidden while it is built, so that its widgets are shown with it, laid out, as when a row
    // is built before it is first shown.
    const bool shown = isVisible();
    if (shown)
        hide();
    // The form's own size is that of a row not placed yet; a placed row keeps its geometry.
    const QRect placed = geometry();
    setUpRowForm();
    if (m_formFollowsView)
        setGeometry(placed);
    onFormBuilt();
    if (m_outputChanged) {
        m_outputChanged = false;
        showOutputChanged(true);
    }
    if (!fileBaseName.isEmpty())
        setFileBaseName(fileBaseName);
    updateUI();
    if (jobState == AbstractJob::Running && m_progress > 0)
        showProgress(m_progress);
    if (shown) {
        // Without the enter that a widget shown under the pointer gets: the pointer has not
        // moved onto the row.
        const bool transparent = testAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        show();
        setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    }
    if (testAttribute(Qt::WA_UnderMouse))
        setFocusStyle(true);
}

bool JobRowWidget::releaseForm()
{
    if (!m_hasForm || !m_formFollowsView || testAttribute(Qt::WA_UnderMouse))
        return false;
    const QWidget *focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        return false;
    onFormReleased();
    delete layout();
    qDeleteAll(m_formWidgets);
    m_formWidgets.clear();
    m_form.reset();
    m_controls = RowControls();
    m_hasForm = false;
    progressBackground.hide();
    return true;
}

void JobRowWidget::showOutputChanged(bool changed)
{
    m_outputChanged = changed;
    if (!m_form)
        return;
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
    const int id = m_jobId;
    setJobId(-1);
    JobManager::instance()->removeAndDeleteJob(id);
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
}

bool JobRowWidget::isJobDone() const
{
    return jobState == AbstractJob::Finished || jobState == AbstractJob::Failed;
}

void JobRowWidget::setFileBaseName(const QString &name)
{
    fileBaseName = name;
    QLabel *label = m_controls.fileName;
    if (!label)
        return;
    label->setText(format_elide_text(name, label->font(), label->width()));
    label->setToolTip(plain_tool_tip(name));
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

void JobRowWidget::takeFilingReport(int jobId, const FilingOutcome &outcome)
{
    if (jobId == this->jobId)
        onFilingReported(outcome);
}

void JobRowWidget::showProgress(double progress)
{
    m_progress = progress;
    if (!m_hasForm)
        return;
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
    followLateRecord(job);
    updateUI();
    onJobStateTaken(jobState);
}

void JobRowWidget::followLateRecord(const AbstractJob *job)
{
    disconnect(m_lateRecord);
    const auto *filing =
        job ? dynamic_cast<const BackgroundFilingAction *>(job->postJobAction()) : nullptr;
    if (!filing || filing->outcome().state != FilingOutcome::NotRecorded
        || !Database::instance()->isWaitingToRecord(filing->outcome().path))
        return;
    // The job's action takes the record first (it followed it before the job finished).
    m_lateRecord =
        connect(Database::instance(), &Database::sConvertHistoryItemRecordedLate, this, [this] {
            const AbstractJob *job = JobManager::instance()->getJob(jobId);
            if (!job || !job_row_failure(*job).line.isEmpty())
                return;
            disconnect(m_lateRecord);
            m_failure = JobRowFailure();
            updateUI();
            onRecordedLater();
        });
}

void JobRowWidget::onBtnRenameClicked()
{
    if (!m_controls.lineEditRename)
        return;
    begin_job_row_rename(m_controls.fileName, m_controls.lineEditRename, fileBaseName);
}

void JobRowWidget::onRenameOutputFile()
{
    if (!m_controls.lineEditRename)
        return;
    const QString text = end_job_row_rename(m_controls.fileName, m_controls.lineEditRename);
    if (text.isNull())
        return;
    onRenamed(text);
    setFileBaseName(text);
}

void JobRowWidget::showJobStateControls(AbstractJob::JobState shown, const QString &waitingText,
                                        bool idleAreaShown)
{
    const bool idle = shown == AbstractJob::New || shown == AbstractJob::Stopped;
    const bool queued = shown == AbstractJob::Waiting || shown == AbstractJob::Running;
    if (!m_hasForm) {
        if (!queued)
            m_progress = 0;
        return;
    }
    progressBackground.setVisible(shown == AbstractJob::Running);
    if (shown == AbstractJob::Running)
        progressBackground.setGeometry(0, 0, 0, 0);
    m_controls.btnRename->setVisible(idle);
    m_controls.idleArea->setVisible(idle || idleAreaShown);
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
    setJobId(job->getJobId());
    // What became of an earlier output is no longer the row's news.
    onFilingReported(FilingOutcome());
}

void JobRowWidget::queueJob(AbstractJob *job)
{
    job->waitToStart();
    updateUI();
    update();
    JobManager::instance()->startNewJob();
}

void JobRowWidget::stopJob()
{
    jobState = AbstractJob::Stopped;
    updateUI();
    update();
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
