#include "enhancer/denoise_thread.h"

#include "enhancer/enhancer_mode.h"

namespace {

bool has_ended(int state)
{
    return state == AbstractJob::Finished || state == AbstractJob::Failed
           || state == AbstractJob::Stopped;
}

} // namespace

DenoiseThread::DenoiseThread(const QString &wavPath, AVEnhancerListWidgetItem *row,
                             int pcmSampleRate, QObject *parent)
    : QThread(parent)
    , m_mode(new EnhancerMode(wavPath, row))
    , m_pcmSampleRate(pcmSampleRate)
{
    connect(m_mode, &EnhancerMode::sChangeState, this, &DenoiseThread::onChangeState);
    connect(m_mode, &EnhancerMode::sRunState, this, &DenoiseThread::sRunState);
}

DenoiseThread::~DenoiseThread()
{
    delete m_mode;
}

void DenoiseThread::run()
{
    m_mode->toPcm(m_pcmSampleRate);
    waitForEvent();
    if (m_mode->getJobState() != AbstractJob::Finished || !doEnhancer()) {
        emit sRunState(0);
        return;
    }
    m_mode->toWav();
}

void DenoiseThread::waitForEvent()
{
    QMutexLocker lock(&m_mutex);
    while (!has_ended(m_state))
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
