#pragma once
// Ends a test program's run at its first failing check: call afterCase() in cleanup() and
// beforeCase() in init(). Every case after a failed one is skipped, so that nothing the failure
// left behind (a download, a child, a wait for a report that will not come) costs more time.
#include <QtTest>

class FirstFailure
{
public:
    void afterCase() { m_failed = m_failed || QTest::currentTestFailed(); }
    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};

// In init(): skips the case once an earlier one failed.
#define SKIP_AFTER_FIRST_FAILURE(firstFailure)                                                     \
    do {                                                                                           \
        if ((firstFailure).failed())                                                               \
            QSKIP("an earlier case failed");                                                       \
    } while (false)
