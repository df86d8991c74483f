// HLS and DASH downloads of the download library: playlists and manifests that the real ffmpeg cut
// from a clip, served by the test server on 127.0.0.1, fetched through downloadFile with the stream
// flags and checked with the real ffprobe. The library's stall limit is lowered to 2 s.
#include "callback_recorder.h"
#include "common/external_program.h"
#include "first_failure.h"
#include "libormelmobileutil.h"
#include "media_factory.h"
#include "stderr_capture.h"
#include "test_http_server.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// The longest a case waits for the library: a few seconds of transfers, ffmpeg and the 2 s stall
// limit, with room for a loaded machine.
const int kWaitMs = 60000;

struct Call
{
    enum Kind { Progress, Begin, Done, Convert, State };
    Kind kind = Progress;
    int id = 0;
    int a = 0; // threadIdx, httpCode, filetype, operate code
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

void on_state(int id, int code)
{
    Call c;
    c.kind = Call::State;
    c.id = id;
    c.a = code;
    g_recorder.add(c);
}

// done(-1), or a begin report of a failure (10200 is a live stream's answer).
bool is_end(const Call &c, int id)
{
    return c.id == id
           && ((c.kind == Call::Done && c.a == -1)
               || (c.kind == Call::Begin && c.a != 200 && c.a != 10200));
}

// Duration in seconds and "video:h264 audio:aac" of a file, by ffprobe; `height` of its picture.
QString probe(const QString &path, double *duration, int *height = nullptr)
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
    for (const QJsonValue &s : doc["streams"].toArray()) {
        streams << s["codec_type"].toString() + ":" + s["codec_name"].toString();
        if (height && s["codec_type"].toString() == "video")
            *height = s["height"].toInt();
    }
    return streams.join(' ');
}

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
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

// The folder in which the library keeps a stream's segments while it downloads.
QString parts_folder(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + "/." + info.fileName() + ".parts";
}

// A static manifest as a dynamic one while only the first `shown` segments of each timeline are
// out; all out, the static manifest itself.
QByteArray growing_manifest(const QByteArray &manifest, int shown)
{
    static const QRegularExpression timeline("<SegmentTimeline>(.*?)</SegmentTimeline>",
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression segment("<S\\s([^>]*)/>");
    static const QRegularExpression attribute("(\\w+)=\"(\\d+)\"");
    if (shown >= 6)
        return manifest;
    QString text = QString::fromUtf8(manifest);
    text.replace("type=\"static\"", "type=\"dynamic\" minimumUpdatePeriod=\"PT1S\" "
                                    "availabilityStartTime=\"1970-01-01T00:00:00Z\"");
    text.remove(QRegularExpression("mediaPresentationDuration=\"[^\"]*\""));
    QString out;
    int at = 0;
    QRegularExpressionMatchIterator blocks = timeline.globalMatch(text);
    while (blocks.hasNext()) {
        const QRegularExpressionMatch block = blocks.next();
        out += text.mid(at, block.capturedStart(1) - at);
        qint64 time = 0;
        int kept = 0;
        QString parts;
        QRegularExpressionMatchIterator entries = segment.globalMatch(block.captured(1));
        while (entries.hasNext() && kept < shown) {
            QMap<QString, qint64> values;
            QRegularExpressionMatchIterator pairs =
                attribute.globalMatch(entries.next().captured(1));
            while (pairs.hasNext()) {
                const QRegularExpressionMatch pair = pairs.next();
                values[pair.captured(1)] = pair.captured(2).toLongLong();
            }
            if (values.contains("t"))
                time = values["t"];
            for (qint64 n = 0; n <= values.value("r") && kept < shown; ++n, ++kept) {
                parts += QString("<S t=\"%1\" d=\"%2\" />").arg(time).arg(values["d"]);
                time += values["d"];
            }
        }
        out += parts;
        at = block.capturedEnd(1);
    }
    out += text.mid(at);
    return out.toUtf8();
}

} // namespace

class TestOrmelmobileutilStreams : public QObject
{
    Q_OBJECT

private:
    // Serves every file under `folder` at "/<prefix>/<name>", the segments trickled (a piece every
    // `pieceIntervalMs`; with `slowWhile`, only while it holds).
    void serveFolder(const QString &folder, const QString &prefix, int pieceIntervalMs = 20,
                     std::shared_ptr<std::atomic<bool>> slowWhile = nullptr)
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
            m_server.setHandler(
                "GET", path,
                [content, options, pieceIntervalMs, slowWhile](const TestHttpServer::Request &r) {
                    TestHttpServer::Reply reply = TestHttpServer::fileReply(r, content, options);
                    if (!slowWhile || *slowWhile) {
                        reply.pieceSize = 2048;
                        reply.pieceIntervalMs = pieceIntervalMs;
                    }
                    return reply;
                });
        }
    }

    QString url(const QString &path) const { return m_server.url(path).toString(); }

    int download(const QString &urls, const QString &path, int flags, int quality = 0)
    {
        const int id = downloadFile(urls.toUtf8().constData(), QFile::encodeName(path).constData(),
                                    true, flags, quality, "");
        m_started << id;
        return id;
    }

    bool waitEnded(int id)
    {
        return g_recorder.waitForCall([id](const Call &c) { return is_end(c, id); }, kWaitMs);
    }

    // The whole segment files of the library's folder for `path`, in name order.
    static QStringList segmentsIn(const QString &path)
    {
        QStringList whole;
        for (const QString &name :
             QDir(parts_folder(path)).entryList({"t*-*"}, QDir::Files | QDir::Hidden, QDir::Name)) {
            if (!name.endsWith(".part"))
                whole << name;
        }
        return whole;
    }

private slots:
    void initTestCase()
    {
        qputenv("ORMELMOBILEUTIL_STALL_SECONDS", "2");
        setDownloadingCallback(on_downloading);
        setDownloadBeginCallback(on_begin);
        setDownloadDoneCallback(on_done);
        setConvertProgressCallback(on_convert);
        setDownloadOperateStateCallback(on_state);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());

        MediaFactory media(m_dir.filePath("media"));
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        const QString clip = media.video("clip.mp4", QSize(160, 120), 25, 3.0, true,
                                         {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
        const QString large = media.video("large.mp4", QSize(320, 240), 25, 3.0, true,
                                          {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
        QVERIFY(!clip.isEmpty() && !large.isEmpty());
        for (const char *folder :
             {"hls", "hls/hi", "dash", "parts", "fmp4", "ranges", "aes", "qdash", "broken"})
            QVERIFY(QDir().mkpath(m_dir.filePath(folder)));
        const QStringList vod = {"-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod"};
        QVERIFY(MediaFactory::makeIn(
            m_dir.filePath("hls"),
            QStringList {"-i", clip, "-c", "copy"} + vod
                + QStringList {"-hls_segment_filename", "seg%d.ts", "index.m3u8"}));
        QVERIFY(MediaFactory::makeIn(
            m_dir.filePath("hls/hi"),
            QStringList {"-i", large, "-c", "copy"} + vod
                + QStringList {"-hls_segment_filename", "seg%d.ts", "index.m3u8"}));
        QVERIFY(
            MediaFactory::makeIn(m_dir.filePath("dash"), {"-i", clip, "-c", "copy", "-f", "dash",
                                                          "-seg_duration", "1", "manifest.mpd"}));
        // The picture and the sound as playlists of their own.
        QVERIFY(MediaFactory::makeIn(
            m_dir.filePath("parts"),
            QStringList {"-i", clip, "-an", "-c", "copy"} + vod
                + QStringList {"-hls_segment_filename", "v%d.ts", "video.m3u8"}));
        QVERIFY(MediaFactory::makeIn(
            m_dir.filePath("parts"),
            QStringList {"-i", clip, "-vn", "-c", "copy"} + vod
                + QStringList {"-hls_segment_filename", "a%d.ts", "audio.m3u8"}));
        // Fragmented MP4 segments after an initialisation map; one file named by byte ranges;
        // AES-128 segments with their key.
        QVERIFY(MediaFactory::makeIn(
            m_dir.filePath("fmp4"),
            QStringList {"-i", clip, "-c", "copy"} + vod
                + QStringList {"-hls_segment_type", "fmp4", "-hls_fmp4_init_filename", "init.mp4",
                               "-hls_segment_filename", "f%d.m4s", "index.m3u8"}));
        QVERIFY(
            MediaFactory::makeIn(m_dir.filePath("ranges"),
                                 QStringList {"-i", clip, "-c", "copy"} + vod
                                     + QStringList {"-hls_flags", "single_file", "index.m3u8"}));
        QVERIFY(write_file(m_dir.filePath("aes/key.bin"), QByteArray("0123456789abcdef")));
        QVERIFY(write_file(m_dir.filePath("aes/keyinfo"),
                           "key.bin\n" + QFile::encodeName(m_dir.filePath("aes/key.bin")) + "\n"));
        QVERIFY(MediaFactory::makeIn(m_dir.filePath("aes"),
                                     QStringList {"-i", clip, "-c", "copy"} + vod
                                         + QStringList {"-hls_key_info_file", "keyinfo",
                                                        "-hls_segment_filename", "e%d.ts",
                                                        "index.m3u8"}));
        QFile::remove(m_dir.filePath("aes/keyinfo"));
        // Two pictures of two sizes with one sound.
        QVERIFY(MediaFactory::makeIn(m_dir.filePath("qdash"),
                                     {"-i", clip, "-i", large, "-map", "0:v", "-map", "1:v", "-map",
                                      "0:a", "-c", "copy", "-f", "dash", "-seg_duration", "1",
                                      "-adaptation_sets", "id=0,streams=v id=1,streams=a",
                                      "manifest.mpd"}));
        for (const char *folder :
             {"hls", "hls/hi", "dash", "parts", "fmp4", "ranges", "aes", "qdash"})
            serveFolder(m_dir.filePath(folder), folder);

        TestHttpServer::FileOptions hls;
        hls.contentType = content_type("x.m3u8");
        m_server.serveFile(
            "/hls/master.m3u8",
            "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120\nindex.m3u8\n", hls);
        m_server.serveFile("/hls/two.m3u8",
                           "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240\n"
                           "hi/index.m3u8\n"
                           "#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120\nindex.m3u8\n",
                           hls);
        TestHttpServer::FileOptions page;
        page.contentType = "text/html";
        m_server.serveFile("/page.html", "<html><body>no playlist</body></html>", page);
        serveBroken();
        serveLive();
    }

    void init()
    {
        SKIP_AFTER_FIRST_FAILURE(m_firstFailure);
        g_recorder.reset();
        m_started.clear();
    }

    void cleanup()
    {
        m_firstFailure.afterCase();
        // Nothing a case started goes on into the next.
        for (const int id : m_started)
            cancelDownoad(id);
    }

    void cleanupTestCase() { terminationAll(); }

    // The file plays for the clip's length; its progress comes through the download callbacks,
    // for the stream's one segment and the whole, the last one for every byte fetched.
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
        QTest::newRow("HLS of fragmented MP4") << "/fmp4/index.m3u8"
                                               << "fmp4.mp4" << (4 | 2) << "video:h264 audio:aac";
        QTest::newRow("HLS of byte ranges") << "/ranges/index.m3u8"
                                            << "ranges.mp4" << (4 | 2) << "video:h264 audio:aac";
        QTest::newRow("HLS encrypted with AES-128")
            << "/aes/index.m3u8"
            << "aes.mp4" << (4 | 2) << "video:h264 audio:aac";
        QTest::newRow("DASH") << "/dash/manifest.mpd"
                              << "dash.mp4" << (8 | 2) << "video:h264 audio:aac";
        QTest::newRow("HLS, the sound as MP3") << "/hls/index.m3u8"
                                               << "sound.mp3" << (4 | 1) << "audio:mp3";
        QTest::newRow("DASH, the sound as MP3") << "/dash/manifest.mpd"
                                                << "dash-sound.mp3" << (8 | 1) << "audio:mp3";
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
        QVERIFY(waitEnded(id));
        QCOMPARE(g_recorder.values(id, Call::Begin), QList<int> {200});
        const QString file = path.section(';', 0, 0);
        double duration = 0;
        QCOMPARE(probe(file, &duration), streams);
        QVERIFY2(qAbs(duration - 3.0) < 0.35, qPrintable(QString::number(duration)));
        QVERIFY(!QFile::exists(file + ".mp3"));
        QVERIFY(!QFileInfo::exists(parts_folder(file)));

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
        // The report that came last before the end holds every fetched byte.
        QVERIFY(previous > 0);
        // Joining the files (32), for the sound making the MP3 (16), done (0).
        const QList<int> states = g_recorder.values(id, Call::State);
        QCOMPARE(states.last(), 0);
        QVERIFY(states.contains(32));
        if (flags & 1) {
            QVERIFY(states.contains(16));
            QVERIFY(g_recorder.values(id, Call::Convert).contains(1));
        }
    }

    // The variant of a master playlist and the representation of a manifest follow the quality
    // asked for: the highest at most that many lines, else the lowest above, 0 the best.
    void qualityChoosesTheVariant_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("height");
        QTest::newRow("HLS, best") << "/hls/two.m3u8" << 0 << 240;
        QTest::newRow("HLS, 720 lines at most") << "/hls/two.m3u8" << 720 << 240;
        QTest::newRow("HLS, 200 lines at most") << "/hls/two.m3u8" << 200 << 120;
        QTest::newRow("HLS, under every variant") << "/hls/two.m3u8" << 100 << 120;
        QTest::newRow("DASH, best") << "/qdash/manifest.mpd" << 0 << 240;
        QTest::newRow("DASH, 120 lines") << "/qdash/manifest.mpd" << 120 << 120;
    }
    void qualityChoosesTheVariant()
    {
        QFETCH(QString, address);
        QFETCH(int, quality);
        QFETCH(int, height);
        const QString path = m_dir.filePath(QString("quality_%1.mp4").arg(QTest::currentDataTag()));
        m_server.clearRequests();
        const int flags = address.endsWith(".mpd") ? (8 | 2) : (4 | 2);
        const int id = download(url(address), path, flags, quality);
        QVERIFY(waitEnded(id));
        QCOMPARE(g_recorder.values(id, Call::Begin), QList<int> {200});
        double duration = 0;
        int got = 0;
        QCOMPARE(probe(path, &duration, &got), QString("video:h264 audio:aac"));
        QCOMPARE(got, height);
        if (address.endsWith(".m3u8")) {
            // Only the chosen variant's segments were fetched.
            const bool high = height == 240;
            QVERIFY(m_server.requestCount(high ? "/hls/hi/seg0.ts" : "/hls/seg0.ts") == 1);
            QCOMPARE(m_server.requestCount(high ? "/hls/seg0.ts" : "/hls/hi/seg0.ts"), 0);
        }
    }

    // A stream is whole or it fails: a file that is missing, refused, stalls, breaks off, ends
    // short, is no media or is named with another scheme fails the download with its code and a
    // log line naming it, and leaves nothing at the save path nor beside it.
    void brokenFilesFailTheStream_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QList<int>>("codes"); // of the begin reports
        QTest::addColumn<QByteArray>("named"); // in the log line
        QTest::newRow("missing") << "/broken/missing/index.m3u8" << (4 | 2) << QList<int> {200, 404}
                                 << QByteArray("/broken/missing/seg1.ts");
        QTest::newRow("refused") << "/broken/refused/index.m3u8" << (4 | 2) << QList<int> {200, 403}
                                 << QByteArray("/broken/refused/seg1.ts");
        QTest::newRow("stalled") << "/broken/stalled/index.m3u8" << (4 | 2) << QList<int> {200, 28}
                                 << QByteArray("/broken/stalled/seg1.ts");
        QTest::newRow("cut") << "/broken/cut/index.m3u8" << (4 | 2) << QList<int> {200, 18}
                             << QByteArray("/broken/cut/seg1.ts");
        QTest::newRow("truncated")
            << "/broken/truncated/index.m3u8" << (4 | 2) << QList<int> {200, 18}
            << QByteArray("/broken/truncated/seg1.ts");
        QTest::newRow("no media") << "/broken/page/index.m3u8" << (4 | 2) << QList<int> {200, 3007}
                                  << QByteArray("/broken/page/seg1.ts");
        QTest::newRow("local line")
            << "/broken/local/index.m3u8" << (4 | 2) << QList<int> {1} << QByteArray("file:///");
        QTest::newRow("DASH, missing")
            << "/broken/dash/manifest.mpd" << (8 | 2) << QList<int> {200, 404}
            << QByteArray("/broken/dash/chunk-stream0-00002.m4s");
        QTest::newRow("missing key") << "/broken/key/index.m3u8" << (4 | 2) << QList<int> {200, 404}
                                     << QByteArray("/broken/key/gone.bin");
    }
    void brokenFilesFailTheStream()
    {
        QFETCH(QString, address);
        QFETCH(int, flags);
        QFETCH(QList<int>, codes);
        QFETCH(QByteArray, named);
        const QString path = m_dir.filePath(QString("broken_%1.mp4").arg(QTest::currentDataTag()));
        StderrCapture log(m_dir.filePath("stderr.txt"));
        const int id = download(url(address), path, flags);
        QVERIFY(waitEnded(id));
        const QByteArray written = log.restore();
        QCOMPARE(g_recorder.values(id, Call::Begin), codes);
        QVERIFY(g_recorder.values(id, Call::Done).isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(parts_folder(path)));
        bool namedInALine = false;
        for (const QByteArray &line : written.split('\n'))
            namedInALine =
                namedInALine
                || (line.contains(named) && line.contains(QByteArray::number(codes.last())));
        QVERIFY2(namedInALine, written.constData());
    }

    // Addresses that are no stream fail before anything is written.
    void refusedStreams_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("code");
        QTest::newRow("missing playlist") << "/hls/missing.m3u8" << (4 | 2) << 404;
        QTest::newRow("a page") << "/page.html" << (4 | 2) << 3007;
    }
    void refusedStreams()
    {
        QFETCH(QString, address);
        QFETCH(int, flags);
        QFETCH(int, code);
        const QString path = m_dir.filePath(QString("refused_%1.mp4").arg(QTest::currentDataTag()));
        const int id = download(url(address), path, flags);
        QVERIFY(waitEnded(id));
        QCOMPARE(g_recorder.values(id, Call::Begin), QList<int> {code});
        QVERIFY(g_recorder.values(id, Call::Done).isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    }

    // A live stream begins a few segments before its live edge (its begin code 10000 + 200) and
    // takes each segment its playlist or manifest names later: until it is stopped (a pause does
    // not hold it), or until it ends by itself.
    void liveStreams_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("ends"); // else it is stopped
        QTest::newRow("HLS, stopped") << "/live/window.m3u8" << (4 | 2) << false;
        QTest::newRow("HLS event that ends") << "/live/event.m3u8" << (4 | 2) << true;
        QTest::newRow("HLS behind a master playlist, stopped")
            << "/live/master.m3u8" << (4 | 2) << false;
        QTest::newRow("DASH that ends") << "/live/manifest.mpd" << (8 | 2) << true;
    }
    void liveStreams()
    {
        QFETCH(QString, address);
        QFETCH(int, flags);
        QFETCH(bool, ends);
        m_liveClock->invalidate();
        const QString path = m_dir.filePath(QString("live_%1.mp4").arg(QTest::currentDataTag()));
        const int id = download(url(address), path, flags);
        if (!ends) {
            QTRY_VERIFY_WITH_TIMEOUT(segmentsIn(path).size() >= 4, kWaitMs);
            pauseDownload(id);
            // Not held: the next segment still comes.
            QTRY_VERIFY_WITH_TIMEOUT(segmentsIn(path).size() >= 5, kWaitMs);
            QVERIFY(!g_recorder.values(id, Call::State).contains(2));
            stopDownload(id);
        }
        QVERIFY(waitEnded(id));
        QCOMPARE(g_recorder.values(id, Call::Begin), QList<int> {10200});
        double duration = 0;
        QCOMPARE(probe(path, &duration), QString("video:h264 audio:aac"));
        if (ends)
            QVERIFY2(qAbs(duration - 6.0) < 0.5, qPrintable(QString::number(duration)));
        else
            QVERIFY2(duration > 4.5 && duration < 6.5, qPrintable(QString::number(duration)));
        QVERIFY(!QFileInfo::exists(parts_folder(path)));
        // No total while it runs live, then at least what arrived.
        const std::vector<Call> calls = g_recorder.of(id);
        QVERIFY(!calls.empty());
        for (const Call &c : calls) {
            if (c.kind == Call::Progress)
                QVERIFY(c.total == 0 || c.total >= c.downloaded);
        }
        if (!ends) {
            // Stopped live: no total but in the last report, which gives what arrived.
            std::vector<Call> reports;
            for (const Call &c : calls) {
                if (c.kind == Call::Progress && c.a == -1)
                    reports.push_back(c);
            }
            QVERIFY(reports.size() >= 2);
            for (size_t i = 0; i + 1 < reports.size(); ++i)
                QCOMPARE(reports[i].total, qint64(0));
            QCOMPARE(reports.back().total, reports.back().downloaded);
        }
    }

    // A stream goes on with the segments it has: after a pause, and in a later run after the
    // library ended, only the missing ones are fetched. A cancel leaves nothing.
    void streamGoesOnWithItsSegments_data()
    {
        QTest::addColumn<bool>("laterRun");
        QTest::addColumn<QString>("address");
        QTest::newRow("paused, HLS") << false << "/slow/hls/index.m3u8";
        QTest::newRow("later run, HLS") << true << "/slow/hls/index.m3u8";
        QTest::newRow("later run, DASH") << true << "/slow/dash/manifest.mpd";
    }
    void streamGoesOnWithItsSegments()
    {
        QFETCH(bool, laterRun);
        QFETCH(QString, address);
        const bool dash = address.endsWith(".mpd");
        const QString path = m_dir.filePath(QString("goes_on_%1.mp4").arg(QTest::currentDataTag()));
        m_server.clearRequests();
        const int flags = dash ? (8 | 2) : (4 | 2);
        *m_slow = true;
        const int id = download(url(address), path, flags);
        // The first segments are in.
        QTRY_VERIFY_WITH_TIMEOUT(segmentsIn(path).size() >= 2, kWaitMs);
        int again = id;
        *m_slow = false;
        if (laterRun) {
            terminationAll();
            QVERIFY(QFileInfo::exists(parts_folder(path)));
            again = download(url(address), path, flags);
        } else {
            pauseDownload(id);
            QVERIFY(g_recorder.waitForCall(
                [id](const Call &c) { return c.id == id && c.kind == Call::State && c.a == 2; },
                kWaitMs));
            goonDownload(id);
        }
        QVERIFY(waitEnded(again));
        QCOMPARE(g_recorder.values(again, Call::Begin).last(), 200);
        double duration = 0;
        QCOMPARE(probe(path, &duration), QString("video:h264 audio:aac"));
        QVERIFY(qAbs(duration - 3.0) < 0.35);
        QVERIFY(!QFileInfo::exists(parts_folder(path)));
        // The first segment was fetched once.
        const QByteArray first = dash ? "/slow/dash/init-stream0.m4s" : "/slow/hls/seg0.ts";
        QCOMPARE(m_server.requestCount(first), 1);
        const QByteArray playlist = dash ? "/slow/dash/manifest.mpd" : "/slow/hls/index.m3u8";
        QCOMPARE(m_server.requestCount(playlist), 2);

        const QString cancelled =
            m_dir.filePath(QString("cancelled_%1.mp4").arg(QTest::currentDataTag()));
        *m_slow = true;
        const int other = download(url(address), cancelled, flags);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(parts_folder(cancelled)), kWaitMs);
        cancelDownoad(other);
        QVERIFY(!QFileInfo::exists(cancelled));
        QVERIFY(!QFileInfo::exists(parts_folder(cancelled)));
    }

    // Ended early, a stream becomes the segments that arrived; nothing arrived, it fails.
    void stopKeepsTheSegmentsThatArrived()
    {
        const QString path = m_dir.filePath("stopped.mp4");
        const int id = download(url("/stop/index.m3u8"), path, 4 | 2);
        QTRY_VERIFY_WITH_TIMEOUT(segmentsIn(path).contains("t0-000000.ts"), kWaitMs);
        stopDownload(id);
        QVERIFY(waitEnded(id));
        QCOMPARE(g_recorder.values(id, Call::Begin), QList<int> {200});
        double duration = 0;
        QCOMPARE(probe(path, &duration), QString("video:h264 audio:aac"));
        QVERIFY2(duration > 0.5 && duration < 2.9, qPrintable(QString::number(duration)));
        QVERIFY(!QFileInfo::exists(parts_folder(path)));
    }

private:
    // Live streams cut from a 6 s clip, a segment more every 400 ms from their first reading (the
    // clock a case restarts): a playlist of the last three, an event playlist from the first that
    // ends when all are out, a master playlist naming the first, a dynamic manifest that becomes
    // static when all are out.
    void serveLive()
    {
        MediaFactory media(m_dir.filePath("media"));
        const QString clip = media.video("six.mp4", QSize(160, 120), 25, 6.0, true,
                                         {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
        QVERIFY(!clip.isEmpty());
        QVERIFY(MediaFactory::makeIn(m_dir.filePath("live"),
                                     {"-i", clip, "-c", "copy", "-f", "hls", "-hls_time", "1",
                                      "-hls_playlist_type", "vod", "-hls_segment_filename",
                                      "seg%d.ts", "index.m3u8"}));
        QVERIFY(MediaFactory::makeIn(
            m_dir.filePath("live/dash"),
            {"-i", clip, "-c", "copy", "-f", "dash", "-seg_duration", "1", "manifest.mpd"}));
        serveFolder(m_dir.filePath("live"), "live");
        serveFolder(m_dir.filePath("live/dash"), "live");
        const int total = 6;
        const auto clock = m_liveClock;
        const auto visible = [clock, total] {
            if (!clock->isValid())
                clock->start();
            return qMin(total, 3 + int(clock->elapsed() / 400));
        };
        for (const bool window : {true, false}) {
            m_server.setHandler(
                "GET", window ? "/live/window.m3u8" : "/live/event.m3u8",
                [visible, window, total](const TestHttpServer::Request &) {
                    const int shown = visible();
                    const int first = window ? shown - 3 : 0;
                    QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n"
                                      "#EXT-X-MEDIA-SEQUENCE:"
                                      + QByteArray::number(first) + "\n";
                    if (!window)
                        text += "#EXT-X-PLAYLIST-TYPE:EVENT\n";
                    for (int i = first; i < shown; ++i)
                        text += "#EXTINF:1.000000,\nseg" + QByteArray::number(i) + ".ts\n";
                    if (!window && shown == total)
                        text += "#EXT-X-ENDLIST\n";
                    return TestHttpServer::Reply(200, text).header("Content-Type",
                                                                   "application/vnd.apple.mpegurl");
                });
        }
        TestHttpServer::FileOptions hls;
        hls.contentType = content_type("x.m3u8");
        m_server.serveFile("/live/master.m3u8",
                           "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120\n"
                           "window.m3u8\n",
                           hls);
        const QByteArray manifest = read_file(m_dir.filePath("live/dash/manifest.mpd"));
        m_server.setHandler(
            "GET", "/live/manifest.mpd", [visible, manifest](const TestHttpServer::Request &) {
                return TestHttpServer::Reply(200, growing_manifest(manifest, visible()))
                    .header("Content-Type", "application/dash+xml");
            });
    }

    // Copies of the HLS set with its second segment broken in one way each, and a DASH set
    // with a missing segment.
    void serveBroken()
    {
        TestHttpServer::FileOptions hls;
        hls.contentType = content_type("x.m3u8");
        const QByteArray playlist = read_file(m_dir.filePath("hls/index.m3u8"));
        const QByteArray seg1 = read_file(m_dir.filePath("hls/seg1.ts"));
        TestHttpServer::FileOptions ts;
        ts.contentType = "video/mp2t";
        for (const char *tag :
             {"missing", "refused", "stalled", "cut", "truncated", "page", "local"}) {
            const QByteArray prefix = QByteArray("/broken/") + tag + "/";
            QByteArray list = playlist;
            if (QByteArray(tag) == "local")
                list.replace("seg1.ts",
                             "file://" + QFile::encodeName(m_dir.filePath("hls/seg1.ts")));
            m_server.serveFile(prefix + "index.m3u8", list, hls);
            for (const char *name : {"seg0.ts", "seg2.ts"})
                m_server.serveFile(prefix + name, read_file(m_dir.filePath(QString("hls/") + name)),
                                   ts);
        }
        m_server.setReply("GET", "/broken/refused/seg1.ts", TestHttpServer::Reply(403, "no"));
        TestHttpServer::Reply stalled(200, seg1);
        stalled.header("Content-Type", "video/mp2t");
        stalled.drop = TestHttpServer::StallMidBody;
        stalled.dropAfterBytes = 1000;
        m_server.setReply("GET", "/broken/stalled/seg1.ts", stalled);
        TestHttpServer::Reply cut(200, seg1);
        cut.header("Content-Type", "video/mp2t");
        cut.drop = TestHttpServer::DropMidBody;
        cut.dropAfterBytes = seg1.size() / 2;
        m_server.setReply("GET", "/broken/cut/seg1.ts", cut);
        // No length is said: the body ends where the server closes, inside a packet.
        TestHttpServer::Reply truncated(200, seg1.left(188 * (seg1.size() / 376) + 94));
        truncated.header("Content-Type", "video/mp2t");
        truncated.noContentLength = true;
        truncated.closeAfter = true;
        m_server.setReply("GET", "/broken/truncated/seg1.ts", truncated);
        m_server.setReply("GET", "/broken/page/seg1.ts",
                          TestHttpServer::Reply(200, "<html><body>Try again later</body></html>")
                              .header("Content-Type", "text/html"));

        QByteArray keyed = read_file(m_dir.filePath("aes/index.m3u8"));
        keyed.replace("key.bin", "gone.bin");
        m_server.serveFile("/broken/key/index.m3u8", keyed, hls);
        for (const QString &name : QDir(m_dir.filePath("aes")).entryList({"e*.ts"}, QDir::Files))
            m_server.serveFile(("/broken/key/" + name).toUtf8(),
                               read_file(m_dir.filePath("aes/" + name)), ts);

        const QDir dash(m_dir.filePath("dash"));
        for (const QString &name : dash.entryList(QDir::Files)) {
            if (name == "chunk-stream0-00002.m4s")
                continue;
            TestHttpServer::FileOptions options;
            options.contentType = content_type(name);
            m_server.serveFile(("/broken/dash/" + name).toUtf8(), read_file(dash.filePath(name)),
                               options);
        }
        // Slow copies, for pauses and ends mid-stream; one whose first segment alone comes soon.
        serveFolder(m_dir.filePath("hls"), "slow/hls", 150, m_slow);
        serveFolder(m_dir.filePath("dash"), "slow/dash", 150, m_slow);
        m_server.serveFile("/stop/index.m3u8", playlist, hls);
        m_server.serveFile("/stop/seg0.ts", read_file(m_dir.filePath("hls/seg0.ts")), ts);
        for (const char *name : {"seg1.ts", "seg2.ts"}) {
            TestHttpServer::Reply slow(200, read_file(m_dir.filePath(QString("hls/") + name)));
            slow.header("Content-Type", "video/mp2t");
            slow.pieceSize = 200;
            slow.pieceIntervalMs = 500;
            m_server.setReply("GET", QByteArray("/stop/") + name, slow);
        }
    }

    QTemporaryDir m_dir;
    TestHttpServer m_server;
    FirstFailure m_firstFailure;
    QList<int> m_started;
    std::shared_ptr<std::atomic<bool>> m_slow = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<QElapsedTimer> m_liveClock = std::make_shared<QElapsedTimer>();
};

QTEST_MAIN(TestOrmelmobileutilStreams)
#include "tst_ormelmobileutil_streams.moc"
