#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Opens folders, files, web pages and mail addresses with xdg-open, the desktop's opener on Linux,
// and sees its answer: an address that xdg-open could not open (no program for it, no browser, an
// opener that ended with a failure) goes to report_open_failure, as one that the desktop services
// could not hand to any opener does. Installed as the desktop services' handler of the local-file,
// web and mail schemes, so that every open_with_desktop comes here. GUI thread only.
class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    // `program` is the xdg-open to run.
    explicit DesktopOpener(const QString &program, QObject *parent = nullptr);

    // With an xdg-open (the application folder's, else the search path's), an opener owned by the
    // application handles the schemes from now on and is returned; without one, null, and the
    // desktop services keep their own way.
    static DesktopOpener *install();

signals:
    // xdg-open ended for `url`: true when it opened it.
    void sOpened(const QUrl &url, bool opened);

public slots:
    // Starts xdg-open for the address and returns; its failure is reported when it ends.
    void openUrl(const QUrl &url);

private:
    QString m_program;
};
