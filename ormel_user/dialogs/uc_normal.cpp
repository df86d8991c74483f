#include "dialogs/uc_normal.h"

#include "current_user.h"
#include "user.h"

#include <QDebug>
#include <QEvent>
#include <QPixmap>

UcNormal::UcNormal(QWidget *parent)
    : BaseDialog(parent, true)
{
    showCaption(false);
    ui.setupUi(baseMainFrame);
    ui.frame->setFrameShape(QFrame::NoFrame);
    useFrameSize();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Focus on the popup itself, so a click or a switch elsewhere takes it away.
    setFocus();
    connect(ui.changePwdBtn, &QPushButton::pressed, this, &UcNormal::onChangePwdClicked);
    connect(ui.logoutBtn, &QPushButton::pressed, this, &UcNormal::onLogoutClicked);

    showUser();
    ui.label_5->setPixmap(QPixmap(QStringLiteral(":/image/uc_normal.png")));
}

UcNormal::~UcNormal()
{
    qDebug() << "~UcNormal()";
}

void UcNormal::showUser()
{
    User *user = ormel_internal::current_user();
    ui.ucNormalEmailLabel->setText(user->getUserMemberEmail());
    ui.ucNormalNameLabel->setText(user->getUserMemberName());
}

void UcNormal::onChangePwdClicked()
{
    emit sChangePwd();
    hide();
}

void UcNormal::onLogoutClicked()
{
    ormel_internal::current_user()->logout();
    hide();
}

// The plain widget handling, not the dialog base's.
void UcNormal::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    hide();
}

// Shown again across language changes, so it follows them.
void UcNormal::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(baseMainFrame);
    BaseDialog::changeEvent(event);
}
