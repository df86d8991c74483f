#pragma once

#include "media/abstract_job.h"
#include "pages/rows/job_row_parts.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class JobRowForm;
}
template<class Form> class RowFormWithInfo;
// The shared row form with its source and output columns (row_info_columns.h).
using JobRowUi = RowFormWithInfo<Ui::JobRowForm>;

// What the job rows of the compressor, converter and GIF pages share: the one job a row follows by
// id through JobManager (its state taken over once per change), the progress fill that lies
// beneath the row's form, renaming the output base name in place, the buttons shown only while the
// pointer is over the row, and the support message of a failed job (the texts and sizes of these
// come from job_row_parts).
//
// Rows follow their jobs through one connection to JobManager for all of them: the reports of a
// job reach only the rows whose job it is (looked up by id), so a list of thousands of rows costs
// no more per report than a short one. A row's job id is set with setJobId.
//
// A row builds its form in its own constructor, after this base's, so every form widget lies
// above the fill; it then hands its controls over with setRowControls. The converter and enhancer
// rows share one form that this base owns (OnRowForm). A row that runs no job of its own (a merger
// clip) keeps the id -1 and is shown its progress with showProgress. GUI thread only.
//
// A row on the shared form made in a file list's viewport may have its form only while the list
// shows it (FormBuild::InView): the list builds the form when the row comes near its view and
// releases it when the row is far from it (AVMediaListWidget). Meanwhile the row keeps what its
// form shows (name, progress, state, the changed-output mark) and shows it again on every build.
class JobRowWidget : public QWidget
{
    Q_OBJECT

public:
    // Removes the row's job.
    ~JobRowWidget() override;

    int getJobId() const { return m_jobId; }
    AbstractJob::JobState getJobState() const { return jobState; }
    // A finished or failed row neither starts again nor stops.
    bool isJobDone() const;
    // What the failure line says since the job last failed, or finished with its output saved
    // but not recorded (empty texts otherwise). Such a finished row stays in the list.
    const JobRowFailure &failure() const { return m_failure; }
    // The job finished and the row has nothing to say: it may leave the list.
    bool mayLeaveList() const
    {
        return jobState == AbstractJob::Finished && m_failure.line.isEmpty();
    }

    QString getFileBaseName() const { return fileBaseName; }
    // Shows the name elided on the right to the name label's width, the whole name as tool tip.
    void setFileBaseName(const QString &name);

    // Shows (true) or hides the buttons that belong to the pointer being over the row.
    void setFocusStyle(bool on);

    // Shows the controls of the current job state.
    virtual void updateUI() = 0;

    // The row's form exists (always, unless the row's form is built in view).
    bool hasForm() const { return m_hasForm; }
    // The list decides when the form exists (see above).
    bool formFollowsView() const { return m_formFollowsView; }
    // Builds the form of a row whose form follows the view, and shows the row's state on it.
    void buildForm();
    // Deletes the form of a row whose form follows the view, unless the pointer is over the row
    // or the focus is in it (then false).
    bool releaseForm();

    // What the filing of the row's job made of its output (JobManager::sFilingReported), heard
    // before the job's end state and again when a late history record is written.
    void takeFilingReport(int jobId, const FilingOutcome &outcome);

public slots:
    void onProgressUpdated(int jobId, double progress);
    // Stores and shows the state of the row's job; a row whose work follows the job itself
    // passes the report on there instead.
    virtual void onJobStateChanged(int jobId, AbstractJob::JobState jobState);
    void onBtnRenameClicked();
    void onRenameOutputFile();

protected:
    // The form widgets the shared parts work on.
    struct RowControls
    {
        QLabel *thumbnail = nullptr;
        QLabel *progressText = nullptr;
        QLabel *fileName = nullptr;
        // Both null for a row whose output is not renamed.
        QLineEdit *lineEditRename = nullptr;
        QPushButton *btnRename = nullptr;
        // Shown only while the pointer is over the row.
        QList<QWidget *> hoverWidgets;
        // The state areas: Convert and its settings (new or stopped), progress and Cancel
        // (waiting or running), the failure line, the finished mark.
        QWidget *idleArea = nullptr;
        QWidget *queuedArea = nullptr;
        QWidget *failedArea = nullptr;
        QLabel *failedText = nullptr;
        QWidget *finishedIcon = nullptr;
    };

    explicit JobRowWidget(QWidget *parent);
    // A row on the shared row form (job_row_form.ui: thumbnail and name, the source and output
    // columns, the state areas): the base builds it above the fill, gives its buttons their icons
    // (but the output button's, which is the row's) and binds its controls; the row adds its own
    // parts and texts.
    struct OnRowForm
    { };
    // When the shared form is built: in the base's constructor, or while the row's list shows the
    // row (only for a row made in the viewport of an AVMediaListWidget; any other row builds it
    // when its constructor calls buildForm).
    enum class FormBuild { Now, InView };
    JobRowWidget(QWidget *parent, OnRowForm, FormBuild build = FormBuild::Now);
    // The shared form, or null for a row with a form of its own or whose form is not built now.
    JobRowUi *rowForm() const { return m_form.get(); }
    // A row whose form follows the view: after its form is built, before the base shows the
    // row's state on it (updateUI and the progress), the row adds its own parts and texts.
    virtual void onFormBuilt() { }
    // Before the form goes: the row forgets its pointers into it.
    virtual void onFormReleased() { }
    // On the shared form: shows the output format and size in the accent colour (true) or plain.
    void showOutputChanged(bool changed);

    // Once, after the form is built: hides the editor and the hover buttons, connects renaming and
    // follows JobManager's reports.
    void setRowControls(const RowControls &controls);
    // The same for a form whose widgets bear the names the row forms share (thumbnail,
    // progressText, fileName, lineEditRename, btnRename, btnRemoveItem, btnPlayVideo,
    // widget_convert, widget_converting, widget_failed, contactSupportTeam, iconFinished).
    template<class Form> void setRowForm(Form *ui) { setRowForm(ui, ui->widget_failed); }
    // The same with the failed state shown in `failedArea`, for a form without widget_failed.
    template<class Form> void setRowForm(Form *ui, QWidget *failedArea)
    {
        RowControls controls;
        controls.thumbnail = ui->thumbnail;
        controls.progressText = ui->progressText;
        controls.fileName = ui->fileName;
        controls.lineEditRename = ui->lineEditRename;
        controls.btnRename = ui->btnRename;
        controls.hoverWidgets = {ui->btnRemoveItem, ui->btnPlayVideo};
        controls.idleArea = ui->widget_convert;
        controls.queuedArea = ui->widget_converting;
        controls.failedArea = failedArea;
        controls.failedText = ui->contactSupportTeam;
        controls.finishedIcon = ui->iconFinished;
        setRowControls(controls);
    }

    // The row's job reached a new state, already stored and shown.
    virtual void onJobStateTaken(AbstractJob::JobState state) = 0;
    // The user renamed the output: `name` as typed, never blank.
    virtual void onRenamed(const QString &name) = 0;
    // The finished job's output, saved but kept out of the history by a lock, has its history
    // record now: the row has nothing more to say, and is shown so (a row that leaves its list
    // when it finishes leaves it now).
    virtual void onRecordedLater() { }
    // The row's job reported what its filing made of the output: the row stores it in its
    // record (see takeFilingReport).
    virtual void onFilingReported(const FilingOutcome &) { }

    // Shows the state areas, the fill (empty when the job starts running) and the rename button of
    // the current state; the progress text reads `waitingText` while the job waits and 0% when
    // it neither waits nor runs.
    void showJobStateControls(const QString &waitingText)
    {
        showJobStateControls(jobState, waitingText);
    }
    // The same for the look of `shown` (a row whose work before its job shows as waiting); with
    // `idleAreaShown` the Convert area shows in any state (a failed row offering a new start).
    void showJobStateControls(AbstractJob::JobState shown, const QString &waitingText,
                              bool idleAreaShown = false);

    // The row follows the job of that id from now on (-1: none).
    void setJobId(int id);
    // Removes the row's previous job and hands `job` to JobManager as the row's job.
    void replaceJob(AbstractJob *job);
    // Marks the job waiting, shows it (painted with the next paint; no events run inside a start)
    // and asks for a scheduling pass.
    void queueJob(AbstractJob *job);
    // Stops the row at once: state 5 shown, then the job removed and a pass asked for.
    void stopJob();
    // Removes the row's job and asks for a pass.
    void removeJob();
    // Shows `progress` on the progress text and fill, whichever job it is of.
    void showProgress(double progress);
    // The milliseconds the row's job has run, or -1 when JobManager no longer has it.
    qint64 jobElapsedMs() const;

    // The support message box over the row's window: the whole failure, when one is known, then
    // `leadText` (translated) and the support address; a click on the message opens the e-mail
    // client.
    void showSupportMessage(const QString &leadText);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

    // The row's job id (set it with setJobId).
    const int &jobId = m_jobId;
    AbstractJob::JobState jobState = AbstractJob::New;
    // A report of 0 or less hides the fill and a positive one shows it (else the state decides).
    bool fillFollowsProgress = false;
    // Constructed with the row, before its form: beneath every form widget, in no layout.
    QWidget progressBackground;

private:
    // The shared form's widgets, icons and controls.
    void setUpRowForm();
    // Hears when the history record of the finished job's output is written after all.
    void followLateRecord(const AbstractJob *job);

    int m_jobId = -1;
    std::unique_ptr<JobRowUi> m_form;
    // The form's own direct children, deleted when a form that follows the view is released.
    QList<QWidget *> m_formWidgets;
    RowControls m_controls;
    QString fileBaseName;
    JobRowFailure m_failure;
    // While the output of the row's finished job waits for its history record.
    QMetaObject::Connection m_lateRecord;
    bool m_hasForm = true;
    bool m_formFollowsView = false;
    bool m_outputChanged = false;
    // The last progress shown.
    double m_progress = 0;
};
