#pragma once

#include "media/abstract_job.h"

#include <QStringList>

class QTimer;

// Runs the image tool "convert" of the application folder (its "image_converter/bin/" sub-folder,
// else ImageMagick's convert on the search path, see find_image_program) under "nice" "-n" "3".
// Progress is always fake: one point every 400 ms up to 99. The tool's messages go to the debug log
// only.
class ImageConvertJob : public AbstractJob
{
    Q_OBJECT
public:
    ImageConvertJob();
    ~ImageConvertJob() override;

    // ".pending" and a UUID with braces (46 characters).
    QString getTempFileName() const { return m_pendingName; }

    void setArguments(const QStringList &arguments) { m_arguments = arguments; }
    QStringList getArguments() const { return m_arguments; }

    // Makes a 130x84 preview of `source` at `target` (first frame of GIF and PSD files, SVG as it
    // is) and starts; callers wait for the process themselves.
    void startThumbnail(const QString &source, const QString &target);
    // The arguments of that preview, for a caller that runs the tool itself.
    static QStringList thumbnailArguments(const QString &source, const QString &target);

    // The program that start() runs behind nice (empty when none is found).
    static QString convertProgram();

public slots:
    void start() override;
    // Exit code 1 with a normal exit counts as success when the output file (the last argument)
    // exists and is not empty: the tool also exits 1 after mere warnings.
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus = QProcess::NormalExit) override;
    void onReadyRead() override;
    void onErrorOccurred(QProcess::ProcessError error) override;

private:
    void onFakeProgressTick();

    QString m_pendingName;
    QStringList m_arguments;
    QTimer *m_fakeProgressTimer;
    double m_fakeProgress = 0.0;
};
