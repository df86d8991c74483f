#include "media/post_job_action.h"

#include <QDebug>
#include <QFile>

ConvertPostJobFailedAction::ConvertPostJobFailedAction(const QString &path)
    : m_path(path)
{
}

bool ConvertPostJobFailedAction::doAction()
{
    QFile::remove(m_path);
    qDebug().noquote() << "remove temp file:" << m_path;
    return true;
}
