#pragma once

#include "enhancer/enhancer_failure.h"
#include "enhancer/enhancer_mode.h"
#include "enhancer/enhancer_unit.h"

#include <QPointer>
#include <QString>

class DenoiseThread;

// A denoise run as a unit of the scheduler: its thread (SpeexdspMode in Music mode, RnnoiseMode
// in Voice mode) is made and started when the scheduler starts the unit, so a run that waits its
// turn costs no thread and no job. The unit ends when its thread has ended; stopped, it cancels
// the thread, which removes what it wrote and deletes itself, keeping the unit's place until then.
class DenoiseUnit : public EnhancerUnit
{
    Q_OBJECT

public:
    enum Mode { Music = 0, Voice = 1 };

    // `wavPath`: the WAV the run writes; `preview`: the run is for an open dialog.
    DenoiseUnit(int mode, const QString &wavPath, const EnhancerInput &input, bool preview,
                QObject *parent = nullptr);
    ~DenoiseUnit() override;

    int mode() const { return m_mode; }
    QString wavPath() const { return m_wavPath; }
    // The run's thread while it runs; null before the start and after its end.
    DenoiseThread *worker() const;
    // Why the run reported 0 (unknown when nothing said why).
    EnhancerFailure failure() const { return m_failure; }

signals:
    // The run's outcome, once: 1 when the WAV is ready, 0 when the run failed.
    void sRunState(int st);
    // The run writes its WAV with its final length declared in the header: it may be read
    // while it grows, up to that length (see DenoiseThread::sWavStarted).
    void sWavStarted(qint64 bytes);

protected:
    void begin() override;
    void halt() override;

private:
    const int m_mode;
    const QString m_wavPath;
    const EnhancerInput m_input;
    QPointer<DenoiseThread> m_worker;
    EnhancerFailure m_failure;
};
