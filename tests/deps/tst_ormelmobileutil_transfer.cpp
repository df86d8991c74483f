// The download library's transfers against the test server on 127.0.0.1 (and a self-signed
// `openssl s_server`): the files that land, the requests the server saw and the callbacks in order.
// The library's stall limit is lowered to 2 s.
#include "callback_recorder.h"
#include "libormelmobileutil.h"
#include "test_http_server.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Call
{
    enum Kind { Progress, Begin, Done, ParsePage, RemoteServer, Search, Associate, State };
    Kind kind = Progress;
    int id = 0;
    int a = 0; // threadIdx, httpCode
    qint64 total = 0;
    qint64 block = 0;
    qint64 downloaded = 0;
    QByteArray text;
    qint64 atMs = 0;
};

// Every callback lands here. The test thread makes each call that returns an id while holding
// g_callMutex and records the id before letting go; a callback takes the mutex first, so a callback
// made inside the call, on the calling thread or before the id was handed back shows as a
// violation.
std::mutex g_callMutex;
std::set<int> g_returned;
std::thread::id g_testThread;

// The calls with the time each came, and what broke the rules on the way.
class Recorder : public CallbackRecorder<Call>
{
public:
    void violation(const QString &what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_violations << what;
    }

    QStringList violations()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_violations;
    }

    size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls.size();
    }

    std::vector<Call> since(size_t index)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::vector<Call>(m_calls.begin() + qMin(index, m_calls.size()), m_calls.end());
    }

private:
    void stamp(Call &call) override { call.atMs = m_clock.elapsed(); }
    void cleared() override
    {
        m_violations.clear();
        m_clock.start();
    }

    QStringList m_violations;
    QElapsedTimer m_clock;
};

Recorder g_recorder;

void check_caller(int id)
{
    std::lock_guard<std::mutex> lock(g_callMutex);
    if (std::this_thread::get_id() == g_testThread)
        g_recorder.violation(QStringLiteral("callback of %1 on the calling thread").arg(id));
    if (!g_returned.count(id))
        g_recorder.violation(QStringLiteral("callback of %1 before its call returned").arg(id));
}

void on_downloading(int id, int thread, long long total, long long block, long long downloaded, int)
{
    check_caller(id);
    Call c;
    c.kind = Call::Progress;
    c.id = id;
    c.a = thread;
    c.total = total;
    c.block = block;
    c.downloaded = downloaded;
    g_recorder.add(c);
}

void on_begin(int id, int code, long long total)
{
    check_caller(id);
    Call c;
    c.kind = Call::Begin;
    c.id = id;
    c.a = code;
    c.total = total;
    g_recorder.add(c);
}

void on_done(int id, int thread)
{
    check_caller(id);
    Call c;
    c.kind = Call::Done;
    c.id = id;
    c.a = thread;
    g_recorder.add(c);
}

void on_text(Call::Kind kind, int id, int code, const char *text)
{
    check_caller(id);
    Call c;
    c.kind = kind;
    c.id = id;
    c.a = code;
    c.text = text;
    g_recorder.add(c);
}

void on_parse_page(int id, int code, const char *text)
{
    on_text(Call::ParsePage, id, code, text);
}
void on_remote(int id, int code, const char *text)
{
    on_text(Call::RemoteServer, id, code, text);
}
void on_search(int id, int code, const char *text)
{
    on_text(Call::Search, id, code, text);
}
void on_associate(int id, const char *text)
{
    on_text(Call::Associate, id, 0, text);
}
void on_state(int id, int code)
{
    check_caller(id);
    Call c;
    c.kind = Call::State;
    c.id = id;
    c.a = code;
    g_recorder.add(c);
}

// Makes a call that returns an id the way the bridge does: under a lock the callbacks also take.
int issue(const std::function<int()> &call)
{
    std::lock_guard<std::mutex> lock(g_callMutex);
    const int id = call();
    g_returned.insert(id);
    return id;
}

int start_download(const QString &url, const QString &path, bool highSpeed = false,
                   const QString &extra = QString())
{
    return issue([&] {
        // Plain files: flags 0 (media flags make the file what its kind asks, see the parse test).
        const int id = downloadFile(url.toUtf8().constData(), QFile::encodeName(path).constData(),
                                    false, 0, 0, extra.toUtf8().constData());
        if (highSpeed)
            setHightSpeedDownload(id, true);
        return id;
    });
}

bool has(const std::vector<Call> &calls, int id, Call::Kind kind, int a)
{
    for (const Call &c : calls) {
        if (c.id == id && c.kind == kind && c.a == a)
            return true;
    }
    return false;
}

// The download ended: done(-1) or a failure.
bool ended(const std::vector<Call> &calls, int id)
{
    for (const Call &c : calls) {
        if (c.id == id
            && ((c.kind == Call::Done && c.a == -1) || (c.kind == Call::Begin && c.a != 200)))
            return true;
    }
    return false;
}

bool wait_ended(int id)
{
    return g_recorder.waitFor([id](const std::vector<Call> &calls) { return ended(calls, id); });
}

// Bytes downloaded as last reported for the whole download.
bool wait_progress(int id, qint64 atLeast)
{
    return g_recorder.waitForCall([id, atLeast](const Call &c) {
        return c.id == id && c.kind == Call::Progress && c.a == -1 && c.downloaded >= atLeast;
    });
}

QList<int> begin_codes(int id)
{
    return g_recorder.values(id, Call::Begin);
}

QByteArray content_of(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    for (int i = size / 4 * 4; i < size; ++i)
        bytes[i] = char(random.generate());
    return bytes;
}

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A file route that trickles its body: pieceSize bytes every intervalMs.
void serve_trickled(TestHttpServer &server, const QByteArray &path, const QByteArray &content,
                    int pieceSize, int intervalMs,
                    const TestHttpServer::FileOptions &options = TestHttpServer::FileOptions())
{
    server.setHandler(
        "*", path, [content, options, pieceSize, intervalMs](const TestHttpServer::Request &r) {
            TestHttpServer::Reply reply = TestHttpServer::fileReply(r, content, options);
            reply.pieceSize = pieceSize;
            reply.pieceIntervalMs = intervalMs;
            return reply;
        });
}

QList<QByteArray> ranges_of(const TestHttpServer &server, const QByteArray &path)
{
    QList<QByteArray> ranges;
    for (const auto &r : server.requestsFor(path))
        ranges << r.header("Range");
    return ranges;
}

quint16 closed_port()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// `openssl s_server` on 127.0.0.1 with a certificate made for the test (signed by nobody).
class SelfSignedServer
{
public:
    ~SelfSignedServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

    bool start(const QString &dir)
    {
        const QString key = dir + "/key.pem";
        const QString cert = dir + "/cert.pem";
        QProcess req;
        req.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                              "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1"});
        if (!req.waitForFinished(60000) || req.exitCode() != 0)
            return false;
        port = closed_port();
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start("openssl", {"s_server", "-accept", QStringLiteral("127.0.0.1:%1").arg(port),
                                   "-cert", cert, "-key", key, "-www"});
        QByteArray out;
        while (!out.contains("ACCEPT")) {
            if (!m_server.waitForReadyRead(20000))
                return false;
            out += m_server.readAll();
        }
        return true;
    }

    quint16 port = 0;

private:
    QProcess m_server;
};

} // namespace

class TestOrmelmobileutilTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("ORMELMOBILEUTIL_STALL_SECONDS", "2");
        g_testThread = std::this_thread::get_id();
        setDownloadOperateStateCallback(on_state);
        setDownloadingCallback(on_downloading);
        setDownloadBeginCallback(on_begin);
        setDownloadDoneCallback(on_done);
        setParseUtubedlUrlCallback(on_parse_page);
        setRequestFromRemoteWwebServerCallback(on_remote);
        setSearchResultCallback(on_search);
        setAssociateCallback(on_associate);
        QVERIFY(m_server.start());
    }

    void init()
    {
        g_recorder.reset();
        m_server.clearRoutes();
        m_server.clearRequests();
        QVERIFY(m_dir.isValid());
    }

    void cleanup() { QCOMPARE(g_recorder.violations(), QStringList()); }

    void cleanupTestCase() { terminationAll(); }

    void downloadsWholeFile_data()
    {
        QTest::addColumn<bool>("honourRange");
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<bool>("highSpeed");
        QTest::addColumn<int>("segments");

        QTest::newRow("ranges, one segment") << true << true << false << 1;
        QTest::newRow("ranges, high speed: three segments") << true << true << true << 3;
        QTest::newRow("ranges ignored, high speed: one segment") << false << true << true << 1;
        QTest::newRow("no ranges, no length, high speed: one segment")
            << false << false << true << 1;
    }

    void downloadsWholeFile()
    {
        QFETCH(bool, honourRange);
        QFETCH(bool, sendLength);
        QFETCH(bool, highSpeed);
        QFETCH(int, segments);

        const QByteArray content = content_of(3 * 1024 * 1024 + 5, 7);
        TestHttpServer::FileOptions options;
        options.honourRange = honourRange;
        options.acceptRanges = honourRange ? "bytes" : "";
        options.sendLength = sendLength;
        // Slow enough that the first answer is still arriving when the segments are planned.
        serve_trickled(m_server, "/media.bin", content, 32 * 1024, 20, options);
        const QString path = m_dir.filePath(QString("whole_%1.bin").arg(QTest::currentDataTag()));

        const int id = start_download(m_server.url("/media.bin").toString(), path, highSpeed);
        QVERIFY(wait_ended(id));

        QCOMPARE(begin_codes(id), QList<int> {200});
        QCOMPARE(read_file(path).size(), content.size());
        QVERIFY(read_file(path) == content);

        const std::vector<Call> calls = g_recorder.of(id);
        QCOMPARE(calls.front().kind, Call::Begin);
        QCOMPARE(calls.front().total, sendLength ? qint64(content.size()) : 0);
        QCOMPARE(calls.back().kind, Call::Done);
        QCOMPARE(calls.back().a, -1);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(has(calls, id, Call::Done, k), k < segments);

        QList<QByteArray> ranges = ranges_of(m_server, "/media.bin");
        QCOMPARE(ranges.size(), segments);
        QCOMPARE(ranges.first(), QByteArray("bytes=0-"));
        if (segments == 3) {
            // Two closed ranges (asked for at once, in either order) that meet and reach the last
            // byte; the first answer is cut where the second begins.
            const QRegularExpression closed("^bytes=(\\d+)-(\\d+)$");
            auto second = closed.match(QString::fromLatin1(ranges.at(1)));
            auto third = closed.match(QString::fromLatin1(ranges.at(2)));
            if (second.captured(1).toLongLong() > third.captured(1).toLongLong())
                std::swap(second, third);
            QVERIFY2(second.hasMatch() && third.hasMatch(), ranges.join(" | ").constData());
            QCOMPARE(second.captured(2).toLongLong() + 1, third.captured(1).toLongLong());
            QCOMPARE(third.captured(2).toLongLong(), qint64(content.size() - 1));
            QVERIFY(second.captured(1).toLongLong() > 0);
            // Segment reports carry their own block sizes.
            bool segmentReport = false;
            for (const Call &c : calls) {
                if (c.kind == Call::Progress && c.a == 2)
                    segmentReport =
                        c.block == qint64(content.size()) - third.captured(1).toLongLong();
            }
            QVERIFY(segmentReport);
        }
    }

    void reportsAreSpacedAndGrow()
    {
        const QByteArray content = content_of(640 * 1024, 11);
        serve_trickled(m_server, "/slow.bin", content, 16 * 1024, 25);
        const QString path = m_dir.filePath("slow.bin");

        const int id = start_download(m_server.url("/slow.bin").toString(), path);
        QVERIFY(wait_ended(id));
        QVERIFY(read_file(path) == content);

        const std::vector<Call> calls = g_recorder.of(id);
        qint64 first = -1, last = -1, previous = 0;
        int whole = 0;
        for (const Call &c : calls) {
            if (c.kind != Call::Progress)
                continue;
            QVERIFY(c.a == -1 || c.a == 0);
            QCOMPARE(c.total, qint64(content.size()));
            if (c.a == -1) {
                ++whole;
                QVERIFY(c.downloaded >= previous);
                previous = c.downloaded;
                first = first < 0 ? c.atMs : first;
                last = c.atMs;
            }
        }
        // About a second of transfer: several reports, never more than one per 250 ms.
        QVERIFY2(whole >= 2, qPrintable(QString::number(whole)));
        QVERIFY2(whole <= (last - first) / 250 + 2,
                 qPrintable(QString("%1 in %2 ms").arg(whole).arg(last - first)));
    }

    void pauseAndGoOn_data()
    {
        QTest::addColumn<bool>("honourRange");
        QTest::addColumn<bool>("highSpeed");
        QTest::newRow("ranges: resumes where it stopped") << true << false;
        QTest::newRow("ranges ignored: starts over") << false << false;
        QTest::newRow("three segments: each resumes") << true << true;
    }

    void pauseAndGoOn()
    {
        QFETCH(bool, honourRange);
        QFETCH(bool, highSpeed);
        const QByteArray content = content_of(highSpeed ? 3 * 1024 * 1024 : 1024 * 1024, 3);
        TestHttpServer::FileOptions options;
        options.honourRange = honourRange;
        options.acceptRanges = honourRange ? "bytes" : "";
        serve_trickled(m_server, "/pause.bin", content, 16 * 1024, 20, options);
        const QString path = m_dir.filePath(QString("pause_%1.bin").arg(QTest::currentDataTag()));

        const int id = start_download(m_server.url("/pause.bin").toString(), path, highSpeed);
        if (highSpeed) {
            QVERIFY(g_recorder.waitFor([id](const std::vector<Call> &calls) {
                return has(calls, id, Call::Progress, 2);
            }));
            // Progress may come before every segment's request has reached the server.
            QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/pause.bin"), 3, 10000);
        } else {
            QVERIFY(wait_progress(id, 1));
        }
        pauseDownload(id);
        // The pause's own report is the last of the id until the go-on.
        QVERIFY(g_recorder.waitFor(
            [id](const std::vector<Call> &calls) { return has(calls, id, Call::State, 2); }));
        const size_t afterPause = g_recorder.count();
        const int requestsBefore = m_server.requestCount("/pause.bin");
        const qint64 partial = QFileInfo(path).size();
        QVERIFY2(partial > 0 && partial <= content.size(), qPrintable(QString::number(partial)));
        if (!highSpeed)
            QVERIFY(content.startsWith(read_file(path)));

        goonDownload(id);
        QVERIFY(wait_ended(id));
        QVERIFY(read_file(path) == content);
        QCOMPARE(begin_codes(id), (QList<int> {200, 200}));
        // Nothing of the id between the pause and the new run's begin but the go-on's state.
        std::vector<Call> later = g_recorder.since(afterPause);
        QList<int> states;
        while (!later.empty() && later.front().kind == Call::State) {
            states << later.front().a;
            later.erase(later.begin());
        }
        QCOMPARE(states, QList<int> {8});
        QVERIFY(!later.empty());
        QCOMPARE(later.front().kind, Call::Begin);
        QCOMPARE(later.front().id, id);

        const QList<QByteArray> ranges = ranges_of(m_server, "/pause.bin");
        if (highSpeed) {
            // Only the unfinished segments are asked for again, each from where it stopped.
            QCOMPARE(requestsBefore, 3);
            QVERIFY(ranges.size() > 3 && ranges.size() <= 6);
            for (const QByteArray &range : ranges.mid(3))
                QVERIFY2(!ranges.mid(0, 3).contains(range), range.constData());
        } else {
            QCOMPARE(ranges.size(), 2);
            QCOMPARE(ranges.last(), honourRange ? "bytes=" + QByteArray::number(partial) + "-"
                                                : QByteArray("bytes=0-"));
        }
    }

    void cancelLeavesNothing()
    {
        const QByteArray content = content_of(1024 * 1024, 5);
        serve_trickled(m_server, "/cancel.bin", content, 16 * 1024, 20);
        const QString path = m_dir.filePath("cancel.bin");

        const int id = start_download(m_server.url("/cancel.bin").toString(), path);
        QVERIFY(wait_progress(id, 1));
        QVERIFY(QFileInfo::exists(path));
        cancelDownoad(id);
        const size_t afterCancel = g_recorder.count();
        QVERIFY(!QFileInfo::exists(path));
        goonDownload(id); // nothing left to go on with

        // A parse answer cancelled while the callbacks are held up never comes.
        int held = 0, parse = 0;
        {
            std::lock_guard<std::mutex> lock(g_callMutex);
            held = associate("held");
            parse = parseUtubedlUrl("http://127.0.0.1/page", "");
            g_returned.insert(held);
            g_returned.insert(parse);
            cancelDownoad(parse);
        }

        // Another download runs through; the cancelled ids stay silent.
        m_server.serveFile("/after.bin", content.left(1000));
        const int after =
            start_download(m_server.url("/after.bin").toString(), m_dir.filePath("after.bin"));
        QVERIFY(wait_ended(after));
        QVERIFY(has(g_recorder.of(held), held, Call::Associate, 0));
        QVERIFY(g_recorder.of(parse).empty());
        for (const Call &c : g_recorder.since(afterCancel))
            QVERIFY2(c.id != id, qPrintable(QString("kind %1").arg(c.kind)));
        QVERIFY(!QFileInfo::exists(path));
    }

    void stopKeepsWhatArrived()
    {
        // A body without a length that keeps coming, as from a live stream.
        const QByteArray content = content_of(2 * 1024 * 1024, 9);
        TestHttpServer::FileOptions options;
        options.sendLength = false;
        serve_trickled(m_server, "/live", content, 8 * 1024, 20, options);
        const QString path = m_dir.filePath("live.ts");

        const int id = start_download(m_server.url("/live").toString(), path);
        QVERIFY(wait_progress(id, 16 * 1024));
        stopDownload(id);
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), QList<int> {200});
        const QByteArray kept = read_file(path);
        QVERIFY(kept.size() >= 16 * 1024 && kept.size() < content.size());
        QVERIFY(content.startsWith(kept));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("savePath"); // relative to the test folder
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("code");

        const QString base = QString("http://127.0.0.1:%1").arg(m_server.port());
        QTest::newRow("404") << base + "/missing"
                             << "f.bin" << 0 << 404;
        QTest::newRow("refused port")
            << QString("http://127.0.0.1:%1/x").arg(closed_port()) << "f.bin" << 0 << 7;
        QTest::newRow("ftp") << QString("ftp://127.0.0.1:%1/x").arg(m_server.port()) << "f.bin" << 0
                             << 1;
        QTest::newRow("redirect to file://") << base + "/to-file"
                                             << "f.bin" << 0 << 1;
        QTest::newRow("redirect loop") << base + "/loop"
                                       << "f.bin" << 0 << 47;
        QTest::newRow("save path under a file") << base + "/small"
                                                << "plain.txt/sub/f.bin" << 0 << 98;
        QTest::newRow("stream flags, no playlist") << base + "/small"
                                                   << "f.bin" << 6 << 3007;
    }

    void failures()
    {
        QFETCH(QString, url);
        QFETCH(QString, savePath);
        QFETCH(int, flags);
        QFETCH(int, code);

        m_server.setReply("*", "/to-file",
                          TestHttpServer::Reply(302).header("Location", "file:///etc/passwd"));
        m_server.setReply("*", "/loop", TestHttpServer::Reply(302).header("Location", "/loop"));
        m_server.serveFile("/small", "small body");
        QFile plain(m_dir.filePath("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString path = m_dir.filePath(savePath);
        QFile::remove(path);

        const int id = issue([&] {
            return downloadFile(url.toUtf8().constData(), QFile::encodeName(path).constData(), true,
                                flags, 0, "");
        });
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), QList<int> {code});
        QVERIFY(!has(g_recorder.of(id), id, Call::Done, -1));
        QVERIFY(!QFileInfo::exists(path));
        if (QByteArray(QTest::currentDataTag()) == "redirect loop")
            QCOMPARE(m_server.requestCount("/loop"), 6);
    }

    void certificateIsChecked()
    {
        SelfSignedServer tls;
        QVERIFY(tls.start(m_dir.path()));
        const QString path = m_dir.filePath("tls.bin");
        const int id = start_download(QString("https://127.0.0.1:%1/").arg(tls.port), path);
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), QList<int> {60});
        QVERIFY(!QFileInfo::exists(path));
    }

    void droppedBodyResumesThenFailsAndRetries()
    {
        const QByteArray content = content_of(10000, 13);
        const auto dropping = std::make_shared<std::atomic<bool>>(true);
        m_server.setHandler("*", "/drop.bin",
                            [dropping, content](const TestHttpServer::Request &r) {
                                TestHttpServer::Reply reply = TestHttpServer::fileReply(r, content);
                                if (*dropping) {
                                    reply.drop = TestHttpServer::DropMidBody;
                                    reply.dropAfterBytes = 1000;
                                }
                                return reply;
                            });
        const QString path = m_dir.filePath("drop.bin");

        const int id = start_download(m_server.url("/drop.bin").toString(), path);
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), (QList<int> {200, 18})); // PARTIAL FILE after three resumes
        QCOMPARE(ranges_of(m_server, "/drop.bin"),
                 (QList<QByteArray> {"bytes=0-", "bytes=1000-", "bytes=2000-", "bytes=3000-"}));
        QCOMPARE(read_file(path), content.left(4000));

        // A failed download is tried again under its id, from where it broke off.
        *dropping = false;
        g_recorder.reset();
        goonDownload(id);
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), QList<int> {200});
        QCOMPARE(ranges_of(m_server, "/drop.bin").last(), QByteArray("bytes=4000-"));
        QVERIFY(read_file(path) == content);
    }

    void emptyFile()
    {
        // No range fits an empty body (416): it is asked for again without one.
        m_server.serveFile("/empty", QByteArray());
        const QString path = m_dir.filePath("empty.bin");
        const int id = start_download(m_server.url("/empty").toString(), path);
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), QList<int> {200});
        QVERIFY(has(g_recorder.of(id), id, Call::Done, -1));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).size(), qint64(0));
        QCOMPARE(ranges_of(m_server, "/empty"), (QList<QByteArray> {"bytes=0-", QByteArray()}));
    }

    void backupAddressAfterFailure()
    {
        const QByteArray content = content_of(5000, 17);
        m_server.serveFile("/backup.bin", content);
        const QString path = m_dir.filePath("backup.bin");
        const QString extra =
            m_server.url("/gone-too").toString() + ";" + m_server.url("/backup.bin").toString();

        const int id = start_download(m_server.url("/gone").toString(), path, false, extra);
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), QList<int> {200});
        QVERIFY(read_file(path) == content);
        QCOMPARE(m_server.requestCount("/gone"), 1);
        QCOMPARE(m_server.requestCount("/gone-too"), 1);
    }

    void setDownloadTaskQueuesInOrder()
    {
        QCOMPARE(setDownloadTask(1), 1);
        const auto restore = qScopeGuard([] { setDownloadTask(3); });
        const QByteArray content = content_of(256 * 1024, 19);
        serve_trickled(m_server, "/one.bin", content, 32 * 1024, 20);
        serve_trickled(m_server, "/two.bin", content, 32 * 1024, 20);

        const int first =
            start_download(m_server.url("/one.bin").toString(), m_dir.filePath("one.bin"));
        const int second =
            start_download(m_server.url("/two.bin").toString(), m_dir.filePath("two.bin"));
        QVERIFY(wait_ended(second));
        QVERIFY(wait_ended(first));

        const std::vector<Call> calls = g_recorder.since(0);
        auto index = [&calls](int id, Call::Kind kind, int a) {
            for (size_t i = 0; i < calls.size(); ++i) {
                if (calls[i].id == id && calls[i].kind == kind && calls[i].a == a)
                    return int(i);
            }
            return -1;
        };
        QVERIFY(index(first, Call::Done, -1) >= 0);
        QVERIFY(index(second, Call::Begin, 200) > index(first, Call::Done, -1));
        QCOMPARE(read_file(m_dir.filePath("two.bin")), content);
    }

    void requestsShareOneIdCounter()
    {
        m_server.serveFile("/id.bin", "x");
        m_server.setReply(
            "GET", "/text",
            TestHttpServer::Reply(200, "no media here").header("Content-Type", "text/plain"));
        const QByteArray text = m_server.url("/text").toString().toUtf8();
        const QByteArray batchAddress =
            text + "\"quality*1080p\"type*video\"subtitleLan*auto\"param*42";
        const int download =
            start_download(m_server.url("/id.bin").toString(), m_dir.filePath("id.bin"));
        const int parse = issue(
            [&] { return parseUrl(2, text.constData(), 720, "", "", "/tmp/x", "", false, "41"); });
        const int batch =
            issue([&] { return requestFromRemoteWwebServer(batchAddress.constData(), ""); });
        const int page = issue([] { return parseUtubedlUrl("http://127.0.0.1/list", ""); });
        const int found = issue([] { return search("http://127.0.0.1/s?q=a", ""); });
        QVERIFY(download > 0);
        QCOMPARE((QList<int> {parse, batch, page, found}),
                 (QList<int> {download + 1, download + 2, download + 3, download + 4}));

        QVERIFY(wait_ended(download));
        QVERIFY(g_recorder.waitFor([=](const std::vector<Call> &calls) {
            return has(calls, parse, Call::RemoteServer, 200)
                   && has(calls, batch, Call::RemoteServer, 200)
                   && has(calls, page, Call::ParsePage, 200)
                   && has(calls, found, Call::Search, 200);
        }));
        // Parse answers find their task again by "param"; a plain text names no media.
        const auto answer = [](int id) {
            return QJsonDocument::fromJson(g_recorder.of(id).front().text).object();
        };
        QCOMPARE(answer(parse).value("param").toString(), QString("41"));
        QCOMPARE(answer(batch).value("param").toString(), QString("42"));
        QCOMPARE(answer(parse).value("ext").toString(), QString());
        QCOMPARE(answer(parse)["downloadInfo"].toObject()["code"].toObject()["error"].toString(),
                 QString("3008"));
        QCOMPARE(answer(page)["code"].toObject()["error"].toString(), QString("3008"));
    }

    void terminationAllEndsEverything()
    {
        const QByteArray content = content_of(1024 * 1024, 23);
        serve_trickled(m_server, "/t1.bin", content, 16 * 1024, 20);
        serve_trickled(m_server, "/t2.bin", content, 16 * 1024, 20);
        const int a = start_download(m_server.url("/t1.bin").toString(), m_dir.filePath("t1.bin"));
        const int b = start_download(m_server.url("/t2.bin").toString(), m_dir.filePath("t2.bin"));
        QVERIFY(wait_progress(a, 1));
        QVERIFY(wait_progress(b, 1));

        terminationAll();
        const size_t afterTermination = g_recorder.count();
        // What arrived stays for a later run.
        for (const char *name : {"t1.bin", "t2.bin"}) {
            const QByteArray kept = read_file(m_dir.filePath(name));
            QVERIFY(!kept.isEmpty() && kept.size() < content.size() && content.startsWith(kept));
        }
        pauseDownload(a);
        goonDownload(b);

        // The library starts again with the next call, with new ids.
        m_server.serveFile("/t3.bin", content);
        const int c = start_download(m_server.url("/t3.bin").toString(), m_dir.filePath("t3.bin"));
        QVERIFY(c > b);
        QVERIFY(wait_ended(c));
        QVERIFY(read_file(m_dir.filePath("t3.bin")) == content);
        for (const Call &call : g_recorder.since(afterTermination))
            QCOMPARE(call.id, c);
    }

    // A download ended by terminationAll (the program quits) goes on in a later run from where
    // it stopped while the server names the same file; else it starts over cleanly.
    void partialDownloadGoesOnInALaterRun_data()
    {
        QTest::addColumn<QByteArray>("validator"); // header "name: value", or empty
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("highSpeed");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("same ETag") << QByteArray("ETag: \"v1\"") << false << false << true;
        QTest::newRow("same ETag, three segments")
            << QByteArray("ETag: \"v1\"") << false << true << true;
        QTest::newRow("same Last-Modified")
            << QByteArray("Last-Modified: Mon, 01 Jan 2024 00:00:00 GMT") << false << false << true;
        QTest::newRow("changed ETag") << QByteArray("ETag: \"v1\"") << true << false << false;
        QTest::newRow("weak ETag only") << QByteArray("ETag: W/\"v1\"") << false << false << false;
        QTest::newRow("no validator") << QByteArray() << false << false << false;
    }
    void partialDownloadGoesOnInALaterRun()
    {
        QFETCH(QByteArray, validator);
        QFETCH(bool, changed);
        QFETCH(bool, highSpeed);
        QFETCH(bool, resumed);
        const QByteArray first = content_of(3 * 1024 * 1024, 29);
        const QByteArray second = changed ? content_of(3 * 1024 * 1024, 31) : first;
        const QByteArray route = "/later.bin";
        TestHttpServer::FileOptions options;
        if (!validator.isEmpty())
            options.extraHeaders << qMakePair(validator.left(validator.indexOf(':')),
                                              validator.mid(validator.indexOf(':') + 2));
        serve_trickled(m_server, route, first, 32 * 1024, 20, options);
        const QString path = m_dir.filePath(QString("later_%1.bin").arg(QTest::currentDataTag()));

        const int id = start_download(m_server.url(route).toString(), path, highSpeed);
        QVERIFY(wait_progress(id, 256 * 1024));
        terminationAll();
        const qint64 kept = QFileInfo(path).size();
        QVERIFY(kept > 0 && kept < first.size());

        if (changed)
            options.extraHeaders = {qMakePair(QByteArray("ETag"), QByteArray("\"v2\""))};
        serve_trickled(m_server, route, second, 64 * 1024, 5, options);
        m_server.clearRequests();
        const int later = start_download(m_server.url(route).toString(), path, highSpeed);
        QVERIFY(wait_ended(later));
        QCOMPARE(begin_codes(later), QList<int> {200});
        QVERIFY(read_file(path) == second);
        const TestHttpServer::Request asked = m_server.requestsFor(route).first();
        if (resumed) {
            QVERIFY2(asked.header("Range") != "bytes=0-", asked.header("Range").constData());
            QCOMPARE(asked.header("If-Range"), validator.mid(validator.indexOf(':') + 2));
        } else if (changed) {
            // Asked to go on, the answer names another file: from the start.
            QVERIFY(asked.header("Range") != "bytes=0-");
            QVERIFY(ranges_of(m_server, route).mid(1).contains("bytes=0-"));
        } else {
            QCOMPARE(asked.header("Range"), QByteArray("bytes=0-"));
        }
    }

    // Every range asked after the first answer carries the file's validator (If-Range): a
    // file changed on the server between a pause and the go-on comes whole from its start, and
    // the file at the save path is the new one alone.
    void changedFileStartsOverAfterPause_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("ETag") << QByteArray("ETag") << QByteArray("\"v1\"") << QByteArray("\"v2\"");
        QTest::newRow("Last-Modified")
            << QByteArray("Last-Modified") << QByteArray("Mon, 01 Jan 2024 00:00:00 GMT")
            << QByteArray("Tue, 02 Jan 2024 00:00:00 GMT");
    }
    void changedFileStartsOverAfterPause()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        struct Served
        {
            std::mutex mutex;
            QByteArray content;
            QByteArray validator;
        };
        const auto served = std::make_shared<Served>();
        served->content = content_of(1024 * 1024, 37);
        served->validator = first;
        const QByteArray newer = content_of(900 * 1024, 41);
        // A server that keeps to If-Range: the range only while the validator still names its
        // file, else the whole new file.
        m_server.setHandler(
            "*", "/changing.bin", [served, header](const TestHttpServer::Request &r) {
                std::lock_guard<std::mutex> lock(served->mutex);
                TestHttpServer::FileOptions options;
                options.extraHeaders << qMakePair(header, served->validator);
                TestHttpServer::Request asked = r;
                if (r.hasHeader("If-Range") && r.header("If-Range") != served->validator) {
                    for (auto &h : asked.headers) {
                        if (h.first.toLower() == "range")
                            h.second.clear();
                    }
                }
                TestHttpServer::Reply reply =
                    TestHttpServer::fileReply(asked, served->content, options);
                reply.pieceSize = 16 * 1024;
                reply.pieceIntervalMs = 20;
                return reply;
            });
        const QString path =
            m_dir.filePath(QString("changing_%1.bin").arg(QTest::currentDataTag()));
        const int id = start_download(m_server.url("/changing.bin").toString(), path);
        QVERIFY(wait_progress(id, 64 * 1024));
        pauseDownload(id);
        const qint64 paused = QFileInfo(path).size();
        // Within the run, the same file goes on with its range and the validator.
        goonDownload(id);
        QVERIFY(wait_progress(id, paused + 64 * 1024));
        pauseDownload(id);
        {
            std::lock_guard<std::mutex> lock(served->mutex);
            served->content = newer;
            served->validator = second;
        }
        goonDownload(id);
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), (QList<int> {200, 200, 200}));
        QVERIFY(read_file(path) == newer);
        const QList<TestHttpServer::Request> asked = m_server.requestsFor("/changing.bin");
        QVERIFY(asked.size() >= 3);
        QCOMPARE(asked.first().header("Range"), QByteArray("bytes=0-"));
        QVERIFY(!asked.first().hasHeader("If-Range"));
        for (const TestHttpServer::Request &r : asked.mid(1)) {
            if (r.header("Range") != "bytes=0-")
                QVERIFY2(r.header("If-Range") == first || r.header("If-Range") == second,
                         r.header("Range").constData());
        }
        QCOMPARE(asked.at(1).header("If-Range"), first);
        QCOMPARE(asked.at(2).header("If-Range"), first);
    }

    // A transfer that stalls fails within the stall limit: no resume waits it out again.
    void stalledTransferFailsWithinTheLimit()
    {
        const QByteArray content = content_of(64 * 1024, 43);
        TestHttpServer::Reply stalled(200, content);
        stalled.drop = TestHttpServer::StallMidBody;
        stalled.dropAfterBytes = 4096;
        m_server.setReply("GET", "/stalled.bin", stalled);
        const QString path = m_dir.filePath("stalled.bin");
        const int id = start_download(m_server.url("/stalled.bin").toString(), path);
        QVERIFY(wait_ended(id));
        QCOMPARE(begin_codes(id), (QList<int> {200, 28}));
        QCOMPARE(m_server.requestCount("/stalled.bin"), 1);
    }

    // The operate-state callback: a download that waits in the queue (8), is paused (2), goes on
    // (8) and is done (0, right before its done report).
    void operateStatesFollowTheDownload()
    {
        QCOMPARE(setDownloadTask(1), 1);
        const auto restore = qScopeGuard([] { setDownloadTask(3); });
        const QByteArray content = content_of(512 * 1024, 47);
        serve_trickled(m_server, "/first.bin", content, 32 * 1024, 20);
        m_server.serveFile("/second.bin", content.left(1000));
        const int first =
            start_download(m_server.url("/first.bin").toString(), m_dir.filePath("first.bin"));
        const int second =
            start_download(m_server.url("/second.bin").toString(), m_dir.filePath("second.bin"));
        QVERIFY(wait_progress(first, 1));
        pauseDownload(first);
        QVERIFY(wait_ended(second));
        goonDownload(first);
        QVERIFY(wait_ended(first));
        QCOMPARE(g_recorder.values(second, Call::State), (QList<int> {8, 0}));
        QCOMPARE(g_recorder.values(first, Call::State), (QList<int> {2, 8, 0}));
        const std::vector<Call> calls = g_recorder.of(first);
        QCOMPARE(calls.back().kind, Call::Done);
        QCOMPARE(calls.at(calls.size() - 2).kind, Call::State);
        QVERIFY(read_file(m_dir.filePath("first.bin")) == content);
    }

    // A record of a download nobody goes on with goes when the library starts its downloads
    // again: one whose partial file was removed (its task was), one older than 30 days; a
    // record of a download that waits is kept.
    void recordsOfGoneOrOldDownloadsAreCleaned()
    {
        const QByteArray content = content_of(1024 * 1024, 59);
        TestHttpServer::FileOptions options;
        options.extraHeaders << qMakePair(QByteArray("ETag"), QByteArray("\"kept\""));
        for (const char *name : {"/gone.bin", "/old.bin", "/waits.bin"})
            serve_trickled(m_server, name, content, 16 * 1024, 20, options);
        QStringList paths;
        for (const char *name : {"gone.bin", "old.bin", "waits.bin"}) {
            paths << m_dir.filePath(QString("record_") + name);
            const int id =
                start_download(m_server.url(QString("/") + name).toString(), paths.last());
            QVERIFY(wait_progress(id, 64 * 1024));
        }
        terminationAll();
        for (const QString &path : paths)
            QVERIFY2(!record_of(path).isEmpty(), qPrintable(path));
        QVERIFY(QFile::remove(paths[0]));
        QFile old(record_of(paths[1]));
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-31),
                                QFileDevice::FileModificationTime));
        old.close();

        // The next download starts the library again.
        m_server.serveFile("/next.bin", content.left(100));
        const int next =
            start_download(m_server.url("/next.bin").toString(), m_dir.filePath("record_next.bin"));
        QVERIFY(wait_ended(next));
        QVERIFY(record_of(paths[0]).isEmpty());
        QVERIFY(record_of(paths[1]).isEmpty());
        QVERIFY(!record_of(paths[2]).isEmpty());
        QVERIFY(QFileInfo::exists(paths[1])); // the partial file is its owner's
    }

private:
    // The file of the library's resume record for `path`, or "".
    static QString record_of(const QString &path)
    {
        const QDir folder(qEnvironmentVariable("XDG_DATA_HOME") + "/ormelmobileutil");
        for (const QString &name : folder.entryList({"resume-*.json"}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly)
                && QJsonDocument::fromJson(file.readAll()).object()["path"].toString() == path)
                return folder.filePath(name);
        }
        return QString();
    }

    TestHttpServer m_server;
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestOrmelmobileutilTransfer)
#include "tst_ormelmobileutil_transfer.moc"
