#include "upgrade_manage/upgrade_dialog_base.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>

UpgradeDialogBase::UpgradeDialogBase(QWidget *parent)
    : BaseDialog(parent, false)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    setNeedESC(true);
}

UpgradeDialogBase::~UpgradeDialogBase() = default;

void UpgradeDialogBase::finishSetUp()
{
    retranslate();
    fitButtons();
    useFrameSize();
    setBorderRadius(16);
    growToFitContent();
    centerWindow(false);
}

void UpgradeDialogBase::fitButtons()
{
    // At least 110 pixels wide, wider for a longer text rather than cutting it. The style sheets'
    // fonts decide the text's width, so they are applied first.
    ensurePolished();
    for (QPushButton *button : mainFrame->findChildren<QPushButton *>()) {
        if (!button->text().isEmpty())
            button->setMinimumWidth(qMax(110, button->sizeHint().width()));
    }
}

void UpgradeDialogBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        fitButtons();
        return;
    }
    BaseDialog::changeEvent(event);
}
