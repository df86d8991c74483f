#pragma once

#include <QProcess>

// The QProcess of the job engine's children: on Linux the child is killed when the thread that
// started it ends, so no child outlives the program, also not one that is killed with SIGKILL
// (see tie_child_to_parent). A child started on a worker thread must therefore be waited for (or
// killed) on that thread before the thread ends, as every worker here does with its synchronous
// runs.
class TiedProcess : public QProcess
{
    Q_OBJECT

public:
    explicit TiedProcess(QObject *parent = nullptr);

protected:
    // Runs in the child between fork and exec.
    void setupChildProcess() override;

private:
    qint64 m_parentPid;
};
