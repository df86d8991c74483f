#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkCookieJar;
class QWebEngineCookieStore;

// Keeps a copy of the engine's cookies so the cookies of an address can be read at any time.
class QCefCookieMirror : public QObject
{
    Q_OBJECT

public:
    explicit QCefCookieMirror(QWebEngineCookieStore *store, QObject *parent = nullptr);

    // "name=value; name2=value2" for the cookies the engine would send to url.
    QString cookieHeaderFor(const QUrl &url) const;

private:
    QNetworkCookieJar *m_jar;
};
