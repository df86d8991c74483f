#include "media/hardware_encoder_check.h"

#include "common/application_instance.h"
#include "media/hardware_acceleration_detect.h"

#include <QDebug>
#include <QThread>

#include <utility>

HardwareEncoderCheck *HardwareEncoderCheck::instance()
{
    return application_instance<HardwareEncoderCheck>();
}

HardwareEncoderCheck::HardwareEncoderCheck(QObject *parent)
    : QObject(parent)
{
}

HardwareEncoderCheck::~HardwareEncoderCheck()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

QStringList HardwareEncoderCheck::codecs()
{
    return {"h264", "vp9"};
}

void HardwareEncoderCheck::start()
{
    if (m_thread)
        return;
    QStringList untested;
    for (const QString &codec : codecs()) {
        QString stored;
        if (!HardwareAccelerationDetect::storedEncoder(codec, &stored))
            untested << codec;
    }
    if (untested.isEmpty())
        return;
    QThread *thread = QThread::create([this, untested] {
        QMap<QString, QString> answers;
        for (const QString &codec : untested)
            answers.insert(codec, HardwareAccelerationDetect::testEncoders(codec));
        QMutexLocker lock(&m_mutex);
        m_answers = answers;
    });
    thread->setObjectName("hardware encoder check");
    m_thread = thread;
    const int run = ++m_run;
    connect(thread, &QThread::finished, this, [this, run] { finish(run); });
    thread->start();
}

QString HardwareEncoderCheck::encoder(const QString &codec)
{
    QString stored;
    if (HardwareAccelerationDetect::storedEncoder(codec, &stored))
        return stored;
    start();
    if (m_thread) {
        qDebug().noquote() << "[hwacc] waiting for the encoder test";
        finish(m_run);
    }
    HardwareAccelerationDetect::storedEncoder(codec, &stored);
    return stored;
}

void HardwareEncoderCheck::finish(int run)
{
    // The thread's queued finished signal may come after a wait has finished the run already.
    if (run != m_run || !m_thread)
        return;
    m_thread->wait();
    delete std::exchange(m_thread, nullptr);
    QMap<QString, QString> answers;
    {
        QMutexLocker lock(&m_mutex);
        answers.swap(m_answers);
    }
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        HardwareAccelerationDetect::storeEncoder(it.key(), it.value());
    emit sFinished();
}
