#include <QtTest>

#include "add_file_test_helpers.h"
#include "enhancer_test_helpers.h"
#include "filing_test_helpers.h"
#include "job_test_helpers.h"
#include "media_factory.h"

#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/av_file_parse_worker.h"
#include "media/file_filter.h"
#include "network/ga_events.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>

#include <memory>

namespace {

using Progress = ParseProgress;
using Run = ParseRun<AVFileParseWorker::AVFileInfo>;

Run run_worker(AVFileParseWorker &worker,
               const std::function<void(const Progress &)> &onProgress = {})
{
    return run_parse_worker<AVFileParseWorker::AVFileInfo>(worker, onProgress);
}

bool all_white(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

QStringList cache_pictures()
{
    return QDir(StoragePath::defaultCachePath())
        .entryList({"*thumbnail.png"}, QDir::Files | QDir::Hidden);
}

bool write_text(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("not media\n") > 0;
}

} // namespace

class TestAVFileParseWorker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_files; // single files of every kind
    // The real ffmpeg behind a recorder of its calls, in a folder of its own.
    QString m_ffmpegDir;
    std::unique_ptr<FfmpegRecorder> m_ffmpeg;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_files = m_work.filePath("files");
        MediaFactory media(m_files);
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        QVERIFY(!media.video("clip.mp4", QSize(160, 120), 25, 2.0, true).isEmpty());
        QVERIFY(!media.video("LOUD.MP4", QSize(160, 120), 25, 2.0, true).isEmpty());
        QVERIFY(!media.video("short.mp4", QSize(160, 120), 25, 0.5, false).isEmpty());
        QVERIFY(!media.tone("sound.mp3", 440, 1.5).isEmpty());
        QVERIFY(!media.tone("sound-only.mp4", 440, 1.5).isEmpty());
        QVERIFY(!media.corrupt("broken.mp4").isEmpty());
        // ffprobe and ffmpeg read this relative name as the concat protocol, not as a file.
        QVERIFY(!media.video("concat:named.mp4", QSize(160, 120), 25, 2.0, false).isEmpty());
        QVERIFY(write_text(m_files + "/notes.txt"));
        m_ffmpegDir = m_work.filePath("app");
        m_ffmpeg = std::make_unique<FfmpegRecorder>(m_ffmpegDir, media.ffmpegPath());
        QVERIFY(!m_ffmpeg->path().isEmpty());
    }

    // A leftover of one case must not fail the next.
    void init()
    {
        for (const QString &name : cache_pictures())
            QFile::remove(StoragePath::defaultCachePath() + name);
    }

    void oneFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("frameRequired");
        QTest::addColumn<QString>("outcome");   // added, unsupported, cantParse
        QTest::addColumn<QString>("thumbnail"); // frame, white, music (no ffmpeg run for it)

        QTest::newRow("video") << "clip.mp4" << false << "added"
                               << "frame";
        QTest::newRow("suffix in capitals") << "LOUD.MP4" << false << "added"
                                            << "frame";
        QTest::newRow("audio gets the music icon") << "sound.mp3" << false << "added"
                                                   << "music";
        QTest::newRow("video under a second") << "short.mp4" << false << "added"
                                              << "white";
        QTest::newRow("no media in it") << "broken.mp4" << false << "cantParse"
                                        << "";
        QTest::newRow("unsupported suffix") << "notes.txt" << false << "unsupported"
                                            << "";
        QTest::newRow("frame required: sound only") << "sound-only.mp4" << true << "cantParse"
                                                    << "";
        QTest::newRow("frame required: audio suffix") << "sound.mp3" << true << "unsupported"
                                                      << "";
        QTest::newRow("frame required: video") << "clip.mp4" << true << "added"
                                               << "frame";
        QTest::newRow("protocol-like relative name") << "concat:named.mp4" << false << "added"
                                                     << "frame";
    }

    void oneFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, frameRequired);
        QFETCH(QString, outcome);
        QFETCH(QString, thumbnail);

        const QString absolute = QDir(m_files).absoluteFilePath(name);
        AVFileParseWorker worker;
        worker.setSupportedFileSuffixList(frameRequired ? FileFilter::videoSuffixList()
                                                        : FileFilter::mediaSuffixList());
        if (frameRequired)
            worker.setVideoFrameRequired();
        const int eventsBefore = queued_event_names().size();
        m_ffmpeg->clear();
        set_external_program_dir(m_ffmpegDir);
        const Run run = run_on_relative_name<AVFileParseWorker::AVFileInfo>(worker, m_files, name);
        set_external_program_dir(QString());
        verify_one_file_run(run, m_files, name, outcome);
        if (QTest::currentTestFailed())
            return;
        // ffmpeg makes the thumbnail of a file with video, and runs for no other file.
        int thumbnailRuns = 0;
        for (const QStringList &call : m_ffmpeg->calls())
            thumbnailRuns += call.value(call.size() - 1).endsWith("thumbnail.png") ? 1 : 0;
        QCOMPARE(thumbnailRuns, thumbnail == "frame" || thumbnail == "white" ? 1 : 0);
        // Nothing of the thumbnail step stays behind, the picture under the music icon neither.
        QCOMPARE(cache_pictures(), QStringList());

        QStringList expectedEvents {ga_import_file_suffix_event(QFileInfo(name).suffix().toLower()),
                                    ga_import_file_size_event(QFileInfo(absolute).size())};
        if (outcome != "added") {
            expectedEvents.removeAll(QString());
            QCOMPARE(events_since(eventsBefore), expectedEvents);
            return;
        }

        const AVFileParseWorker::AVFileInfo info = run.added.first();
        QCOMPARE(info.path, name);
        QVERIFY(info.mediaInfo.meta.duration > 0);
        expectedEvents << (frameRequired
                               ? ga_import_gif_file_resolution_event(info.mediaInfo.video.width,
                                                                     info.mediaInfo.video.height)
                               : ga_import_file_resolution_event(info.mediaInfo.video.width,
                                                                 info.mediaInfo.video.height));
        expectedEvents.removeAll(QString());
        QCOMPARE(events_since(eventsBefore), expectedEvents);

        const QImage picture = info.thumbnail.toImage().convertToFormat(QImage::Format_RGB32);
        const QImage music = QImage(":/image/music.png").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!music.isNull());
        if (thumbnail == "music") {
            QCOMPARE(picture, music);
            return;
        }
        QCOMPARE(picture.size(), QSize(130, 84));
        QVERIFY(picture != music);
        if (thumbnail == "white") {
            QVERIFY(all_white(picture));
        } else {
            QCOMPARE(info.mediaInfo.video.width, 160);
            QVERIFY2(!all_white(picture), "no frame in the thumbnail");
        }
    }

    void folderIsCountedThenParsed()
    {
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        QVERIFY(!media.video("a.mp4", QSize(160, 120), 25, 1.5, true).isEmpty());
        QVERIFY(!media.tone("b.wav", 440, 1.0).isEmpty());
        QVERIFY(!media.tone("sub/c.mp3", 440, 1.0).isEmpty());
        QVERIFY(write_text(dir.filePath("readme.txt")));
        QVERIFY(write_text(dir.filePath(".hidden.mp3")));
        const QString folder = dir.path();

        AVFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::mediaSuffixList());
        // A path that names nothing (any more) is refused; an empty one is passed over.
        worker.setFolderOrFileList({dir.filePath("missing"), QString(), folder});
        const Run run = run_worker(worker);

        QCOMPARE(run.progress.size(), 8);
        const QString countText = QString("Count the number of files for %1").arg(folder);
        QStringList parsed;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(run.progress[i].text, countText);
            QCOMPARE(run.progress[i].current, 0);
            QCOMPARE(run.progress[i].total, i + 1);
            QCOMPARE(run.progress[4 + i].current, i + 1);
            QCOMPARE(run.progress[4 + i].total, 4);
            parsed << run.progress[4 + i].text;
        }
        parsed.sort();
        QCOMPARE(parsed, QStringList({folder + "/a.mp4", folder + "/b.wav", folder + "/readme.txt",
                                      folder + "/sub/c.mp3"}));
        QCOMPARE(run.added.size(), 3);
        QCOMPARE(run.unsupported, QStringList {folder + "/readme.txt"});
        QCOMPARE(run.cantParse, QStringList {dir.filePath("missing")});
        QCOMPARE(run.cantParseReasons, QStringList {"The file does not exist."});
        QCOMPARE(run.finishedCount, 1);
        QCOMPARE(cache_pictures(), QStringList());
    }

    void onlyFinished_data()
    {
        QTest::addColumn<bool>("withFolder");
        QTest::newRow("no paths") << false;
        QTest::newRow("canceled while counting") << true;
    }

    // Nothing is parsed: sFinished alone, with two empty lists.
    void onlyFinished()
    {
        QFETCH(bool, withFolder);
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        QVERIFY(!media.video("a.mp4", QSize(160, 120), 25, 1.0, true).isEmpty());
        QVERIFY(!media.tone("b.mp3", 440, 1.0).isEmpty());
        QVERIFY(write_text(dir.filePath("c.txt")));

        AVFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::mediaSuffixList());
        if (withFolder)
            worker.setFolderOrFileList({dir.path(), m_files + "/clip.mp4"});
        const Run run = run_worker(worker, [&](const Progress &) { worker.setCanceled(); });

        QCOMPARE(run.progress.size(), withFolder ? 1 : 0);
        QCOMPARE(run.added.size(), 0);
        QCOMPARE(run.finishedCount, 1);
        QCOMPARE(run.unsupported, QStringList());
        QCOMPARE(run.cantParse, QStringList());
    }

    // The run ends with sFinished and its two lists, just after sFinishedWithReasons with the same
    // lists and the reason for each file that could not be added.
    void endSignals()
    {
        QVERIFY(
            AVFileParseWorker::staticMetaObject.indexOfSignal("sFinished(QStringList,QStringList)")
            >= 0);
        AVFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::mediaSuffixList());
        const QString missing = m_work.filePath("missing.mp4");
        worker.setFolderOrFileList({m_files + "/notes.txt", missing});
        QList<QStringList> ends;
        QObject context;
        connect(&worker, &AVFileParseWorker::sFinishedWithReasons, &context,
                [&](const QStringList &unsupported, const QStringList &cantParse,
                    const QStringList &reasons) {
                    ends << QStringList {"with reasons"} + unsupported + cantParse + reasons;
                });
        connect(&worker, &AVFileParseWorker::sFinished, &context,
                [&](const QStringList &unsupported, const QStringList &cantParse) {
                    ends << QStringList {"finished"} + unsupported + cantParse;
                });
        worker.process();
        const QStringList lists {m_files + "/notes.txt", missing};
        QCOMPARE(ends, QList<QStringList>({QStringList {"with reasons"} + lists
                                               + QStringList {"The file does not exist."},
                                           QStringList {"finished"} + lists}));
    }

    void canceledAfterSomeFilesKeepsTheirResults()
    {
        AVFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::mediaSuffixList());
        worker.setFolderOrFileList(
            {m_files + "/notes.txt", m_files + "/clip.mp4", m_files + "/sound.mp3"});
        // Canceled while the video is in hand: the text file stays refused, nothing is added.
        const Run run = run_worker(worker, [&](const Progress &p) {
            if (p.current == 2)
                worker.setCanceled();
        });
        QCOMPARE(run.progress.size(), 2);
        QCOMPARE(run.added.size(), 0);
        QCOMPARE(run.unsupported, QStringList {m_files + "/notes.txt"});
        QCOMPARE(run.finishedCount, 1);
        QCOMPARE(cache_pictures(), QStringList());
    }

    // Canceled while ffmpeg makes the thumbnail: a stand-in ffmpeg writes the picture, then holds
    // until the test has canceled. The file is not added and its picture does not stay behind.
    void canceledDuringTheThumbnailLeavesNoPicture()
    {
        QTemporaryDir stubs;
        const QByteArray go = QFile::encodeName(stubs.filePath("go"));
        const QByteArray ffmpeg = QFile::encodeName(find_external_program("ffmpeg"));
        QVERIFY(!ffmpeg.isEmpty());
        QByteArray script =
            "for last; do :; done\n"
            "case \"$last\" in\n"
            "*thumbnail.png)\n"
            "  '@ffmpeg@' \"$@\" || exit $?\n"
            "  i=0\n"
            "  while [ ! -e '@go@' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done ;;\n"
            "*) exec '@ffmpeg@' \"$@\" ;;\n"
            "esac\n";
        script.replace("@ffmpeg@", ffmpeg).replace("@go@", go);
        QVERIFY(!write_stub(stubs.path(), "ffmpeg", script).isEmpty());
        set_external_program_dir(stubs.path());

        AVFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::mediaSuffixList());
        worker.setFolderOrFileList({m_files + "/clip.mp4", m_files + "/sound.mp3"});
        QSignalSpy added(&worker, &AVFileParseWorker::sFileAdded);
        QSignalSpy finished(&worker, &AVFileParseWorker::sFinished);
        std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.process(); }));
        thread->start();
        const bool pictureMade = QTest::qWaitFor([] { return !cache_pictures().isEmpty(); }, 20000);
        worker.setCanceled();
        QVERIFY(touch_file(QFile::decodeName(go)));
        const bool ended = thread->wait(30000);
        set_external_program_dir(QString());
        QVERIFY(pictureMade);
        QVERIFY(ended);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(cache_pictures(), QStringList());
    }

    void recordTravelsBetweenThreads()
    {
        AVFileParseWorker worker;
        QVERIFY(QMetaType::type("AVFileInfo") != QMetaType::UnknownType);
        QCOMPARE(QMetaType::type("AVFileInfo"), qMetaTypeId<AVFileParseWorker::AVFileInfo>());
    }
};

QTEST_MAIN(TestAVFileParseWorker)
#include "tst_av_file_parse_worker.moc"
