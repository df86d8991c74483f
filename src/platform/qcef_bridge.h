#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

// The object a page reaches over the web channel. It carries no signals (a page could listen to
// them) and ignores deleteLater() from a page; every call carries the view's token, which its owner
// checks together with the page's origin.
class QCefBridge : public QObject
{
    Q_OBJECT

public:
    using InvokeHandler = std::function<void(const QString &token, const QString &method,
                                             const QVariantList &arguments)>;
    using QueryHandler =
        std::function<void(const QString &token, const QString &request, qint64 id)>;

    QCefBridge(InvokeHandler invokeHandler, QueryHandler queryHandler, QObject *parent = nullptr);

    Q_INVOKABLE void invoke(const QString &token, const QString &method,
                            const QVariantList &arguments);
    Q_INVOKABLE void query(const QString &token, const QString &request, double id);

protected:
    bool event(QEvent *event) override;

private:
    InvokeHandler m_invokeHandler;
    QueryHandler m_queryHandler;
};
