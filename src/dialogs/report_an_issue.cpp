#include "dialogs/report_an_issue.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

#include "common/url_policy.h"
#include "common/utils_net.h"
#include "ui_report_an_issue.h"
#include "widgets/auto_close_float_tip.h"
#include "widgets/loading_wd.h"
#include "widgets/opaque_window_frame.h"

namespace {

const int kDefaultReplyTimeoutMs = 30000;
const char kAcceptedCode[] = "00000";

QByteArray encoded(const QString &value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ReportAnIssue)
    , m_loading(new LoadingWd(this))
    , m_manager(new QNetworkAccessManager(this))
    , m_replyTimer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager: no clear corners, an opaque frame.
    new OpaqueWindowFrame(this, nullptr);
    resize(560, 573);
    ui->emailLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);

    m_loading->hide();
    m_loading->move((width() - m_loading->width()) / 2, (height() - m_loading->height()) / 2);

    ui->label->setText(buildDisplayReportData());
    ui->reportAnIssure_errorLabel->clear();

    m_replyTimer->setSingleShot(true);
    m_replyTimer->setInterval(kDefaultReplyTimeoutMs);

    connect(ui->btnCancel, &QPushButton::clicked, this, &ReportAnIssue::onBtnCloseClicked);
    connect(ui->btnSubmit, &QPushButton::clicked, this, &ReportAnIssue::onBtnSubmitClicked);
    connect(m_manager, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);
    connect(m_replyTimer, &QTimer::timeout, this, &ReportAnIssue::onReplyTimeout);
}

// A request still out goes with the network manager.
ReportAnIssue::~ReportAnIssue() { }

void ReportAnIssue::setReportUrl(const QString &url)
{
    m_reportUrl = url;
}

void ReportAnIssue::setUserEmail(const QString &email)
{
    ui->emailLineEdit->setText(email);
}

void ReportAnIssue::setProductInfo(const QString &name, const QString &version,
                                   const QString &platform)
{
    m_productName = name;
    m_productVersion = version;
    m_productPlatform = platform;
}

void ReportAnIssue::setDownloadError(int errorCode, QString url, QString format, int quality)
{
    m_errorCode = errorCode;
    m_downloadUrl = url;
    m_format = format;
    m_quality = quality;
    ui->label->setText(buildDisplayReportData());
}

void ReportAnIssue::setReplyTimeout(int milliseconds)
{
    m_replyTimer->setInterval(milliseconds);
}

QString ReportAnIssue::buildDisplayReportData() const
{
    const QStringList lines = {
        QStringLiteral("Product: ")
            + QStringLiteral("%1 %2 %3").arg(m_productName, m_productPlatform, m_productVersion),
        QStringLiteral("Os Version: ") + QSysInfo::prettyProductName(),
        QStringLiteral("ErrorCode: ") + QString::number(m_errorCode),
        QStringLiteral("Url: ") + m_downloadUrl,
        QStringLiteral("Format: ") + m_format,
        QStringLiteral("Quality: ") + QString::number(m_quality),
    };
    return lines.join(QLatin1Char('\n'));
}

QString ReportAnIssue::systemInfo(int errorCode, const QString &url) const
{
    QJsonObject info;
    info.insert(QStringLiteral("Product"),
                QStringLiteral("%1 %2 %3").arg(m_productName, m_productPlatform, m_productVersion));
    info.insert(QStringLiteral("Os Version"), QSysInfo::prettyProductName());
    info.insert(QStringLiteral("ErrorCode"), errorCode);
    info.insert(QStringLiteral("Url"), url);
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Indented)).simplified();
}

QByteArray ReportAnIssue::reportBody(int errorCode, const QString &url, const QString &description,
                                     const QByteArray &emailField, const QString &format,
                                     int quality) const
{
    return "system_info=" + encoded(systemInfo(errorCode, url))
           + "&description=" + encoded(description) + "&email=" + emailField
           + "&format=" + encoded(format) + "&quality=" + QByteArray::number(quality);
}

QByteArray ReportAnIssue::buildReportUrlData(int errorCode, QString url, QString description,
                                             QString email, QString format, int quality) const
{
    return reportBody(errorCode, url, description, encoded(email), format, quality);
}

void ReportAnIssue::onBtnCloseClicked()
{
    close();
}

void ReportAnIssue::onBtnSubmitClicked()
{
    ui->reportAnIssure_errorLabel->clear();
    const QString email = ui->emailLineEdit->text();
    if (email.isEmpty()) {
        ui->reportAnIssure_errorLabel->setText(tr("Email can't be empty."));
        return;
    }
    ui->btnSubmit->setEnabled(false);
    m_loading->show();
    m_loading->raise();
    reportIssue();
}

void ReportAnIssue::reportIssue()
{
    if (m_reply)
        return;
    const QString description = ui->questionTextEdit->toPlainText();
    const QString email = ui->emailLineEdit->text();
    const QByteArray body =
        buildReportUrlData(m_errorCode, m_downloadUrl, description, email, m_format, m_quality);
    const QByteArray logged =
        reportBody(m_errorCode, m_downloadUrl, description, "***", m_format, m_quality);
    qDebug("ReportAnIssue::reportIssue() = %s ? %s", qPrintable(m_reportUrl), logged.constData());

    // The report carries the user's address: https, or plain http to this machine only.
    const QUrl url(m_reportUrl);
    if (!url.isValid() || !is_url(m_reportUrl) || !is_https_or_loopback_url(url)) {
        qWarning() << "[report] not sending to" << m_reportUrl;
        showFailure(tr("Network error. Please try again."));
        return;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (m_manager->networkAccessible() == QNetworkAccessManager::NotAccessible)
        m_manager->setNetworkAccessible(QNetworkAccessManager::Accessible);
    QT_WARNING_POP
    m_reply = m_manager->post(request, body);
    m_replyTimer->start();
}

void ReportAnIssue::onReplyTimeout()
{
    if (!m_reply)
        return;
    qWarning() << "[report] no verdict within" << m_replyTimer->interval() << "ms";
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->abort();
    showFailure(tr("Network error. Please try again."));
}

void ReportAnIssue::onNetworkFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return; // abandoned after a time-out
    m_reply = nullptr;
    m_replyTimer->stop();

    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "[report] request failed:" << reply->errorString();
        showFailure(tr("Network error. Please try again."));
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    if (body.isEmpty()) {
        qWarning() << "[report] empty reply";
        showFailure(tr("Network error. Please try again."));
        return;
    }
    qDebug("[Json]: %s", body.constData());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "[report] reply is no JSON object";
        showFailure(tr("Network error. Please try again."));
        return;
    }
    const QJsonObject code = document.object().value(QStringLiteral("code")).toObject();
    if (code.value(QStringLiteral("error")).toString() == QLatin1String(kAcceptedCode)) {
        m_loading->hide();
        AutoCloseFloatTip::success(this, tr("Thanks for your feedback."), true, 2000);
        accept();
        return;
    }
    showFailure(code.value(QStringLiteral("msg")).toString());
}

void ReportAnIssue::showFailure(const QString &text)
{
    ui->reportAnIssure_errorLabel->setText(text);
    ui->btnSubmit->setEnabled(true);
    m_loading->hide();
}
