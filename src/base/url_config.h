#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The remote client configuration: a key table fetched once at start, one getter per key, each
// with a built-in default used while the table lacks a usable value.
class UrlConfig : public QObject
{
    Q_OBJECT

public:
    static UrlConfig *instance();

    explicit UrlConfig(QObject *parent = nullptr);
    ~UrlConfig() override;

    // Fetches and decrypts the configuration; blocks for at most `timeoutMs` in a nested event
    // loop.
    void getCfg(int timeoutMs = 3000);

    QString downloadPage() const;
    QString downloadFileUrl() const;
    QString upgradeConfig() const;
    QString helpUrl() const;
    QString addFeedback() const;
    QString registerUser() const;
    QString resetPassword() const;
    QString checkEmail() const;
    QString login() const;
    QString getUserInfo() const;
    QString forgetPasswordEmail() const;
    QString setPassword() const;
    QString productUrl() const;
    QString emailClientUrl() const;
    int argSite() const;
    int argProduct() const;
    int argPlatform() const;
    QString argProductName() const;
    QString argPlatformName() const;
    QString supportEmail() const;

private:
    QString text(const char *key, const QString &defaultValue) const;
    QString address(const char *key, const QString &defaultValue,
                    const QString &scheme = "https") const;
    int number(const char *key, int defaultValue) const;
    QString apiHost() const;

    QJsonObject m_table;
};
