// The download library's parses, media conversions, lyrics and login-cookie table against the test
// server on 127.0.0.1, with media made by the real ffmpeg and checked with the real ffprobe.
#include "callback_recorder.h"
#include "common/external_program.h"
#include "libormelmobileutil.h"
#include "media_factory.h"
#include "stderr_capture.h"
#include "test_http_server.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

struct Call
{
    enum Kind { Begin, Done, Remote, Page, Convert, Lyrics, Mp3, SitesLogin };
    Kind kind = Begin;
    int id = 0;
    int a = 0; // httpCode, threadIdx, filetype
    int b = 0; // progress
    QByteArray text;
};

CallbackRecorder<Call> g_recorder;

void record(Call::Kind kind, int id, int a, int b, const char *text)
{
    Call c;
    c.kind = kind;
    c.id = id;
    c.a = a;
    c.b = b;
    c.text = text;
    g_recorder.add(c);
}

void on_begin(int id, int code, long long)
{
    record(Call::Begin, id, code, 0, "");
}
void on_done(int id, int thread)
{
    record(Call::Done, id, thread, 0, "");
}
void on_remote(int id, int code, const char *text)
{
    record(Call::Remote, id, code, 0, text);
}
void on_page(int id, int code, const char *text)
{
    record(Call::Page, id, code, 0, text);
}
void on_convert(int id, int fileType, int progress)
{
    record(Call::Convert, id, fileType, progress, "");
}
void on_lyrics(int id, const char *path)
{
    record(Call::Lyrics, id, 0, 0, path);
}
void on_mp3(int id, const char *path)
{
    record(Call::Mp3, id, 0, 0, path);
}
void on_sites(const char *json)
{
    record(Call::SitesLogin, 0, 0, 0, json);
}

// The download ended: done(-1) or a failure.
bool wait_ended(int id)
{
    return g_recorder.waitForCall([id](const Call &c) {
        return c.id == id
               && ((c.kind == Call::Done && c.a == -1) || (c.kind == Call::Begin && c.a != 200));
    });
}

bool wait_kind(int id, Call::Kind kind)
{
    return g_recorder.waitForCall(
        [id, kind](const Call &c) { return c.id == id && c.kind == kind; });
}

QList<int> begin_codes(int id)
{
    return g_recorder.values(id, Call::Begin);
}

QList<int> convert_progress(int id, int *fileType)
{
    QList<int> progress;
    for (const Call &c : g_recorder.of(id)) {
        if (c.kind == Call::Convert) {
            progress << c.b;
            *fileType = c.a;
        }
    }
    return progress;
}

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write_file(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// "video:h264 audio:aac" of a file, by ffprobe; "" when it cannot be read.
QString streams_of(const QString &path, QString *format = nullptr)
{
    QProcess probe;
    probe.start(find_external_program("ffprobe"),
                {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return QString();
    const QJsonObject doc = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    if (format)
        *format = doc["format"].toObject()["format_name"].toString();
    QStringList streams;
    for (const QJsonValue &s : doc["streams"].toArray())
        streams << s["codec_type"].toString() + ":" + s["codec_name"].toString();
    return streams.join(' ');
}

// JSON written with single quotes, easier to read in a table.
QByteArray json(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

// "$BASE" becomes the server's address and "$SIZE:name" the size of that media file.
QJsonValue expand(const QJsonValue &value, const QString &base, const QString &mediaDir)
{
    if (value.isString()) {
        QString text = value.toString();
        if (text.startsWith("$SIZE:"))
            return double(QFileInfo(mediaDir + "/" + text.mid(6)).size());
        return text.replace("$BASE", base);
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            out[it.key()] = expand(it.value(), base, mediaDir);
        return out;
    }
    return value;
}

// Every member of `expected` is in `actual` with the same value (objects compared the same way).
bool contains(const QJsonObject &actual, const QJsonObject &expected, QString *where,
              const QString &path = "")
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QString at = path + "/" + it.key();
        if (!actual.contains(it.key())) {
            *where = at + " missing";
            return false;
        }
        const QJsonValue a = actual.value(it.key());
        if (it.value().isObject() && a.isObject()) {
            if (!contains(a.toObject(), it.value().toObject(), where, at))
                return false;
        } else if (a != it.value()) {
            *where = at + ": " + QJsonDocument(QJsonArray {a}).toJson(QJsonDocument::Compact)
                     + " is not "
                     + QJsonDocument(QJsonArray {it.value()}).toJson(QJsonDocument::Compact);
            return false;
        }
    }
    return true;
}

// What the library writes to standard error meanwhile.
const QByteArray kPage =
    "<!doctype html>\n"
    "<html><head>\n"
    "<title>Ignored &amp; title</title>\n"
    "<meta property=\"og:title\" content=\"Clip of the day\">\n"
    "<link rel=\"shortcut icon\" href=\"/icons/site.png\">\n"
    "<script>document.write('<video src=\"/media/written-by-script.mp4\"></video>');</script>\n"
    "</head><body>\n"
    "<!-- <video src=\"/media/commented-out.mp4\"></video> -->\n"
    "<video poster=\"../img/poster.jpg\" controls>\n"
    "  <source src=\"../media/stream.m3u8\" type=\"application/x-mpegURL\">\n"
    "  <source src=\"../media/clip.mp4\" type=\"video/mp4\">\n"
    "  <track kind=\"subtitles\" srclang=\"en\" src=\"../subs/en.vtt\" default>\n"
    "  <track kind=\"subtitles\" srclang=\"de\" src=\"../subs/de.vtt\">\n"
    "</video>\n"
    "</body></html>";

const QByteArray kVtt =
    "WEBVTT\nKind: captions\n\nNOTE a block that is not shown\n\nintro\n"
    "00:00:01.000 --> 00:00:03.500 align:start\n<v Singer>First <i>line</i></v>\nand its tail\n\n"
    "01:02.345 --> 01:04.000\nFish &amp; chips\n\n"
    "01:02:03.040 --> 01:02:05.000\n<c.yellow>Late</c> <01:02:04.000>words\n";
const QByteArray kVttLyrics =
    "[00:01.00] First line and its tail\n[01:02.34] Fish & chips\n[62:03.04] Late words\n";

} // namespace

class TestOrmelmobileutilParse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setDownloadBeginCallback(on_begin);
        setDownloadDoneCallback(on_done);
        setRequestFromRemoteWwebServerCallback(on_remote);
        setParseUtubedlUrlCallback(on_page);
        setConvertProgressCallback(on_convert);
        setConvertSubtitleToLyricsCallback(on_lyrics);
        setConvertVideoToMp3Callback(on_mp3);
        setSitesLoginUrlInfoCallback(on_sites);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        m_base = m_server.url("").toString();
        if (m_base.endsWith('/'))
            m_base.chop(1);

        m_media = m_dir.filePath("media");
        MediaFactory media(m_media);
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        const QSize size(160, 120);
        QVERIFY(!media.video("clip.mp4", size, 25, 2.0, true).isEmpty());
        QVERIFY(!media.video("clip.webm", size, 25, 2.0, true).isEmpty());
        QVERIFY(
            !media.video("old.webm", size, 25, 2.0, true, {"-c:v", "libvpx", "-c:a", "libvorbis"})
                 .isEmpty());
        QVERIFY(!media.video("silent.mp4", size, 25, 2.0, false).isEmpty());
        QVERIFY(!media.tone("song.mp3", 440, 2.0).isEmpty());
        QVERIFY(!media.tone("sound.m4a", 440, 2.0).isEmpty());
        QVERIFY(!media.video("long.mpg", QSize(1280, 720), 25, 20.0, true).isEmpty());

        serve("/media/clip.mp4", "clip.mp4", "video/mp4");
        serve("/media/clip.webm", "clip.webm", "video/webm");
        serve("/media/old.webm", "old.webm", "video/webm");
        serve("/media/silent.mp4", "silent.mp4", "video/mp4");
        serve("/media/song.mp3", "song.mp3", "audio/mpeg");
        serve("/media/sound.m4a", "sound.m4a", "audio/mp4");
        serve("/media/long.mpg", "long.mpg", "video/mpeg");
        TestHttpServer::FileOptions named;
        named.extraHeaders << qMakePair(QByteArray("Content-Disposition"),
                                        QByteArray("attachment; filename=\"Holiday Song.mp3\""));
        m_server.serveFile("/files/get", read_file(m_media + "/song.mp3"), named);
        TestHttpServer::FileOptions text;
        text.contentType = "text/vtt";
        m_server.serveFile("/subs/en.vtt", kVtt, text);
        m_server.serveFile("/subs/line.srt", "1\r\n00:00:05,250 --> 00:00:06,000\r\nOne line\r\n",
                           text);
        text.contentType = "text/html; charset=utf-8";
        m_server.serveFile("/watch/page.html", kPage, text);
        m_server.serveFile("/watch/og/page.html",
                           "<html><head><title>Open graph</title>"
                           "<meta property=\"og:video\" content=\"../../media/clip.webm\">"
                           "<meta property=\"og:audio\" content=\"/media/song.mp3\">"
                           "<meta property=\"og:image\" content=\"thumb.jpg\">"
                           "</head><body></body></html>",
                           text);
        // The media only in the page's JSON-LD, which yt-dlp's generic reader takes.
        m_jsonld = "<html><head><title>Ignored</title><script type=\"application/ld+json\">"
                   "{\"@context\": \"https://schema.org\", \"@type\": \"VideoObject\","
                   " \"name\": \"Clip of JSON\", \"uploadDate\": \"2024-01-01\","
                   " \"thumbnailUrl\": \""
                   + m_base.toUtf8()
                   + "/img/poster.jpg\", \"duration\": \"PT2S\","
                     " \"contentUrl\": \""
                   + m_base.toUtf8()
                   + "/media/clip.mp4\"}"
                     "</script></head><body><p>No tags.</p></body></html>";
        m_server.serveFile("/watch/jsonld.html", m_jsonld, text);
        m_server.serveFile("/watch/plain.html",
                           "<html><head><title>Words</title></head><body><p>No media.</p>"
                           "<img src=\"/img/a.png\"></body></html>",
                           text);
        m_server.serveFile("/watch/gone.html", "<video src=\"/media/gone.mp4\"></video>", text);
        m_server.serveFile("/watch/elsewhere.html",
                           "<video src=\""
                               + m_server.url("/media/clip.mp4")
                                     .toString()
                                     .replace("127.0.0.1", "localhost")
                                     .toUtf8()
                               + "\"></video>",
                           text);
        m_server.setReply(
            "GET", "/away",
            TestHttpServer::Reply(302).header("Location", m_server.url("/media/clip.mp4")
                                                              .toString()
                                                              .replace("127.0.0.1", "localhost")
                                                              .toUtf8()));
        makeStreams(size);
    }

    void init() { g_recorder.reset(); }

    void cleanupTestCase() { terminationAll(); }

    void parseAnswers_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>(
            "expected"); // the members of the answer, or the text of a failure

        QTest::newRow("video") << "$BASE/media/clip.mp4" << false << 2 << "" << 200
                               << json("{"
                                       " 'param': '7', 'saveLocation': '/downloads/x.mp4', 'ext': "
                                       "'mp4', 'name': 'clip',"
                                       " 'thumbnail': '', 'hideThumbnails': 1, 'duration': "
                                       "'00:02', 'totalSize': '$SIZE:clip.mp4',"
                                       " 'downloadUrl': '$BASE/media/clip.mp4', 'subtitles': null,"
                                       " 'downloadInfo': {'bit': 2, 'video': {'link': "
                                       "'$BASE/media/clip.mp4', 'quality': 120}}}");
        QTest::newRow("sound asked of a video")
            << "$BASE/media/clip.mp4" << false << 1 << "" << 200
            << json("{"
                    " 'ext': 'mp3', 'name': 'clip', 'duration': '00:02',"
                    " 'downloadInfo': {'bit': 1, 'audio': {'link': '$BASE/media/clip.mp4'}}}");
        QTest::newRow("audio named by Content-Disposition")
            << "$BASE/files/get?id=5" << false << 2 << "" << 200
            << json("{"
                    " 'ext': 'mp3', 'name': 'Holiday Song', 'totalSize': '$SIZE:song.mp3',"
                    " 'downloadInfo': {'bit': 1, 'audio': {'link': '$BASE/files/get?id=5'}}}");
        QTest::newRow("page with poster and tracks")
            << "$BASE/watch/page.html" << false << 2 << "de" << 200
            << json("{"
                    " 'param': '7', 'ext': 'mp4', 'name': 'Clip of the day', 'thumbnail': "
                    "'$BASE/img/poster.jpg',"
                    " 'hideThumbnails': 0, 'favicon': '$BASE/icons/site.png', 'subtitles': "
                    "'$BASE/subs/de.vtt',"
                    " 'downloadUrl': '$BASE/watch/page.html', 'duration': '00:02', 'totalSize': "
                    "'$SIZE:clip.mp4',"
                    " 'downloadInfo': {'bit': 2, 'video': {'link': '$BASE/media/clip.mp4', "
                    "'quality': 120}}}");
        QTest::newRow("page, sound and the default track")
            << "$BASE/watch/page.html" << false << 1 << "auto" << 200
            << json("{"
                    " 'ext': 'mp3', 'subtitles': '$BASE/subs/en.vtt',"
                    " 'downloadInfo': {'bit': 1, 'audio': {'link': '$BASE/media/clip.mp4'}}}");
        QTest::newRow("page with open graph video")
            << "$BASE/watch/og/page.html" << false << 2 << "" << 200
            << json("{"
                    " 'ext': 'mp4', 'name': 'Open graph', 'thumbnail': '$BASE/watch/og/thumb.jpg',"
                    " 'hideThumbnails': 0, 'subtitles': null, 'totalSize': '$SIZE:clip.webm',"
                    " 'downloadInfo': {'bit': 2, 'video': {'link': '$BASE/media/clip.webm'}}}");
        QTest::newRow("page with open graph, sound asked")
            << "$BASE/watch/og/page.html" << false << 1 << "" << 200
            << json("{"
                    " 'ext': 'mp3', 'totalSize': '$SIZE:song.mp3',"
                    " 'downloadInfo': {'bit': 1, 'audio': {'link': '$BASE/media/song.mp3'}}}");
        QTest::newRow("page without media")
            << "$BASE/watch/plain.html" << false << 2 << "en" << 200
            << json("{"
                    " 'param': '7', 'ext': '', 'downloadInfo': {'code': {'error': '3008'}}}");
        QTest::newRow("page naming missing media")
            << "$BASE/watch/gone.html" << false << 2 << "" << 404 << QByteArray("7");
        QTest::newRow("404") << "$BASE/missing.mp4" << false << 2 << "" << 404 << QByteArray("7");
        QTest::newRow("refused port")
            << "http://127.0.0.1:1/clip.mp4" << false << 2 << "" << 7 << QByteArray("7");
        QTest::newRow("file address")
            << "file:///etc/hostname" << false << 2 << "" << 1 << QByteArray("7");
        QTest::newRow("batch address")
            << "$BASE/media/song.mp3\"quality*128k\"type*music\"subtitleLan*auto\"param*42" << true
            << 0 << "" << 200
            << json("{"
                    " 'param': '42', 'saveLocation': '', 'ext': 'mp3', 'name': 'song',"
                    " 'downloadUrl': '$BASE/media/song.mp3',"
                    " 'downloadInfo': {'bit': 1, 'audio': {'link': '$BASE/media/song.mp3', "
                    "'quality': 128}}}");
        QTest::newRow("batch address, 404")
            << "$BASE/missing\"quality*1080p\"type*video\"subtitleLan*auto\"param*43" << true << 0
            << "" << 404 << QByteArray("43");
    }

    void parseAnswers()
    {
        QFETCH(QString, address);
        QFETCH(bool, batch);
        QFETCH(int, fileType);
        QFETCH(QString, language);
        QFETCH(int, code);
        QFETCH(QByteArray, expected);

        const QByteArray url = QString(address).replace("$BASE", m_base).toUtf8();
        const QByteArray lang = language.toUtf8();
        const int id = batch ? requestFromRemoteWwebServer(url.constData(), "")
                             : parseUrl(fileType, url.constData(), 720, lang.isEmpty() ? "" : "vtt",
                                        lang.constData(), "/downloads/x.mp4", "", false, "7");
        QVERIFY(wait_kind(id, Call::Remote));
        const std::vector<Call> calls = g_recorder.of(id);
        QCOMPARE(int(calls.size()), 1);
        QCOMPARE(calls.front().a, code);
        if (code != 200) {
            QCOMPARE(calls.front().text, expected);
            return;
        }
        QJsonParseError error;
        const QJsonDocument answer = QJsonDocument::fromJson(calls.front().text, &error);
        QVERIFY2(answer.isObject(), calls.front().text.constData());
        const QJsonValue want =
            expand(QJsonDocument::fromJson(expected, &error).object(), m_base, m_media);
        QVERIFY2(want.isObject(), qPrintable(error.errorString()));
        QString where;
        QVERIFY2(contains(answer.object(), want.toObject(), &where),
                 qPrintable(where + "\n" + QString::fromUtf8(calls.front().text)));
    }

    // A stream's answer names what its download fetches: the HLS variant chosen by the quality
    // (with a separate sound rendition as its audio link), or the manifest, whose representation
    // the download chooses by the same quality ("ext" "mpd" makes the task's flag 8).
    void streamAnswersChooseByQuality_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("HLS master, 720 lines at most")
            << "$BASE/hls/master.m3u8" << 2 << 720
            << json("{'ext': 'm3u8', 'name': 'master', 'duration': '00:02',"
                    " 'downloadUrl': '$BASE/hls/master.m3u8', 'downloadInfo': {'bit': 2,"
                    " 'video': {'link': '$BASE/hls/hi/index.m3u8', 'quality': 240}}}");
        QTest::newRow("HLS master, 200 lines at most")
            << "$BASE/hls/master.m3u8" << 2 << 200
            << json("{'ext': 'm3u8', 'downloadInfo': {'bit': 2,"
                    " 'video': {'link': '$BASE/hls/index.m3u8', 'quality': 120}}}");
        QTest::newRow("HLS media playlist")
            << "$BASE/hls/index.m3u8" << 2 << 720
            << json("{'ext': 'm3u8', 'name': 'index', 'duration': '00:02', 'downloadInfo':"
                    " {'bit': 2, 'video': {'link': '$BASE/hls/index.m3u8'}}}");
        QTest::newRow("HLS variant with a sound rendition")
            << "$BASE/split/master.m3u8" << 2 << 0
            << json("{'ext': 'm3u8', 'downloadInfo': {'bit': 3,"
                    " 'video': {'link': '$BASE/split/video.m3u8', 'quality': 120},"
                    " 'audio': {'link': '$BASE/split/audio.m3u8'}}}");
        QTest::newRow("HLS, the sound of its rendition")
            << "$BASE/split/master.m3u8" << 1 << 0
            << json("{'ext': 'm3u8', 'downloadInfo': {'bit': 1,"
                    " 'audio': {'link': '$BASE/split/audio.m3u8'}}}");
        QTest::newRow("DASH, 720 lines at most")
            << "$BASE/qdash/manifest.mpd" << 2 << 720
            << json("{'ext': 'mpd', 'name': 'manifest', 'duration': '00:02', 'downloadInfo':"
                    " {'bit': 2, 'video': {'link': '$BASE/qdash/manifest.mpd', 'quality': 240}}}");
        QTest::newRow("DASH, 120 lines")
            << "$BASE/qdash/manifest.mpd" << 2 << 120
            << json("{'ext': 'mpd', 'downloadInfo':"
                    " {'bit': 2, 'video': {'link': '$BASE/qdash/manifest.mpd', 'quality': 120}}}");
        QTest::newRow("DASH, the sound")
            << "$BASE/qdash/manifest.mpd" << 1 << 0
            << json("{'ext': 'mpd', 'downloadInfo':"
                    " {'bit': 1, 'audio': {'link': '$BASE/qdash/manifest.mpd'}}}");
        QTest::newRow("page whose media is DASH")
            << "$BASE/watch/dash.html" << 2 << 720
            << json("{'ext': 'mpd', 'name': 'Stream page', 'downloadUrl': '$BASE/watch/dash.html',"
                    " 'downloadInfo': {'bit': 2, 'video':"
                    " {'link': '$BASE/qdash/manifest.mpd', 'quality': 240}}}");
        QTest::newRow("live HLS") << "$BASE/hls/live.m3u8" << 2 << 720
                                  << json("{'ext': 'm3u8', 'duration': '', 'totalSize': 0,"
                                          " 'downloadInfo': {'bit': 2,"
                                          " 'video': {'link': '$BASE/hls/live.m3u8'}}}");
    }
    void streamAnswersChooseByQuality()
    {
        QFETCH(QString, address);
        QFETCH(int, fileType);
        QFETCH(int, quality);
        QFETCH(QByteArray, expected);
        const QByteArray url = QString(address).replace("$BASE", m_base).toUtf8();
        const int id = parseUrl(fileType, url.constData(), quality, "", "", "/downloads/s.mp4", "",
                                false, "8");
        QVERIFY(wait_kind(id, Call::Remote));
        const Call answer = g_recorder.of(id).front();
        QCOMPARE(answer.a, 200);
        QString where;
        const QJsonValue want = expand(QJsonDocument::fromJson(expected).object(), m_base, m_media);
        QVERIFY2(contains(QJsonDocument::fromJson(answer.text).object(), want.toObject(), &where),
                 qPrintable(where + "\n" + QString::fromUtf8(answer.text)));
    }

    void cookiesStayOnTheParsedHost()
    {
        m_server.clearRequests();
        StderrCapture log(m_dir.filePath("stderr.txt"));
        const char *cookies = "SID=secret-cookie-value; lang=en";
        const QList<int> ids {
            parseUrl(2, m_server.url("/watch/page.html").toString().toUtf8().constData(), 0, "", "",
                     "", cookies, false, "1"),
            parseUrl(2, m_server.url("/watch/elsewhere.html").toString().toUtf8().constData(), 0,
                     "", "", "", cookies, false, "2"),
            parseUrl(2, m_server.url("/away").toString().toUtf8().constData(), 0, "", "", "",
                     cookies, false, "3")};
        for (const int id : ids)
            QVERIFY(wait_kind(id, Call::Remote));
        const QByteArray written = log.restore();
        for (const int id : ids)
            QCOMPARE(g_recorder.of(id).front().a, 200);

        int withCookie = 0;
        for (const TestHttpServer::Request &r : m_server.requests()) {
            const bool here = r.header("Host").startsWith("127.0.0.1");
            const bool ours = r.header("User-Agent").contains("ormelmobileutil");
            const QByteArray expectedCookie = here && ours ? QByteArray(cookies) : QByteArray();
            QVERIFY2(r.header("Cookie") == expectedCookie,
                     qPrintable(r.header("Host") + r.path + " " + r.header("User-Agent") + ": "
                                + r.header("Cookie")));
            withCookie += r.hasHeader("Cookie");
        }
        // Both pages, the page's two sources on the same host (its stream is missing), the address
        // that redirected away.
        QCOMPARE(withCookie, 5);
        QVERIFY(m_server.requestCount("/media/clip.mp4") >= 3);
        QVERIFY(!written.isEmpty());
        QVERIFY2(!written.contains("secret-cookie-value"), written.constData());
    }

    void cancelledParseSaysNothing()
    {
        TestHttpServer::Reply slow(200, kPage);
        slow.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/html"));
        slow.delayMs = 3000;
        m_server.setReply("GET", "/watch/slow.html", slow);
        const int cancelled =
            parseUrl(2, m_server.url("/watch/slow.html").toString().toUtf8().constData(), 0, "", "",
                     "", "", false, "1");
        cancelDownoad(cancelled);
        const int after =
            parseUrl(2, m_server.url("/media/clip.mp4").toString().toUtf8().constData(), 0, "", "",
                     "", "", false, "2");
        QVERIFY(after > cancelled);
        QVERIFY(wait_kind(after, Call::Remote));
        QVERIFY(g_recorder.of(cancelled).empty());
    }

    void downloadsBecomeWhatTheirNameSays_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("format"); // ffprobe's format name of the result
        QTest::addColumn<QString>("streams");
        QTest::addColumn<int>("progressType"); // 0: no conversion, the bytes stay as they came

        QTest::newRow("WebM to MP4, streams copied")
            << "clip.webm" << 2 << "mov,mp4,m4a,3gp,3g2,mj2"
            << "video:vp9 audio:opus" << 2;
        QTest::newRow("VP8 WebM to MP4, transcoded") << "old.webm" << 2 << "mov,mp4,m4a,3gp,3g2,mj2"
                                                     << "video:h264 audio:aac" << 2;
        QTest::newRow("video to MP3") << "clip.mp4" << 1 << "mp3"
                                      << "audio:mp3" << 1;
        QTest::newRow("M4A to MP3") << "sound.m4a" << 1 << "mp3"
                                    << "audio:mp3" << 1;
        QTest::newRow("MP3 stays") << "song.mp3" << 1 << "mp3"
                                   << "audio:mp3" << 0;
        QTest::newRow("MP4 stays") << "clip.mp4" << 2 << "mov,mp4,m4a,3gp,3g2,mj2"
                                   << "video:h264 audio:aac" << 0;
    }

    void downloadsBecomeWhatTheirNameSays()
    {
        QFETCH(QString, source);
        QFETCH(int, flags);
        QFETCH(QString, format);
        QFETCH(QString, streams);
        QFETCH(int, progressType);

        const QString path = m_dir.filePath(
            QString("out/%1.%2").arg(QTest::currentDataTag(), flags == 1 ? "mp3" : "mp4"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray url = m_server.url("/media/" + source).toString().toUtf8();
        const int id = downloadFile(url.constData(), QFile::encodeName(path).constData(), true,
                                    flags, 192, "");
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), QList<int> {200});

        QString probed;
        QCOMPARE(streams_of(path, &probed), streams);
        QCOMPARE(probed, format);
        if (progressType == 0)
            QVERIFY(read_file(path) == read_file(m_media + "/" + source));
        QVERIFY(!QFileInfo::exists(path + ".converting"));

        // Conversion reports come between the segment's done and the whole download's.
        int fileType = 0;
        const QList<int> progress = convert_progress(id, &fileType);
        QCOMPARE(progress.isEmpty(), progressType == 0);
        if (progressType != 0) {
            QCOMPARE(fileType, progressType);
            QCOMPARE(progress.last(), 100);
            QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        }
        const std::vector<Call> calls = g_recorder.of(id);
        QCOMPARE(calls.front().kind, Call::Begin);
        QCOMPARE(calls.back().kind, Call::Done);
        QCOMPARE(calls.back().a, -1);
        bool segmentDone = false;
        for (const Call &c : calls) {
            segmentDone = segmentDone || (c.kind == Call::Done && c.a == 0);
            if (c.kind == Call::Convert)
                QVERIFY(segmentDone);
        }
    }

    void videoAndSoundAreMerged()
    {
        const QString path = m_dir.filePath("merged.mp4");
        const QByteArray url = (m_server.url("/media/silent.mp4").toString() + ";"
                                + m_server.url("/media/sound.m4a").toString())
                                   .toUtf8();
        const QByteArray paths = QFile::encodeName(path + ";" + path + ".mp3");
        m_server.clearRequests();
        const int id = downloadFile(url.constData(), paths.constData(), true, 2, 128, "");
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), QList<int> {200});
        QCOMPARE(streams_of(path), QString("video:h264 audio:aac"));
        QVERIFY(!QFileInfo::exists(path + ".mp3"));
        QCOMPARE(m_server.requestCount("/media/silent.mp4"), 1);
        QCOMPARE(m_server.requestCount("/media/sound.m4a"), 1);
        int fileType = 0;
        QVERIFY(!convert_progress(id, &fileType).isEmpty());
        QCOMPARE(fileType, 2);
    }

    void conversionWithoutToolsFailsUntilRetried()
    {
        const QString path = m_dir.filePath("no tools.mp4");
        const QByteArray url = m_server.url("/media/clip.webm").toString().toUtf8();
        const QByteArray searchPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.filePath("empty-folder")));
        const int id =
            downloadFile(url.constData(), QFile::encodeName(path).constData(), true, 2, 0, "");
        const bool ended = wait_ended(id);
        qputenv("PATH", searchPath);
        QVERIFY(ended);
        QCOMPARE(begin_codes(id), (QList<int> {200, 3006}));
        QVERIFY(read_file(path) == read_file(m_media + "/clip.webm"));

        // Continuing it converts what arrived, without fetching it again.
        m_server.clearRequests();
        g_recorder.reset();
        goonDownload(id);
        QVERIFY(wait_ended(id));
        QCOMPARE(g_recorder.of(id).back().kind, Call::Done);
        QString format;
        QCOMPARE(streams_of(path, &format), QString("video:vp9 audio:opus"));
        QCOMPARE(format, QString("mov,mp4,m4a,3gp,3g2,mj2"));
        QCOMPARE(m_server.requestCount("/media/clip.webm"), 0);
    }

    void cancelWhileConverting()
    {
        const QString path = m_dir.filePath("cancelled.mp4");
        const QByteArray url = m_server.url("/media/long.mpg").toString().toUtf8();
        const int id =
            downloadFile(url.constData(), QFile::encodeName(path).constData(), true, 2, 0, "");
        QVERIFY(wait_kind(id, Call::Convert));
        cancelDownoad(id);
        const size_t seen = g_recorder.of(id).size();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + ".converting"));

        // A later request runs through; the cancelled id stays silent.
        const int after = downloadFile(
            m_server.url("/media/song.mp3").toString().toUtf8().constData(),
            QFile::encodeName(m_dir.filePath("after.mp3")).constData(), true, 1, 0, "");
        QVERIFY(wait_ended(after));
        QCOMPARE(g_recorder.of(id).size(), seen);
        QVERIFY(!QFileInfo::exists(path));
    }

    void lyricsFromSubtitles_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("lyrics"); // "": not subtitles, the download fails

        QTest::newRow("WebVTT") << "/subs/en.vtt" << kVttLyrics;
        QTest::newRow("SubRip") << "/subs/line.srt" << QByteArray("[00:05.25] One line\n");
        QTest::newRow("not subtitles") << "/watch/plain.html" << QByteArray();
    }

    void lyricsFromSubtitles()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, lyrics);

        const QString path = m_dir.filePath(QString("lyrics %1.lrc").arg(QTest::currentDataTag()));
        const int id = downloadFile(m_server.url(source).toString().toUtf8().constData(),
                                    QFile::encodeName(path).constData(), false, 0, 0, "");
        QVERIFY(wait_ended(id));
        if (lyrics.isEmpty()) {
            QCOMPARE(begin_codes(id), (QList<int> {200, 3007}));
            QVERIFY(g_recorder.of(id).back().kind != Call::Lyrics);
            return;
        }
        QVERIFY(wait_kind(id, Call::Lyrics));
        QCOMPARE(read_file(path), lyrics);
        // done(-1), then the lyrics callback of the same id with the save path.
        const std::vector<Call> calls = g_recorder.of(id);
        QCOMPARE(calls.back().kind, Call::Lyrics);
        QCOMPARE(QString::fromUtf8(calls.back().text), path);
        QCOMPARE(calls[calls.size() - 2].kind, Call::Done);
        QCOMPARE(calls[calls.size() - 2].a, -1);
    }

    // yt-dlp reads a page that names its media only in JSON-LD: parseUtubedlUrl answers its
    // formats by height, parseUrl the media to download; the site's cookies reach the page and
    // their file is gone afterwards; an address that would be an option of yt-dlp is not run.
    void ytdlpReadsWhatThePageParseDoesNot()
    {
        if (find_external_program("yt-dlp").isEmpty())
            QSKIP("yt-dlp is not installed (scripts/setup installs it): pages only it reads stay "
                  "untested");
        const QByteArray page = (m_base + "/watch/jsonld.html").toUtf8();
        const int id = parseUtubedlUrl(page.constData(), "SID=abc; theme=dark");
        QVERIFY(wait_kind(id, Call::Page));
        const QJsonObject answer = QJsonDocument::fromJson(g_recorder.of(id).front().text).object();
        QCOMPARE(answer["code"].toObject()["error"].toString(), QString("0000"));
        const QJsonObject data = answer["data"].toObject();
        QCOMPARE(data["title"].toString(), QString("Clip of JSON"));
        const QJsonArray videos = data["videos"].toArray();
        QCOMPARE(videos.size(), 1);
        QCOMPARE(videos[0].toObject()["formatNote"].toString(), QString("120p"));
        QCOMPARE(videos[0].toObject()["standby_items"].toArray()[0].toObject()["url"].toString(),
                 m_base + "/media/clip.mp4");
        QVERIFY(
            m_server.requestsFor("/watch/jsonld.html").last().header("Cookie").contains("SID=abc"));
        const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + "/ormelmobileutil";
        QCOMPARE(QDir(folder).entryList({"cookies-*"}, QDir::Files), QStringList());

        const int parse =
            parseUrl(2, page.constData(), 0, "", "", "/downloads/x.mp4", "", false, "9");
        QVERIFY(wait_kind(parse, Call::Remote));
        QString where;
        const QJsonObject expected =
            expand(QJsonDocument::fromJson(
                       json("{ 'param': '9', 'ext': 'mp4', 'name': 'Clip of JSON',"
                            " 'thumbnail': '$BASE/img/poster.jpg', 'duration': '00:02',"
                            " 'downloadUrl': '$BASE/watch/jsonld.html',"
                            " 'downloadInfo': {'bit': 2, 'video': {'link': "
                            "'$BASE/media/clip.mp4', 'quality': 120}}}"))
                       .object(),
                   m_base, m_media)
                .toObject();
        const QJsonObject found =
            QJsonDocument::fromJson(g_recorder.of(parse).front().text).object();
        QVERIFY2(contains(found, expected, &where), qPrintable(where));

        const QString marker = m_dir.filePath("ran");
        const QByteArray option = ("--exec=touch " + marker).toUtf8();
        const int refused = parseUtubedlUrl(option.constData(), "");
        QVERIFY(wait_kind(refused, Call::Page));
        QCOMPARE(QJsonDocument::fromJson(g_recorder.of(refused).front().text)
                     .object()["code"]
                     .toObject()["error"]
                     .toString(),
                 QString("3008"));
        QVERIFY(!QFile::exists(marker));
    }

    // A page with several media answers them as a list beside the qualities of the first; a
    // page's one medium keeps the page's title as it is (yt-dlp's reader counts its media).
    void ytdlpListsThePagesMedia()
    {
        if (find_external_program("yt-dlp").isEmpty())
            QSKIP("yt-dlp is not installed (scripts/setup installs it): pages only it reads stay "
                  "untested");
        const QByteArray two = (m_base + "/watch/two.html").toUtf8();
        const QByteArray one = (m_base + "/watch/dash.html").toUtf8();
        const int list = parseUtubedlUrl(two.constData(), "");
        const int single = parseUtubedlUrl(one.constData(), "");
        QVERIFY(wait_kind(list, Call::Page));
        QVERIFY(wait_kind(single, Call::Page));
        const QJsonObject listed =
            QJsonDocument::fromJson(g_recorder.of(list).front().text).object()["data"].toObject();
        QCOMPARE(listed["title"].toString(), QString("Two clips"));
        const QJsonArray entries = listed["entries"].toArray();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].toObject()["url"].toString(), m_base + "/media/clip.mp4");
        QCOMPARE(entries[1].toObject()["url"].toString(), m_base + "/media/clip.webm");
        QCOMPARE(listed["videos"].toArray()[0].toObject()["formatNote"].toString(),
                 QString("120p"));
        const QJsonObject alone =
            QJsonDocument::fromJson(g_recorder.of(single).front().text).object()["data"].toObject();
        QCOMPARE(alone["title"].toString(), QString("Stream page"));
        QVERIFY(!alone.contains("entries"));
    }

    // What yt-dlp's extractors say of an address, offline: a site they know, a list of it (a
    // playlist, a channel, a search), a search result page.
    void addressChecks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("a video") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << true << false
                                 << false;
        QTest::newRow("a playlist")
            << "https://www.youtube.com/playlist?list=PLx0sYbCqOb8TBPRdmBHs5Iftvv9TPboYG" << true
            << true << false;
        QTest::newRow("a clip of a playlist")
            << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLx0sYbCqOb8TBPRdmBHs5Iftvv9TPboYG"
            << true << true << false;
        QTest::newRow("a search") << "https://www.youtube.com/results?search_query=cats" << true
                                  << true << true;
        QTest::newRow("a channel")
            << "https://vimeo.com/channels/staffpicks" << true << true << false;
        QTest::newRow("a page of no known site")
            << "$BASE/watch/two.html" << false << false << false;
        QTest::newRow("no address") << "plain words" << false << false << false;
    }
    void addressChecks()
    {
        if (find_external_program("yt-dlp").isEmpty())
            QSKIP("yt-dlp is not installed (scripts/setup installs it): nothing is known of sites");
        QFETCH(QString, address);
        QFETCH(bool, supported);
        QFETCH(bool, list);
        QFETCH(bool, mixed);
        const QByteArray url = QString(address).replace("$BASE", m_base).toUtf8();
        m_server.clearRequests();
        QCOMPARE(isUrlInSupportedSites(url.constData()), supported);
        QCOMPARE(isSearchlistUrl(url.constData()), list);
        QCOMPARE(isSearchMixedUlr(url.constData()), mixed);
        QCOMPARE(m_server.requestCount(), 0);
    }

    // Through a proxy on 127.0.0.1 (the test server, which answers absolute addresses itself and
    // asks for its credentials): the library's own requests, ffprobe's and yt-dlp's; the
    // credentials never reach the log. Without the proxy, requests go direct again.
    void proxyCarriesEveryRequest()
    {
        TestHttpServer proxy;
        QVERIFY(proxy.start());
        const QByteArray clip = read_file(m_media + "/clip.mp4");
        const QByteArray allowed = "Basic " + QByteArray("user:s3cret pass").toBase64();
        const QString origin = m_base;
        proxy.setHandler("*", (origin + "/media/clip.mp4").toUtf8(),
                         [clip, allowed](const TestHttpServer::Request &r) {
                             if (r.header("Proxy-Authorization") != allowed)
                                 return TestHttpServer::Reply(407).header("Proxy-Authenticate",
                                                                          "Basic realm=\"test\"");
                             TestHttpServer::FileOptions options;
                             options.contentType = "video/mp4";
                             return TestHttpServer::fileReply(r, clip, options);
                         });
        proxy.setHandler(
            "*", (origin + "/watch/jsonld.html").toUtf8(),
            [this, allowed](const TestHttpServer::Request &r) {
                if (r.header("Proxy-Authorization") != allowed)
                    return TestHttpServer::Reply(407).header("Proxy-Authenticate",
                                                             "Basic realm=\"test\"");
                return TestHttpServer::Reply(200, m_jsonld).header("Content-Type", "text/html");
            });
        m_server.clearRequests();
        StderrCapture log(m_dir.filePath("stderr.txt"));
        setProxyServer(QString("127.0.0.1:%1").arg(proxy.port()).toUtf8().constData(),
                       "user:s3cret pass");
        const auto direct = qScopeGuard([] { setProxyServer("", ""); });
        const QByteArray address = (origin + "/media/clip.mp4").toUtf8();
        const int parse =
            parseUrl(2, address.constData(), 0, "", "", "/downloads/p.mp4", "", false, "5");
        QVERIFY(wait_kind(parse, Call::Remote));
        const QJsonObject answer =
            QJsonDocument::fromJson(g_recorder.of(parse).front().text).object();
        // The length and the height came from ffprobe, through the proxy.
        QCOMPARE(answer["duration"].toString(), QString("00:02"));
        QCOMPARE(answer["downloadInfo"].toObject()["video"].toObject()["quality"].toInt(), 120);
        const QString path = m_dir.filePath("proxied.mp4");
        const int download =
            downloadFile(address.constData(), QFile::encodeName(path).constData(), false, 0, 0, "");
        QVERIFY(wait_ended(download));
        QCOMPARE(begin_codes(download), QList<int> {200});
        QCOMPARE(read_file(path), clip);
        if (!find_external_program("yt-dlp").isEmpty()) {
            const QByteArray page = (origin + "/watch/jsonld.html").toUtf8();
            const int read = parseUtubedlUrl(page.constData(), "");
            QVERIFY(wait_kind(read, Call::Page));
            QCOMPARE(QJsonDocument::fromJson(g_recorder.of(read).front().text)
                         .object()["code"]
                         .toObject()["error"]
                         .toString(),
                     QString("0000"));
            QVERIFY(proxy.requestCount((origin + "/watch/jsonld.html").toUtf8()) >= 1);
        }
        QCOMPARE(m_server.requestCount(), 0);
        // The library, ffprobe and yt-dlp each asked the proxy.
        QSet<QByteArray> agents;
        for (const TestHttpServer::Request &r : proxy.requests())
            agents << r.header("User-Agent").left(8);
        QVERIFY2(agents.size() >= 2, agents.values().join(", ").constData());

        setProxyServer("", "");
        const int plain =
            downloadFile(address.constData(), QFile::encodeName(path).constData(), false, 0, 0, "");
        QVERIFY(wait_ended(plain));
        QVERIFY(m_server.requestCount("/media/clip.mp4") >= 1);
        const QByteArray written = log.restore();
        QVERIFY2(!written.contains("s3cret"), written.constData());
    }

    // A zip made here unpacks into its folder: its files and folders, a file of the same name
    // replaced; entries that would land elsewhere or as a link are skipped.
    void unzipfileUnpacksIntoItsFolder()
    {
        const QString folder = m_dir.filePath("zip/inner");
        QVERIFY(QDir().mkpath(folder));
        write_file(folder + "/a.txt", "old");
        const QString zip = folder + "/pack.zip";
        const char *script = R"(import sys, zipfile
z = zipfile.ZipFile(sys.argv[1], 'w')
z.writestr('a.txt', 'first')
z.writestr('sub/b.txt', 'second')
z.writestr('empty/', '')
z.writestr('../escape.txt', 'out')
z.writestr('/absolute.txt', 'out')
z.writestr('sub/../../climb.txt', 'out')
link = zipfile.ZipInfo('link')
link.external_attr = (0o120777 << 16)
z.writestr(link, '/etc/passwd')
z.close()
)";
        QProcess python;
        python.start("/usr/bin/python3", {"-c", script, zip});
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        unzipfile(QFile::encodeName(zip).constData());
        QCOMPARE(read_file(folder + "/a.txt"), QByteArray("first"));
        QCOMPARE(read_file(folder + "/sub/b.txt"), QByteArray("second"));
        QVERIFY(QFileInfo(folder + "/empty").isDir());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("zip/escape.txt")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("zip/climb.txt")));
        QVERIFY(!QFileInfo::exists("/absolute.txt"));
        QVERIFY(!QFileInfo::exists(folder + "/absolute.txt"));
        QVERIFY(!QFileInfo(folder + "/link").isSymLink());
        QVERIFY(!QFileInfo::exists(folder + "/link"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList {"a.txt", "empty", "pack.zip", "sub"}));
    }

    void mediaFiles()
    {
        QCOMPARE(getMediaDuration(QFile::encodeName(m_media + "/clip.mp4").constData()), 2);
        QCOMPARE(getMediaDuration(QFile::encodeName(m_dir.filePath("missing.mp4")).constData()), 0);

        // A subtitle file beside which the lyrics land.
        const QString vtt = m_dir.filePath("words.vtt");
        write_file(vtt, kVtt);
        const int lyricsId = convertSubtitleToLyrics(QFile::encodeName(vtt).constData());
        QVERIFY(wait_kind(lyricsId, Call::Lyrics));
        QCOMPARE(QString::fromUtf8(g_recorder.of(lyricsId).back().text),
                 m_dir.filePath("words.lrc"));
        QCOMPARE(read_file(m_dir.filePath("words.lrc")), kVttLyrics);

        // A video's sound as MP3 beside it, under a free name.
        const QString video = m_dir.filePath("talk.mp4");
        QVERIFY(QFile::copy(m_media + "/clip.mp4", video));
        write_file(m_dir.filePath("talk.mp3"), "someone else's file");
        const int mp3Id = convertVideoToMp3(192, QFile::encodeName(video).constData(), 0);
        QVERIFY(wait_kind(mp3Id, Call::Mp3));
        QCOMPARE(QString::fromUtf8(g_recorder.of(mp3Id).back().text),
                 m_dir.filePath("talk(1).mp3"));
        QCOMPARE(streams_of(m_dir.filePath("talk(1).mp3")), QString("audio:mp3"));
        QCOMPARE(read_file(m_dir.filePath("talk.mp3")), QByteArray("someone else's file"));
        int fileType = 0;
        QVERIFY(!convert_progress(mp3Id, &fileType).isEmpty());
        QCOMPARE(fileType, 1);

        const int failedId =
            convertVideoToMp3(0, QFile::encodeName(m_dir.filePath("missing.mp4")).constData(), 0);
        QVERIFY(wait_kind(failedId, Call::Mp3));
        QCOMPARE(g_recorder.of(failedId).back().text, QByteArray());
    }

    void loginSites()
    {
        QVERIFY(!isLoginCookiesTagMatched("example.com", "SID")); // empty until set
        QVERIFY(!setMediaMetadatas("loginSites", "not json"));
        QVERIFY(!setMediaMetadatas("loginSites", json("[{'site': 'example.com'}]").constData()));
        QVERIFY(!setMediaMetadatas("otherKey", "[]"));

        const QByteArray table =
            json("[{'site': 'www.example.com', 'cookies': ['SID', 'auth_token'],"
                 "  'login': 'https://example.com/login'},"
                 " {'site': 'video.example.org', 'cookies': ['session']}]");
        QVERIFY(setMediaMetadatas("loginSites", table.constData()));
        QVERIFY(g_recorder.waitForCall([](const Call &c) { return c.kind == Call::SitesLogin; }));
        QCOMPARE(QJsonDocument::fromJson(
                     g_recorder.where([](const Call &c) { return c.kind == Call::SitesLogin; })
                         .back()
                         .text)
                     .array(),
                 QJsonDocument::fromJson(
                     json("[['example.com', 'https://example.com/login'], ['example.org', '']]"))
                     .array());

        struct Case
        {
            const char *domain;
            const char *cookie;
            bool login;
        };
        const Case cases[] = {{"example.com", "SID", true},
                              {".example.com", "auth_token", true},
                              {"example.com", "sid", false},
                              {"example.com", "session", false},
                              {"example.org", "session", true},
                              {"other.net", "SID", false},
                              {"", "SID", false}};
        for (const Case &c : cases) {
            QVERIFY2(isLoginCookiesTagMatched(c.domain, c.cookie) == c.login,
                     qPrintable(QString("%1 %2").arg(c.domain, c.cookie)));
        }

        // A text that is not a table leaves the table as it was; an empty one clears it.
        QVERIFY(!setMediaMetadatas("loginSites",
                                   json("[{'site': 'example.com', 'cookies': [1]}]").constData()));
        QVERIFY(isLoginCookiesTagMatched("example.com", "SID"));
        QVERIFY(setMediaMetadatas("loginSites", "[]"));
        QVERIFY(!isLoginCookiesTagMatched("example.com", "SID"));
    }

private:
    // HLS and DASH of the clip cut by ffmpeg: a master playlist of two sizes, one whose variant
    // takes its sound from a rendition of its own, a manifest of two sizes, and pages naming them.
    void makeStreams(const QSize &size)
    {
        MediaFactory media(m_media);
        QVERIFY(!media.video("large.mp4", size * 2, 25, 2.0, true).isEmpty());
        const QString clip = m_media + "/clip.mp4";
        const QString large = m_media + "/large.mp4";
        const QString streams = m_dir.filePath("streams");
        const QStringList vod = {"-c", "copy", "-f", "hls", "-hls_time", "1", "-hls_playlist_type",
                                 "vod"};
        for (const char *folder : {"hls", "hls/hi", "split", "qdash"})
            QVERIFY(QDir().mkpath(streams + "/" + folder));
        QVERIFY(
            MediaFactory::makeIn(streams + "/hls", QStringList {"-i", clip} + vod << "index.m3u8"));
        QVERIFY(MediaFactory::makeIn(streams + "/hls/hi",
                                     QStringList {"-i", large} + vod << "index.m3u8"));
        QVERIFY(MediaFactory::makeIn(streams + "/split", QStringList {"-i", clip, "-an"} + vod
                                                             << "-hls_segment_filename"
                                                             << "v%d.ts"
                                                             << "video.m3u8"));
        QVERIFY(MediaFactory::makeIn(streams + "/split", QStringList {"-i", clip, "-vn"} + vod
                                                             << "-hls_segment_filename"
                                                             << "a%d.ts"
                                                             << "audio.m3u8"));
        QVERIFY(MediaFactory::makeIn(streams + "/qdash",
                                     {"-i", clip, "-i", large, "-map", "0:v", "-map", "1:v", "-map",
                                      "0:a", "-c", "copy", "-f", "dash", "-seg_duration", "1",
                                      "-adaptation_sets", "id=0,streams=v id=1,streams=a",
                                      "manifest.mpd"}));
        write_file(streams + "/hls/master.m3u8",
                   "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240\nhi/index.m3u8\n"
                   "#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120\nindex.m3u8\n");
        write_file(streams + "/split/master.m3u8",
                   "#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"snd\",NAME=\"main\",DEFAULT=YES,"
                   "URI=\"audio.m3u8\"\n"
                   "#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120,AUDIO=\"snd\"\n"
                   "video.m3u8\n");
        QByteArray live = read_file(streams + "/hls/index.m3u8");
        live.replace("#EXT-X-ENDLIST", "").replace("#EXT-X-PLAYLIST-TYPE:VOD", "");
        write_file(streams + "/hls/live.m3u8", live);
        QDirIterator files(streams, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            TestHttpServer::FileOptions options;
            options.contentType = file.endsWith(".m3u8")  ? "application/vnd.apple.mpegurl"
                                  : file.endsWith(".mpd") ? "application/dash+xml"
                                                          : "application/octet-stream";
            m_server.serveFile(file.mid(streams.size()).toUtf8(), read_file(file), options);
        }
        TestHttpServer::FileOptions page;
        page.contentType = "text/html";
        m_server.serveFile("/watch/dash.html",
                           "<html><head><title>Stream page</title></head><body>"
                           "<video src=\"../qdash/manifest.mpd\"></video></body></html>",
                           page);
        m_server.serveFile("/watch/two.html",
                           "<html><head><title>Two clips</title></head><body>"
                           "<video src=\"../media/clip.mp4\"></video>"
                           "<video src=\"../media/clip.webm\"></video></body></html>",
                           page);
    }

    void serve(const QByteArray &path, const QString &file, const QByteArray &type)
    {
        TestHttpServer::FileOptions options;
        options.contentType = type;
        m_server.serveFile(path, read_file(m_media + "/" + file), options);
    }

    TestHttpServer m_server;
    QTemporaryDir m_dir;
    QString m_base;
    QString m_media;
    QByteArray m_jsonld;
};

QTEST_GUILESS_MAIN(TestOrmelmobileutilParse)
#include "tst_ormelmobileutil_parse.moc"
