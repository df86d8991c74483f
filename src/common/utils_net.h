#pragma once

// Addresses, clipboard, hashes, JSON and the system proxy.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

bool is_url(const QString &text);
bool contains_url(const QString &text);
QString favicon_url(const QString &address);
QString clipboard_text();
void clipboard_set_text(const QString &text);
QString md5(const QString &text);
QString md5_file(const QString &path);
// 0 and the object stored on success; -1 (target unchanged) when the text is no JSON object.
int parse_json(const QString &text, QJsonObject *out);
// The object of the text, empty when it does not parse or is no object.
void parse_json(const QString &text, QJsonObject &out);
int parse_json_array(const QString &text, QJsonArray *out);
QString json_to_string(const QJsonObject &object);
// The platform proxy as "host:port" ("socks5h://" first for SOCKS5) and "user:password".
bool system_proxy_server(QString &server, QString &credentials);
bool use_system_proxy_server();
