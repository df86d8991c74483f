#pragma once
// What the account window tests share: modal runs driven from inside, failed replies for the
// fake server, and a recorder of the toasts that showed.

#include "fake_account_server.h"
#include "widget_test_helpers.h"
#include "widgets/auto_close_failed_box.h"
#include "widgets/auto_close_message_box.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace account_window_test {

// Runs the window modally; `steps` act on it once it is active. A window still open after them
// is rejected, so a failed step ends the run instead of leaving it waiting. Returns exec()'s
// result.
inline int run_modal(QDialog &window, const std::function<void()> &steps)
{
    return widget_test::exec_with(&window, [&] {
        if (QTest::qWaitForWindowActive(&window))
            steps();
        if (window.isVisible())
            window.reject();
    });
}

// Failed requests that the network layer does not send again by itself (it does so once for a
// connection closed before any reply).
inline QList<TestHttpServer::Reply> busy_pages(int n)
{
    QList<TestHttpServer::Reply> replies;
    for (int i = 0; i < n; ++i)
        replies << TestHttpServer::Reply(503, "<html>busy</html>");
    return replies;
}

inline TestHttpServer::Reply broken_off()
{
    TestHttpServer::Reply reply(200, QByteArray(64, ' '));
    reply.drop = TestHttpServer::DropMidBody;
    reply.dropAfterBytes = 1;
    return reply;
}

// The toasts that showed while it lived, as "success: <text>" and "failure: <text>". Failure
// toasts are closed at once (they would stay 2500 ms); success toasts too with CloseAll.
class ToastRecorder : public QObject
{
public:
    enum Closing { CloseFailures, CloseAll };

    explicit ToastRecorder(Closing closing = CloseFailures)
        : closing(closing)
    {
        qApp->installEventFilter(this);
    }
    ~ToastRecorder() override { qApp->removeEventFilter(this); }

    QStringList shown;
    bool parentWasVisible = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        const bool success = qobject_cast<AutoCloseMessageBox *>(watched);
        auto *failure = qobject_cast<AutoCloseFailedBox *>(watched);
        if (!success && !failure)
            return false;
        auto *toast = static_cast<QWidget *>(watched);
        shown << (success ? QStringLiteral("success: ") : QStringLiteral("failure: "))
                     + toast->findChild<QLabel *>(QStringLiteral("msgText"))->text();
        parentWasVisible = toast->parentWidget() && toast->parentWidget()->isVisible();
        if (failure || closing == CloseAll)
            QTimer::singleShot(0, toast, &QWidget::close);
        return false;
    }

private:
    Closing closing;
};

} // namespace account_window_test
