#include "enhancer/loudnor_mmode.h"

#include "common/background_call.h"
#include "common/external_program.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/start_pacer.h"

#include <QDebug>
#include <QFile>

namespace {
constexpr int ProbeTimeLimitMs = 3000;
}

LoudnorMmode::LoudnorMmode(QObject *parent)
    : QObject(parent)
{
}

LoudnorMmode::~LoudnorMmode()
{
    const bool running = m_job && m_job->getJobState() == AbstractJob::Running;
    delete m_job;
    // A run cut short must not leave a partial output that would pass for a result.
    if (running && QFile::exists(m_runOutFile)) {
        qWarning().noquote() << "[loudnorm] removing the unfinished" << m_runOutFile;
        QFile::remove(m_runOutFile);
    }
}

void LoudnorMmode::setParams(const QString &inFile, QString &outFile)
{
    m_outFile = outFile;
    m_inFile = inFile;
}

QStringList LoudnorMmode::arguments(const QString &inFile, const QString &outFile, int sampleRate)
{
    QStringList args = FFmpegCommand::loudnorm(inFile, outFile);
    // The filter works at 192 kHz and hands that on unless the output rate is given.
    if (sampleRate > 0) {
        args.insert(args.size() - 1, "-ar");
        args.insert(args.size() - 1, QString::number(sampleRate));
    }
    return args;
}

bool LoudnorMmode::start()
{
    if (!m_job) {
        m_job = new FfmpegJob;
        connect(
            m_job, &FfmpegJob::jobStateChanged, this,
            [this](int, AbstractJob::JobState state) {
                if (state != AbstractJob::Finished && state != AbstractJob::Failed)
                    return;
                // What a failed run leaves at the output would later be taken for a result.
                if (state == AbstractJob::Failed && QFile::exists(m_runOutFile)) {
                    qWarning().noquote() << "[loudnorm] removing the unfinished" << m_runOutFile;
                    QFile::remove(m_runOutFile);
                }
                emit finish(m_runInFile, state == AbstractJob::Finished);
            },
            Qt::DirectConnection);
    } else if (m_probing || m_job->getJobState() == AbstractJob::Running) {
        qWarning().noquote() << "[loudnorm] still normalising" << m_runInFile << "- not starting"
                             << m_inFile;
        return false;
    }

    m_runInFile = m_inFile;
    m_runOutFile = m_outFile;
    m_probing = true;
    // The input's rate is read on a worker thread; the run starts when it is known.
    const QString in = m_inFile;
    const QString ffprobe = find_external_program("ffprobe");
    run_in_background(
        this,
        [in, ffprobe] {
            FFProbe probe;
            probe.setProgram(ffprobe);
            return probe.run(in, ProbeTimeLimitMs) ? probe.audioSampleRate() : -1;
        },
        [this](int sampleRate) {
            if (sampleRate < 0)
                qWarning().noquote() << "[loudnorm] cannot read the sample rate of" << m_runInFile;
            m_job->setArguments(arguments(m_runInFile, m_runOutFile, qMax(0, sampleRate)));
            // Started in its turn: a start forks this program.
            StartPacer::instance()->add(this, [this] {
                m_probing = false;
                m_job->start();
            });
        });
    return true;
}
