#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkRequest>
#include <QObject>
#include <QQueue>
#include <QStringList>

class QDataStream;
class QNetworkAccessManager;
class QTimer;
class GAnalytics;
class GAnalyticsWorker;

// One queued analytics message and the local time it was queued at.
struct QueryBuffer
{
    QJsonObject postQuery;
    QDateTime time;
};

// GA4 Measurement Protocol client: events are queued and posted one at a time by a timer.
class GAnalytics : public QObject
{
    Q_OBJECT

public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };
    Q_ENUM(LogLevel)

    static GAnalytics *instance();

    explicit GAnalytics(QObject *parent = nullptr);
    ~GAnalytics() override;

    void setMeasurementId(const QString &id);
    void setApiSecret(const QString &secret);
    void setClientID(const QString &clientID);
    QString clientID() const;

    void setLogLevel(LogLevel level);
    LogLevel logLevel() const;

    void setSendInterval(int milliseconds);
    int sendInterval() const;

    void enable(bool state = true);
    bool isEnabled() const;

    void setViewportSize(const QString &viewportSize);
    QString viewportSize() const;
    void setLanguage(const QString &language);
    QString language() const;
    void setAnonymizeIPs(bool anonymize);
    bool anonymizeIPs() const;
    void setVertion(int version);
    int version() const;

    // Scheme and host of the collection endpoint, e.g. "https://www.google-analytics.com".
    void setEndpoint(const QString &endpoint);
    QString endpoint() const;
    // Time limit of one post in milliseconds.
    void setRequestTimeout(int milliseconds);

    void setNetworkAccessManager(QNetworkAccessManager *networkAccessManager);
    QNetworkAccessManager *networkAccessManager() const;

    // Messages waiting to be sent, the head first.
    int queueSize() const;

public slots:
    void sendEvent(const QString &category, const QString &eventName,
                   const QString &eventParamName = QString(),
                   const QString &eventParamValue = QString());
    void sendEvent(const QString &eventName);

private:
    GAnalyticsWorker *d;

    friend QDataStream &operator<<(QDataStream &outStream, const GAnalytics &analytics);
    friend QDataStream &operator>>(QDataStream &inStream, GAnalytics &analytics);
};

// Queue and send cycle of the analytics client; lives on the thread that created the client.
class GAnalyticsWorker : public QObject
{
    Q_OBJECT

public:
    explicit GAnalyticsWorker(GAnalytics *parent);
    ~GAnalyticsWorker() override;

    static const QString dateTimeFormat;
    static constexpr qint64 kMaxQueueAgeMs = 4LL * 60 * 60 * 1000;

    GAnalytics *q;
    QNetworkAccessManager *networkManager = nullptr;
    QQueue<QueryBuffer> messageQueue;
    QMutex queueMutex; // sendEvent may append from worker threads
    QTimer *timer;
    QNetworkRequest request;
    GAnalytics::LogLevel logLevel;
    QString measurementId;
    QString apiSecret;
    QString clientID;
    QString appName;
    QString appVersion;
    QString language;
    QString screenResolution;
    QString viewportSize;
    bool anonymizeIp = false;
    bool isEnabled = false;
    int timerInterval = 30000;
    int version = 0;
    QString endpoint;             // scheme and host of the collection endpoint
    int requestTimeoutMs = 30000; // a hung reply counts as a failed post

    void enqueQueryWithCurrentTime(const QJsonObject &query);
    void enable(bool state);
    void logMessage(GAnalytics::LogLevel level, const QString &message);
    QString getUserAgent() const;
    QString getScreenResolution() const;
    QStringList persistMessageQueue();
    void readMessagesFromFile(const QStringList &dataList);

public slots:
    void postMessage();
    void postMessageFinished();
};

QDataStream &operator<<(QDataStream &outStream, const GAnalytics &analytics);
QDataStream &operator>>(QDataStream &inStream, GAnalytics &analytics);
