#pragma once
// Collects the messages written to Qt's message channel while it lives, from any thread, and then
// puts back the handler that was installed before. One at a time.
//
//   LogCapture log;
//   ... run the code ...
//   QVERIFY(log.lines().contains("[tryLogin]"));

#include <QStringList>

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    void clear();
};
