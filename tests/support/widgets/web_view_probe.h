#pragma once

// Reading a browser view's page from a test: runs an expression in its main frame and waits for
// the value through the layer's own result signal.

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QString>
#include <QVariant>

#include "platform/qcef_view.h"

// The expression's value, or an invalid QVariant when none came within `timeoutMs`.
inline QVariant evaluate_in_page(QCefView &view, const QString &code, int timeoutMs = 20000)
{
    static int next = 0;
    const QString context = QStringLiteral("probe%1").arg(++next);
    QSignalSpy spy(&view, &QCefView::reportJavascriptResult);
    if (!view.executeJavascriptWithResult(QCefView::MainFrameID, code, QString(), context))
        return QVariant();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        for (const QList<QVariant> &args : qAsConst(spy)) {
            if (args.at(2).toString() == context)
                return args.at(3);
        }
        spy.wait(100);
    }
    return QVariant();
}
