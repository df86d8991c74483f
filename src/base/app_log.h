#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class QFile;

// The program's log folder and a file message handler for it. The handler is complete but is
// only active after initLogToAppLogDir.
class AppLog
{
public:
    // AppLocalDataLocation + "/logs/" (not created here).
    static QString getLogPath();
    // Opens <log folder>/<prefix>_yyyy-MM-dd.log for appending and installs messageOutput when
    // the file opened; otherwise Qt's handler stays.
    static void initLogToAppLogDir(const QString &prefix);
    // One file line: "tag | time | file:line, function | message\n".
    static QString formatLine(QtMsgType type, const QMessageLogContext &context,
                              const QString &message, const QDateTime &time);
};

// The log file the handler writes to; null until initLogToAppLogDir opened one (the handler then
// writes to the standard error stream).
extern QFile *gFileLog;

void messageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message);
