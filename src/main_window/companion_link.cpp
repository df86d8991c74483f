#include "main_window/companion_link.h"

#include <QDebug>
#include <QJsonObject>
#include <QTimer>

#include "app/ipc_server.h"
#include "common/utils_net.h"
#include "main_window/tool_page_table.h"
#include "network/ganalytics.h"

namespace {

// Name of the local-socket server that the download companion connects to.
const char kCompanionServerName[] = "Corlith";
// The Downloader entry's wait for the companion: a tick every 100 ms, the last one after 50 more.
const int kDownloaderTickMs = 100;
const int kDownloaderLastTick = 50;

QJsonObject typed_message(const char *type)
{
    return QJsonObject {{QStringLiteral("type"), QLatin1String(type)}};
}

} // namespace

CompanionLink::CompanionLink(QObject *window)
    : QObject(window)
{
}

void CompanionLink::start()
{
    IPCServer *ipc = IPCServer::instance();
    connect(ipc, &IPCServer::sReceived, this, &CompanionLink::onMessage);
    ipc->startServer(QLatin1String(kCompanionServerName));
    ipc->startSubProcess();
}

void CompanionLink::openDownloader()
{
    if (IPCServer::instance()->bConnected) {
        showDownloader();
        return;
    }
    m_downloaderTicks = 0;
    auto *timer = new QTimer(parent());
    connect(timer, &QTimer::timeout, timer, [this, timer] { onDownloaderWaitTick(timer); });
    timer->start(kDownloaderTickMs);
}

void CompanionLink::onDownloaderWaitTick(QTimer *timer)
{
    if (IPCServer::instance()->bConnected) {
        showDownloader();
        timer->stop();
        timer->deleteLater();
    } else if (m_downloaderTicks >= kDownloaderLastTick) {
        timer->stop();
        timer->deleteLater();
        emit sDownloaderWaitEnded();
    }
    ++m_downloaderTicks;
}

void CompanionLink::showDownloader()
{
    sendShow();
    GAnalytics::instance()->sendEvent(
        QLatin1String(tool_page_entry(WindowPage::Downloader).analyticsEvent));
}

void CompanionLink::sendShow()
{
    IPCServer::instance()->sendData(typed_message("show"));
}

void CompanionLink::sendClose()
{
    if (m_closeSent)
        return;
    m_closeSent = true;
    IPCServer::instance()->sendData(typed_message("close"));
}

void CompanionLink::sendActive(bool isLogin)
{
    IPCServer::instance()->sendData(QJsonObject {{QStringLiteral("type"), QStringLiteral("active")},
                                                 {QStringLiteral("isLogin"), isLogin}});
}

void CompanionLink::sendLanguage(const QString &code)
{
    IPCServer::instance()->sendData(QJsonObject {{QStringLiteral("type"), QStringLiteral("lan")},
                                                 {QStringLiteral("value"), code}});
}

void CompanionLink::onMessage(const QString &data)
{
    qDebug().noquote() << "[corlith]:" << data;
    QJsonObject object;
    parse_json(data, &object);
    const QString type = object.value(QStringLiteral("type")).toString();

    if (type == QLatin1String("show")) {
        emit sShowRequested();
        return;
    }
    if (type == QLatin1String("connect_suc")) {
        IPCServer::instance()->bConnected = true;
        return;
    }
    if (type == QLatin1String("active")) {
        emit sActivateRequested();
        return;
    }
    for (const ToolPageEntry &entry : tool_page_table()) {
        if (entry.companionRoute && type == QLatin1String(entry.companionRoute)) {
            emit sFileRequested(entry.id, IPCServer::messageFilePath(object));
            return;
        }
    }
}
