#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

// The encoders the ffmpeg program offers, asked once ("ffmpeg -hide_banner -encoders") on a worker
// thread. Start it early so that the first conversion that needs an answer does not wait for it.
// Lives on the GUI thread.
class FfmpegEncoderList : public QObject
{
    Q_OBJECT
public:
    // The application's list, made on the first call; it goes with the application (null after).
    static FfmpegEncoderList *instance();

    // Tests make their own list; the program uses instance().
    explicit FfmpegEncoderList(QObject *parent = nullptr);
    // Waits for a listing still running.
    ~FfmpegEncoderList() override;

    // GUI thread: starts the listing with the ffmpeg found now, unless it was started before;
    // returns at once.
    void start();
    bool isFinished() const { return m_finished; }

    // GUI thread: whether some encoder writes `codec` (an encoder or codec name such as "amr_nb";
    // false when ffmpeg could not be asked). Waits for the listing, starting it when needed.
    bool hasEncoderFor(const QString &codec);

    // From ffmpeg's encoder listing: the name of every encoder and, where the listing gives one,
    // the codec it writes ("libopencore_amrnb", "amr_nb").
    static QStringList parseEncoderCodecs(const QString &listing);

signals:
    void sFinished();

private:
    void finish();

    QThread *m_thread = nullptr;
    bool m_finished = false;
    QMutex m_mutex;
    QStringList m_listed; // written by the worker
    QStringList m_codecs; // GUI thread, once finished
};
