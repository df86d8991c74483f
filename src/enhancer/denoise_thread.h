#pragma once

#include "enhancer/enhancer_failure.h"
#include "enhancer/enhancer_mode.h"
#include "media/abstract_job.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// One denoise run on a thread of its own: the row's file is decoded to PCM by a job of the job
// queue, denoised frame by frame by the subclass, and converted back to a WAV (or written as one
// by the subclass itself, writesWav). The outcome is reported once with sRunState: 1 when the WAV
// file is ready, 0 when the run failed or was cancelled; failure() then says why, as far as a step
// knows. The PCM files, and the WAV of a failed or cancelled run, are removed before the report.
//
// The thread object and its EnhancerMode live on the GUI thread; run() works on the new thread
// and waits there for the PCM job. The creator connects finished() to deleteLater(); a thread
// object may also be deleted while its run goes on: the run is then cancelled and joined first.
class DenoiseThread : public QThread
{
    Q_OBJECT
public:
    // How long destruction waits for a cancelled run to end before it says so (and waits on).
    static constexpr int JoinTimeMs = 2000;

    ~DenoiseThread() override;

    EnhancerMode *enhancerMode() const { return m_mode; }
    // The PCM the run works on, as the subclass chose it for the input.
    PcmFormat pcmFormat() const { return m_pcmFormat; }

    // Why the run reported 0 (unknown when nothing said why, and after a cancel). Read it once
    // sRunState has arrived.
    EnhancerFailure failure() const { return m_failure; }

    // Any thread: the run stops at its next step (the wait for the PCM job, which is stopped, a
    // frame, the WAV conversion) and reports 0, unless it has reported already.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }

    // Waits, without time-out, until the recorded job state is Finished, Failed or Stopped or the
    // run is cancelled; a state recorded before the wait began ends it at once.
    void waitForEvent();

public slots:
    // GUI thread: records the PCM job's state and wakes the worker when the job has ended.
    void onChangeState(AbstractJob::JobState jobState);

signals:
    void sRunState(int st);
    // A subclass that writes the WAV itself has begun it, its final length (`bytes`, the whole
    // file) declared in its header: a reader may follow it while it grows.
    void sWavStarted(qint64 bytes);

protected:
    // GUI thread.
    DenoiseThread(const QString &wavPath, const EnhancerInput &input, const PcmFormat &pcmFormat,
                  QObject *parent);

    void run() override;
    // Worker thread: the denoised PCM from the decoded PCM; false when the run must end (also when
    // it was cancelled part-way, see cancelFlag).
    virtual bool doEnhancer() = 0;
    // The subclass's doEnhancer() writes the run's WAV itself (no conversion follows).
    virtual bool writesWav() const { return false; }
    // Why doEnhancer() failed, when it knows (a subclass sets it).
    void setEnhanceFailure(const EnhancerFailure &failure) { m_enhanceFailure = failure; }
    // True once the run is cancelled; the frame loops look at it.
    const std::atomic_bool *cancelFlag() const { return &m_cancelled; }
    // Cancels the run and waits for its end. Subclass destructors call it first, so that the run
    // never reaches a half-destroyed object.
    void endRun();

private:
    void triggerEvent();

    EnhancerMode *m_mode;
    const PcmFormat m_pcmFormat;
    QMutex m_mutex;
    QWaitCondition m_condition;
    int m_state = AbstractJob::New;
    std::atomic_bool m_cancelled {false};
    EnhancerFailure m_failure;
    EnhancerFailure m_enhanceFailure;
};
