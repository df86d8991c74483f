#include "downloader/ui/paste_tips.h"

#include "ui_paste_tips.h"

#include <QEvent>
#include <QFrame>

PasteTips::PasteTips(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui::PasteTips)
{
    showCaption(false);
    const QString frameName = mainFrame->objectName();
    ui->setupUi(mainFrame);
    mainFrame->setObjectName(frameName);
    useFrameSize();
    setBorderRadius(5);
    setCloseOnClickShadowBorder(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus();
}

PasteTips::~PasteTips() { }

void PasteTips::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    close();
}

void PasteTips::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(mainFrame);
        return;
    }
    QWidget::changeEvent(event);
}
