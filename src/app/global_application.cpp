#include "app/global_application.h"

#include <QDebug>
#include <QFileInfo>
#include <QKeyEvent>

#include "app/global_event_filter.h"

bool GlobalApplication::bDebugMode = false;

GlobalApplication::GlobalApplication(int &argc, char **argv)
    : QtSingleApplication(argc, argv, true)
{
    const QFileInfo debugDir(applicationDirPath() + QStringLiteral("/debug/"));
    bDebugMode = debugDir.exists() && debugDir.isDir();
    installEventFilter(GlobalEventFilter::instance());
}

GlobalApplication::~GlobalApplication() = default;

bool GlobalApplication::isDebugMode()
{
    return bDebugMode;
}

bool GlobalApplication::isOpen()
{
    if (!isRunning())
        return false;
    m_handedOver = sendMessage(QString());
    if (!m_handedOver)
        qDebug() << "[app] the open instance did not answer";
    return true;
}

bool GlobalApplication::notify(QObject *receiver, QEvent *event)
{
    if (isDebugMode() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F9 || key->key() == Qt::Key_F10
            || (key->key() == Qt::Key_1 && key->modifiers().testFlag(Qt::ControlModifier)))
            return true;
    }
    return QtSingleApplication::notify(receiver, event);
}
