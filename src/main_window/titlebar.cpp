#include "main_window/titlebar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>

#include "common/utils_format.h"
#include "ormel_user/user_manager.h"
#include "ui_titlebar.h"

namespace {

// Completes the logo's resource name ":/image/logo_%1.png".
const char kProductBuildCode[] = "tonvexa";

// The menu opens this far left of and below the option button's bottom-left corner.
const QPoint kOptionMenuOffset(-140, 30);

} // namespace

TitleBar::TitleBar(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TitleBar)
{
    ui->setupUi(this);
    initIcon();

    ui->btnUser->hide();
    showMaxButton();

    ui->btnMin->setToolTip(format_tooltip_text(tr("Minimize")));
    ui->btnMax->setToolTip(format_tooltip_text(tr("Maximize")));
    setRestoreToolTip();
    ui->btnClose->setToolTip(format_tooltip_text(tr("Close")));

    ui->label_version->setText(QCoreApplication::applicationVersion());
    ui->label_version_v->setText(QCoreApplication::applicationVersion());
    ui->label_appName->setText(QCoreApplication::applicationName());
    ui->label_appName_v->setText(QCoreApplication::applicationName());
    ui->stackedWidget->setCurrentIndex(1);

    ui->label->setMinimumSize(32, 32);
    ui->label->setMaximumSize(32, 32);
    ui->label->setPixmap(
        QPixmap(QStringLiteral(":/image/logo_%1.png").arg(QLatin1String(kProductBuildCode))));
    ui->label->setScaledContents(true);

    connect(ui->btnMax, &QPushButton::clicked, this, &TitleBar::sBtnMaxClicked);
    connect(ui->btnRestore, &QPushButton::clicked, this, &TitleBar::sBtnRestoreClicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &TitleBar::sBtnCloseClicked);
    connect(ui->btnMin, &QPushButton::clicked, this, &TitleBar::sBtnMinClicked);
    connect(ui->btnUser, &QPushButton::clicked, this, &TitleBar::sBtnUserClicked);
    connect(ui->btnFeedback, &QPushButton::clicked, this, &TitleBar::sBtnFeedbackClicked);
    connect(ui->btnLogin, &QPushButton::clicked, this, &TitleBar::sLogin);
    connect(ui->btnOption, &QPushButton::clicked, this, &TitleBar::onBtnOptionClicked);

    ui->widgetMinMaxClose->hide();
}

TitleBar::~TitleBar() { }

void TitleBar::initIcon()
{
    const struct
    {
        StdButton *button;
        const char *name;
    } buttons[] = {{ui->btnFeedback, "nav_feedback"}, {ui->btnOption, "nav_option"},
                   {ui->btnMin, "nav_min"},           {ui->btnMax, "nav_max"},
                   {ui->btnRestore, "nav_restore"},   {ui->btnClose, "nav_close"}};
    for (const auto &b : buttons) {
        const QString name = QLatin1String(b.name);
        const QPixmap hover(QStringLiteral(":/image/%1_hover_main@2x.png").arg(name));
        b.button->setNormalIcon(QPixmap(QStringLiteral(":/image/%1@2x.png").arg(name)));
        b.button->setHoverIcon(hover);
        b.button->setPressedIcon(hover);
    }
}

void TitleBar::setRestoreToolTip()
{
    ui->btnRestore->setToolTip(format_tooltip_text(tr("Restore")));
}

void TitleBar::showMaxButton()
{
    ui->btnMax->setVisible(true);
    ui->btnRestore->setVisible(false);
}

void TitleBar::showRestoreButton()
{
    ui->btnMax->setVisible(false);
    ui->btnRestore->setVisible(true);
}

void TitleBar::onMaximizedChanged(bool bMaximized)
{
    if (bMaximized)
        showRestoreButton();
    else
        showMaxButton();
}

void TitleBar::userInfoUpdate(int type)
{
    Q_UNUSED(type)
    const bool loggedIn = UserManager::Instance()->isLogin();
    ui->btnLogin->setVisible(!loggedIn);
    ui->btnUser->setVisible(loggedIn);
}

void TitleBar::onBtnOptionClicked()
{
    const QPoint corner = ui->btnOption->geometry().bottomLeft() + kOptionMenuOffset;
    emit sBtnOptionClicked(window()->mapToGlobal(corner));
}

void TitleBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setRestoreToolTip();
        return;
    }
    QWidget::changeEvent(event);
}
