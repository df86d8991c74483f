#include "pages/rows/job_row_parts.h"

#include "base/url_config.h"
#include "common/av_output_format.h"
#include "dialogs/message_dialog.h"
#include "media/ffmpeg_command.h"
#include "media/filing_outcome.h"
#include "media/job_output_filing.h"
#include "network/ganalytics.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QUrl>

QIcon job_row_icon(const QString &path)
{
    // Each QIcon made from a file converts its pictures anew; one per picture serves all rows.
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(path);
    if (found == icons.constEnd())
        found = icons.insert(path, QIcon(path));
    return *found;
}

void set_job_row_icons(std::initializer_list<std::pair<QAbstractButton *, const char *>> icons)
{
    for (const auto &icon : icons)
        icon.first->setIcon(job_row_icon(QLatin1String(icon.second)));
}

void set_job_row_button_icons(QAbstractButton *play, QAbstractButton *rename,
                              QAbstractButton *remove, QAbstractButton *cancel)
{
    set_job_row_icons({{play, ":/image/center.list.playvideo.png"},
                       {rename, ":/image/rename@2x.png"},
                       {remove, ":/image/nav_close@2x.png"},
                       {cancel, ":/image/center.list.reomoveitem.png"}});
}

QString job_row_progress_text(double percent)
{
    if (percent <= 0)
        return QStringLiteral("0%");
    return QString::number(percent, 'f', 2) + QLatin1Char('%');
}

QRect job_row_progress_geometry(const QSize &rowSize, const QRect &thumbnail, double percent)
{
    const int width = int(double(rowSize.width() - 28 - 4 - thumbnail.width()) * percent / 100.0);
    return QRect(thumbnail.topRight().x() + 2, 14, width, rowSize.height() - 28);
}

void begin_job_row_rename(QLabel *name, QLineEdit *editor, const QString &currentName)
{
    name->hide();
    editor->setText(currentName);
    editor->show();
    editor->setFocus();
}

QString end_job_row_rename(QLabel *name, QLineEdit *editor)
{
    const QString typed = editor->text();
    name->show();
    editor->hide();
    return typed.simplified().isEmpty() ? QString() : typed;
}

QString plain_tool_tip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

void show_job_row_support_message(const QString &leadText, QWidget *parent)
{
    const UrlConfig *config = UrlConfig::instance();
    const QString text =
        leadText + QStringLiteral(" <u>%1</u>").arg(config->supportEmail().toHtmlEscaped());
    MessageDialog::information(text, QUrl(config->emailClientUrl(), QUrl::TolerantMode), parent);
}

JobRowFailure job_row_failure(AbstractJob::Failure failure, const FilingOutcome &outcome)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("JobRow", text); };
    JobRowFailure said;
    switch (failure) {
    case AbstractJob::StartFailure:
        said.line = tr("The converter could not be started >");
        said.detail = tr("The converter could not be started.");
        break;
    case AbstractJob::ToolFailure:
        said.line = tr("The file could not be processed >");
        said.detail = tr("The file could not be processed.");
        break;
    case AbstractJob::FilingFailure:
        said.detail = outcome.isSaved() ? QString() : outcome.userText();
        if (outcome.state == FilingOutcome::Kept)
            said.line = tr("Not saved in the output folder. Kept in \"unfiled\" >");
        else if (outcome.state == FilingOutcome::LeftInPlace)
            said.line = tr("Not saved in the output folder. Left in the temporary folder >");
        else
            said.line = tr("Could not be saved in the output folder >");
        if (said.detail.isEmpty())
            said.detail = tr("Could not be saved in the output folder.");
        break;
    case AbstractJob::NoFailure:
        if (outcome.state == FilingOutcome::NotRecorded) {
            said.line = tr("Saved, but not in the Finished list >");
            said.detail = outcome.userText();
        }
        break;
    }
    return said;
}

JobRowFailure job_row_failure(const AbstractJob &job)
{
    const AbstractJob::JobState state = job.getJobState();
    if (state != AbstractJob::Failed && state != AbstractJob::Finished)
        return JobRowFailure();
    const auto *filing = dynamic_cast<const BackgroundFilingAction *>(job.postJobAction());
    return job_row_failure(state == AbstractJob::Failed ? job.failure() : AbstractJob::NoFailure,
                           filing ? filing->outcome() : FilingOutcome());
}

void show_job_row_failure(QLabel *label, const JobRowFailure &failure)
{
    if (failure.line.isEmpty())
        return;
    // Paths are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(failure.line);
    label->setToolTip(plain_tool_tip(failure.detail));
}

QString job_row_failure_text(const QString &detail, const QString &leadText)
{
    return detail.isEmpty() ? leadText : detail.toHtmlEscaped() + QStringLiteral("<br>") + leadText;
}

QString job_duration_bucket_event(const QString &prefix, qint64 elapsedMs)
{
    const qint64 seconds = elapsedMs / 1000;
    const char *bucket = seconds < 5     ? "_1_5"
                         : seconds < 10  ? "_5_10"
                         : seconds < 50  ? "_10_50"
                         : seconds < 100 ? "_50_100"
                                         : "_100_more";
    return prefix + QLatin1String(bucket);
}

QString file_size_bucket_event(const QString &prefix, qint64 bytes)
{
    const qint64 mebibytes = bytes / 1024 / 1024;
    const char *bucket = mebibytes < 60     ? "_1_60"
                         : mebibytes < 600  ? "_60_600"
                         : mebibytes < 1800 ? "_600_1800"
                                            : "_1800_more";
    return prefix + QLatin1String(bucket);
}

void send_audio_quality_event(const AVOutputFormat &format)
{
    const QString event = FFmpegCommand::audioQualityEvent(format);
    if (!event.isEmpty())
        GAnalytics::instance()->sendEvent(event);
}
