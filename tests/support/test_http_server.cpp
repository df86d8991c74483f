#include "test_http_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

QByteArray default_reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 416:
        return "Range Not Satisfiable";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray find_header(const TestHttpServer::Headers &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool has_header(const TestHttpServer::Headers &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// One client connection: parses requests one after another and writes scripted replies.
class TestHttpConnection : public QObject
{
public:
    TestHttpConnection(QTcpSocket *socket, int id, TestHttpServer *server)
        : QObject(socket)
        , m_socket(socket)
        , m_id(id)
        , m_server(server)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void onReadyRead()
    {
        m_buffer += m_socket->readAll();
        if (!m_busy)
            parse();
    }

    void parse()
    {
        while (!m_busy) {
            const int end = m_buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = m_buffer.left(end).split('\n');
            TestHttpServer::Request request;
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            const QByteArray target = first.value(1);
            request.version = first.value(2);
            const int q = target.indexOf('?');
            request.path = q < 0 ? target : target.left(q);
            request.query = q < 0 ? QByteArray() : target.mid(q + 1);
            for (int i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const int colon = line.indexOf(':');
                if (colon > 0)
                    request.headers.append(
                        {line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            }
            const int length = request.header("Content-Length").toInt();
            if (m_buffer.size() < end + 4 + length)
                return;
            request.body = m_buffer.mid(end + 4, length);
            m_buffer.remove(0, end + 4 + length);
            request.connectionId = m_id;

            m_server->record(request);
            const TestHttpServer::Reply reply = m_server->replyFor(request);
            m_busy = true;
            const bool head = request.method == "HEAD";
            const bool clientClose =
                request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
            if (reply.delayMs > 0) {
                QTimer::singleShot(reply.delayMs, this, [this, reply, head, clientClose] {
                    answer(reply, head, clientClose);
                });
            } else {
                answer(reply, head, clientClose);
            }
        }
    }

    void answer(const TestHttpServer::Reply &reply, bool head, bool clientClose)
    {
        if (reply.drop == TestHttpServer::DropBeforeReply) {
            m_socket->abort();
            return;
        }
        const bool closeAtEnd = reply.closeAfter || clientClose || reply.noContentLength
                                || reply.drop == TestHttpServer::DropMidBody;
        QByteArray headBlock =
            reply.rawStatusLine.isEmpty()
                ? "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
                      + (reply.reason.isEmpty() ? default_reason(reply.status) : reply.reason)
                : reply.rawStatusLine;
        headBlock += "\r\n";
        for (const auto &h : reply.headers)
            headBlock += h.first + ": " + h.second + "\r\n";
        if (reply.autoHeaders) {
            if (!has_header(reply.headers, "Content-Length")
                && !has_header(reply.headers, "Transfer-Encoding")) {
                if (reply.chunked && !head)
                    headBlock += "Transfer-Encoding: chunked\r\n";
                else if (!reply.noContentLength)
                    headBlock +=
                        "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
            }
            if (closeAtEnd && !has_header(reply.headers, "Connection"))
                headBlock += "Connection: close\r\n";
        }
        headBlock += "\r\n";
        m_socket->write(headBlock);

        QByteArray body = head ? QByteArray() : reply.body;
        bool stall = false;
        bool cut = false;
        if (!head
            && (reply.drop == TestHttpServer::DropMidBody
                || reply.drop == TestHttpServer::StallMidBody)) {
            body = body.left(reply.dropAfterBytes);
            stall = reply.drop == TestHttpServer::StallMidBody;
            cut = !stall;
        }
        // Split the body into what is written at once (or per timer tick when trickling).
        QList<QByteArray> pieces;
        const int pieceSize = reply.pieceSize > 0 ? reply.pieceSize : qMax(1, body.size());
        for (int pos = 0; pos < body.size(); pos += pieceSize)
            pieces.append(body.mid(pos, pieceSize));
        const bool chunked = reply.chunked && !head;
        const int chunkSize = qMax(1, reply.chunkSize);
        auto encode = [chunked, chunkSize](const QByteArray &data) {
            if (!chunked)
                return data;
            QByteArray out;
            for (int pos = 0; pos < data.size(); pos += chunkSize) {
                const QByteArray part = data.mid(pos, chunkSize);
                out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
            }
            return out;
        };
        const bool terminate = chunked && !stall && !cut;
        auto finish = [this, closeAtEnd, stall, terminate] {
            if (stall)
                return; // keep the connection open, send nothing more
            if (terminate)
                m_socket->write("0\r\n\r\n");
            if (closeAtEnd) {
                m_socket->disconnectFromHost();
                return;
            }
            m_busy = false;
            parse();
        };
        if (reply.pieceIntervalMs <= 0 || pieces.size() <= 1) {
            for (const QByteArray &p : pieces)
                m_socket->write(encode(p));
            finish();
            return;
        }
        auto timer = new QTimer(this);
        auto index = std::make_shared<int>(0);
        m_socket->write(encode(pieces.first()));
        *index = 1;
        connect(timer, &QTimer::timeout, this, [this, timer, index, pieces, encode, finish] {
            if (m_socket->state() != QAbstractSocket::ConnectedState) {
                timer->deleteLater();
                return;
            }
            m_socket->write(encode(pieces.at(*index)));
            if (++*index >= pieces.size()) {
                timer->stop();
                timer->deleteLater();
                finish();
            }
        });
        timer->start(reply.pieceIntervalMs);
    }

    QTcpSocket *m_socket;
    int m_id;
    TestHttpServer *m_server;
    QByteArray m_buffer;
    bool m_busy = false;
};

class TestHttpServerWorker : public QObject
{
public:
    explicit TestHttpServerWorker(TestHttpServer *server)
        : m_server(server)
    {
    }

    quint16 listen()
    {
        m_tcp = new QTcpServer(this);
        connect(m_tcp, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_tcp->nextPendingConnection())
                new TestHttpConnection(socket, ++m_connections, m_server);
        });
        if (!m_tcp->listen(QHostAddress::LocalHost, 0))
            return 0;
        return m_tcp->serverPort();
    }

    void close()
    {
        if (!m_tcp)
            return;
        m_tcp->close();
        for (QTcpSocket *socket : m_tcp->findChildren<QTcpSocket *>())
            socket->abort();
        delete m_tcp;
        m_tcp = nullptr;
    }

private:
    TestHttpServer *m_server;
    QTcpServer *m_tcp = nullptr;
    int m_connections = 0;
};

QByteArray TestHttpServer::Request::header(const QByteArray &name) const
{
    return find_header(headers, name);
}

bool TestHttpServer::Request::hasHeader(const QByteArray &name) const
{
    return has_header(headers, name);
}

QUrlQuery TestHttpServer::Request::urlQuery() const
{
    return QUrlQuery(QString::fromUtf8(query));
}

QString TestHttpServer::Request::queryItem(const QString &key) const
{
    return urlQuery().queryItemValue(key, QUrl::FullyDecoded);
}

TestHttpServer::Reply::Reply(int status, const QByteArray &body, const Headers &headers)
    : status(status)
    , headers(headers)
    , body(body)
{
}

TestHttpServer::Reply &TestHttpServer::Reply::header(const QByteArray &name,
                                                     const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

QByteArray TestHttpServer::Reply::headerValue(const QByteArray &name) const
{
    return find_header(headers, name);
}

void TestHttpServer::Reply::removeHeader(const QByteArray &name)
{
    for (int i = headers.size() - 1; i >= 0; --i) {
        if (headers.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            headers.removeAt(i);
    }
}

TestHttpServer::TestHttpServer(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<TestHttpServer::Request>();
}

TestHttpServer::~TestHttpServer()
{
    stop();
}

bool TestHttpServer::start()
{
    if (m_thread)
        return m_port != 0;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestHttpServer"));
    m_worker = new TestHttpServerWorker(this);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    quint16 port = 0;
    QMetaObject::invokeMethod(
        m_worker, [this, &port] { port = m_worker->listen(); }, Qt::BlockingQueuedConnection);
    m_port = port;
    return m_port != 0;
}

void TestHttpServer::stop()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            m_worker->close();
            delete m_worker;
            m_worker = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_port = 0;
}

quint16 TestHttpServer::port() const
{
    return m_port;
}

QUrl TestHttpServer::url(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pathAndQuery));
}

static QByteArray route_key(const QByteArray &method, const QByteArray &path)
{
    return (method.isEmpty() ? QByteArray("*") : method.toUpper()) + ' ' + path;
}

void TestHttpServer::setReply(const QByteArray &method, const QByteArray &path, const Reply &reply)
{
    setReplies(method, path, {reply});
}

void TestHttpServer::setReplies(const QByteArray &method, const QByteArray &path,
                                const QList<Reply> &replies)
{
    QMutexLocker lock(&m_mutex);
    Route route;
    route.replies = replies;
    m_routes.insert(route_key(method, path), route);
}

void TestHttpServer::setHandler(const QByteArray &method, const QByteArray &path,
                                const Handler &handler)
{
    QMutexLocker lock(&m_mutex);
    Route route;
    route.handler = handler;
    m_routes.insert(route_key(method, path), route);
}

void TestHttpServer::serveFile(const QByteArray &path, const QByteArray &content)
{
    serveFile(path, content, FileOptions());
}

void TestHttpServer::serveFile(const QByteArray &path, const QByteArray &content,
                               const FileOptions &options)
{
    setHandler("*", path, [content, options](const Request &request) {
        return fileReply(request, content, options);
    });
}

void TestHttpServer::removeRoute(const QByteArray &method, const QByteArray &path)
{
    QMutexLocker lock(&m_mutex);
    m_routes.remove(route_key(method, path));
}

void TestHttpServer::clearRoutes()
{
    QMutexLocker lock(&m_mutex);
    m_routes.clear();
}

TestHttpServer::Reply TestHttpServer::fileReply(const Request &request, const QByteArray &content)
{
    return fileReply(request, content, FileOptions());
}

TestHttpServer::Reply TestHttpServer::fileReply(const Request &request, const QByteArray &content,
                                                const FileOptions &options)
{
    Reply reply(200, content);
    if (!options.contentType.isEmpty())
        reply.header("Content-Type", options.contentType);
    if (!options.acceptRanges.isEmpty())
        reply.header("Accept-Ranges", options.acceptRanges);
    reply.headers += options.extraHeaders;
    reply.noContentLength = !options.sendLength;

    const QByteArray range = request.header("Range").trimmed();
    if (options.honourRange && range.startsWith("bytes=") && !range.contains(',')) {
        const QByteArray byteRange = range.mid(6);
        const int dash = byteRange.indexOf('-');
        const qint64 size = content.size();
        bool okFirst = false, okLast = true;
        qint64 first = byteRange.left(dash).toLongLong(&okFirst);
        qint64 last = size - 1;
        if (dash >= 0 && dash + 1 < byteRange.size())
            last = qMin(size - 1, byteRange.mid(dash + 1).toLongLong(&okLast));
        if (dash < 0 || !okFirst || !okLast || first >= size || first > last) {
            Reply unsatisfiable(416);
            unsatisfiable.header("Content-Range", "bytes */" + QByteArray::number(size));
            return unsatisfiable;
        }
        reply.status = 206;
        reply.body = content.mid(first, last - first + 1);
        reply.header("Content-Range", "bytes " + QByteArray::number(first) + '-'
                                          + QByteArray::number(last) + '/'
                                          + QByteArray::number(size));
    }
    return reply;
}

TestHttpServer::Reply TestHttpServer::replyFor(const Request &request)
{
    Handler handler;
    Reply reply(404);
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_routes.find(route_key(request.method, request.path));
        if (it == m_routes.end())
            it = m_routes.find(route_key("*", request.path));
        if (it == m_routes.end())
            return reply;
        const int call = it->calls++;
        if (it->handler)
            handler = it->handler;
        else if (!it->replies.isEmpty())
            reply = it->replies.at(qMin(call, it->replies.size() - 1));
    }
    return handler ? handler(request) : reply;
}

void TestHttpServer::record(const Request &request)
{
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
    }
    emit sRequestReceived(request);
}

QList<TestHttpServer::Request> TestHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<TestHttpServer::Request> TestHttpServer::requestsFor(const QByteArray &path) const
{
    QMutexLocker lock(&m_mutex);
    QList<Request> out;
    for (const Request &r : m_requests) {
        if (r.path == path)
            out.append(r);
    }
    return out;
}

int TestHttpServer::requestCount(const QByteArray &path) const
{
    return path.isEmpty() ? requests().size() : requestsFor(path).size();
}

TestHttpServer::Request TestHttpServer::lastRequest() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.isEmpty() ? Request() : m_requests.last();
}

void TestHttpServer::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

bool TestHttpServer::waitForRequests(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (requestCount() < count) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        connect(this, &TestHttpServer::sRequestReceived, &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
        QTimer::singleShot(qMax<qint64>(1, qMin<qint64>(50, deadline.remainingTime())), &loop,
                           &QEventLoop::quit);
        if (requestCount() < count)
            loop.exec();
    }
    return true;
}
