#pragma once

// Shared by the job tests: stub programs and recorders of what jobs report.

#include "base/storage_path.h"
#include "media/abstract_job.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "media/post_job_action.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>
#include <QStringList>
#include <QTest>

// The process is gone, or dead and only waiting to be reaped.
inline bool has_ended(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const char state = line.mid(line.lastIndexOf(')') + 2, 1).at(0);
    return state == 'Z' || state == 'X';
}

// Writes the executable shell script `name` (sub-folders allowed) under `dir`; returns its path.
inline QString write_stub(const QString &dir, const QString &name, const QByteArray &body)
{
    const QString path = QDir(dir).absoluteFilePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return path;
}

inline bool touch_file(const QString &path, const QByteArray &content = "x")
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Replaces the file in one rename: a stub reading it at the same moment sees the old content or
// the new one, never an empty file.
inline bool replace_file(const QString &path, const QByteArray &content)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() && f.commit();
}

// Queues a real ffmpeg job in the program's queue that writes silence into its pending output in
// the temporary folder for two minutes unless stopped; returns its id. The queue starts it about a
// second later.
inline int queue_long_ffmpeg_job()
{
    auto *job = new FfmpegJob;
    JobManager::instance()->addJob(job);
    const QString output = StoragePath::defaultTempPath() + job->getTempFileName() + ".wav";
    job->setObjectName(output);
    job->setArguments(
        {"-nostdin", "-y", "-re", "-f", "lavfi", "-i", "anullsrc=r=8000", "-t", "120", output});
    job->waitToStart();
    JobManager::instance()->startNewJob();
    return job->getJobId();
}

// Waits until the job left Running and its process ended (a second stage keeps it Running).
inline bool wait_for_end(AbstractJob &job, int timeoutMs = 20000)
{
    return QTest::qWaitFor(
        [&] {
            return job.getJobState() != AbstractJob::Running && job.state() == QProcess::NotRunning;
        },
        timeoutMs);
}

// Every state change and progress report of the watched jobs, in order: "state:2", "progress:0".
struct JobRecorder
{
    QStringList events;
    QList<double> progress;
    QList<AbstractJob::JobState> states;
    QObject context;

    void watch(AbstractJob *job)
    {
        QObject::connect(job, &AbstractJob::jobStateChanged, &context,
                         [this](int, AbstractJob::JobState s) {
                             states << s;
                             events << QString("state:%1").arg(int(s));
                         });
        QObject::connect(job, &AbstractJob::progressUpdated, &context, [this](double p) {
            progress << p;
            events << QString("progress:%1").arg(p);
        });
    }
};

// A success or failure action that notes when it runs (and optionally moves a file, as the tools'
// success actions file the temporary output) and when it is deleted.
class RecordingAction : public PostJobAction
{
public:
    RecordingAction(QStringList *events, const QString &tag, bool result = true,
                    bool *deleted = nullptr)
        : m_events(events)
        , m_tag(tag)
        , m_result(result)
        , m_deleted(deleted)
    {
    }
    ~RecordingAction() override
    {
        if (m_deleted)
            *m_deleted = true;
    }
    void moveFile(const QString &from, const QString &to)
    {
        m_from = from;
        m_to = to;
    }
    bool doAction() override
    {
        ++runs;
        if (m_events)
            m_events->append(m_tag);
        if (!m_from.isEmpty())
            return QFile::rename(m_from, m_to) && m_result;
        return m_result;
    }
    int runs = 0;

private:
    QStringList *m_events;
    QString m_tag;
    bool m_result;
    bool *m_deleted;
    QString m_from, m_to;
};
