#include "media/hardware_acceleration_detect.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/ffmpeg_job.h"
#include "media/tied_process.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <memory>

namespace {

constexpr int kTestTimeoutMs = 30000;
constexpr int kSampleTimeoutMs = 15000;

QString make_hwacc_configkey(const QString &codec)
{
    return "hwacc_" + codec;
}

QStringList hardware_api_list()
{
    return {"videotoolbox"};
}

// The sample is not shipped: a fifth of a second of test pattern, written once next to the
// program. Written under a temporary name and renamed, so a concurrent reader never sees half.
void ensure_sample_input(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    const QString ffmpeg = find_external_program("ffmpeg");
    if (ffmpeg.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    const QString part = path + "." + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".part";
    TiedProcess process;
    process.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                           "testsrc=size=128x72:rate=25", "-t", "0.2", "-pix_fmt", "yuv420p",
                           "-c:v", "mpeg4", "-f", "nut", part});
    const bool ok = process.waitForFinished(kSampleTimeoutMs)
                    && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok) {
        process.kill();
        process.waitForFinished(1000);
        qWarning().noquote() << "[hwacc] cannot make the sample input" << path;
        QFile::remove(part);
        return;
    }
    if (!QFile::rename(part, path))
        QFile::remove(part); // another process made it first
}

} // namespace

QString HardwareAccelerationDetect::sampleInputPath()
{
    return QCoreApplication::applicationDirPath() + "/data/hardware_acc_detect.dat";
}

QString HardwareAccelerationDetect::testOutputPath()
{
    return StoragePath::defaultTempPath() + "hardware_acc_detect_out.mp4";
}

QString HardwareAccelerationDetect::chooseHardwareEncoder(const QString &codec)
{
    QString encoder;
    if (storedEncoder(codec, &encoder))
        return encoder;
    encoder = testEncoders(codec);
    storeEncoder(codec, encoder);
    return encoder;
}

bool HardwareAccelerationDetect::storedEncoder(const QString &codec, QString *encoder)
{
    Database *db = Database::instance();
    const QString key = make_hwacc_configkey(codec);
    const QString value = db->configValue(key);
    if (value.isEmpty() && !db->hasConfig(key))
        return false;
    *encoder = value;
    return true;
}

void HardwareAccelerationDetect::storeEncoder(const QString &codec, const QString &encoder)
{
    Database *db = Database::instance();
    const QString key = make_hwacc_configkey(codec);
    if (!db->hasConfig(key))
        db->upsertConfig(key, encoder);
}

QString HardwareAccelerationDetect::testEncoders(const QString &codec)
{
    for (const QString &api : hardware_api_list()) {
        const QString encoder = codec + "_" + api;
        if (isHardwareEncoderSupported(encoder))
            return encoder;
    }
    return QString();
}

bool HardwareAccelerationDetect::isHardwareEncoderSupported(const QString &encoder)
{
    FunctionTimer timer("is_hardware_encoder_supported " + encoder);
    const QString sample = sampleInputPath();
    ensure_sample_input(sample);

    auto job = std::make_unique<FfmpegJob>();
    job->processSetHighPriorityClass();
    const QString output = testOutputPath();
    QFile::remove(output);
    job->setArguments(
        {"-y", "-i", sample, "-ss", "00:00:00", "-t", "0.01", "-c:v", encoder, output});
    job->start();
    const bool ended = job->waitForFinished(kTestTimeoutMs);
    const int exitCode = job->exitCode();
    const bool supported = ended && job->exitStatus() == QProcess::NormalExit && exitCode == 0;
    qDebug().noquote() << encoder << (supported ? "support" : "not support!") << "ffmpeg exitcode"
                       << exitCode;
    QFile::remove(output);
    job.reset();
    // A run that was still going was killed with the job and may have left its file.
    QFile::remove(output);
    return supported;
}

FunctionTimer::FunctionTimer(const QString &name)
    : m_name(name)
{
    m_timer.start();
}

FunctionTimer::~FunctionTimer()
{
    qDebug().noquote() << "Function" << m_name
                       << "elapsed time:" << QString::number(m_timer.nsecsElapsed() / 1000000.0)
                       << "milliseconds";
}
