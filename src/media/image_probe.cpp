#include "media/image_probe.h"

#include "common/child_process.h"
#include "common/external_program.h"

#include <QDebug>
#include <QFileInfo>

namespace {
const int g_registered = [] {
    qRegisterMetaType<ImageProbe::MetaInfo>("ImageProbe::MetaInfo");
    return 0;
}();
}

struct ImageProbe::Private
{
    MetaInfo metaInfo;
    // No parent: it belongs to the thread that made the probe. Started the vfork way, at the same
    // cost however large this program is.
    ChildProcess process;
    QString program; // empty: identifyProgram()
    int exitCode = 0;

    void clear()
    {
        metaInfo.clear();
        exitCode = 0;
    }
};

ImageProbe::ImageProbe(QObject *parent)
    : QObject(parent)
    , d(new Private)
{
    d->process.setErrorChannel(ChildProcess::DiscardErrors);
    connect(&d->process, &ChildProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus) { m_proc_finished(exitCode); });
}

ImageProbe::~ImageProbe()
{
    stop();
}

QString ImageProbe::identifyProgram()
{
    return find_image_program(QStringLiteral("identify"), QStringLiteral("identify"));
}

void ImageProbe::setProgram(const QString &program)
{
    d->program = program;
}

bool ImageProbe::start(const QString &file)
{
    if (d->process.state() != QProcess::NotRunning)
        return false;
    QString program = d->program.isEmpty() ? identifyProgram() : d->program;
    if (program.isEmpty())
        program = external_program_dir() + QStringLiteral("/identify");
    // A relative name could start with "-" or a "format:" prefix, which the tool reads as an
    // option or a format; the absolute path is always read as a file.
    const QString path = file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
    if (!d->process.start(program, {QStringLiteral("-format"), QStringLiteral("%w\n%h\n"), path}))
        return false;
    m_proc_started();
    return true;
}

bool ImageProbe::wait(int ms)
{
    if (d->process.state() != QProcess::Running)
        return false;
    return d->process.waitForFinished(ms);
}

bool ImageProbe::run(const QString &file, int ms)
{
    return start(file) && wait(ms) && !error();
}

void ImageProbe::stop()
{
    if (d->process.state() != QProcess::NotRunning) {
        d->process.kill();
        d->process.waitForFinished(-1);
    }
}

bool ImageProbe::error() const
{
    return d->exitCode != 0;
}

ImageProbe::MetaInfo ImageProbe::getMetaInfo() const
{
    return d->metaInfo;
}

void ImageProbe::m_proc_started() { }

void ImageProbe::m_proc_finished(int exitCode)
{
    d->exitCode = exitCode;
    // The tool also exits with 1 after mere warnings.
    if (exitCode == 0 || exitCode == 1) {
        d->clear();
        const QString text = QString::fromUtf8(d->process.readAllStandardOutput());
        qDebug().noquote() << "ImageProbe output:" << text;
        // "w\nh\n" per frame: the first frame's pair, then at least an empty rest.
        const QStringList parts =
            text.split(QLatin1Char('\n'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (parts.size() > 2)
            d->metaInfo.size =
                QSize(parts.at(0).toInt(nullptr, 10), parts.at(1).toInt(nullptr, 10));
    }
    emit process_finished();
}
