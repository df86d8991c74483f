#include "common/desktop_opener.h"

#include "common/external_program.h"
#include "common/utils_file.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace {

const char *const kSchemes[] = {"file", "http", "https", "mailto"};

// What xdg-open is given: a local file as its absolute path, anything else as its encoded text.
QString opener_argument(const QUrl &url)
{
    if (url.isLocalFile())
        return QFileInfo(url.toLocalFile()).absoluteFilePath();
    return QString::fromUtf8(url.toEncoded());
}

} // namespace

DesktopOpener::DesktopOpener(const QString &program, QObject *parent)
    : QObject(parent)
    , m_program(program)
{
}

DesktopOpener *DesktopOpener::install()
{
    const QString program = find_external_program(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        qDebug() << "[open] no xdg-open: the desktop services open what they can";
        return nullptr;
    }
    auto *opener = new DesktopOpener(program, QCoreApplication::instance());
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), opener, "openUrl");
    return opener;
}

void DesktopOpener::openUrl(const QUrl &url)
{
    // Without a parent: an opener that waits for the program it started (a browser, a file
    // manager) may outlive this program, and is not stopped when it quits.
    auto *process = new QProcess;
    process->setProgram(m_program);
    process->setArguments({opener_argument(url)});
    process->setStandardOutputFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this,
            [this, process, url](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                qWarning().noquote() << "[open] xdg-open did not start for" << url.toString() << ":"
                                     << process->errorString();
                process->deleteLater();
                report_open_failure(url);
                emit sOpened(url, false);
            });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, process, url](int code, QProcess::ExitStatus status) {
                process->deleteLater();
                const bool opened = status == QProcess::NormalExit && code == 0;
                if (!opened) {
                    qWarning().noquote()
                        << "[open] xdg-open could not open" << url.toString() << "- exit" << code
                        << QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
                    report_open_failure(url);
                }
                emit sOpened(url, opened);
            });
    process->start();
}
