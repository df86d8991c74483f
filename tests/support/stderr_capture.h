#pragma once
// What the program writes to its standard error (a C library's log lines) while the capture lives,
// collected in a file and read back with restore().
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <unistd.h>

class StderrCapture
{
public:
    explicit StderrCapture(const QString &path)
        : m_path(path)
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        FILE *f = std::fopen(QFile::encodeName(path).constData(), "w");
        ::dup2(fileno(f), 2);
        std::fclose(f);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // Puts standard error back (once) and answers what was written meanwhile.
    QByteArray restore()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, 2);
            ::close(m_saved);
            m_saved = -1;
        }
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QString m_path;
    int m_saved = -1;
};
