#pragma once

// Shared by the tests of the downloader's dialogs and page: the tasks a call queues, and a page
// with a German subtitle track whose parse answer tells whether the library was asked for it.

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <functional>

#include "downloader/downloader_data_manage.h"
#include "downloader/library_item.h"
#include "downloader/ormelmobileutil.h"
#include "test_http_server.h"

// The tasks the task manager inserted while `call` ran; they are also appended to `keep`, so that
// the test can remove them afterwards.
inline QList<LibraryItemPtr> queued_tasks(const std::function<void()> &call,
                                          QList<LibraryItemPtr> &keep)
{
    QSignalSpy inserted(DownloaderDataManage::instance(),
                        &DownloaderDataManage::sInsertLibraryItem);
    call();
    QList<LibraryItemPtr> tasks;
    for (const QList<QVariant> &args : inserted)
        tasks << args.first().value<LibraryItemPtr>();
    keep << tasks;
    return tasks;
}

// Serves at `path` a page whose video `media` (a path of the same server) has a German track
// "/de.vtt".
inline void serve_page_with_german_track(TestHttpServer &server, const QByteArray &path,
                                         const QByteArray &media)
{
    server.setReply("GET", path,
                    TestHttpServer::Reply(
                        200, "<html><head><title>Clip</title></head><body><video src=\"" + media
                                 + "\"><track kind=\"subtitles\" srclang=\"de\" src=\"/de.vtt\">"
                                   "</video></body></html>")
                        .header("Content-Type", "text/html"));
}

// The parse answers of the library, taken on the GUI thread.
class ParseAnswers : public QObject
{
public:
    explicit ParseAnswers(Ormelmobileutil *bridge)
    {
        connect(bridge, &Ormelmobileutil::sRequestFromRemoteWwebServer, this,
                [this](int, int, const QString &response) { m_answers << response; });
    }
    int count() const { return m_answers.size(); }
    QString text(int i) const { return m_answers.value(i); }
    QJsonObject json(int i) const { return QJsonDocument::fromJson(text(i).toUtf8()).object(); }

private:
    QStringList m_answers;
};
