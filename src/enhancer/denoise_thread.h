#pragma once

#include "media/abstract_job.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class AVEnhancerListWidgetItem;
class EnhancerMode;

// One denoise run on a thread of its own: the row's file is decoded to PCM by a job of the job
// queue, denoised frame by frame by the subclass, and converted back to a stereo WAV. The outcome
// is reported once with sRunState: 1 when the WAV file is ready, 0 when the run failed.
//
// The thread object and its EnhancerMode live on the GUI thread; run() works on the new thread
// and waits there for the PCM job. The creator connects finished() to deleteLater().
class DenoiseThread : public QThread
{
    Q_OBJECT
public:
    ~DenoiseThread() override;

    EnhancerMode *enhancerMode() const { return m_mode; }
    int pcmSampleRate() const { return m_pcmSampleRate; }

    // Waits, without time-out, until the recorded job state is Finished, Failed or Stopped; a
    // state recorded before the wait began ends it at once.
    void waitForEvent();

public slots:
    // GUI thread: records the PCM job's state and wakes the worker when the job has ended.
    void onChangeState(AbstractJob::JobState jobState);

signals:
    void sRunState(int st);

protected:
    // GUI thread.
    DenoiseThread(const QString &wavPath, AVEnhancerListWidgetItem *row, int pcmSampleRate,
                  QObject *parent);

    void run() override;
    // Worker thread: the denoised PCM from the decoded PCM; false when the run must end.
    virtual bool doEnhancer() = 0;

private:
    void triggerEvent();

    EnhancerMode *m_mode;
    const int m_pcmSampleRate;
    QMutex m_mutex;
    QWaitCondition m_condition;
    int m_state = AbstractJob::New;
};
