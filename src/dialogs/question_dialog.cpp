#include "dialogs/question_dialog.h"

#include <QEvent>

#include "ui_question_dialog.h"

QuestionDialog::QuestionDialog(const QString &question, QWidget *parent)
    : BaseDialog(parent, false)
    , ui(new Ui::QuestionDialog)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(44);

    ui->setupUi(mainFrame);
    useFrameSize();
    setBorderRadius(16);
    setNeedESC(true);
    centerWindow(false);

    ui->lblMessage->setText(question);
    ui->lblMessage->adjustSize();
    growToFitContent();

    ui->btnYes->setAutoDefault(true);
    ui->btnYes->setDefault(true);
    ui->btnYes->setFocus();
    connect(ui->btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QuestionDialog::~QuestionDialog() { }

void QuestionDialog::setYesButtonText(const QString &text)
{
    ui->btnYes->setText(text);
}

void QuestionDialog::setNoButtonText(const QString &text)
{
    ui->btnCancel->setText(text);
}

void QuestionDialog::hideCloseButton()
{
    ui->btnClose->hide();
}

void QuestionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(mainFrame);
        return;
    }
    QWidget::changeEvent(event);
}
