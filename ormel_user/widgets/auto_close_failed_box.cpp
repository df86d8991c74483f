#include "widgets/auto_close_failed_box.h"

#include "library_resources.h"
#include "ui_auto_close_failed_box.h"
#include "widgets/toast_support.h"

#include <QCoreApplication>
#include <QTimer>

bool AutoCloseFailedBox::isOpen = false;

void AutoCloseFailedBox::show(const QString &text, QRect rect, QWidget *parent, bool modal)
{
    auto *box = new AutoCloseFailedBox(parent);
    const int width = box->setMsgText(text);
    toast_support::open(box, toast_support::position(rect, width, box->height(), false), modal);
}

AutoCloseFailedBox::AutoCloseFailedBox(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AutoCloseFailedBox)
{
    register_library_resources();
    ui->setupUi(this);
    toast_support::prepare(this);
    isOpen = true;
    // The flag follows the display time even when the toast was closed (and freed) earlier.
    QTimer::singleShot(toast_support::kDefaultMs, QCoreApplication::instance(),
                       [] { isOpen = false; });
    toast_support::startCloseTimer(this, toast_support::kDefaultMs);
}

AutoCloseFailedBox::~AutoCloseFailedBox() { }

int AutoCloseFailedBox::setMsgText(QString text)
{
    return toast_support::putText(ui->msgText, text);
}
