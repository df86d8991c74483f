#include "network/ganalytics.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "base/config.h"

namespace {
Q_LOGGING_CATEGORY(lcAnalytics, "tonvexa.analytics", QtWarningMsg)
}

const QString GAnalyticsWorker::dateTimeFormat = QStringLiteral("yyyy,MM,dd-hh:mm::ss:zzz");

GAnalyticsWorker::GAnalyticsWorker(GAnalytics *parent)
    : QObject(parent)
    , q(parent)
    , logLevel(GAnalytics::Error)
{
    appName = QCoreApplication::applicationName();
    appVersion = QCoreApplication::applicationVersion();
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("application/json; charset=utf-8"));
    request.setHeader(QNetworkRequest::UserAgentHeader, getUserAgent());
    language = QLocale::system().name().toLower().replace('_', '-');
    screenResolution = getScreenResolution();
    endpoint = Config::instance()->getGaEndpoint();

    timer = new QTimer(this);
    timer->setInterval(timerInterval);
    connect(timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

GAnalyticsWorker::~GAnalyticsWorker() = default;

void GAnalyticsWorker::enqueQueryWithCurrentTime(const QJsonObject &query)
{
    QMutexLocker lock(&queueMutex);
    messageQueue.enqueue(QueryBuffer {query, QDateTime::currentDateTime()});
}

void GAnalyticsWorker::enable(bool state)
{
    if (isEnabled == state)
        return;
    isEnabled = state;
    if (state)
        timer->start();
    else
        timer->stop();
}

void GAnalyticsWorker::logMessage(GAnalytics::LogLevel level, const QString &message)
{
    if (level < logLevel)
        return;
    qCDebug(lcAnalytics).noquote() << "[GA]" << message;
}

QString GAnalyticsWorker::getUserAgent() const
{
    return QStringLiteral("%1/%2").arg(appName, appVersion);
}

QString GAnalyticsWorker::getScreenResolution() const
{
    QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                          ? QGuiApplication::primaryScreen()
                          : nullptr;
    if (!screen)
        return QStringLiteral("0x0");
    const QSize size = screen->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void GAnalyticsWorker::postMessage()
{
    QueryBuffer head;
    QString connection;
    {
        QMutexLocker lock(&queueMutex);
        for (;;) {
            if (messageQueue.isEmpty()) {
                timer->start();
                return;
            }
            timer->stop();
            connection =
                messageQueue.size() > 1 ? QStringLiteral("keep-alive") : QStringLiteral("close");
            if (messageQueue.head().time.msecsTo(QDateTime::currentDateTime()) > kMaxQueueAgeMs) {
                messageQueue.dequeue();
                continue;
            }
            head = messageQueue.head();
            break;
        }
    }

    const QByteArray body = QJsonDocument(head.postQuery).toJson(QJsonDocument::Compact);
    request.setRawHeader("Connection", connection.toUtf8());
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.length());
    if (measurementId.isEmpty())
        logMessage(GAnalytics::Error, "google analytics measurement id was not set!");
    if (apiSecret.isEmpty())
        logMessage(GAnalytics::Error, "google analytics api seceret was not set!");

    QUrl url(endpoint + QStringLiteral("/mp/collect"));
    url.setQuery(QStringLiteral("measurement_id=%1&api_secret=%2").arg(measurementId, apiSecret));
    request.setUrl(url);
    request.setTransferTimeout(requestTimeoutMs);
    logMessage(GAnalytics::Debug, "GA Query string = " + QString::fromUtf8(body));

    if (!networkManager) {
        networkManager = new QNetworkAccessManager(this);
        networkManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (networkManager->networkAccessible() == QNetworkAccessManager::NotAccessible)
        networkManager->setNetworkAccessible(QNetworkAccessManager::Accessible);
    QT_WARNING_POP
    QNetworkReply *reply = networkManager->post(request, body);
    connect(reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status <= 299) {
        logMessage(GAnalytics::Debug, "Message sent");
        {
            QMutexLocker lock(&queueMutex);
            if (!messageQueue.isEmpty())
                messageQueue.dequeue();
        }
        postMessage();
    } else {
        logMessage(GAnalytics::Error,
                   QStringLiteral("Error posting message: %1").arg(reply->errorString()));
        timer->start();
    }
    reply->deleteLater();
}

QStringList GAnalyticsWorker::persistMessageQueue()
{
    QMutexLocker lock(&queueMutex);
    QStringList list;
    for (const QueryBuffer &buffer : qAsConst(messageQueue)) {
        list << QString::fromUtf8(QJsonDocument(buffer.postQuery).toJson(QJsonDocument::Indented));
        list << buffer.time.toString(dateTimeFormat);
    }
    return list;
}

void GAnalyticsWorker::readMessagesFromFile(const QStringList &dataList)
{
    QMutexLocker lock(&queueMutex);
    for (int i = 0; i + 1 < dataList.size(); i += 2) {
        const QString &json = dataList.at(i);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            qDebug().noquote() << "===> please check the string " + json;
        messageQueue.enqueue(
            QueryBuffer {doc.object(), QDateTime::fromString(dataList.at(i + 1), dateTimeFormat)});
    }
}

GAnalytics *GAnalytics::instance()
{
    static GAnalytics *client = new GAnalytics();
    return client;
}

GAnalytics::GAnalytics(QObject *parent)
    : QObject(parent)
    , d(new GAnalyticsWorker(this))
{
}

GAnalytics::~GAnalytics()
{
    delete d;
}

void GAnalytics::sendEvent(const QString &category, const QString &eventName,
                           const QString &eventParamName, const QString &eventParamValue)
{
    Q_UNUSED(eventParamName)
    QString clientId;
    {
        QMutexLocker lock(&d->queueMutex);
        clientId = d->clientID;
    }
    QJsonObject params;
    params.insert("category", category);
    params.insert("engagement_time_msec", 100);
    params.insert("session_id", clientId);
    params.insert("operation_system", "Mac");

    QJsonObject event;
    event.insert("name", eventParamValue.isEmpty() ? eventName : eventName + "_" + eventParamValue);
    event.insert("params", params);

    QJsonObject message;
    message.insert("client_id", clientId);
    message.insert("user_id", clientId);
    message.insert("events", QJsonArray {event});
    d->enqueQueryWithCurrentTime(message);
}

void GAnalytics::sendEvent(const QString &eventName)
{
    sendEvent(QString(), eventName, QString(), QString());
}

void GAnalytics::setMeasurementId(const QString &id)
{
    d->measurementId = id;
}
void GAnalytics::setApiSecret(const QString &secret)
{
    d->apiSecret = secret;
}

void GAnalytics::setClientID(const QString &clientID)
{
    QMutexLocker lock(&d->queueMutex);
    d->clientID = clientID;
}

QString GAnalytics::clientID() const
{
    QMutexLocker lock(&d->queueMutex);
    return d->clientID;
}

void GAnalytics::setLogLevel(LogLevel level)
{
    d->logLevel = level;
}
GAnalytics::LogLevel GAnalytics::logLevel() const
{
    return d->logLevel;
}

void GAnalytics::setSendInterval(int milliseconds)
{
    d->timer->setInterval(milliseconds);
}

int GAnalytics::sendInterval() const
{
    return d->timer->interval();
}
void GAnalytics::enable(bool state)
{
    d->enable(state);
}
bool GAnalytics::isEnabled() const
{
    return d->isEnabled;
}
void GAnalytics::setViewportSize(const QString &viewportSize)
{
    d->viewportSize = viewportSize;
}
QString GAnalytics::viewportSize() const
{
    return d->viewportSize;
}
void GAnalytics::setLanguage(const QString &language)
{
    d->language = language;
}
QString GAnalytics::language() const
{
    return d->language;
}
void GAnalytics::setAnonymizeIPs(bool anonymize)
{
    d->anonymizeIp = anonymize;
}
bool GAnalytics::anonymizeIPs() const
{
    return d->anonymizeIp;
}
void GAnalytics::setVertion(int version)
{
    d->version = version;
}
int GAnalytics::version() const
{
    return d->version;
}
void GAnalytics::setEndpoint(const QString &endpoint)
{
    d->endpoint = endpoint;
}
QString GAnalytics::endpoint() const
{
    return d->endpoint;
}
void GAnalytics::setRequestTimeout(int milliseconds)
{
    d->requestTimeoutMs = milliseconds;
}

void GAnalytics::setNetworkAccessManager(QNetworkAccessManager *networkAccessManager)
{
    if (d->networkManager == networkAccessManager)
        return;
    if (d->networkManager && d->networkManager->parent() == this)
        d->networkManager->deleteLater();
    d->networkManager = networkAccessManager;
}

QNetworkAccessManager *GAnalytics::networkAccessManager() const
{
    return d->networkManager;
}

int GAnalytics::queueSize() const
{
    QMutexLocker lock(&d->queueMutex);
    return d->messageQueue.size();
}

QDataStream &operator<<(QDataStream &outStream, const GAnalytics &analytics)
{
    outStream << analytics.d->persistMessageQueue();
    return outStream;
}

QDataStream &operator>>(QDataStream &inStream, GAnalytics &analytics)
{
    QStringList dataList;
    inStream >> dataList;
    analytics.d->readMessagesFromFile(dataList);
    return inStream;
}
