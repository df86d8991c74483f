#include "media/image_convert_job.h"

#include "common/external_program.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

ImageConvertJob::ImageConvertJob()
    : AbstractJob("ImageConvertJob")
    , m_pendingName(".pending" + QUuid::createUuid().toString(QUuid::WithBraces))
    , m_fakeProgressTimer(new QTimer(this))
{
    setReadChannel(QProcess::StandardOutput);
    m_fakeProgressTimer->setInterval(400);
    connect(m_fakeProgressTimer, &QTimer::timeout, this, &ImageConvertJob::onFakeProgressTick);
}

ImageConvertJob::~ImageConvertJob()
{
    m_fakeProgressTimer->stop();
    disconnect();
    endProcess();
    removePendingOutput();
}

QString ImageConvertJob::convertProgram()
{
    // The bundle keeps the tool in a sub-folder of the application folder.
    return find_image_program(QStringLiteral("image_converter/bin/convert"),
                              QStringLiteral("convert"));
}

QStringList ImageConvertJob::thumbnailArguments(const QString &source, const QString &target)
{
    QStringList args {"-verbose"};
    const QString suffix = QFileInfo(source).suffix().toLower();
    if (suffix == "svg")
        args << source << target;
    else if (suffix == "psd" || suffix == "gif")
        args << source + "[0]" << target;
    else
        args << source << "-resize" << QString("%1x%2").arg(130).arg(84) << target;
    return args;
}

void ImageConvertJob::startThumbnail(const QString &source, const QString &target)
{
    setArguments(thumbnailArguments(source, target));
    start();
}

void ImageConvertJob::start()
{
    m_fakeProgress = 0.0;
    m_fakeProgressTimer->start();
    const QString program = convertProgram();
    setReadChannel(QProcess::StandardError);
    qDebug().noquote() << program + " " + m_arguments.join(" ");
    startNiced(program, m_arguments, "convert");
    AbstractJob::start();
}

void ImageConvertJob::onReadyRead()
{
    for (;;) {
        const QByteArray line = readLine();
        if (line.isEmpty())
            break;
        qDebug().noquote() << QString::fromUtf8(line).trimmed();
    }
}

void ImageConvertJob::onFakeProgressTick()
{
    stepFakeProgress(m_fakeProgress);
}

void ImageConvertJob::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_fakeProgressTimer->stop();
    if (exitCode == 1 && exitStatus == QProcess::NormalExit && !m_arguments.isEmpty()) {
        const QFileInfo output(m_arguments.last());
        if (output.isFile() && output.size() > 0)
            exitCode = 0;
    }
    AbstractJob::onFinished(exitCode, exitStatus);
}

void ImageConvertJob::onErrorOccurred(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        m_fakeProgressTimer->stop();
    AbstractJob::onErrorOccurred(error);
}
