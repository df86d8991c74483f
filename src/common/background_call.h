#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <type_traits>
#include <utility>

// Runs `work` on the global thread pool, then `done(result)` on the thread of `receiver` from its
// event loop; `done` is dropped when `receiver` was deleted in between. `work` gets copies of what
// it reads: it runs while the caller goes on.
//
//   run_in_background(this, [path] { return slow_look_at(path); },
//                     [this](Answer answer) { show(answer); });
template<typename Work, typename Done>
void run_in_background(QObject *receiver, Work work, Done done)
{
    using Result = std::invoke_result_t<Work &>;
    // The relay lives on the receiver's thread until the result reached it.
    auto *relay = new QObject;
    relay->moveToThread(receiver->thread());
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start(
        QRunnable::create([relay, guard = std::move(guard), work = std::move(work),
                           done = std::move(done)]() mutable {
            Result result = work();
            QMetaObject::invokeMethod(
                relay,
                [relay, guard = std::move(guard), done = std::move(done),
                 result = std::move(result)]() mutable {
                    if (guard)
                        done(std::move(result));
                    relay->deleteLater();
                },
                Qt::QueuedConnection);
        }));
}
