#pragma once

#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>
#include <memory>

// Measures an image with ImageMagick's identify (the application folder's copy first, see
// find_image_program), run as a child process. One run at a time; start and wait block, so the
// probe also serves on a worker thread without an event loop.
//
//   ImageProbe probe;
//   if (probe.run(path, 3000) && probe.getMetaInfo().isValidImage()) …
class ImageProbe : public QObject
{
    Q_OBJECT

public:
    struct MetaInfo
    {
        // Pixels; of the first frame for a file of several frames.
        QSize size {0, 0};

        bool isValidImage() const { return size.width() > 0 && size.height() > 0; }
        void clear() { size = QSize(0, 0); }
    };

    explicit ImageProbe(QObject *parent = nullptr);
    // Ends a run still going.
    ~ImageProbe() override;

    // Starts identify on `file` (as an absolute path); false when a run is going or the tool did
    // not start within 3000 ms.
    bool start(const QString &file);
    // Whether the running process ended within `ms`; false when none runs.
    bool wait(int ms);
    // start, wait, and no error.
    bool run(const QString &file, int ms);
    // Kills a running process and waits for its end.
    void stop();
    // The last run ended with an exit code other than 0 and 1.
    bool error() const;
    MetaInfo getMetaInfo() const;

    // The program start() runs (empty when none is found).
    static QString identifyProgram();
    // Runs `program` instead; a probe on a worker thread gets the one found on the GUI thread.
    void setProgram(const QString &program);

signals:
    // After every run that ended, its result read.
    void process_finished();

private slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_METATYPE(ImageProbe::MetaInfo)
