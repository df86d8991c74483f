#include <QtTest>

#include "compressor_ffmpeg.h"
#include "filing_test_helpers.h"
#include "media_factory.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "media/media_row_record.h"
#include "media/merge_job.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// What ffprobe says of a file: "duration", the number of "audio" and "video" streams and the
// "video.size".
QMap<QString, QString> probe_output(const QString &path)
{
    QProcess p;
    p.start(find_external_program("ffprobe"),
            {"-v", "error", "-show_entries", "format=duration:stream=codec_type,width,height",
             "-of", "json", path});
    QMap<QString, QString> facts;
    if (!p.waitForFinished(10000))
        return facts;
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    facts["duration"] = root.value("format").toObject().value("duration").toString();
    int audio = 0, video = 0;
    for (const QJsonValue &v : root.value("streams").toArray()) {
        const QJsonObject s = v.toObject();
        if (s.value("codec_type").toString() == "audio")
            ++audio;
        if (s.value("codec_type").toString() == "video") {
            ++video;
            facts["video.size"] =
                QString("%1x%2").arg(s.value("width").toInt()).arg(s.value("height").toInt());
        }
    }
    facts["audio"] = QString::number(audio);
    facts["video"] = QString::number(video);
    return facts;
}

QStringList merged_files_in(const QString &folder)
{
    return QDir(folder).entryList({"merged__*"}, QDir::Files | QDir::Hidden);
}

QStringList concat_lists()
{
    return QDir(StoragePath::defaultTempPath()).entryList({"concat_*"}, QDir::Files | QDir::Hidden);
}

} // namespace

// Merge jobs over real ffmpeg and ffprobe through JobManager, their results filed with a real
// history; a stub ffmpeg in the application folder records the arguments and can fail or hang.
class TestMergeJob : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    QMap<QString, QString> m_clips;
    QMap<QString, double> m_seconds;
    QString m_output;

    // A merge record of a probed clip.
    std::unique_ptr<MediaRowRecord> record(const QString &path)
    {
        FFProbe probe;
        if (!probe.run(path, 3000))
            return nullptr;
        auto row = std::make_unique<MediaRowRecord>(Database::Merge);
        row->setFileName(path);
        row->setMediaInfo(probe.getMediaInfo());
        return row;
    }

    struct Run
    {
        QString output;
        QStringList args;
        AbstractJob::JobState state = AbstractJob::New;
        QStringList listsAtEnd; // concat lists left once the job ended, before it is deleted
    };

    // Starts a merge of the records at once, as the page does, and waits for its end.
    Run merge(const QList<MediaRowRecord *> &clips, const AVOutputFormat &format)
    {
        auto *job = new FfmpegJob;
        JobManager::instance()->addJob(job);
        const int id = job->getJobId();
        Run run;
        run.output = prepare_merge_job(job, clips, format, QPixmap());
        // The page stores the outcome in the first clip's record.
        QObject::connect(job, &AbstractJob::sFilingReported, job,
                         [first = clips.first()](int, const FilingOutcome &outcome) {
                             first->storeFilingOutcome(outcome);
                         });
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        job->start();
        const bool ended = QTest::qWaitFor(
            [&] {
                for (const auto &s : states)
                    if (s.at(0).toInt() == id
                        && (s.at(1).value<AbstractJob::JobState>() == AbstractJob::Finished
                            || s.at(1).value<AbstractJob::JobState>() == AbstractJob::Failed))
                        return true;
                return false;
            },
            60000);
        if (ended) {
            run.state = job->getJobState();
            run.listsAtEnd = concat_lists();
        }
        run.args = m_ffmpeg->callFor(run.output);
        JobManager::instance()->removeAndDeleteJob(id);
        return run;
    }

    static AVOutputFormat format(const QString &suffix, const QSize &size = QSize())
    {
        AVOutputFormat f;
        f.suffix = suffix;
        f.videoFormat.width = size.width();
        f.videoFormat.height = size.height();
        return f;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        const struct
        {
            const char *key;
            QString name;
            QSize size;
            bool audio;
        } clips[] = {
            {"a", "a.mp4", QSize(320, 240), true},
            {"b", "b.mp4", QSize(320, 240), true},
            {"bob", "Bob's clip.mp4", QSize(320, 240), true},
            {"wide", "wide.mp4", QSize(640, 360), true},
            {"silent", "silent.mp4", QSize(320, 240), false},
            {"broken", "two\nlines.mp4", QSize(320, 240), true},
        };
        for (const auto &c : clips) {
            m_clips[c.key] = media.video(c.name, c.size, 25, 2.0, c.audio);
            QVERIFY2(!m_clips[c.key].isEmpty(), qPrintable(media.lastError()));
            FFProbe probe;
            QVERIFY(probe.run(m_clips[c.key], 3000));
            m_seconds[c.key] = probe.getMediaInfo().meta.duration;
        }
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), media.ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
    }

    void init()
    {
        m_ffmpeg->setMode(QByteArray());
        m_output = use_new_output_folder(m_dir.path());
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    // Each route on real files: the arguments it takes, the filed result under the first clip's
    // name with a history record of the merger, its length and streams, nothing left behind.
    void mergesByRoute_data()
    {
        QTest::addColumn<QStringList>("clips");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("route"); // "copy", "list" (re-encoded) or "filter"
        QTest::addColumn<QString>("filedName");
        QTest::addColumn<QString>("videoSize");

        QTest::newRow("one format and suffix: copied")
            << QStringList {"a", "b"} << "MP4" << QSize() << "copy"
            << "a.MP4"
            << "320x240";
        QTest::newRow("another suffix: re-encoded over the list")
            << QStringList {"a", "b"} << "MOV" << QSize() << "list"
            << "a.MOV"
            << "320x240";
        QTest::newRow("a format with a size never copies")
            << QStringList {"a", "b"} << "MP4" << QSize(640, 480) << "list"
            << "a.MP4"
            << "640x480";
        QTest::newRow("sizes and sound differ: filter graph")
            << QStringList {"wide", "silent"} << "MP4" << QSize() << "filter"
            << "wide.MP4"
            << "1280x720";
        QTest::newRow("a quote in the name")
            << QStringList {"bob", "a"} << "MP4" << QSize() << "copy"
            << "Bob s clip.MP4"
            << "320x240";
        QTest::newRow("a line break in the name: filter graph")
            << QStringList {"a", "broken"} << "MP4" << QSize() << "filter"
            << "a.MP4"
            << "320x240";
    }

    void mergesByRoute()
    {
        QFETCH(QStringList, clips);
        QFETCH(QString, suffix);
        QFETCH(QSize, size);
        QFETCH(QString, route);
        QFETCH(QString, filedName);
        QFETCH(QString, videoSize);

        std::vector<std::unique_ptr<MediaRowRecord>> records;
        QList<MediaRowRecord *> list;
        double seconds = 0;
        for (const QString &key : clips) {
            records.push_back(record(m_clips[key]));
            QVERIFY(records.back());
            list << records.back().get();
            seconds += m_seconds[key];
        }
        const Run run = merge(list, format(suffix, size));
        QCOMPARE(run.state, AbstractJob::Finished);
        QCOMPARE(QFileInfo(run.output).fileName(),
                 "merged__" + QFileInfo(m_clips[clips.first()]).completeBaseName() + "." + suffix);

        const QString args = run.args.join(' ');
        QVERIFY2(!run.args.isEmpty(), "ffmpeg was not called for the merge's output");
        QCOMPARE(run.args.contains("concat"), route != "filter");
        QCOMPARE(run.args.contains("-filter_complex"), route == "filter");
        const int c = run.args.indexOf("-c");
        QVERIFY2((c >= 0 && run.args.value(c + 1) == "copy") == (route == "copy"),
                 qPrintable(args));

        const QString filed = list.first()->getOutputFileName();
        QCOMPARE(filed, m_output + "/" + filedName);
        const auto facts = probe_output(filed);
        QVERIFY2(qAbs(facts.value("duration").toDouble() - seconds) <= 0.1,
                 qPrintable(facts.value("duration") + " for " + QString::number(seconds)));
        QCOMPARE(facts.value("video.size"), videoSize);
        QCOMPARE(facts.value("audio"), QString("1"));

        bool recorded = false;
        for (const auto &h : Database::instance()->getConvertHistoryItems(Database::Merge))
            recorded = recorded || (h.dest_path == filed && h.src_path == m_clips[clips.first()]);
        QVERIFY(recorded);
        QVERIFY(merged_files_in(m_output).isEmpty());
        // The list goes when the run ends, not only with the job.
        QCOMPARE(run.listsAtEnd, QStringList());
        QVERIFY(concat_lists().isEmpty());
    }

    // The intermediate name avoids files already there; so does the filed name. A run that fails
    // after writing some of its output leaves neither that nor its list.
    void namesAvoidExistingFiles()
    {
        m_ffmpeg->setMode("partial");
        QVERIFY(touch_file(m_output + "/merged__a.MP4"));
        auto a = record(m_clips["a"]);
        auto b = record(m_clips["b"]);
        const Run run = merge({a.get(), b.get()}, format("MP4"));
        QCOMPARE(run.output, m_output + "/merged__a(1).MP4");
        QCOMPARE(run.state, AbstractJob::Failed);
        QVERIFY2(!run.args.isEmpty(), "ffmpeg was not called for the output");
        QVERIFY(!QFile::exists(run.output));
        QVERIFY(QFile::exists(m_output + "/merged__a.MP4"));
        QCOMPARE(run.listsAtEnd, QStringList());
        QVERIFY(concat_lists().isEmpty());

        m_ffmpeg->setMode(QByteArray());
        QVERIFY(touch_file(m_output + "/a.MP4"));
        QCOMPARE(merge({a.get(), b.get()}, format("MP4")).state, AbstractJob::Finished);
        QCOMPARE(a->getOutputFileName(), m_output + "/a(1).MP4");
    }

    // A ringtone merge writes a hidden M4A in the temporary folder and is filed as M4R.
    void ringtone()
    {
        auto a = record(m_clips["a"]);
        auto b = record(m_clips["b"]);
        const Run run = merge({a.get(), b.get()}, format("M4R"));
        QCOMPARE(QFileInfo(run.output).absolutePath() + "/", StoragePath::defaultTempPath());
        QVERIFY(QFileInfo(run.output).fileName().startsWith(".pending_"));
        QVERIFY(run.output.endsWith(".m4a"));
        QCOMPARE(run.state, AbstractJob::Finished);
        QCOMPARE(a->getOutputFileName(), m_output + "/a.m4r");
        QVERIFY(!QFile::exists(run.output));
    }

    // A merge stopped while ffmpeg writes its output, and deleted at once as cancelling does,
    // leaves neither its partial output nor its list once the process has ended.
    void stoppedMergeLeavesNothing()
    {
        m_ffmpeg->setMode("hang");
        auto a = record(m_clips["a"]);
        auto b = record(m_clips["b"]);
        auto *job = new FfmpegJob;
        JobManager::instance()->addJob(job);
        const QString output = prepare_merge_job(job, {a.get(), b.get()}, format("MP4"), QPixmap());
        QCOMPARE(concat_lists().size(), 1);
        QPointer<FfmpegJob> alive(job);
        job->start();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), 10000);
        JobManager::instance()->removeAndDeleteJob(job->getJobId());
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 10000);
        QVERIFY(!QFile::exists(output));
        QVERIFY(concat_lists().isEmpty());
        QVERIFY(merged_files_in(m_output).isEmpty());
    }
};

QTEST_MAIN(TestMergeJob)
#include "tst_merge_job.moc"
