#include "secret_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

namespace ormel_internal {

namespace {

template<typename JobType> JobType *make_job(const QString &service, const QString &key)
{
    auto *job = new JobType(service);
    // Never fall back to a plain settings file.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    return job;
}

bool is_failure(QKeychain::Error error)
{
    return error != QKeychain::NoError && error != QKeychain::EntryNotFound;
}

} // namespace

SecretStore::SecretStore(const QString &service)
    : m_service(service)
{
}

void SecretStore::markUnavailable(const QString &reason)
{
    if (!m_available)
        return;
    m_available = false;
    qDebug() << "[SecretStore] secret service unavailable:" << reason
             << "- secrets are kept for this run only";
}

QHash<QString, QString> SecretStore::readAll(const QStringList &keys)
{
    QHash<QString, QString> values;
    if (!m_available || !QCoreApplication::instance() || keys.isEmpty())
        return values;
    QEventLoop loop;
    int pending = keys.size();
    QString failure;
    for (const QString &key : keys) {
        auto *job = make_job<QKeychain::ReadPasswordJob>(m_service, key);
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&, key](QKeychain::Job *finished) {
            if (finished->error() == QKeychain::NoError)
                values.insert(key, static_cast<QKeychain::ReadPasswordJob *>(finished)->textData());
            else if (is_failure(finished->error()))
                failure = finished->errorString();
            if (--pending == 0)
                loop.quit();
        });
        job->start();
    }
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (pending > 0)
        markUnavailable(QStringLiteral("no answer"));
    else if (!failure.isEmpty())
        markUnavailable(failure);
    return values;
}

void SecretStore::write(const QString &key, const QString &value)
{
    if (!m_available || !QCoreApplication::instance())
        return;
    auto *job = make_job<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, [this](QKeychain::Job *finished) {
        if (is_failure(finished->error()))
            markUnavailable(finished->errorString());
    });
    job->start();
}

void SecretStore::remove(const QString &key)
{
    if (!m_available || !QCoreApplication::instance())
        return;
    auto *job = make_job<QKeychain::DeletePasswordJob>(m_service, key);
    QObject::connect(job, &QKeychain::Job::finished, [this](QKeychain::Job *finished) {
        if (is_failure(finished->error()))
            markUnavailable(finished->errorString());
    });
    job->start();
}

} // namespace ormel_internal
