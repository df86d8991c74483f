#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// Small media files for tests, made with the real ffmpeg.
//
//   MediaFactory media(tempDir.path());
//   QVERIFY2(media.isValid(), qPrintable(media.lastError()));
//   const QString wav = media.tone("a.wav", 440, 1.0);          // 1 s, 44100 Hz, stereo
//   const QString mp4 = media.video("v.mp4", QSize(160, 120), 25, 1.0, true);
//
// Every maker writes `name` (a bare file name, or a path relative to the folder) into the folder
// given to the constructor, overwriting an older file, and returns its absolute path, or an empty
// string on failure (the reason is in lastError() and in a "[media_factory]" log line).
// The codec and container follow the suffix of `name`, as ffmpeg picks them (".wav" 16-bit PCM,
// ".mp3", ".m4a"/".aac", ".flac", ".ogg", ".opus", ".mp4", ".mkv", ".mov", ".webm", ".avi", …);
// `extraArgs` are output options put before the output name (e.g. {"-c:a", "pcm_f32le"}); audio
// makers already use "-af" (a mono signal copied into every channel), so don't pass another.
//
// ffmpeg is looked up once, in the constructor, with find_external_program("ffmpeg") (and
// ImageMagick's convert with find_image_program): build the factory BEFORE a test points
// set_external_program_dir() at a folder of stub programs, so that media are still made with the
// real tools (or pass ffmpeg's path with setFfmpegPath()).
// Makers run ffmpeg synchronously (each a fraction of a second for short media), in the folder of
// the file they make: make("hls/index.m3u8", {"-i", clip}, {"-f", "hls", ...}) writes an HLS
// playlist with its segments in "hls/".
class MediaFactory
{
public:
    enum NoiseColor { White, Pink };

    explicit MediaFactory(const QString &dir);

    // True when ffmpeg was found and the folder exists (it is created if missing).
    bool isValid() const;
    QString dir() const { return m_dir; }
    QString ffmpegPath() const { return m_ffmpeg; }
    void setFfmpegPath(const QString &path) { m_ffmpeg = path; }
    QString lastError() const { return m_lastError; }

    // Sine tone at `frequency` Hz, amplitude 0.5 (about -6 dBFS).
    QString tone(const QString &name, double frequency = 440.0, double seconds = 1.0,
                 int sampleRate = 44100, int channels = 2, const QStringList &extraArgs = {});

    // White or pink noise at `amplitude` (0..1), seeded so the same call makes the same samples.
    QString noise(const QString &name, NoiseColor color = White, double seconds = 1.0,
                  int sampleRate = 44100, int channels = 2, double amplitude = 0.3,
                  const QStringList &extraArgs = {});

    // Digital silence.
    QString silence(const QString &name, double seconds = 1.0, int sampleRate = 44100,
                    int channels = 2, const QStringList &extraArgs = {});

    // A voice-like signal: a tone at `frequency` Hz (with two harmonics) that swells and fades
    // about four times a second like syllables, mixed with pink noise at `noiseAmplitude`.
    // Good input for denoise and loudness code: the tone is the "voice", the noise the hiss.
    QString toneInNoise(const QString &name, double frequency = 220.0, double seconds = 2.0,
                        int sampleRate = 48000, int channels = 1, double noiseAmplitude = 0.05,
                        const QStringList &extraArgs = {});

    // A stereo song of `musicSeconds` between two rests of `restSeconds`: in the left channel a
    // tone at 220 Hz with harmonics that swells like notes, in the right one at 330 Hz together
    // with a bright hiss between 9 and 14 kHz that pulses like a hi-hat; under it all a steady
    // white hiss at `noiseAmplitude`, each channel its own, which the rests hold alone.
    QString song(const QString &name, double musicSeconds = 1.0, double restSeconds = 1.5,
                 int sampleRate = 44100, double noiseAmplitude = 0.03,
                 const QStringList &extraArgs = {});

    // A test-pattern video of `size` at `fps` for `seconds`, with a 440 Hz stereo tone as its
    // audio track when `withAudio` is true. Pixels are yuv420p so every player takes them.
    QString video(const QString &name, const QSize &size = QSize(160, 120), double fps = 25.0,
                  double seconds = 1.0, bool withAudio = true, const QStringList &extraArgs = {});

    // A still test-pattern picture (".png", ".jpg", ".bmp", ".webp", … by suffix).
    QString image(const QString &name, const QSize &size = QSize(64, 48),
                  const QStringList &extraArgs = {});

    // A file with a media suffix that holds no valid media: `bytes` seeded random bytes
    // (ffmpeg and ffprobe both fail on it).
    QString corrupt(const QString &name, int bytes = 4096);

    // The first `bytes` bytes of the media file `source`, written as `name`: a file cut short
    // (its header is valid, its data end early).
    QString truncated(const QString &source, const QString &name, qint64 bytes);

    // Runs ffmpeg in `folder` with `args`, the last of them the name of the output there (a
    // playlist whose segments land beside it); false when it fails (the reason in the log).
    static bool makeIn(const QString &folder, const QStringList &args);

    // Runs ffmpeg with `inputArgs` (everything before the output options) and writes `name`;
    // what every maker above uses, open for signals they do not cover.
    QString make(const QString &name, const QStringList &inputArgs,
                 const QStringList &outputArgs = {});

    // Runs ImageMagick's convert with `args` (everything before the output name) and writes
    // `name`, for what ffmpeg does not write: PSD and HEIC files, GIFs whose frames differ in size.
    //   media.picture("a.psd", {"-size", "70x40", "xc:green"});
    //   media.picture("anim.gif", {"-size", "100x50", "xc:red", "-size", "30x20", "xc:blue"});
    QString picture(const QString &name, const QStringList &args);

private:
    QString outputPath(const QString &name) const;
    QString fail(const QString &message);
    // Runs `program` with `args` followed by the output path of `name`.
    QString run(const QString &program, const QString &tool, const QString &name, QStringList args);

    QString m_dir;
    QString m_ffmpeg;
    QString m_convert;
    QString m_lastError;
};
