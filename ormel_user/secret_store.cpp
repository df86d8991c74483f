#include "secret_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

#include <memory>

SecretStore::SecretStore(const QString &service) : m_service(service) {}

SecretStore::Result SecretStore::read(const QString &key, QString *value)
{
    return run(Read, key, QString(), value);
}

bool SecretStore::write(const QString &key, const QString &value)
{
    return run(Write, key, value, nullptr) == Found;
}

bool SecretStore::remove(const QString &key)
{
    const Result result = run(Remove, key, QString(), nullptr);
    return result != Unavailable;
}

SecretStore::Result SecretStore::run(Kind kind, const QString &key, const QString &input, QString *output)
{
    if (!m_available || !QCoreApplication::instance())
        return Unavailable;

    QKeychain::Job *job = nullptr;
    switch (kind) {
    case Read:
        job = new QKeychain::ReadPasswordJob(m_service);
        break;
    case Write: {
        auto *write = new QKeychain::WritePasswordJob(m_service);
        write->setTextData(input);
        job = write;
        break;
    }
    case Remove:
        job = new QKeychain::DeletePasswordJob(m_service);
        break;
    }
    // Never fall back to a plain settings file.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);

    struct Outcome
    {
        bool done = false;
        QKeychain::Error error = QKeychain::NoError;
        QString errorText;
        QString value;
    };
    auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop, kind](QKeychain::Job *finished) {
        outcome->done = true;
        outcome->error = finished->error();
        outcome->errorText = finished->errorString();
        if (kind == Read && finished->error() == QKeychain::NoError)
            outcome->value = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
        loop.quit();
    });
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!outcome->done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!outcome->done) {
        m_available = false;
        qDebug() << "[SecretStore] no answer from the secret service; secrets are kept for this run only";
        return Unavailable;
    }
    switch (outcome->error) {
    case QKeychain::NoError:
        if (output)
            *output = outcome->value;
        return Found;
    case QKeychain::EntryNotFound:
        return NotFound;
    default:
        m_available = false;
        qDebug() << "[SecretStore] secret service unavailable:" << outcome->errorText
                 << "- secrets are kept for this run only";
        return Unavailable;
    }
}
