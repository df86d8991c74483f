#include "media/tied_process.h"

#include "common/child_process.h"

#include <unistd.h>

TiedProcess::TiedProcess(QObject *parent)
    : QProcess(parent)
    , m_parentPid(::getpid())
{
}

void TiedProcess::setupChildProcess()
{
    tie_child_to_parent(m_parentPid);
}
