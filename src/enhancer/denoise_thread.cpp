#include "enhancer/denoise_thread.h"

#include "enhancer/enhancer_mode.h"

#include <QDebug>
#include <QFile>

namespace {

bool has_ended(int state)
{
    return state == AbstractJob::Finished || state == AbstractJob::Failed
           || state == AbstractJob::Stopped;
}

} // namespace

DenoiseThread::DenoiseThread(const QString &wavPath, const EnhancerInput &input,
                             const PcmFormat &pcmFormat, QObject *parent)
    : QThread(parent)
    , m_mode(new EnhancerMode(wavPath, input))
    , m_pcmFormat(pcmFormat)
{
    connect(m_mode, &EnhancerMode::sChangeState, this, &DenoiseThread::onChangeState);
}

DenoiseThread::~DenoiseThread()
{
    endRun();
    delete m_mode;
}

void DenoiseThread::endRun()
{
    cancel();
    if (wait(JoinTimeMs))
        return;
    // Nothing of the run may outlive the parts it uses.
    qWarning().noquote() << "[enhancer] a cancelled denoise run is still busy after" << JoinTimeMs
                         << "ms; waiting for it";
    wait();
}

void DenoiseThread::cancel()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_cancelled.exchange(true))
            return;
    }
    m_condition.wakeAll();
    m_mode->stopPcmJob();
}

void DenoiseThread::run()
{
    int outcome = 0;
    m_mode->toPcm(m_pcmFormat);
    waitForEvent();
    if (isCancelled()) {
    } else if (m_mode->getJobState() != AbstractJob::Finished || m_mode->pcmFailure().isKnown()) {
        m_failure = m_mode->pcmFailure();
    } else if (!doEnhancer()) {
        m_failure = m_enhanceFailure;
    } else if (writesWav()) {
        outcome = 1;
    } else if (!isCancelled()) {
        outcome = m_mode->toWav(cancelFlag());
        if (!outcome)
            m_failure = m_mode->wavFailure();
    }
    // A run cancelled while its WAV was being finished leaves no WAV either, nor does a WAV of
    // its own that the run did not finish.
    if (isCancelled() || (!outcome && writesWav())) {
        QFile::remove(m_mode->getWavFile());
        outcome = 0;
    }
    if (isCancelled())
        m_failure = EnhancerFailure();
    m_mode->removePcmFiles();
    emit sRunState(outcome);
}

void DenoiseThread::waitForEvent()
{
    QMutexLocker lock(&m_mutex);
    while (!has_ended(m_state) && !m_cancelled.load())
        m_condition.wait(&m_mutex);
}

void DenoiseThread::onChangeState(AbstractJob::JobState jobState)
{
    {
        QMutexLocker lock(&m_mutex);
        m_state = jobState;
    }
    if (has_ended(jobState))
        triggerEvent();
}

void DenoiseThread::triggerEvent()
{
    QMutexLocker lock(&m_mutex);
    m_condition.wakeOne();
}
