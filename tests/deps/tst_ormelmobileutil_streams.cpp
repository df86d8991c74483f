// HLS and DASH downloads of the download library: playlists and manifests that the real ffmpeg cut
// from a clip, served by the test server on 127.0.0.1, fetched through downloadFile with the stream
// flags and checked with the real ffprobe.
#include "callback_recorder.h"
#include "common/external_program.h"
#include "libormelmobileutil.h"
#include "media_factory.h"
#include "test_http_server.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

struct Call
{
    enum Kind { Progress, Begin, Done, Convert };
    Kind kind = Progress;
    int id = 0;
    int a = 0; // threadIdx, httpCode, filetype
    qint64 total = 0;
    qint64 downloaded = 0;
};

CallbackRecorder<Call> g_recorder;

void on_downloading(int id, int thread, long long total, long long, long long downloaded, int)
{
    Call c;
    c.kind = Call::Progress;
    c.id = id;
    c.a = thread;
    c.total = total;
    c.downloaded = downloaded;
    g_recorder.add(c);
}

void on_begin(int id, int code, long long total)
{
    Call c;
    c.kind = Call::Begin;
    c.id = id;
    c.a = code;
    c.total = total;
    g_recorder.add(c);
}

void on_done(int id, int thread)
{
    Call c;
    c.kind = Call::Done;
    c.id = id;
    c.a = thread;
    g_recorder.add(c);
}

void on_convert(int id, int fileType, int)
{
    Call c;
    c.kind = Call::Convert;
    c.id = id;
    c.a = fileType;
    g_recorder.add(c);
}

bool wait_ended(int id)
{
    return g_recorder.waitForCall([id](const Call &c) {
        return c.id == id
               && ((c.kind == Call::Done && c.a == -1) || (c.kind == Call::Begin && c.a != 200));
    });
}

int download(const QString &url, const QString &path, int flags)
{
    return downloadFile(url.toUtf8().constData(), QFile::encodeName(path).constData(), true, flags,
                        0, "");
}

// Duration in seconds and "video:h264 audio:aac" of a file, by ffprobe.
QString probe(const QString &path, double *duration)
{
    QProcess ffprobe;
    ffprobe.start(find_external_program("ffprobe"),
                  {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path});
    *duration = 0;
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return QString();
    const QJsonObject doc = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    *duration = doc["format"].toObject()["duration"].toString().toDouble();
    QStringList streams;
    for (const QJsonValue &s : doc["streams"].toArray())
        streams << s["codec_type"].toString() + ":" + s["codec_name"].toString();
    return streams.join(' ');
}

// Runs ffmpeg in `folder` with `args`; false when it fails.
bool ffmpeg_in(const QString &folder, const QStringList &args)
{
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(folder);
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(find_external_program("ffmpeg"),
                 QStringList {"-nostdin", "-v", "error", "-y"} + args);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "[test] ffmpeg failed:" << ffmpeg.readAll();
        return false;
    }
    return true;
}

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray content_type(const QString &name)
{
    if (name.endsWith(".m3u8"))
        return "application/vnd.apple.mpegurl";
    if (name.endsWith(".mpd"))
        return "application/dash+xml";
    if (name.endsWith(".ts"))
        return "video/mp2t";
    return "video/iso.segment";
}

} // namespace

class TestOrmelmobileutilStreams : public QObject
{
    Q_OBJECT

private:
    // Serves every file under `folder` at "/<prefix>/<name>", the segments trickled.
    void serveFolder(const QString &folder, const QString &prefix)
    {
        QDirIterator files(folder, QDir::Files);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString name = QFileInfo(file).fileName();
            TestHttpServer::FileOptions options;
            options.contentType = content_type(name);
            const QByteArray content = read_file(file);
            const QByteArray path = ("/" + prefix + "/" + name).toUtf8();
            if (name.endsWith(".m3u8") || name.endsWith(".mpd")) {
                m_server.serveFile(path, content, options);
                continue;
            }
            m_server.setHandler("GET", path, [content, options](const TestHttpServer::Request &r) {
                TestHttpServer::Reply reply = TestHttpServer::fileReply(r, content, options);
                reply.pieceSize = 2048;
                reply.pieceIntervalMs = 20;
                return reply;
            });
        }
    }

    QString url(const QString &path) const { return m_server.url(path).toString(); }

private slots:
    void initTestCase()
    {
        setDownloadingCallback(on_downloading);
        setDownloadBeginCallback(on_begin);
        setDownloadDoneCallback(on_done);
        setConvertProgressCallback(on_convert);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());

        MediaFactory media(m_dir.filePath("media"));
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        const QString clip = media.video("clip.mp4", QSize(160, 120), 25, 3.0, true,
                                         {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
        QVERIFY(!clip.isEmpty());
        for (const char *folder : {"hls", "dash", "parts"})
            QVERIFY(QDir().mkpath(m_dir.filePath(folder)));
        QVERIFY(
            ffmpeg_in(m_dir.filePath("hls"), {"-i", clip, "-c", "copy", "-f", "hls", "-hls_time",
                                              "1", "-hls_playlist_type", "vod",
                                              "-hls_segment_filename", "seg%d.ts", "index.m3u8"}));
        QVERIFY(ffmpeg_in(m_dir.filePath("dash"), {"-i", clip, "-c", "copy", "-f", "dash",
                                                   "-seg_duration", "1", "manifest.mpd"}));
        // The picture and the sound as playlists of their own.
        QVERIFY(
            ffmpeg_in(m_dir.filePath("parts"), {"-i", clip, "-an", "-c", "copy", "-f", "hls",
                                                "-hls_time", "1", "-hls_playlist_type", "vod",
                                                "-hls_segment_filename", "v%d.ts", "video.m3u8"}));
        QVERIFY(
            ffmpeg_in(m_dir.filePath("parts"), {"-i", clip, "-vn", "-c", "copy", "-f", "hls",
                                                "-hls_time", "1", "-hls_playlist_type", "vod",
                                                "-hls_segment_filename", "a%d.ts", "audio.m3u8"}));
        serveFolder(m_dir.filePath("hls"), "hls");
        serveFolder(m_dir.filePath("dash"), "dash");
        serveFolder(m_dir.filePath("parts"), "parts");

        TestHttpServer::FileOptions hls;
        hls.contentType = content_type("x.m3u8");
        m_server.serveFile(
            "/hls/master.m3u8",
            "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120\nindex.m3u8\n", hls);
        QByteArray live = read_file(m_dir.filePath("hls/index.m3u8"));
        live.replace("#EXT-X-ENDLIST", "").replace("#EXT-X-PLAYLIST-TYPE:VOD", "");
        m_server.serveFile("/hls/live.m3u8", live, hls);
        m_server.serveFile("/hls/live-master.m3u8",
                           "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=200000\nlive.m3u8\n", hls);
        QByteArray dynamic = read_file(m_dir.filePath("dash/manifest.mpd"));
        QVERIFY(dynamic.contains("type=\"static\""));
        dynamic.replace("type=\"static\"", "type=\"dynamic\"");
        TestHttpServer::FileOptions dash;
        dash.contentType = content_type("x.mpd");
        m_server.serveFile("/dash/live.mpd", dynamic, dash);
        TestHttpServer::FileOptions page;
        page.contentType = "text/html";
        m_server.serveFile("/page.html", "<html><body>no playlist</body></html>", page);
        m_server.serveFile("/hls/file-segment.m3u8",
                           "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nfile://"
                               + QFile::encodeName(clip) + "\n#EXT-X-ENDLIST\n",
                           hls);
    }

    void init() { g_recorder.reset(); }

    void cleanupTestCase() { terminationAll(); }

    // The file plays for the clip's length; its progress comes through the download callbacks,
    // for the stream's one segment and the whole.
    void streamsAreFetchedIntoThePath_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("streams");
        QTest::newRow("HLS") << "/hls/index.m3u8"
                             << "hls.mp4" << (4 | 2) << "video:h264 audio:aac";
        QTest::newRow("HLS master playlist") << "/hls/master.m3u8"
                                             << "master.mp4" << (4 | 2) << "video:h264 audio:aac";
        QTest::newRow("DASH") << "/dash/manifest.mpd"
                              << "dash.mp4" << (8 | 2) << "video:h264 audio:aac";
        QTest::newRow("HLS, the sound as MP3") << "/hls/index.m3u8"
                                               << "sound.mp3" << (4 | 1) << "audio:mp3";
        QTest::newRow("HLS picture and sound apart")
            << "/parts/video.m3u8;/parts/audio.m3u8"
            << "parts.mp4" << (4 | 2) << "video:h264 audio:aac";
    }
    void streamsAreFetchedIntoThePath()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QFETCH(int, flags);
        QFETCH(QString, streams);
        QString urls = address;
        QString path = m_dir.filePath("out/" + name);
        QVERIFY(QDir().mkpath(m_dir.filePath("out")));
        QFile::remove(path);
        if (address.contains(';')) {
            urls = url(address.section(';', 0, 0)) + ";" + url(address.section(';', 1));
            path += ";" + path + ".mp3";
        } else {
            urls = url(address);
        }

        const int id = download(urls, path, flags);
        QVERIFY(wait_ended(id));
        QCOMPARE(g_recorder.values(id, Call::Begin), QList<int> {200});
        const QString file = path.section(';', 0, 0);
        double duration = 0;
        QCOMPARE(probe(file, &duration), streams);
        QVERIFY2(qAbs(duration - 3.0) < 0.35, qPrintable(QString::number(duration)));
        QVERIFY(!QFile::exists(file + ".mp3"));

        const std::vector<Call> calls = g_recorder.of(id);
        QCOMPARE(calls.front().kind, Call::Begin);
        QCOMPARE(calls.back().kind, Call::Done);
        QCOMPARE(calls.back().a, -1);
        qint64 previous = 0;
        int whole = 0;
        bool segment = false;
        for (const Call &c : calls) {
            if (c.kind != Call::Progress)
                continue;
            QVERIFY(c.a == -1 || c.a == 0);
            segment = segment || c.a == 0;
            if (c.a == -1) {
                ++whole;
                QVERIFY(c.downloaded >= previous);
                QVERIFY(c.total == 0 || c.total >= c.downloaded);
                previous = c.downloaded;
            }
        }
        QVERIFY2(whole >= 1 && segment, qPrintable(QString::number(whole)));
        QVERIFY(previous > 0);
        if (flags & 1)
            QVERIFY(!g_recorder.values(id, Call::Convert).isEmpty());
    }

    // Live streams, addresses that are no stream and a playlist that names a local file end with
    // a failure and leave nothing that plays.
    void refusedStreams_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QList<int>>("codes"); // of the begin reports
        QTest::newRow("live HLS") << "/hls/live.m3u8" << (4 | 2) << QList<int> {3007};
        QTest::newRow("live HLS behind a master playlist")
            << "/hls/live-master.m3u8" << (4 | 2) << QList<int> {3007};
        QTest::newRow("live DASH") << "/dash/live.mpd" << (8 | 2) << QList<int> {3007};
        QTest::newRow("missing playlist") << "/hls/missing.m3u8" << (4 | 2) << QList<int> {404};
        QTest::newRow("a page") << "/page.html" << (4 | 2) << QList<int> {3007};
        // ffmpeg has begun when it meets the file.
        QTest::newRow("local file in the playlist")
            << "/hls/file-segment.m3u8" << (4 | 2) << QList<int> {200, 3007};
    }
    void refusedStreams()
    {
        QFETCH(QString, address);
        QFETCH(int, flags);
        QFETCH(QList<int>, codes);
        const QString path = m_dir.filePath(QString("refused_%1.mp4").arg(QTest::currentDataTag()));
        const int id = download(url(address), path, flags);
        QVERIFY(wait_ended(id));
        QCOMPARE(g_recorder.values(id, Call::Begin), codes);
        QVERIFY(g_recorder.values(id, Call::Done).isEmpty());
        double duration = 0;
        QCOMPARE(probe(path, &duration), QString());
    }

    // A stream is not resumed: going on after a pause fetches it from its start, and a cancel
    // leaves nothing.
    void pauseGoesOnFromTheStartAndCancelLeavesNothing()
    {
        const QString path = m_dir.filePath("paused.mp4");
        const int id = download(url("/hls/index.m3u8"), path, 4 | 2);
        QVERIFY(g_recorder.waitForCall(
            [id](const Call &c) { return c.id == id && c.kind == Call::Progress; }));
        const int playlists = m_server.requestCount("/hls/index.m3u8");
        pauseDownload(id);
        goonDownload(id);
        QVERIFY(wait_ended(id));
        QCOMPARE(g_recorder.values(id, Call::Begin), (QList<int> {200, 200}));
        QVERIFY(m_server.requestCount("/hls/index.m3u8") > playlists);
        QCOMPARE(m_server.requestsFor("/hls/seg0.ts").size() >= 2, true);
        double duration = 0;
        QCOMPARE(probe(path, &duration), QString("video:h264 audio:aac"));
        QVERIFY(qAbs(duration - 3.0) < 0.35);

        const QString cancelled = m_dir.filePath("cancelled.mp4");
        const int other = download(url("/dash/manifest.mpd"), cancelled, 8 | 2);
        QVERIFY(g_recorder.waitForCall(
            [other](const Call &c) { return c.id == other && c.kind == Call::Progress; }));
        cancelDownoad(other);
        QVERIFY(!QFileInfo::exists(cancelled));
    }

private:
    QTemporaryDir m_dir;
    TestHttpServer m_server;
};

QTEST_MAIN(TestOrmelmobileutilStreams)
#include "tst_ormelmobileutil_streams.moc"
