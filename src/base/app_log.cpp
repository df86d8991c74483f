#include "base/app_log.h"

#include "common/utils_file.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

QFile *gFileLog = nullptr;

namespace {

// Level tags by message type, 8 characters each.
const char *const msgHead[] = {
    "Debug   ", "Warning ", "Critical", "Fatal   ", "Info    ",
};

const char *message_tag(QtMsgType type)
{
    const int index = int(type);
    if (index < 0 || index >= int(sizeof(msgHead) / sizeof(msgHead[0])))
        return msgHead[0];
    return msgHead[index];
}

QString time_text(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz ddd"));
}

} // namespace

QString AppLog::getLogPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/logs/");
}

void AppLog::initLogToAppLogDir(const QString &prefix)
{
    const QString folder = check_and_makedir(getLogPath());

    const QString name = folder + prefix + QLatin1Char('_')
                         + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                         + QStringLiteral(".log");
    auto *file = new QFile(name);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Append)) {
        // Keep writing to the file already open, if any.
        delete file;
        return;
    }
    gFileLog = file;
    qInstallMessageHandler(messageOutput);
}

QString AppLog::formatLine(QtMsgType type, const QMessageLogContext &context,
                           const QString &message, const QDateTime &time)
{
    return QStringLiteral("%1 | %6 | %2:%3, %4 | %5\n")
        .arg(QString::fromLatin1(message_tag(type)), QString::fromUtf8(context.file),
             QString::number(context.line), QString::fromUtf8(context.function), message,
             time_text(time));
}

void messageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);

    const QByteArray local = message.toLocal8Bit();
    const QDateTime now = QDateTime::currentDateTime();

    if (gFileLog) {
        QTextStream stream(gFileLog);
        stream << AppLog::formatLine(type, context, QString::fromLocal8Bit(local), now);
        return;
    }
    fprintf(stderr, "%s | %s | %s:%u, %s | %s\n", message_tag(type),
            time_text(now).toLocal8Bit().constData(), context.file ? context.file : "",
            unsigned(context.line), context.function ? context.function : "", local.constData());
    fflush(stderr);
}
