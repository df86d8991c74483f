#pragma once

// Access to the desktop's secret store. Reading waits (bounded); writing and removing are sent off
// in order and not waited for. Once the secret service fails to answer, nothing more is tried and
// nothing is written anywhere else.

#include <QHash>
#include <QString>
#include <QStringList>

namespace ormel_internal {

class SecretStore
{
public:
    explicit SecretStore(const QString &service);

    // The stored values of the keys that have one; waits in a local event loop.
    QHash<QString, QString> readAll(const QStringList &keys);
    void write(const QString &key, const QString &value);
    void remove(const QString &key);
    bool isAvailable() const { return m_available; }

    // Bound of a read; a secret service that does not answer in time counts as missing.
    static constexpr int kTimeoutMs = 5000;

private:
    void markUnavailable(const QString &reason);

    QString m_service;
    bool m_available = true;
};

} // namespace ormel_internal
