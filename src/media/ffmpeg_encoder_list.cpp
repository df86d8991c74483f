#include "media/ffmpeg_encoder_list.h"

#include "common/application_instance.h"
#include "common/external_program.h"
#include "media/tied_process.h"

#include <QDebug>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <utility>

namespace {

constexpr int kListingTimeoutMs = 30000;

} // namespace

FfmpegEncoderList *FfmpegEncoderList::instance()
{
    return application_instance<FfmpegEncoderList>();
}

FfmpegEncoderList::FfmpegEncoderList(QObject *parent)
    : QObject(parent)
{
}

FfmpegEncoderList::~FfmpegEncoderList()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

QStringList FfmpegEncoderList::parseEncoderCodecs(const QString &listing)
{
    // " A....D aac                  AAC (Advanced Audio Coding)" or, for a library encoder,
    // " A..... libopencore_amrnb    OpenCORE AMR-NB (Adaptive Multi-Rate Narrow-Band) (codec
    // amr_nb)"
    static const QRegularExpression line(QStringLiteral("^\\s*[VASFXBD.]{6}\\s+(\\S+)\\s*(.*)$"));
    static const QRegularExpression codec(QStringLiteral("\\(codec (\\S+)\\)\\s*$"));
    QStringList codecs;
    bool inList = false;
    for (const QString &text : listing.split('\n')) {
        if (!inList) {
            inList = text.trimmed().startsWith(QLatin1String("------"));
            continue;
        }
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        codecs << m.captured(1);
        const QRegularExpressionMatch c = codec.match(m.captured(2));
        if (c.hasMatch())
            codecs << c.captured(1);
    }
    codecs.removeDuplicates();
    return codecs;
}

void FfmpegEncoderList::start()
{
    if (m_thread || m_finished)
        return;
    const QString ffmpeg = find_external_program(QStringLiteral("ffmpeg"));
    m_thread = QThread::create([this, ffmpeg] {
        QString listing;
        if (!ffmpeg.isEmpty()) {
            TiedProcess process;
            process.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")});
            if (process.waitForFinished(kListingTimeoutMs))
                listing = QString::fromLocal8Bit(process.readAllStandardOutput());
            else
                process.kill();
        }
        const QStringList codecs = parseEncoderCodecs(listing);
        QMutexLocker lock(&m_mutex);
        m_listed = codecs;
    });
    m_thread->setObjectName(QStringLiteral("ffmpeg encoder list"));
    connect(m_thread, &QThread::finished, this, &FfmpegEncoderList::finish);
    m_thread->start();
}

bool FfmpegEncoderList::hasEncoderFor(const QString &codec)
{
    start();
    finish();
    return m_codecs.contains(codec);
}

void FfmpegEncoderList::finish()
{
    // The thread's queued finished signal may come after a wait has finished already.
    if (!m_thread)
        return;
    m_thread->wait();
    delete std::exchange(m_thread, nullptr);
    {
        QMutexLocker lock(&m_mutex);
        m_codecs = m_listed;
    }
    m_finished = true;
    if (m_codecs.isEmpty())
        qWarning().noquote() << "[ffmpeg] no encoder list; outputs fall back to common encoders";
    emit sFinished();
}
