#pragma once

// Collects every message the program writes to the log while it lives (one at a time).

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    LogCapture()
    {
        {
            QMutexLocker lock(&mutex());
            lines().clear();
        }
        m_previous = qInstallMessageHandler(&LogCapture::collect);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    QStringList all() const
    {
        QMutexLocker lock(&mutex());
        return lines();
    }
    QStringList matching(const QString &needle) const
    {
        QStringList out;
        for (const QString &line : all()) {
            if (line.contains(needle))
                out << line;
        }
        return out;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&mutex());
        lines().append(message);
    }
    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }

    QtMessageHandler m_previous = nullptr;
};
