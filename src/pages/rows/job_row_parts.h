#pragma once

#include "media/abstract_job.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <utility>

struct AVOutputFormat;
struct FilingOutcome;
class QAbstractButton;
class QIcon;
class QLabel;
class QLineEdit;
class QWidget;

// Parts that the job rows of the tool pages share: the progress text and fill, renaming the
// output, the support message of a failed row and the analytics buckets of an ended job.

// The icon of the resource picture `path`, read once and shared by every row. GUI thread.
QIcon job_row_icon(const QString &path);
// Gives each button the shared icon of its picture.
void set_job_row_icons(std::initializer_list<std::pair<QAbstractButton *, const char *>> icons);
// The same for the buttons every row form has: play, rename, remove and cancel.
void set_job_row_button_icons(QAbstractButton *play, QAbstractButton *rename,
                              QAbstractButton *remove, QAbstractButton *cancel);

// "0%" for a progress of 0 or less, else the progress with two decimals and "%" ("42.50%").
QString job_row_progress_text(double percent);
// Where the progress fill lies behind a row of `rowSize`: from 2 px right of the thumbnail,
// 14 px from the top and bottom, its width the given share of what the row's 16 px margins, a
// 4 px gap and the thumbnail leave (truncated toward zero).
QRect job_row_progress_geometry(const QSize &rowSize, const QRect &thumbnail, double percent);

// A tool tip that shows `text` as it is: one that looks like markup is given as escaped rich text.
QString plain_tool_tip(const QString &text);

// Swaps the name label for the editor, filled with `currentName` and focused.
void begin_job_row_rename(QLabel *name, QLineEdit *editor, const QString &currentName);
// Swaps back; returns the editor's text as typed, or a null text when it is empty or blank (the
// old name stays).
QString end_job_row_rename(QLabel *name, QLineEdit *editor);

// The modal support message: `leadText` (translated), then the support address underlined; a
// click on it opens the mail address of the client configuration.
void show_job_row_support_message(const QString &leadText, QWidget *parent);

// What the failure line of a failed row says, in the user's words (the job's log keeps the
// details): `line`, short, on the row; `detail`, the whole of it with where a result not filed
// is, in the line's tool tip and the support message. Both empty when nothing is known. A
// finished row whose output was saved but not recorded has one too: the row stays to say so.
struct JobRowFailure
{
    QString line;
    QString detail;
};
// Why a job failed: its program did not start, the tool ended with an error, or its output was
// not filed (`outcome` then says where the result is); with NoFailure, a NotRecorded outcome.
JobRowFailure job_row_failure(AbstractJob::Failure failure, const FilingOutcome &outcome);
// The same for a failed or finished job's last run, the outcome taken from its filing success
// action; empty in the other states.
JobRowFailure job_row_failure(const AbstractJob &job);
// Shows `failure` on the row's failure line: its short text and, as tool tip, the whole; with
// nothing known the line keeps the form's text.
void show_job_row_failure(QLabel *label, const JobRowFailure &failure);

// The lead text of a failed row's support message: the whole failure `detail`, when there is
// one, then `leadText` (translated; the message is rich text).
QString job_row_failure_text(const QString &detail, const QString &leadText);

// "<prefix>_1_5", "_5_10", "_10_50", "_50_100" or "_100_more" by the whole seconds of
// `elapsedMs`.
QString job_duration_bucket_event(const QString &prefix, qint64 elapsedMs);
// "<prefix>_1_60", "_60_600", "_600_1800" or "_1800_more" by the whole MiB of `bytes`.
QString file_size_bucket_event(const QString &prefix, qint64 bytes);
// Sends the analytics event of the audio quality a job converting to `format` encodes with
// (FFmpegCommand::audioQualityEvent), if it has one: the row that builds the job for the user
// calls it. GUI thread.
void send_audio_quality_event(const AVOutputFormat &format);
