#pragma once

// Synchronous access to the desktop's secret store. When no secret service answers, every call
// fails quickly from then on and nothing is written anywhere else.

#include <QString>

class SecretStore
{
public:
    enum Result { Found, NotFound, Unavailable };

    explicit SecretStore(const QString &service);

    Result read(const QString &key, QString *value);
    bool write(const QString &key, const QString &value);
    bool remove(const QString &key);
    bool isAvailable() const { return m_available; }

    // Bound of one call; a secret service that does not answer in time counts as missing.
    static constexpr int kTimeoutMs = 5000;

private:
    enum Kind { Read, Write, Remove };
    Result run(Kind kind, const QString &key, const QString &input, QString *output);

    QString m_service;
    bool m_available = true;
};
