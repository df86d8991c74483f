#include "dialogs/about_dialog.h"

#include <QEvent>

#include "ui_about_dialog.h"

AboutDialog::AboutDialog(QWidget *parent)
    : BaseDialog(parent, false)
    , ui(new Ui::AboutDialog)
{
    setNeedESC(true);
    showCaption(false);
    ui->setupUi(mainFrame);
    useFrameSize();
    setBorderRadius(16);
    ui->btnClose->move(10, 10);

    connect(ui->btnClose, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(ui->btnCheckForUpdates, &QPushButton::clicked, this,
            &AboutDialog::onBtnCheckUpdateClicked);
}

AboutDialog::~AboutDialog() { }

void AboutDialog::setAppName(const QString &name)
{
    ui->lblAppName->setText(name);
}

void AboutDialog::setAppVersion(const QString &version)
{
    ui->lblAppVersion->setText(version);
}

void AboutDialog::setUpdatedDate(const QString &date)
{
    ui->lblUpdatedDate->setText(date);
}

void AboutDialog::setAppLogo(const QPixmap &logo)
{
    ui->lblLogo->setPixmap(logo);
}

bool AboutDialog::isCheckUpdate() const
{
    return checkUpdate;
}

void AboutDialog::onCloseClicked()
{
    close();
}

void AboutDialog::onBtnCheckUpdateClicked()
{
    emit sCheckUpdate();
    checkUpdate = true;
    close();
}

void AboutDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(mainFrame);
        return;
    }
    QWidget::changeEvent(event);
}
