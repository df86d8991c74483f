#pragma once
// Function types accepted as request callbacks and the binding of one registry entry to one
// response signal. An entry is a function object (keyed by its meta-type name) or a receiver with
// a slot text as SLOT() writes it.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class QAuthenticator;
class QSslPreSharedKeyAuthenticator;

Q_DECLARE_METATYPE(std::function<void(void)>)
Q_DECLARE_METATYPE(std::function<void(QByteArray)>)
Q_DECLARE_METATYPE(std::function<void(QVariantMap)>)
Q_DECLARE_METATYPE(std::function<void(QNetworkReply *)>)
Q_DECLARE_METATYPE(std::function<void(qint64, qint64)>)
Q_DECLARE_METATYPE(std::function<void(QNetworkReply::NetworkError)>)
Q_DECLARE_METATYPE(std::function<void(QString)>)
Q_DECLARE_METATYPE(std::function<void(QSslPreSharedKeyAuthenticator *)>)
Q_DECLARE_METATYPE(std::function<void(QUrl)>)
Q_DECLARE_METATYPE(std::function<void(QList<QSslError>)>)
Q_DECLARE_METATYPE(std::function<void(QAuthenticator *)>)
Q_DECLARE_METATYPE(std::function<void(QList<QNetworkReply::RawHeaderPair>)>)
Q_DECLARE_METATYPE(std::function<void(QMap<QString, QString>)>)

namespace Quillnet {

// The code Qt gives a SIGNAL(), SLOT() or METHOD() text by its first character.
int extractCode(const char *text);
bool isMethod(const char *text);

// Binds one entry to one signal; true when a connection was made. F is the function type whose
// argument list equals the signal's.
template<typename F, typename Sender, typename Signal>
bool httpResponseConnect(Sender *sender, Signal signal, const QString &key, const QVariant &value)
{
    if (key == QLatin1String(QMetaType::typeName(qMetaTypeId<F>()))) {
        const F function = value.value<F>();
        if (!function)
            return false;
        return bool(QObject::connect(sender, signal, function));
    }
    const QByteArray method = key.toLocal8Bit();
    if (!isMethod(method.constData()))
        return false;
    const QByteArray signalText =
        "2" + QMetaMethod::fromSignal(signal).methodSignature().replace("qlonglong", "qint64");
    QObject *receiver = value.value<QObject *>();
    const QByteArray slotText = QMetaObject::normalizedSignature(method.constData());
    if (!receiver || !QMetaObject::checkConnectArgs(signalText.constData(), slotText.constData()))
        return false;
    return bool(QObject::connect(sender, signalText.constData(), receiver, slotText.constData()));
}

} // namespace Quillnet
