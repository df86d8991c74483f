#pragma once

#include <QElapsedTimer>
#include <QString>

// Picks a hardware video encoder for a codec by a short test encode and remembers the answer in
// the settings table ("hwacc_" + codec: the encoder that passed, or "" when none did), so that
// every codec is tested once per database. Runs synchronously on the calling thread.
class HardwareAccelerationDetect
{
public:
    HardwareAccelerationDetect() = default;
    ~HardwareAccelerationDetect() = default;

    // "h264" or "vp9": the stored or newly tested encoder name, or "" when there is none.
    // GUI thread (the database); the test runs on the calling thread.
    QString chooseHardwareEncoder(const QString &codec);

    // GUI thread: true when the codec has been tested; its answer in `encoder` (may be empty).
    static bool storedEncoder(const QString &codec, QString *encoder);
    // GUI thread: stores the answer of a test unless the codec has one already.
    static void storeEncoder(const QString &codec, const QString &encoder);
    // Any thread: tests the codec's candidates in order; the first that passes, or "".
    static QString testEncoders(const QString &codec);

    // Encodes the first hundredth of a second of the sample with `encoder` (waiting at most
    // 30000 ms); true when ffmpeg ended with exit code 0.
    static bool isHardwareEncoderSupported(const QString &encoder);

    // The sample input of the test: the application folder + "/data/hardware_acc_detect.dat".
    // Made with ffmpeg the first time it is missing.
    static QString sampleInputPath();
    static QString testOutputPath();
};

// Logs how long its scope took: "Function <name> elapsed time: <ms> milliseconds".
class FunctionTimer
{
public:
    explicit FunctionTimer(const QString &name);
    ~FunctionTimer();

private:
    QString m_name;
    QElapsedTimer m_timer;
};
