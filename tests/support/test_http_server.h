#pragma once
// A scriptable HTTP/1.1 server on 127.0.0.1 for tests.
//
//   TestHttpServer server;
//   QVERIFY(server.start());                       // free port on 127.0.0.1
//   TestHttpServer::Reply r;                       // 200 "OK" by default
//   r.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
//   r.body = "{\"ok\":true}";
//   server.setReply("GET", "/api/ping", r);        // method "" or "*" matches any method
//   ... client asks server.url("/api/ping?x=1") ...
//   QVERIFY(server.waitForRequests(1));
//   QCOMPARE(server.lastRequest().queryItem("x"), QString("1"));
//
// Routing: by method + path (the path without its query). An exact method beats "*". A path with
// no route gets 404. The server runs in a thread of its own, so a client that blocks the calling
// thread is still answered; handlers therefore run on the server thread and must only touch data
// they own (or guard it).
//
// Scripting a reply (TestHttpServer::Reply):
//   status / reason         status line "HTTP/1.1 <status> <reason>" (reason defaults per status)
//   rawStatusLine           sent verbatim instead (without CRLF), e.g. "HTTP/1.1 299 Whatever"
//   headers                 sent as given, in order; Content-Length (or Transfer-Encoding) and
//                           Connection are added unless already present or autoHeaders is false
//   body                    the body; for HEAD requests only its length is announced
//   delayMs                 wait before answering anything
//   drop                    DropBeforeReply: close the connection without a byte of reply;
//                           DropMidBody: send head + dropAfterBytes of the body, then close;
//                           StallMidBody: send head + dropAfterBytes, then send nothing more and
//                           keep the connection open (for time-outs)
//   chunked                 body in chunked transfer encoding (chunkSize bytes per chunk)
//   noContentLength         no length at all: the body ends when the server closes
//   pieceSize/pieceIntervalMs  trickle the body: pieceSize bytes every pieceIntervalMs
//   closeAfter              close the connection after this reply (default: keep alive)
//
// Sequences: setReplies(method, path, {a, b, c}) answers the 1st call with a, the 2nd with b and
// every later call with c (for retries). setHandler() computes each reply from the request.
// serveFile() serves bytes Range-aware (206 + Content-Range, 416 past the end, HEAD); fileReply()
// is the same logic for use inside a handler that wants to change the reply further.
//
// Every request is recorded (method, path, query, headers, body): requests(), requestsFor(path),
// lastRequest(), waitForRequests(n), and the signal sRequestReceived (emitted on the server thread,
// so receivers in the test thread get it queued).

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

class QThread;
class TestHttpServerWorker;
class TestHttpConnection;

class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    using Header = QPair<QByteArray, QByteArray>;
    using Headers = QList<Header>;

    struct Request
    {
        QByteArray method;
        QByteArray path;    // percent-encoded, as sent, without the query
        QByteArray query;   // raw query without '?'
        QByteArray version; // "HTTP/1.1"
        Headers headers;    // in the order received, names as sent
        QByteArray body;
        int connectionId = 0; // same number = same TCP connection

        QByteArray header(const QByteArray &name) const; // case-insensitive, first match, or empty
        bool hasHeader(const QByteArray &name) const;
        QUrlQuery urlQuery() const;
        QString queryItem(const QString &key) const; // decoded value
    };

    enum Drop { NoDrop, DropBeforeReply, DropMidBody, StallMidBody };

    struct Reply
    {
        int status = 200;
        QByteArray reason;
        QByteArray rawStatusLine;
        Headers headers;
        QByteArray body;
        int delayMs = 0;
        Drop drop = NoDrop;
        int dropAfterBytes = 0;
        bool chunked = false;
        int chunkSize = 1024;
        bool noContentLength = false;
        int pieceSize = 0;
        int pieceIntervalMs = 0;
        bool autoHeaders = true;
        bool closeAfter = false;

        Reply() = default;
        Reply(int status, const QByteArray &body = QByteArray(),
              const Headers &headers = Headers());
        Reply &header(const QByteArray &name, const QByteArray &value); // appends, for chaining
        QByteArray headerValue(const QByteArray &name) const;           // case-insensitive
        void removeHeader(const QByteArray &name);
    };

    using Handler = std::function<Reply(const Request &)>;

    struct FileOptions
    {
        QByteArray acceptRanges = "bytes"; // empty: no Accept-Ranges header
        bool honourRange = true;           // false: ignore Range, always 200 with the whole file
        bool sendLength = true;            // false: no Content-Length, close to end the body
        QByteArray contentType = "application/octet-stream";
        Headers extraHeaders; // e.g. Content-Disposition, ETag
    };

    explicit TestHttpServer(QObject *parent = nullptr);
    ~TestHttpServer() override;

    bool start(); // listen on 127.0.0.1 on a free port
    void stop();
    quint16 port() const;
    QUrl
    url(const QString &pathAndQuery = QStringLiteral("/")) const; // "http://127.0.0.1:<port><path>"

    void setReply(const QByteArray &method, const QByteArray &path, const Reply &reply);
    void setReplies(const QByteArray &method, const QByteArray &path, const QList<Reply> &replies);
    void setHandler(const QByteArray &method, const QByteArray &path, const Handler &handler);
    void serveFile(const QByteArray &path, const QByteArray &content);
    void serveFile(const QByteArray &path, const QByteArray &content, const FileOptions &options);
    void removeRoute(const QByteArray &method, const QByteArray &path);
    void clearRoutes();

    static Reply fileReply(const Request &request, const QByteArray &content);
    static Reply fileReply(const Request &request, const QByteArray &content,
                           const FileOptions &options);

    QList<Request> requests() const;
    QList<Request> requestsFor(const QByteArray &path) const;
    int requestCount(const QByteArray &path = QByteArray()) const; // empty path: all
    Request lastRequest() const;
    void clearRequests();
    // Runs the event loop until at least `count` requests arrived (in total) or the time ran out.
    bool waitForRequests(int count, int timeoutMs = 5000);

signals:
    void sRequestReceived(const TestHttpServer::Request &request);

private:
    friend class TestHttpServerWorker;
    friend class TestHttpConnection;
    struct Route
    {
        QList<Reply> replies;
        Handler handler;
        int calls = 0;
    };

    Reply replyFor(const Request &request); // server thread
    void record(const Request &request);    // server thread

    mutable QMutex m_mutex;
    QMap<QByteArray, Route> m_routes; // key: method + ' ' + path
    QList<Request> m_requests;
    QThread *m_thread = nullptr;
    TestHttpServerWorker *m_worker = nullptr;
    quint16 m_port = 0;
};

Q_DECLARE_METATYPE(TestHttpServer::Request)
