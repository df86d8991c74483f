#include "qcef_bridge.h"

#include <QEvent>

QCefBridge::QCefBridge(InvokeHandler invokeHandler, QueryHandler queryHandler, QObject *parent)
    : QObject(parent)
    , m_invokeHandler(std::move(invokeHandler))
    , m_queryHandler(std::move(queryHandler))
{
}

void QCefBridge::invoke(const QString &token, const QString &method, const QVariantList &arguments)
{
    if (m_invokeHandler)
        m_invokeHandler(token, method, arguments);
}

void QCefBridge::query(const QString &token, const QString &request, double id)
{
    if (m_queryHandler)
        m_queryHandler(token, request, static_cast<qint64>(id));
}

bool QCefBridge::event(QEvent *event)
{
    // Only the owning view ends this object; a page asking for deleteLater() is ignored.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}
