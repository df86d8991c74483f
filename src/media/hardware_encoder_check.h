#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

// Runs the hardware encoder test (HardwareAccelerationDetect) of the conversion codecs once, on a
// worker thread, and stores the answers in the database on the GUI thread. Start it early (at
// start-up, or when hardware acceleration is switched on) so that the answers are there before
// the first conversion asks for them. Lives on the GUI thread.
class HardwareEncoderCheck : public QObject
{
    Q_OBJECT
public:
    // The application's check, made on the first call; it goes with the application (null after).
    static HardwareEncoderCheck *instance();

    explicit HardwareEncoderCheck(QObject *parent = nullptr);
    // Waits for a test still running.
    ~HardwareEncoderCheck() override;

    // The codecs the conversions ask about: "h264" and "vp9".
    static QStringList codecs();

    // GUI thread: starts the test of every codec without a stored answer on a worker thread and
    // returns at once; sFinished follows once the answers are stored. Does nothing while a test
    // runs or when every codec has an answer.
    void start();
    bool isRunning() const { return m_thread != nullptr; }

    // GUI thread: the stored answer of one of codecs() (empty: no hardware encoder). Without one,
    // waits for the test, which is started now when it is not running yet.
    QString encoder(const QString &codec);

signals:
    void sFinished();

private:
    // GUI thread: stores what the ended test of that run found.
    void finish(int run);

    QThread *m_thread = nullptr;
    int m_run = 0;
    QMutex m_mutex;
    QMap<QString, QString> m_answers; // written by the worker
};
