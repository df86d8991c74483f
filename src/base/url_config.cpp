#include "base/url_config.h"

#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "base/config.h"
#include "base/qaes_encryption.h"
#include "common/url_policy.h"
#include "common/utils_net.h"

namespace {
const char *const kWebSite = "https://www.tonvexa.com";
const char *const kDownloadSite = "https://download.tonvexa.com";
const char *const kUpdateHost = "https://update.tonvexa.com";
const char *const kBackendHost = "https://backend.tonvexa.com:8086";
const char *const kSupportEmail = "support@tonvexa.com";

QByteArray up_to_zero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}
} // namespace

UrlConfig *UrlConfig::instance()
{
    static UrlConfig config;
    return &config;
}

UrlConfig::UrlConfig(QObject *parent)
    : QObject(parent)
{
}

UrlConfig::~UrlConfig() = default;

QString UrlConfig::apiHost() const
{
    QString host = Config::instance()->getConfigHost();
    while (host.endsWith('/'))
        host.chop(1);
    return host;
}

void UrlConfig::getCfg(int timeoutMs)
{
    const QUrl url(apiHost() + QStringLiteral("/cliconf/%1").arg("clarivo"), QUrl::TolerantMode);
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    QNetworkReply *reply = manager.post(request, QByteArray());

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, [reply, &loop] {
        reply->abort();
        loop.quit();
    });
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::AllEvents);

    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError) {
        qDebug() << "[cliconf] no configuration:" << reply->errorString();
        return;
    }

    QJsonObject answer;
    parse_json(QString::fromUtf8(up_to_zero(reply->readAll())), &answer);
    const QString data = answer.value("data").toString();
    if (data.isEmpty()) {
        // Only an encrypted answer is trusted; the table keeps what it held.
        qDebug() << "[cliconf] answer without encrypted data ignored";
        return;
    }

    const QByteArray key = Config::instance()->getConfigAesKey().toLatin1();
    const QByteArray iv = Config::instance()->getConfigAesIv().toLatin1();
    const QByteArray cipher = QByteArray::fromBase64(data.toUtf8());
    const QByteArray plain = QAESEncryption::RemovePadding(
        QAESEncryption::Decrypt(QAESEncryption::AES_256, QAESEncryption::CBC, cipher, key, iv,
                                QAESEncryption::ISO),
        QAESEncryption::PKCS7);

    QJsonObject table;
    if (parse_json(QString::fromUtf8(up_to_zero(plain)), &table) != 0) {
        qDebug() << "[cliconf] configuration could not be decrypted";
        return;
    }
    m_table = table;
}

QString UrlConfig::text(const char *key, const QString &defaultValue) const
{
    const QJsonValue value = m_table.value(QLatin1String(key));
    return value.isString() ? value.toString() : defaultValue;
}

QString UrlConfig::address(const char *key, const QString &defaultValue,
                           const QString &scheme) const
{
    const QJsonValue value = m_table.value(QLatin1String(key));
    if (!value.isString())
        return defaultValue;
    const QString text = value.toString();
    // An empty value means "none"; any other address must use the expected scheme, where plain
    // http to a loopback host stands in for https (local servers).
    if (text.isEmpty())
        return text;
    const QUrl url(text, QUrl::StrictMode);
    const bool https = scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (https ? is_https_or_loopback_url(url)
              : url.isValid() && url.scheme().compare(scheme, Qt::CaseInsensitive) == 0)
        return text;
    qDebug() << "[cliconf] ignored address of" << key;
    return defaultValue;
}

int UrlConfig::number(const char *key, int defaultValue) const
{
    const QJsonValue value = m_table.value(QLatin1String(key));
    if (!value.isDouble())
        return defaultValue;
    const double d = value.toDouble();
    if (d < double(INT_MIN) || d > double(INT_MAX) || d != double(int(d)))
        return defaultValue;
    return int(d);
}

QString UrlConfig::downloadPage() const
{
    return address("downloadPageMac", QString(kWebSite) + "/tonvexa/download-mac/");
}

QString UrlConfig::downloadFileUrl() const
{
    return address("downloadFileUrlMac",
                   QString(kDownloadSite) + "/download-software/tonvexa-mac.dmg");
}

QString UrlConfig::upgradeConfig() const
{
    return address("upgradeJsonMac",
                   QString(kUpdateHost) + "/download-software/updates/tonvexa-mac.json");
}

QString UrlConfig::helpUrl() const
{
    return address("helpUrl", QString(kWebSite) + "/tonvexa/guide/");
}
QString UrlConfig::addFeedback() const
{
    return address("addFeedback", QString(kBackendHost) + "/feedback/addFeedback");
}
QString UrlConfig::registerUser() const
{
    return address("registerUser", apiHost() + "/clvo/register");
}
QString UrlConfig::resetPassword() const
{
    return address("resetPassword", apiHost() + "/clvo/password/reset");
}
QString UrlConfig::checkEmail() const
{
    return address("checkEmail", apiHost() + "/clvo/checkEmail");
}
QString UrlConfig::login() const
{
    return address("login", apiHost() + "/clvo/login");
}
QString UrlConfig::getUserInfo() const
{
    return address("getUserInfo", apiHost() + "/clvo/getUserInfo");
}
QString UrlConfig::forgetPasswordEmail() const
{
    return address("forgetPasswordEmail", apiHost() + "/clvo/password/email");
}
QString UrlConfig::setPassword() const
{
    return address("setPassword", apiHost() + "/clvo/setPassword");
}

QString UrlConfig::productUrl() const
{
    return address("productUrl",
                   QString(kUpdateHost) + "/client-tonvexa/11.0.0/download2/#/products");
}

QString UrlConfig::emailClientUrl() const
{
    return address(
        "email_client_url",
        QString("mailto:") + kSupportEmail
            + "?subject=Tonvexa%20User%20Feedback&body=Please%20describe%20your%20problem%20and%"
              "20attach"
              "%20the%20screenshot%2C%20so%20we%20can%20help%20you%20solve%20the%20problem.",
        "mailto");
}

int UrlConfig::argSite() const
{
    return number("argSite", 25);
}
int UrlConfig::argProduct() const
{
    return number("argProduct", 1);
}
int UrlConfig::argPlatform() const
{
    return number("argPlatformMac", 2);
}
QString UrlConfig::argProductName() const
{
    return text("argProductName", "Clarivo");
}
QString UrlConfig::argPlatformName() const
{
    return text("argPlatformNameMac", "mac");
}
QString UrlConfig::supportEmail() const
{
    return text("supportEmail", kSupportEmail);
}
