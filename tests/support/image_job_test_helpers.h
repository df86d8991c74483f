#pragma once

// Shared by the tests of the image conversion road: what identify says of a file, and waiting for
// a queued job's end.

#include "common/external_program.h"
#include "media/abstract_job.h"
#include "media/job_manager.h"

#include <QProcess>
#include <QString>
#include <QTest>

// "<type> <width>x<height>" of the file's first picture as identify reads it ("JPEG 1440x1080"),
// or an empty text when it cannot.
inline QString identify_image(const QString &path)
{
    QProcess identify;
    identify.start(find_image_program("identify", "identify"), {"-format", "%m %wx%h\\n", path});
    if (!identify.waitForFinished(20000) || identify.exitStatus() != QProcess::NormalExit
        || identify.exitCode() != 0)
        return QString();
    return QString::fromUtf8(identify.readAllStandardOutput()).section('\n', 0, 0).trimmed();
}

// Waits until the job of `jobId` in the process-wide queue has ended: finished, failed or stopped.
inline bool wait_for_queued_end(int jobId, int timeoutMs = 30000)
{
    return QTest::qWaitFor(
        [jobId] {
            const AbstractJob *job = JobManager::instance()->getJob(jobId);
            if (!job)
                return true;
            const AbstractJob::JobState state = job->getJobState();
            return state == AbstractJob::Finished || state == AbstractJob::Failed
                   || state == AbstractJob::Stopped;
        },
        timeoutMs);
}
