#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class FfmpegJob;

// Loudness normalisation of an enhanced WAV (integrated -16 LUFS, true peak -1.5 dBTP, range
// 11 LU, single pass) by one ffmpeg run outside the job queue, followed on the GUI thread; the
// input's sample rate is read on a worker thread first. Each run ends with one finish().
class LoudnorMmode : public QObject
{
    Q_OBJECT
public:
    explicit LoudnorMmode(QObject *parent = nullptr);
    // Ends a run still going (no finish follows) and removes its unfinished output.
    ~LoudnorMmode() override;

    void setParams(const QString &inFile, QString &outFile);
    // Starts one run with the stored paths and returns at once: the job starts once the input's
    // sample rate is read, in its turn (StartPacer). The output keeps that rate; a failed run
    // leaves no output file. Refused (false, no second finish) while a run is still going.
    bool start();

    // The arguments of a run from `inFile` (of `sampleRate` Hz; 0 when unknown) to `outFile`.
    static QStringList arguments(const QString &inFile, const QString &outFile, int sampleRate);

    // The job of every run; null before the first.
    FfmpegJob *job() const { return m_job; }

signals:
    // `inFile` is the input of the run that ended; `sucess` whether ffmpeg succeeded.
    void finish(QString inFile, bool sucess);

private:
    QString m_inFile;
    QString m_outFile;
    QString m_runInFile;
    QString m_runOutFile;
    FfmpegJob *m_job = nullptr;
    bool m_probing = false; // a run is reading its input's rate, or waits for its turn to start
};
