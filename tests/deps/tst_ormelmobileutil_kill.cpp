// The download library in a program killed with SIGKILL mid-download: a child test process (this
// program started again with "--child") downloads from the test server on 127.0.0.1 and is
// killed; its ffmpeg (a stand-in that only waits) ends with it, and a new run in this process goes
// on from where the child was: a file byte-exact from its range, a stream from its segments, a
// video with its sound from the part that was not in.
#include "callback_recorder.h"
#include "common/external_program.h"
#include "libormelmobileutil.h"
#include "media_factory.h"
#include "probe_facts.h"
#include "test_http_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

const int kWaitMs = 60000;

struct Call
{
    enum Kind { Progress, Begin, Done };
    Kind kind = Progress;
    int id = 0;
    int a = 0;
    qint64 downloaded = 0;
};

CallbackRecorder<Call> g_recorder;

void on_downloading(int id, int thread, long long, long long, long long downloaded, int)
{
    g_recorder.add({Call::Progress, id, thread, downloaded});
}
void on_begin(int id, int code, long long)
{
    g_recorder.add({Call::Begin, id, code, 0});
}
void on_done(int id, int thread)
{
    g_recorder.add({Call::Done, id, thread, 0});
}

// ---- The child: downloads what its arguments name and waits to be killed ----------------------

void child_progress(int id, int thread, long long, long long, long long downloaded, int)
{
    if (thread == -1)
        std::printf("progress %d %lld\n", id, downloaded);
    std::fflush(stdout);
}

void child_done(int id, int thread)
{
    std::printf("done %d %d\n", id, thread);
    std::fflush(stdout);
}

// "--child" then triples of address, save path and flags.
int run_child(int argc, char **argv)
{
    setDownloadingCallback(child_progress);
    setDownloadDoneCallback(child_done);
    for (int i = 2; i + 2 < argc; i += 3) {
        const int id = downloadFile(argv[i], argv[i + 1], true, std::atoi(argv[i + 2]), 0, "");
        std::printf("id %d\n", id);
        std::fflush(stdout);
    }
    for (;;)
        ::pause();
}

// ---- The test ---------------------------------------------------------------------------------

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray content_of(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// Whether the process runs (a zombie has ended).
bool running(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

} // namespace

class TestOrmelmobileutilKill : public QObject
{
    Q_OBJECT

private:
    // The child, with a stand-in ffmpeg first on its search path that writes its pid and waits.
    bool startChild(const QStringList &downloads)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", m_stubs + ":" + env.value("PATH"));
        env.insert("STUB_PID_FILE", m_dir.filePath("ffmpeg.pid"));
        m_child.setProcessEnvironment(env);
        m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_child.start(QCoreApplication::applicationFilePath(), QStringList {"--child"} + downloads);
        return m_child.waitForStarted(10000);
    }

    // The child's last whole-download report of its first download reached `bytes`.
    bool waitChildProgress(qint64 bytes)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            while (m_child.canReadLine()) {
                const QList<QByteArray> words = m_child.readLine().trimmed().split(' ');
                if (words.size() == 3 && words[0] == "progress")
                    m_childBytes = qMax(m_childBytes, words[2].toLongLong());
            }
            if (m_childBytes >= bytes)
                return true;
            if (m_child.state() != QProcess::Running)
                return false;
            m_child.waitForReadyRead(200);
        }
        return false;
    }

    void killChild()
    {
        m_child.kill();
        QVERIFY(m_child.waitForFinished(10000));
    }

    // The resume record the library keeps for `path`, if any.
    QJsonObject recordOf(const QString &path) const
    {
        QDir folder(qEnvironmentVariable("XDG_DATA_HOME") + "/ormelmobileutil");
        for (const QString &name : folder.entryList({"resume-*.json"}, QDir::Files)) {
            const QJsonObject doc =
                QJsonDocument::fromJson(read_file(folder.filePath(name))).object();
            if (doc["path"].toString() == path)
                return doc;
        }
        return QJsonObject();
    }

    static qint64 recordedBytes(const QJsonObject &record)
    {
        qint64 sum = 0;
        for (const QJsonValue &part : record["parts"].toArray())
            sum += qint64(part.toArray().at(2).toDouble());
        return sum;
    }

    int download(const QString &urls, const QString &path, int flags)
    {
        return downloadFile(urls.toUtf8().constData(), QFile::encodeName(path).constData(), true,
                            flags, 0, "");
    }

    bool waitEnded(int id)
    {
        return g_recorder.waitForCall(
            [id](const Call &c) {
                return c.id == id
                       && ((c.kind == Call::Done && c.a == -1)
                           || (c.kind == Call::Begin && c.a != 200));
            },
            kWaitMs);
    }

private slots:
    void initTestCase()
    {
        setDownloadingCallback(on_downloading);
        setDownloadBeginCallback(on_begin);
        setDownloadDoneCallback(on_done);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        m_stubs = m_dir.filePath("stubs");
        QVERIFY(QDir().mkpath(m_stubs));
        QFile stub(m_stubs + "/ffmpeg");
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\necho $$ > \"$STUB_PID_FILE\"\nexec sleep 600\n");
        stub.close();
        QVERIFY(stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ExeOwner));
    }

    void init()
    {
        g_recorder.reset();
        m_childBytes = 0;
        m_server.clearRequests();
    }

    void cleanup()
    {
        if (m_child.state() != QProcess::NotRunning) {
            m_child.kill();
            m_child.waitForFinished(10000);
        }
    }

    void cleanupTestCase() { terminationAll(); }

    // The file the killed child was fetching goes on from about where it was, byte-exact, with its
    // range and validator; the ffmpeg the child had running for another download ends with it.
    void killedDownloadGoesOnFromItsRecord()
    {
        const QByteArray content = content_of(6 * 1024 * 1024, 53);
        TestHttpServer::FileOptions options;
        options.extraHeaders << qMakePair(QByteArray("ETag"), QByteArray("\"file-1\""));
        // Trickled while the child runs, at full speed for the run after it.
        const auto slow = std::make_shared<std::atomic<bool>>(true);
        m_server.setHandler(
            "*", "/big.bin", [content, options, slow](const TestHttpServer::Request &r) {
                TestHttpServer::Reply reply = TestHttpServer::fileReply(r, content, options);
                reply.pieceSize = *slow ? 32 * 1024 : 0;
                reply.pieceIntervalMs = *slow ? 40 : 0;
                return reply;
            });
        // A sound file to make MP3 of: its conversion starts the stand-in ffmpeg at once.
        MediaFactory media(m_dir.filePath("media"));
        const QString tone = media.tone("tone.wav", 440, 1.0);
        QVERIFY(!tone.isEmpty());
        m_server.serveFile("/tone.wav", read_file(tone));
        const QString path = m_dir.filePath("big.bin");
        const QString music = m_dir.filePath("tone.mp3");
        QFile::remove(m_dir.filePath("ffmpeg.pid"));
        QVERIFY(startChild({m_server.url("/big.bin").toString(), path, "0",
                            m_server.url("/tone.wav").toString(), music, "1"}));

        QVERIFY(waitChildProgress(2 * 1024 * 1024));
        // Written at the first answer and again while bytes arrive.
        QTRY_VERIFY_WITH_TIMEOUT(recordedBytes(recordOf(path)) >= 1024 * 1024, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!read_file(m_dir.filePath("ffmpeg.pid")).trimmed().isEmpty(),
                                 kWaitMs);
        const qint64 ffmpeg = read_file(m_dir.filePath("ffmpeg.pid")).trimmed().toLongLong();
        QVERIFY(running(ffmpeg));
        killChild();
        QTRY_VERIFY_WITH_TIMEOUT(!running(ffmpeg), 10000);
        const qint64 recorded = recordedBytes(recordOf(path));
        QVERIFY(recorded >= 1024 * 1024 && recorded < content.size());

        *slow = false;
        m_server.clearRequests();
        const int id = download(m_server.url("/big.bin").toString(), path, 0);
        QVERIFY(waitEnded(id));
        QCOMPARE(g_recorder.values(id, Call::Begin), QList<int> {200});
        QVERIFY(read_file(path) == content);
        const TestHttpServer::Request asked = m_server.requestsFor("/big.bin").first();
        QCOMPARE(asked.header("Range"), "bytes=" + QByteArray::number(recorded) + "-");
        QCOMPARE(asked.header("If-Range"), QByteArray("\"file-1\""));
        // From about where the child was: at most a few reports' worth behind.
        QVERIFY2(m_childBytes - recorded <= 2 * 1024 * 1024,
                 qPrintable(QString("%1 of %2").arg(recorded).arg(m_childBytes)));
    }

    // A stream goes on with the segments the killed child had; a video fetched with its sound
    // in two parts goes on with the part that was not in.
    void killedStreamAndTwoPartGoOn()
    {
        MediaFactory media(m_dir.filePath("media"));
        const QString clip = media.video("clip.mp4", QSize(160, 120), 25, 3.0, true,
                                         {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
        QVERIFY(!clip.isEmpty());
        const QString hls = m_dir.filePath("hls");
        QVERIFY(QDir().mkpath(hls));
        QVERIFY(MediaFactory::makeIn(hls, {"-i", clip, "-c", "copy", "-f", "hls", "-hls_time", "1",
                                           "-hls_playlist_type", "vod", "-hls_segment_filename",
                                           "seg%d.ts", "index.m3u8"}));
        const QString picture = media.video("picture.mp4", QSize(160, 120), 25, 3.0, false);
        const QString sound = media.tone("sound.m4a", 440, 3.0);
        QVERIFY(!picture.isEmpty() && !sound.isEmpty());
        TestHttpServer::FileOptions playlist;
        playlist.contentType = "application/vnd.apple.mpegurl";
        m_server.serveFile("/hls/index.m3u8", read_file(hls + "/index.m3u8"), playlist);
        // While the child runs, the first segment comes at once and the rest slowly; then all at
        // full speed.
        const auto slow = std::make_shared<std::atomic<bool>>(true);
        for (int i = 0; i < 3; ++i) {
            const QByteArray segment = read_file(hls + QString("/seg%1.ts").arg(i));
            m_server.setHandler("GET", "/hls/seg" + QByteArray::number(i) + ".ts",
                                [segment, i, slow](const TestHttpServer::Request &r) {
                                    TestHttpServer::Reply reply =
                                        TestHttpServer::fileReply(r, segment);
                                    const bool trickle = i > 0 && *slow;
                                    reply.pieceSize = trickle ? 256 : 0;
                                    reply.pieceIntervalMs = trickle ? 200 : 0;
                                    return reply;
                                });
        }
        TestHttpServer::FileOptions validated;
        validated.extraHeaders << qMakePair(QByteArray("ETag"), QByteArray("\"part\""));
        m_server.serveFile("/picture.mp4", read_file(picture), validated);
        const QByteArray soundBytes = read_file(sound);
        m_server.setHandler(
            "*", "/sound.m4a", [soundBytes, validated, slow](const TestHttpServer::Request &r) {
                TestHttpServer::Reply reply = TestHttpServer::fileReply(r, soundBytes, validated);
                reply.pieceSize = *slow ? 1024 : 0;
                reply.pieceIntervalMs = *slow ? 200 : 0;
                return reply;
            });

        const QString stream = m_dir.filePath("stream.mp4");
        const QString twoPart = m_dir.filePath("two.mp4");
        QVERIFY(startChild(
            {m_server.url("/hls/index.m3u8").toString(), stream, "6",
             m_server.url("/picture.mp4").toString() + ";" + m_server.url("/sound.m4a").toString(),
             twoPart + ";" + twoPart + ".mp3", "2"}));
        const QString parts = m_dir.filePath(".stream.mp4.parts");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(parts + "/t0-000000.ts"), kWaitMs);
        // The picture is in; the sound has begun and its record was written.
        QTRY_VERIFY_WITH_TIMEOUT(recordedBytes(recordOf(twoPart + ".mp3")) > 0, kWaitMs);
        killChild();

        *slow = false;
        m_server.clearRequests();
        const int streamId = download(m_server.url("/hls/index.m3u8").toString(), stream, 6);
        const int twoPartId = download(m_server.url("/picture.mp4").toString() + ";"
                                           + m_server.url("/sound.m4a").toString(),
                                       twoPart + ";" + twoPart + ".mp3", 2);
        QVERIFY(waitEnded(streamId));
        QVERIFY(waitEnded(twoPartId));
        QCOMPARE(g_recorder.values(streamId, Call::Begin), QList<int> {200});
        QCOMPARE(g_recorder.values(twoPartId, Call::Begin), QList<int> {200});
        QCOMPARE(m_server.requestCount("/hls/seg0.ts"), 0);
        QVERIFY(probe_facts(stream).contains("video.codec")
                && probe_facts(stream).contains("audio.codec"));
        QCOMPARE(m_server.requestCount("/picture.mp4"), 0);
        const TestHttpServer::Request soundAsked = m_server.requestsFor("/sound.m4a").first();
        QVERIFY(soundAsked.header("Range") != "bytes=0-");
        QCOMPARE(soundAsked.header("If-Range"), QByteArray("\"part\""));
        QVERIFY(probe_facts(twoPart).contains("video.codec")
                && probe_facts(twoPart).contains("audio.codec"));
        QVERIFY(!QFileInfo::exists(twoPart + ".mp3"));
    }

private:
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    QString m_stubs;
    QProcess m_child;
    qint64 m_childBytes = 0;
};

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0)
        return run_child(argc, argv);
    QCoreApplication app(argc, argv);
    TestOrmelmobileutilKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ormelmobileutil_kill.moc"
