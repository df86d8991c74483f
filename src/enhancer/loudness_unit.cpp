#include "enhancer/loudness_unit.h"

#include "enhancer/loudnor_mmode.h"
#include "media/ffmpeg_job.h"

#include <QFile>
#include <QFileInfo>

LoudnessUnit::LoudnessUnit(const QString &inFile, const QString &outFile, bool preview,
                           QObject *parent)
    : EnhancerUnit(Kind::Loudness, preview, parent)
    , m_inFile(inFile)
    , m_outFile(outFile)
{
}

LoudnessUnit::~LoudnessUnit()
{
    stop();
}

void LoudnessUnit::begin()
{
    m_worker = new LoudnorMmode(this);
    connect(m_worker, &LoudnorMmode::finish, this, [this](const QString &, bool ok) {
        if (!ok) {
            const FfmpegJob *job = m_worker->job();
            ToolEnd end;
            if (job) {
                end.started = job->failure() != AbstractJob::StartFailure;
                end.exitStatus = job->exitStatus();
                end.exitCode = job->exitCode();
                end.messages = job->log();
            }
            m_failure = tool_failure(end, m_inFile, QFileInfo(m_outFile).absolutePath());
        } else if (m_worker->job() && tool_ran_out_of_space(m_worker->job()->log())) {
            // ffmpeg may end well although it could not write everything.
            ok = false;
            m_failure = EnhancerFailure::noSpace(QFileInfo(m_outFile).absolutePath());
            QFile::remove(m_outFile);
        }
        LoudnorMmode *worker = m_worker;
        m_worker = nullptr;
        // Deleted from the event loop: this is its job's own report.
        worker->deleteLater();
        if (!mayReport())
            return;
        finish();
        emit sFinished(ok);
    });
    m_worker->setParams(m_inFile, m_outFile);
    m_worker->start();
}

void LoudnessUnit::halt()
{
    LoudnorMmode *worker = m_worker;
    m_worker = nullptr;
    if (!worker)
        return;
    disconnect(worker, nullptr, this, nullptr);
    FfmpegJob *job = worker->job();
    if (!job || job->state() == QProcess::NotRunning) {
        delete worker;
        return;
    }
    // Killed without waiting here for its end: once it has ended (its unfinished output removed
    // as that of a failed run), it goes, and so does the place it held.
    worker->setParent(nullptr);
    connect(job, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), worker,
            [worker, place = keepPlace()] {
                Q_UNUSED(place)
                worker->deleteLater();
            });
    job->kill();
}
