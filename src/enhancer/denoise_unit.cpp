#include "enhancer/denoise_unit.h"

#include "enhancer/rnnoise_mode.h"
#include "enhancer/speexdsp_mode.h"

DenoiseUnit::DenoiseUnit(int mode, const QString &wavPath, const EnhancerInput &input, bool preview,
                         QObject *parent)
    : EnhancerUnit(Kind::Denoise, preview, parent)
    , m_mode(mode == Music ? Music : Voice)
    , m_wavPath(wavPath)
    , m_input(input)
{
}

DenoiseUnit::~DenoiseUnit()
{
    stop();
}

DenoiseThread *DenoiseUnit::worker() const
{
    return m_worker;
}

void DenoiseUnit::begin()
{
    DenoiseThread *worker = m_mode == Music
                                ? static_cast<DenoiseThread *>(new SpeexdspMode(m_wavPath, m_input))
                                : new RnnoiseMode(m_wavPath, m_input);
    m_worker = worker;
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &DenoiseThread::sWavStarted, this, [this](qint64 bytes) {
        if (mayReport())
            emit sWavStarted(bytes);
    });
    connect(worker, &DenoiseThread::sRunState, this, [this, worker](int state) {
        if (!mayReport())
            return;
        if (state != 1)
            m_failure = worker->failure();
        emit sRunState(state);
    });
    // Its end frees the place; a report still on its way comes first (both are queued in order).
    connect(worker, &QThread::finished, this, [this] {
        m_worker = nullptr;
        finish();
    });
    worker->start();
}

void DenoiseUnit::halt()
{
    DenoiseThread *worker = m_worker;
    m_worker = nullptr;
    if (!worker)
        return;
    disconnect(worker, nullptr, this, nullptr);
    // The thread removes what it wrote and deletes itself; the place is free once it is gone.
    connect(worker, &QObject::destroyed, [place = keepPlace()] { Q_UNUSED(place) });
    worker->cancel();
}
