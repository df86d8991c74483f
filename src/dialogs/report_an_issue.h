#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class ReportAnIssue;
}

class LoadingWd;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Modal form that reports a failed download to the feedback endpoint: shows what is reported,
// takes an optional description and a required e-mail address, posts one form body and reads the
// JSON verdict. exec() gives Accepted only after the server took the report.
class ReportAnIssue : public QDialog
{
    Q_OBJECT

public:
    explicit ReportAnIssue(QWidget *parent);
    ~ReportAnIssue() override;

    void setReportUrl(const QString &url);
    void setUserEmail(const QString &email);
    // The information box keeps its product line until the next setDownloadError.
    void setProductInfo(const QString &name, const QString &version, const QString &platform);
    void setDownloadError(int errorCode, QString url, QString format, int quality);
    // Longest wait for a verdict before the form gives up (30 s).
    void setReplyTimeout(int milliseconds);

    QString buildDisplayReportData() const;
    // application/x-www-form-urlencoded: every value percent-encoded.
    QByteArray buildReportUrlData(int errorCode, QString url, QString description, QString email,
                                  QString format, int quality) const;
    void reportIssue();

    bool isSending() const { return m_reply != nullptr; }
    LoadingWd *busyOverlay() const { return m_loading; }

public slots:
    void onBtnCloseClicked();
    void onBtnSubmitClicked();
    void onNetworkFinished(QNetworkReply *reply);

private:
    QString systemInfo(int errorCode, const QString &url) const;
    QByteArray reportBody(int errorCode, const QString &url, const QString &description,
                          const QByteArray &emailField, const QString &format, int quality) const;
    void onReplyTimeout();
    // Back to editing with the reason in the error line.
    void showFailure(const QString &text);

    const std::unique_ptr<Ui::ReportAnIssue> ui;
    LoadingWd *m_loading;
    int m_errorCode = 0;
    QString m_downloadUrl;
    QString m_format;
    int m_quality = 0;
    QString m_productName;
    QString m_productPlatform;
    QString m_productVersion;
    QString m_reportUrl;
    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    QTimer *m_replyTimer;
};
