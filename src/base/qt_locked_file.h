#pragma once

#include <QFile>

// A file with an advisory whole-file lock (fcntl record lock). The lock belongs to the process and
// disappears with it, so a crashed holder leaves nothing behind.
class QtLockedFile : public QFile
{
public:
    enum LockMode { NoLock = 0, ReadLock, WriteLock };

    QtLockedFile();
    explicit QtLockedFile(const QString &name);
    ~QtLockedFile() override;

    // Refuses QIODevice::Truncate: truncating would destroy what a lock holder relies on.
    bool open(OpenMode mode) override;

    bool lock(LockMode mode, bool block = true);
    bool unlock();
    bool isLocked() const;
    LockMode lockMode() const;

private:
    LockMode m_lockMode = NoLock;
};
