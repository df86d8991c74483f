#pragma once

#include <QObject>
#include <QString>
#include <memory>

class ChildProcess;

// Runs ffprobe on one file and reads its JSON report. One probe per use, on the thread that made
// it. ffprobe is started as a ChildProcess, whose start costs the same however large this program
// is.
class FFProbe : public QObject
{
    Q_OBJECT

public:
    struct MetaInformation
    {
        double duration = 0.0;
        double start = 0.0;
        qint64 size = 0; // bytes; 64 bits so that files of 2 GiB and more keep their size
        int bitRate = 0;
        void clear() { *this = MetaInformation(); }
    };

    struct AudioInformation
    {
        bool hasAudio = false;
        int sampleRate = 0;
        int bitRate = 0;
        int channels = 2;
        QString codec;
        void clear() { *this = AudioInformation(); }
    };

    struct VideoInformation
    {
        bool hasVideo = false;
        int streamIndex = 0;
        int width = 0;
        int height = 0;
        int bitRate = 0;
        double frameRate = 0.0;
        QString codec;
        QString codecLongName;
        void clear() { *this = VideoInformation(); }
    };

    struct MediaInfo
    {
        MetaInformation meta;
        AudioInformation audio;
        VideoInformation video;
        // Same format for a merge by stream copy: every audio and video field and the container's
        // bit rate agree (duration, start and size are not compared).
        bool isSameFormat(const MediaInfo &other) const;
        void clear()
        {
            meta.clear();
            audio.clear();
            video.clear();
        }
    };

    explicit FFProbe(QObject *parent = nullptr);
    ~FFProbe() override;

    // The ffprobe to run; empty (the default) looks it up at each start. A probe on a worker
    // thread is given the program found on the GUI thread.
    void setProgram(const QString &path) { m_program = path; }
    // ffprobe runs that much nicer than this program (background probes leave the window room).
    void setNiceness(int increment);

    bool start(const QString &file);
    bool start(const char *file);
    bool wait(int ms);
    bool run(const QString &file, int ms);
    bool error() const;
    // Kills a probe still running and waits for its end, at most about a second; a process that
    // outlives that is logged and left to end on its own.
    void stop();
    static bool available();

    MediaInfo getMediaInfo() const;
    double mediaDuration() const;
    int mediaBitRate() const;
    bool hasAudio() const;
    int audioSampleRate() const;
    int audioBitRate() const;
    int audioChannels() const;
    QString audioCodec() const;
    bool hasVideo() const;
    int videoStreamIndex() const;
    int videoWidth() const;
    int videoHeight() const;
    int videoBitRate() const;
    double videoFrameRate() const;
    QString videoCodec() const;
    bool isValidMedia() const;

    // Fills `info` from an ffprobe JSON report; exposed for the parser's own tests.
    static void parseReport(const QString &text, MediaInfo *info);

signals:
    void process_finished();

private slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    struct Private
    {
        MediaInfo info;
        bool validMedia = true;
        int exitCode = 0;
        void clear()
        {
            info.clear();
            validMedia = true;
            exitCode = 0;
        }
    };
    void makeProcess();

    std::unique_ptr<Private> d;
    std::unique_ptr<ChildProcess> m_proc;
    QString m_program;
    int m_niceness = 0;
};

Q_DECLARE_METATYPE(FFProbe::MediaInfo)
