#pragma once

#include <QObject>
#include <QString>

#include "interfaces/window_services.h"

class QTimer;

// The main window's side of the download companion: its local server and the companion process,
// the messages both ways, and the Downloader entry's wait for a companion not connected yet.
// GUI thread only.
class CompanionLink : public QObject
{
    Q_OBJECT

public:
    // The wait's timers are children of `window`, and go with it.
    explicit CompanionLink(QObject *window);

    // Starts the local server the companion connects to, then the companion itself.
    void start();

    // The Downloader entry: "show" to the companion now, or once it connects within the wait; the
    // wait's end without it is reported by sDownloaderWaitEnded.
    void openDownloader();
    void sendShow();
    // "close", sent once however often it is asked for.
    void sendClose();
    void sendActive(bool isLogin);
    void sendLanguage(const QString &code);

    // A message of the companion (IPCServer::sReceived).
    void onMessage(const QString &data);

signals:
    // The companion is in front no more: the window comes back with its home page.
    void sShowRequested();
    // The companion hands `path` to the tool page `page`.
    void sFileRequested(WindowPage page, const QString &path);
    // The companion asks the window to come forward and ask for a login.
    void sActivateRequested();
    // The Downloader entry's wait ended without a companion.
    void sDownloaderWaitEnded();

private:
    // Sends "show" and reports the Downloader entry.
    void showDownloader();
    void onDownloaderWaitTick(QTimer *timer);

    // Ticks of the Downloader entry's wait; one counter for all waits.
    int m_downloaderTicks = 0;
    bool m_closeSent = false;
};
