#pragma once

#include <QCoreApplication>

#include <utility>

// The process-wide object of type T, made by the first call. Where an application runs, the object
// lives on the application's thread and goes with the application (qAddPostRoutine), so that what
// its destructor waits for (a worker still running) ends while the program's statics are still
// there; afterwards the call answers null. Without an application it stays for the process.
template<class T> T *application_instance()
{
    static T *instance = nullptr;
    static const bool made = [] {
        instance = new T;
        if (QCoreApplication *app = QCoreApplication::instance()) {
            instance->moveToThread(app->thread());
            qAddPostRoutine([] { delete std::exchange(instance, nullptr); });
        }
        return true;
    }();
    Q_UNUSED(made)
    return instance;
}
