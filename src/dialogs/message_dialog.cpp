#include "dialogs/message_dialog.h"

#include "common/utils_file.h"

#include <QDebug>

#include "ui_message_dialog.h"

MessageDialog::MessageDialog(const QString &message, QWidget *parent)
    : BaseDialog(parent, false)
    , ui(new Ui::MessageDialog)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(24);

    ui->setupUi(mainFrame);
    useFrameSize();
    setBorderRadius(16);
    setNeedESC(true);
    centerWindow(false);

    setMessage(message);

    connect(ui->lblMessage, &StdLabel::sClicked, this, &MessageDialog::onMessageClicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

MessageDialog::~MessageDialog() { }

void MessageDialog::setMessage(const QString &message)
{
    ui->lblMessage->setText(message);
    ui->lblMessage->adjustSize();
    growToFitContent();
}

void MessageDialog::information(const QString &message, QWidget *parent)
{
    MessageDialog box(message, parent);
    box.exec();
}

bool MessageDialog::information(const QString &message, const QString &buttonText, QWidget *parent)
{
    MessageDialog box(message, parent);
    box.ui->btnOk->setText(buttonText);
    return box.exec() != 0;
}

void MessageDialog::information(const QString &message, const QUrl &url, QWidget *parent)
{
    MessageDialog box(message, parent);
    box.setOpenExternalLink(url);
    box.exec();
}

void MessageDialog::setOpenExternalLink(const QUrl &url)
{
    ui->lblMessage->setTextFormat(Qt::RichText);
    ui->lblMessage->setTextInteractionFlags(Qt::TextBrowserInteraction);
    ui->lblMessage->setOpenExternalLinks(true);
    ui->lblMessage->setCursor(Qt::PointingHandCursor);
    m_url = url;
}

void MessageDialog::onMessageClicked()
{
    if (m_url.isEmpty())
        return;
    // The address comes from the remote configuration: open web and mail addresses only, never a
    // local file or program.
    const QString scheme = m_url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")
        && scheme != QLatin1String("mailto")) {
        qWarning() << "[message] not opening" << m_url.toString();
        return;
    }
    open_with_desktop(m_url);
}
