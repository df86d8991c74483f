#pragma once

#include "enhancer/enhancer_failure.h"
#include "enhancer/enhancer_unit.h"

#include <QString>

class LoudnorMmode;

// A loudness step (LoudnorMmode: one ffmpeg child) as a unit of the scheduler, from `inFile` to
// `outFile`. The step starts when the scheduler starts the unit; stopped, its ffmpeg is killed at
// once, and its unfinished output removed when it has ended (the unit's place is free then).
class LoudnessUnit : public EnhancerUnit
{
    Q_OBJECT

public:
    LoudnessUnit(const QString &inFile, const QString &outFile, bool preview,
                 QObject *parent = nullptr);
    ~LoudnessUnit() override;

    QString inFile() const { return m_inFile; }
    QString outFile() const { return m_outFile; }
    // The step's worker while it runs, else null.
    LoudnorMmode *worker() const { return m_worker; }
    // Why the step failed (unknown when nothing said why).
    EnhancerFailure failure() const { return m_failure; }

signals:
    // The step ended: its output is ready (`ok`) or it failed.
    void sFinished(bool ok);

protected:
    void begin() override;
    void halt() override;

private:
    const QString m_inFile;
    QString m_outFile;
    LoudnorMmode *m_worker = nullptr;
    EnhancerFailure m_failure;
};
