#include <QtTest>

#include "base/storage_path.h"
#include "common/external_program.h"
#include "job_test_helpers.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "media/post_job_action.h"
#include "media_factory.h"
#include "tst_ffmpeg_command_helpers.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <functional>

// Built argument lists run through the job queue with the real ffmpeg on small generated media;
// the outputs are checked with ffprobe. All jobs are queued at once in initTestCase (the queue
// runs three at a time), each test checks one output.
class TestFFmpegCommandRun : public QObject
{
    Q_OBJECT

    struct Result
    {
        QString path; // the filed output
        AbstractJob::JobState state = AbstractJob::New;
        QString log;
    };

    QTemporaryDir m_work;
    JobManager m_queue;
    QMap<QString, Result> m_results;
    QMap<int, QString> m_jobNames;
    QMap<QString, QString> m_media;

    // Queues one job whose arguments the builder makes from the temporary output path.
    void queue(const QString &name, const QString &suffix,
               const std::function<QStringList(const QString &out)> &build)
    {
        auto *job = new FfmpegJob();
        const QString temp = StoragePath::defaultTempPath() + job->getTempFileName() + "." + suffix;
        const QString filed = m_work.filePath("out/" + name + "." + suffix);
        m_queue.addJob(job);
        m_jobNames.insert(job->getJobId(), name);
        m_results.insert(name, Result {filed, AbstractJob::Waiting, QString()});
        job->setObjectName(temp);
        job->setArguments(build(temp));
        auto *action = new RecordingAction(nullptr, name);
        action->moveFile(temp, filed);
        job->setPostJobAction(action);
        job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
        job->waitToStart();
    }

    // The filed output of a job that finished; fails the test otherwise.
    QString output(const QString &name)
    {
        const Result r = m_results.value(name);
        if (r.state != AbstractJob::Finished || !QFile::exists(r.path)) {
            QTest::qFail(qPrintable(QString("%1 did not finish (state %2):\n%3")
                                        .arg(name)
                                        .arg(int(r.state))
                                        .arg(r.log.right(3000))),
                         __FILE__, __LINE__);
            return QString();
        }
        return r.path;
    }

    static FFProbe::MediaInfo probe(const QString &path)
    {
        FFProbe probe;
        if (!probe.run(path, 10000))
            return FFProbe::MediaInfo();
        return probe.getMediaInfo();
    }

    // ffprobe's report on the first stream of a kind ("v" or "a"), frames counted.
    static QJsonObject stream(const QString &path, const QString &kind)
    {
        QProcess p;
        p.start(find_external_program("ffprobe"),
                {"-v", "quiet", "-print_format", "json", "-count_frames", "-select_streams",
                 kind + ":0", "-show_streams", path});
        if (!p.waitForFinished(10000))
            return {};
        const QJsonArray streams =
            QJsonDocument::fromJson(p.readAllStandardOutput()).object().value("streams").toArray();
        return streams.isEmpty() ? QJsonObject() : streams.first().toObject();
    }

    // The audio of a file as mono samples (-1..1) at `rate`.
    static QVector<double> samples(const QString &path, int rate)
    {
        QProcess p;
        p.start(find_external_program("ffmpeg"), {"-v", "error", "-i", path, "-vn", "-f", "s16le",
                                                  "-ac", "1", "-ar", QString::number(rate), "-"});
        if (!p.waitForFinished(10000))
            return {};
        const QByteArray raw = p.readAllStandardOutput();
        QVector<double> out(raw.size() / 2);
        for (int i = 0; i < out.size(); ++i)
            out[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i) / 32768.0;
        return out;
    }

    static double rms(const QVector<double> &s, int rate, double from, double to)
    {
        const int a = qMax(0, int(from * rate));
        const int b = qMin(s.size(), int(to * rate));
        double sum = 0;
        for (int i = a; i < b; ++i)
            sum += s.at(i) * s.at(i);
        return b > a ? std::sqrt(sum / (b - a)) : -1;
    }

    // Integrated loudness (LUFS) measured by ffmpeg's EBU R128 filter.
    static double loudness(const QString &path)
    {
        QProcess p;
        p.start(find_external_program("ffmpeg"),
                {"-hide_banner", "-nostats", "-i", path, "-af", "ebur128", "-f", "null", "-"});
        if (!p.waitForFinished(10000))
            return 0;
        const QString text = QString::fromUtf8(p.readAllStandardError());
        const auto matches = QRegularExpression(R"(I:\s+(-?[0-9.]+) LUFS)").globalMatch(text);
        double value = 0;
        for (auto it = matches; it.hasNext();)
            value = it.next().captured(1).toDouble();
        return value;
    }

    static AVOutputFormat format(int mediaType, const QString &suffix, int width = 0,
                                 int height = 0)
    {
        return make_format(mediaType, suffix, width, height);
    }

    static AVCutInfo source(int width, int height) { return make_source(width, height); }

    static AVOutputFormat customAudio(AVOutputFormat f, const QString &codec)
    {
        f.audioFormat.customAudio = true;
        f.audioFormat.codec = codec;
        f.audioFormat.sampleRate = "44100";
        f.audioFormat.channels = "2";
        return f;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(QDir().mkpath(m_work.filePath("out")));
        MediaFactory media(m_work.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        const QSize small(320, 240);
        m_media["video"] = media.video("video.mp4", small, 10, 2.0, true);
        m_media["silent video"] = media.video("silent.mp4", small, 10, 2.0, false);
        m_media["hd"] = media.video("hd.mp4", QSize(1920, 1080), 5, 2.0, false);
        // A key frame on every frame, so a stream-copy cut lands on the asked times.
        m_media["keyed"] = media.video("keyed.mp4", small, 10, 3.0, true, {"-g", "1"});
        m_media["quoted"] = media.video("it's a clip.mp4", small, 10, 2.0, true);
        m_media["tone"] = media.tone("tone.wav", 440, 2.0);
        m_media["tone3"] = media.tone("tone3.wav", 440, 3.0);
        // A quiet voice, well below the loudness target.
        m_media["voice"] =
            media.make("voice.wav", {"-i", media.toneInNoise("loud.wav", 220, 2.0, 48000, 1, 0.02)},
                       {"-af", "volume=0.1"});
        for (auto it = m_media.cbegin(); it != m_media.cend(); ++it)
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key() + ": " + media.lastError()));

        connect(&m_queue, &JobManager::jobStateChanged, this,
                [this](int id, AbstractJob::JobState s) {
                    const QString name = m_jobNames.value(id);
                    m_results[name].state = s;
                    if (AbstractJob *job = m_queue.getJob(id))
                        m_results[name].log = job->log();
                });

        const AVCutInfo video = source(320, 240);
        queue("mp4 default", "mp4", [&](const QString &out) {
            return FFmpegCommand::convertVideo(m_media["video"], out, format(1, "MP4"), video,
                                               nullptr);
        });
        queue("mp3 128k", "mp3", [&](const QString &out) {
            AVOutputFormat f = format(0, "MP3");
            f.audioFormat.quality = AudioFormat::LowQuality;
            return FFmpegCommand::convertVideo(m_media["tone"], out, f, source(0, 0), nullptr);
        });
        queue("crop", "mp4", [&](const QString &out) {
            AVCutInfo c = source(1920, 1080);
            c.cropX = 40;
            c.cropY = 20;
            c.cropWidth = 320;
            c.cropHeight = 180;
            c.previewWidth = 640;
            c.previewHeight = 360;
            return FFmpegCommand::convertVideo(m_media["hd"], out, format(1, "mp4"), c, nullptr);
        });
        queue("concat filter merge", "mp4", [&](const QString &out) {
            QVector<FFmpegCommand::VideoToMerge> clips;
            for (const char *key : {"video", "silent video"})
                clips.append({m_media[key], probe(m_media[key])});
            return FFmpegCommand::mergeVideoByConcatVideoFilter(clips, out, format(1, "mp4"));
        });
        queue("gif", "gif", [&](const QString &out) {
            AVCutInfo c = video;
            c.startTime = "00:00:00.500";
            c.endTime = "00:00:01.500";
            c.gifSize = QSize(160, 120);
            return FFmpegCommand::videoToGif(m_media["video"], out, c);
        });
        queue("thumbnail", "jpg",
              [&](const QString &out) { return FFmpegCommand::thumbnails(m_media["video"], out); });
        queue("pcm", "pcm", [&](const QString &out) {
            return FFmpegCommand::convertAudioToPcm(m_media["tone"], out, QString());
        });
        queue("loudness", "wav",
              [&](const QString &out) { return FFmpegCommand::loudnorm(m_media["voice"], out); });
        queue("audio-only to video", "mp4", [&](const QString &out) {
            return FFmpegCommand::convertVideo(m_media["tone"], out, format(1, "mp4"), source(0, 0),
                                               nullptr);
        });
        queue("fast cut", "mp4", [&](const QString &out) {
            AVCutInfo c = video;
            c.startTime = "00:00:01.000";
            c.endTime = "00:00:02.000";
            return FFmpegCommand::convertVideoFast(m_media["keyed"], out, c, QString(), false);
        });
        queue("audio edits on video", "mp4", [&](const QString &out) {
            AVCutInfo c = source(0, 0);
            c.audioCropOptions.trim = true;
            c.audioCropOptions.trimStart = 1.0;
            c.audioCropOptions.trimEnd = 3.0;
            c.audioCropOptions.fadeOut = true;
            c.audioCropOptions.fadeOutSeconds = 0.5;
            return FFmpegCommand::convertVideo(m_media["tone3"], out, format(1, "mp4"), c, nullptr);
        });
        queue("fade out of the whole source", "wav", [&](const QString &out) {
            AVCutInfo c = source(0, 0);
            c.sourceDuration = 2.0;
            c.audioCropOptions.fadeOut = true;
            c.audioCropOptions.fadeOutSeconds = 0.5;
            return FFmpegCommand::convertVideo(m_media["tone"], out, format(0, "wav"), c, nullptr);
        });
        queue("scaled merge asked to copy", "mp4", [&](const QString &out) {
            const QString list =
                FFmpegCommand::writeConcatList({m_media["video"], m_media["quoted"]});
            return FFmpegCommand::mergeVideoFast(list, out, true, format(1, "mp4", 160, 120));
        });
        queue("copied merge", "mp4", [&](const QString &out) {
            const QString list =
                FFmpegCommand::writeConcatList({m_media["quoted"], m_media["video"]});
            return FFmpegCommand::mergeVideoFast(list, out, true, format(1, "mp4"));
        });
        queue("vorbis in mkv", "mkv", [&](const QString &out) {
            return FFmpegCommand::convertVideo(
                m_media["video"], out, customAudio(format(1, "mkv"), "vorbis"), video, nullptr);
        });
        queue("wma chosen", "wma", [&](const QString &out) {
            return FFmpegCommand::convertVideo(
                m_media["tone"], out, customAudio(format(0, "wma"), "wma"), source(0, 0), nullptr);
        });

        m_queue.startNewJob();
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(m_results.cbegin(), m_results.cend(),
                                             [](const Result &r) {
                                                 return r.state == AbstractJob::Finished
                                                        || r.state == AbstractJob::Failed
                                                        || r.state == AbstractJob::Stopped;
                                             }),
                                 120000);
    }

    void mp4Default()
    {
        const FFProbe::MediaInfo info = probe(output("mp4 default"));
        QCOMPARE(info.video.codec, QString("h264"));
        QCOMPARE(QSize(info.video.width, info.video.height), QSize(320, 240));
        QCOMPARE(info.audio.codec, QString("aac"));
        QVERIFY2(qAbs(info.meta.duration - 2.0) < 0.2,
                 qPrintable(QString::number(info.meta.duration)));
    }

    void mp3At128k()
    {
        const FFProbe::MediaInfo info = probe(output("mp3 128k"));
        QVERIFY(!info.video.hasVideo);
        QCOMPARE(info.audio.codec, QString("mp3"));
        QCOMPARE(info.audio.bitRate, 128000);
    }

    void crop()
    {
        const FFProbe::MediaInfo info = probe(output("crop"));
        QCOMPARE(QSize(info.video.width, info.video.height), QSize(960, 540));
    }

    void concatFilterMerge()
    {
        const FFProbe::MediaInfo info = probe(output("concat filter merge"));
        QCOMPARE(QSize(info.video.width, info.video.height), QSize(320, 240));
        QVERIFY(info.audio.hasAudio);
        QCOMPARE(info.audio.sampleRate, 48000);
        QCOMPARE(info.audio.channels, 2);
        // The clip without audio is padded with silence to its own length.
        QVERIFY2(qAbs(info.meta.duration - 4.0) < 0.25,
                 qPrintable(QString::number(info.meta.duration)));
    }

    void gif()
    {
        const QJsonObject s = stream(output("gif"), "v");
        QCOMPARE(s.value("codec_name").toString(), QString("gif"));
        QCOMPARE(QSize(s.value("width").toInt(), s.value("height").toInt()), QSize(160, 120));
        QCOMPARE(s.value("r_frame_rate").toString(), QString("10/1"));
        const int frames = s.value("nb_read_frames").toString().toInt();
        QVERIFY2(frames >= 9 && frames <= 11, qPrintable(QString::number(frames)));
    }

    void thumbnail()
    {
        const QImage image(output("thumbnail"));
        QCOMPARE(image.size(), QSize(320, 240));
    }

    void pcm()
    {
        // Signed 16-bit mono at 16000 Hz: two bytes per sample.
        const qint64 expected = 2 * 16000 * 2;
        const qint64 size = QFileInfo(output("pcm")).size();
        QVERIFY2(qAbs(size - expected) <= 2 * 16, qPrintable(QString::number(size)));
    }

    void loudness()
    {
        const double before = loudness(m_media["voice"]);
        const double after = loudness(output("loudness"));
        QVERIFY2(before < -25, qPrintable(QString::number(before)));
        QVERIFY2(qAbs(after + 16) < 2, qPrintable(QString::number(after)));
    }

    // A picture for the audio, ending with it.
    void audioOnlyToVideo()
    {
        const FFProbe::MediaInfo info = probe(output("audio-only to video"));
        QCOMPARE(QSize(info.video.width, info.video.height), QSize(240, 160));
        QCOMPARE(info.audio.codec, QString("aac"));
        QVERIFY2(qAbs(info.meta.duration - 2.0) < 0.2,
                 qPrintable(QString::number(info.meta.duration)));
    }

    // The cut from 1 s to 2 s lasts one second (input seeking resets the clock).
    void fastCutKeepsTheRange()
    {
        const FFProbe::MediaInfo info = probe(output("fast cut"));
        QVERIFY2(qAbs(info.meta.duration - 1.0) < 0.2,
                 qPrintable(QString::number(info.meta.duration)));
        QVERIFY(info.audio.hasAudio);
        QCOMPARE(info.video.codec, QString("h264"));
    }

    // Trim 1 to 3 with a half-second fade-out on a still-picture video: two seconds whose audio
    // is loud until the fade and fades out at the very end.
    void audioEditsOnVideoOutput()
    {
        const QString out = output("audio edits on video");
        const FFProbe::MediaInfo info = probe(out);
        QVERIFY(info.video.hasVideo);
        QVERIFY2(qAbs(info.meta.duration - 2.0) < 0.2,
                 qPrintable(QString::number(info.meta.duration)));
        const int rate = 8000;
        const QVector<double> s = samples(out, rate);
        const double length = double(s.size()) / rate;
        QVERIFY2(qAbs(length - 2.0) < 0.1, qPrintable(QString::number(length)));
        const double steady = rms(s, rate, 0.9, 1.4);
        const double last = rms(s, rate, length - 0.06, length);
        QVERIFY2(steady > 0.25, qPrintable(QString::number(steady)));
        QVERIFY2(last < 0.08, qPrintable(QString::number(last)));
        const double midFade = rms(s, rate, 1.65, 1.8);
        QVERIFY2(midFade > last && midFade < steady, qPrintable(QString::number(midFade)));
    }

    // Without a trim the fade-out ends with the source instead of silencing it from the start.
    void fadeOutOfWholeSource()
    {
        const int rate = 8000;
        const QVector<double> s = samples(output("fade out of the whole source"), rate);
        const double length = double(s.size()) / rate;
        QVERIFY2(qAbs(length - 2.0) < 0.05, qPrintable(QString::number(length)));
        const double steady = rms(s, rate, 0.5, 1.4);
        const double last = rms(s, rate, length - 0.06, length);
        QVERIFY2(steady > 0.25, qPrintable(QString::number(steady)));
        QVERIFY2(last < 0.08, qPrintable(QString::number(last)));
    }

    // Asked to copy with a size set, the merge is encoded at that size instead of failing.
    void scaledMergeIsEncoded()
    {
        const FFProbe::MediaInfo info = probe(output("scaled merge asked to copy"));
        QCOMPARE(QSize(info.video.width, info.video.height), QSize(160, 120));
        QVERIFY2(qAbs(info.meta.duration - 4.0) < 0.25,
                 qPrintable(QString::number(info.meta.duration)));
    }

    // The list names a file with a quote in its name; copying keeps the picture size.
    void copiedMergeReadsQuotedPaths()
    {
        const FFProbe::MediaInfo info = probe(output("copied merge"));
        QCOMPARE(QSize(info.video.width, info.video.height), QSize(320, 240));
        QVERIFY2(qAbs(info.meta.duration - 4.0) < 0.25,
                 qPrintable(QString::number(info.meta.duration)));
    }

    void audioSettingsCodecsAreEncoderNames()
    {
        QCOMPARE(probe(output("vorbis in mkv")).audio.codec, QString("vorbis"));
        QCOMPARE(probe(output("wma chosen")).audio.codec, QString("wmav2"));
    }
};

QTEST_MAIN(TestFFmpegCommandRun)
#include "tst_ffmpeg_command_run.moc"
