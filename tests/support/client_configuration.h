#pragma once
// A local TestHttpServer as the program's configuration host: it answers the configuration request
// with `table` encrypted the way the host does, under the key and vector of the settings store.
//
//   TestHttpServer server;
//   QVERIFY(server.start());
//   serve_client_configuration(server, {{"productUrl", ""}});
//   UrlConfig::instance()->getCfg();

#include <QJsonDocument>
#include <QJsonObject>

#include "base/config.h"
#include "base/qaes_encryption.h"
#include "test_http_server.h"

inline QByteArray encrypted_client_configuration(const QJsonObject &table)
{
    const QByteArray plain = QJsonDocument(table).toJson(QJsonDocument::Compact);
    const QByteArray cipher = QAESEncryption::Crypt(
        QAESEncryption::AES_256, QAESEncryption::CBC, plain,
        Config::instance()->getConfigAesKey().toLatin1(),
        Config::instance()->getConfigAesIv().toLatin1(), QAESEncryption::PKCS7);
    return QJsonDocument(
               QJsonObject {{"code", 0}, {"data", QString::fromLatin1(cipher.toBase64())}})
        .toJson();
}

inline void serve_client_configuration(TestHttpServer &server, const QJsonObject &table)
{
    Config::instance()->setConfigHost(server.url("/").toString(QUrl::StripTrailingSlash));
    server.setReply("POST", "/cliconf/clarivo",
                    TestHttpServer::Reply(200, encrypted_client_configuration(table)));
}

// A version document naming `version`, without an installer checksum.
inline QByteArray version_document(const QString &version)
{
    return QJsonDocument(QJsonObject {{"forceUpdate", false},
                                      {"version", version},
                                      {"date", "2025-12-22"},
                                      {"remark", ""}})
        .toJson();
}
