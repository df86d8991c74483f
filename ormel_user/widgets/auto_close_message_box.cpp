#include "widgets/auto_close_message_box.h"

#include "library_resources.h"
#include "ui_auto_close_message_box.h"
#include "utils.h"
#include "widgets/toast_support.h"

using namespace ormel_internal;

void AutoCloseMessageBox::show(const QString &text, QRect rect, QWidget *parent, int elideWidth,
                               int milliseconds, bool leftAligned, bool modal)
{
    auto *box = new AutoCloseMessageBox(parent, milliseconds);
    const QString shown = elideWidth != 0
                              ? format_middle_elide_text(text, box->ui->msgText->font(), elideWidth)
                              : text;
    const int width = box->setMsgText(shown);
    toast_support::open(box, toast_support::position(rect, width, box->height(), leftAligned),
                        modal);
}

QFont AutoCloseMessageBox::textFont()
{
    const AutoCloseMessageBox probe(nullptr, 0);
    return probe.ui->msgText->font();
}

AutoCloseMessageBox::AutoCloseMessageBox(QWidget *parent, int milliseconds)
    : QDialog(parent)
    , ui(new Ui::AutoCloseMessageBox)
{
    register_library_resources();
    ui->setupUi(this);
    toast_support::prepare(this);
    toast_support::startCloseTimer(this,
                                   milliseconds == 0 ? toast_support::kDefaultMs : milliseconds);
}

AutoCloseMessageBox::~AutoCloseMessageBox() { }

int AutoCloseMessageBox::setMsgText(QString text)
{
    return toast_support::putText(ui->msgText, text);
}
