#pragma once

#include "media/post_job_action.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class AVMediaListWidgetItem;

// Files the temporary output of a finished job for its row: moves it into the output folder under
// a free name made from the row's output base name (or the source's base name), stores that path
// in the row, writes the history record (probing the filed file for its length and size, and
// making a thumbnail of GIF outputs), keeps the row's format among the recently used ones and
// sends the export events. `suffixOverride`, when not empty, replaces the temporary file's suffix.
//
// When the move fails nothing is recorded: the row keeps its output name, no history record is
// written, the temporary output is kept in the folder of unfiled outputs (StoragePath::
// unfiledOutputPath, which quitting does not clear) under the wanted name, the reason is logged,
// and the result is false. `logLine` (when given) then gets a line for the job's log with the
// reason and the path of the kept result.
bool file_job_output(const QString &tempPath, const QString &suffixOverride,
                     AVMediaListWidgetItem *row, QString *logLine = nullptr);

// The name an output of the row is filed under: its new file name as typed, or else the complete
// base name of its source, made safe for paths.
QString output_base_name(const AVMediaListWidgetItem &row);

// The success action of the jobs whose output is filed for a row (see file_job_output). Run by a
// job's ending step, the move, the probe and the GIF thumbnail run on a worker thread and only the
// record is written on the GUI thread, so that filing a large output onto another disk does not
// hold up the window; the job finishes when the filing has. The row is not owned and must outlive
// the job.
class JobOutputFilingAction : public PostJobAction
{
public:
    JobOutputFilingAction(const QString &tempPath, AVMediaListWidgetItem *row, QString suffixOverride);
    // A filing under way is abandoned: its copy stops soon, its result is dropped.
    ~JobOutputFilingAction() override;

    // Files at once, on the calling thread; false when the output could not be filed.
    bool doAction() override;
    void startAction(Done done) override;
    // The copy stops at its next block; the output is then neither filed nor kept.
    void cancelAction() override;

    QString tempPath() const { return m_tempPath; }
    QString suffixOverride() const { return m_suffixOverride; }

private:
    QString m_tempPath;
    QString m_suffixOverride;
    AVMediaListWidgetItem *m_row;
    QObject m_receiver;  // of the worker's result; goes with the action
    std::shared_ptr<std::atomic_bool> m_cancel;
};
