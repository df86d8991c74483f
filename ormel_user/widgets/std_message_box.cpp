#include "widgets/std_message_box.h"

#include "parse.h"
#include "ui_std_message_box.h"

using namespace ormel_internal;

StdMessageBox::StdMessageBox(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui::StdMessageBox)
{
    // With the dialog bits of the base this makes a frameless tool window that stays on top.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint
                   | Qt::BypassWindowManagerHint);
    showCaption(false);
    enableCaptionCanMove(true);
    // Taller than the box: a press anywhere on its background drags it.
    setCaptionHeight(500);
    ui->setupUi(baseMainFrame);
    useFrameSize();
    setBorderRadius(16);
    ui->closeBtn->move(15, 15);
    centerWindow(false);

    const Parse *parse = Parse::Instance();
    ui->deleteMsgBox_deleteBtn->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; border-radius: 4px; font-size: 16px;  font-weight: 460; "
            "color: %3; }QPushButton:hover { background: %2; }")
            .arg(parse->normal_color, parse->hover_color, QStringLiteral("#FFFFFF")));
    ui->cancelBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid rgba(239, 239, 239, 1); border-radius: "
                       "4px; font-size: 16px;font-weight: "
                       "460; color: rgba(156, 156, 156, 1); }QPushButton:hover { color: rgba(156, "
                       "156, 156, 0.7); }"));

    connect(ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

StdMessageBox::~StdMessageBox() { }

bool StdMessageBox::show(const QString &text, const QString &deleteText, const QString &cancelText,
                         QWidget *parent)
{
    StdMessageBox box(parent);
    box.setMsgText(text);
    box.setDeleteBtnText(deleteText);
    box.setCancelBtnText(cancelText);
    box.centerWindow(false);
    return box.exec() == QDialog::Accepted;
}

void StdMessageBox::setMsgText(QString text)
{
    ui->msgText->setText(text);
}

void StdMessageBox::setDeleteBtnText(QString text)
{
    ui->deleteMsgBox_deleteBtn->setText(text);
}

void StdMessageBox::setCancelBtnText(QString text)
{
    ui->cancelBtn->setText(text);
}
