#pragma once

// Helpers shared by every reader of the account API: the two reply forms, the address policy and
// log lines that never carry a secret.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkReply;
class QNetworkRequest;

namespace ormel_internal {

struct AccountReply
{
    bool readable = false; // a JSON object
    bool success = false;  // "code" 200, or "code"."error" "00000"
    QString code;          // the code as text, for the log
    QString msg;           // "msg", or "code"."msg"
    QJsonObject data;
};

// Reads either form; a body that is not a JSON object gives readable false.
AccountReply read_account_reply(const QString &body);

// A request body on one line, members in the given order: {"email": "a@b.example", "site": 25 }.
// Texts become JSON strings (escaped as JSON requires), numbers are written in decimal, booleans
// and null as JSON writes them.
QString one_line_body(const QList<QPair<QString, QJsonValue>> &members);

// Requests leave only for https addresses, or plain http on a loopback host.
bool is_allowed_account_url(const QUrl &url);
// The address to hand to the network layer: the parsed address when allowed, else an empty one,
// which fails the way an unreachable host does.
QUrl account_request_url(const QString &address);
// A request to that address with Content-Type "application/json"; a refused address is logged.
QNetworkRequest account_json_request(const QString &address);

// The body of a finished request through `body`; false when the request failed on the way: no
// HTTP status, or a network or HTTP error without a readable refusal (a refusal is an answer,
// whatever status it came with). A failure is logged.
bool finished_reply_body(QNetworkReply *reply, QString *body);

// Scheme, host, port and path; never the query.
QString url_for_log(const QUrl &url);
// "code=<code> msg=<msg>" of a reply body, or "unreadable body (<n> bytes)".
QString reply_for_log(const QString &body);
// A secret in the log: only its length.
QString masked(const QString &secret);
// A JSON object in the log, on one line: every text masked (addresses, names and tokens are all
// texts), also in nested objects and arrays, but the members named in `shown`; numbers and
// booleans as they are.
QString object_for_log(const QJsonObject &object, const QStringList &shown = {});

} // namespace ormel_internal
