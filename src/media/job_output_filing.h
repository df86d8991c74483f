#pragma once

#include "common/background_call.h"
#include "media/filing_outcome.h"
#include "media/media_row_record.h"
#include "media/post_job_action.h"

#include <QObject>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <memory>
#include <utility>

// Where the move of one job output into the output folder ended.
struct OutputMove
{
    bool filed = false;
    bool cancelled = false;
    QString destination; // the filed path, or the last one tried
    QString error;
    QString kept; // where an unfiled output is kept, empty when it could not be kept
    QString keepError;
};

// Any thread: moves `source` to a free name made from `wantedName` in `folder` (absolute, ending
// with "/"), choosing again when another file takes the name first. When the move fails, and was
// not cancelled, the output is kept in `unfiledFolder` under the wanted name, out of the way of
// the job's clean-up; when it cannot be kept there either, it stays where it is. Names are cut to
// the file system's limit (generate_not_duplication_filename).
OutputMove move_job_output(const QString &source, const QString &folder, const QString &wantedName,
                           const QString &unfiledFolder, const std::atomic_bool *cancel);

// GUI thread: what became of `source`, which `move` did not file (kept, left in place, or not
// there), with the reason logged; `logLine` (when given) gets the line for the job's log, with
// the path of the result.
FilingOutcome unfiled_outcome(const QString &source, const OutputMove &move, QString *logLine);

// GUI thread: the outcome of an output filed as `destination`, with its history record `recorded`
// or not (logged; `logLine`, when given, then gets a line for the job's log).
FilingOutcome filed_outcome(const QString &destination, bool recorded, QString *logLine);

// The name an output is filed under: the typed name when there is one, else the complete base
// name of the source, made safe for paths (a dot in a typed name is part of the name).
QString output_base_name(const QString &sourcePath, const QString &typedName);

// Files the temporary output of a finished job for the row `row` (a copy of the row's record):
// moves it into the output folder under a free name made from the row's output base name (or the
// source's base name), writes the history record (with `thumbnail`, the row's picture, which the
// record does not hold; probing the filed file for its length and size, and making a thumbnail of
// GIF outputs instead), keeps the row's format among the recently used ones and sends the export
// events. `suffixOverride`, when not empty, replaces the temporary file's suffix. The result says
// what became of the output; the row's record takes it (MediaRowRecord::storeFilingOutcome).
//
// When the move fails nothing is recorded: no history record is written, the temporary output is
// kept in the folder of unfiled outputs (StoragePath::unfiledOutputPath, which quitting does not
// clear) under the wanted name, or else left where it is, the reason is logged, and the outcome
// says so. `logLine` (when given) then gets a line for the job's log with the reason and the path
// of the result. A history record that cannot be written leaves the output filed (NotRecorded);
// one that another program's lock kept out is written later (Database::addConvertHistoryItem).
FilingOutcome file_job_output(const QString &tempPath, const QString &suffixOverride,
                              const MediaRowRecord &row, const QPixmap &thumbnail,
                              QString *logLine = nullptr);

// The name an output of the row is filed under (see above), from its typed new file name.
QString output_base_name(const MediaRowRecord &row);

// A success action whose long part (a move onto another disk, a probe) runs on a worker thread,
// so that it does not hold up the window; the job finishes when the action has.
class BackgroundFilingAction : public PostJobAction
{
public:
    // A filing under way is abandoned: its copy stops soon, its result is dropped.
    ~BackgroundFilingAction() override { cancelAction(); }

    // The copy stops at its next block; the output is then neither filed nor kept.
    void cancelAction() override
    {
        if (m_cancel)
            m_cancel->store(true);
    }

    // What became of the output at the last run (None before one has ended).
    FilingOutcome outcome() const override { return m_outcome; }
    bool outputLeftInPlace() const override
    {
        return m_outcome.state == FilingOutcome::LeftInPlace;
    }
    void setOutcomeListener(OutcomeListener listener) override { m_listener = std::move(listener); }

protected:
    // `work(cancel)` runs on a worker thread with copies of what it reads; its result then goes,
    // on this action's thread and only while the action lives, to `finish(result, &logLine)`,
    // which gives the outcome (a late record followed); `done` is told whether the output was
    // saved, and the log line.
    template<typename Work, typename Finish>
    void startInBackground(Work work, Finish finish, Done done)
    {
        auto cancel = std::make_shared<std::atomic_bool>(false);
        m_cancel = cancel;
        run_in_background(
            &m_receiver, [work = std::move(work), cancel] { return work(cancel.get()); },
            [this, finish = std::move(finish), done = std::move(done)](const auto &result) {
                QString logLine;
                m_outcome = finish(result, &logLine);
                followLateRecord();
                done(m_outcome.isSaved(), logLine);
            });
    }

    // An output filed but not yet recorded because the history's lock kept its record out:
    // once the record is written, the outcome becomes Filed and the listener is told.
    void followLateRecord();

    FilingOutcome m_outcome;

private:
    QObject m_receiver; // of the worker's result; goes with the action
    std::shared_ptr<std::atomic_bool> m_cancel;
    OutcomeListener m_listener;
    QObject m_lateRecord; // of the history's late records; goes with the action
};

// The success action of the jobs whose output is filed for a row (see file_job_output). Run by a
// job's ending step, the move, the probe and the GIF thumbnail run on a worker thread and only the
// history is written on the GUI thread. The action files for a copy of the row's record taken
// when the job was built, and holds no pointer into the list: the outcome goes back with the
// job's finish report (AbstractJob::filingOutcome), and the list stores it in the row's record.
// An output whose record waits for the history's lock to end is reported again as Filed once the
// record is written.
class JobOutputFilingAction : public BackgroundFilingAction
{
public:
    // `row`: the row's record as the job is built; `thumbnail`: the row's picture, for the
    // history record.
    JobOutputFilingAction(const QString &tempPath, const MediaRowRecord &row,
                          QString suffixOverride, const QPixmap &thumbnail);

    // Files at once, on the calling thread; false when the output could not be filed.
    bool doAction() override;
    void startAction(Done done) override;

    QString tempPath() const { return m_tempPath; }
    QString suffixOverride() const { return m_suffixOverride; }
    // The row's record the action files for.
    const MediaRowRecord &row() const { return m_row; }

private:
    QString m_tempPath;
    QString m_suffixOverride;
    MediaRowRecord m_row;
    QPixmap m_thumbnail;
};
