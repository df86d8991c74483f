#include "widgets/loading_wd.h"

#include "ui_loading_wd.h"

#include <QPainter>

namespace ormel_internal {

LoadingWd::LoadingWd(QWidget *parent)
    : QFrame(parent)
    , ui(new ::Ui::LoadingWd)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->loadingGif->start();
}

LoadingWd::~LoadingWd() { }

void LoadingWd::showOver(QWidget *area)
{
    setGeometry(QRect(area->mapTo(parentWidget(), QPoint(0, 0)), area->size()));
    raise();
    show();
}

void LoadingWd::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QBrush(QColor(0, 0, 0, 20), Qt::SolidPattern));
    // The outline falls just outside the frame: a fill without a border line.
    painter.drawRect(-1, -1, width() + 1, height() + 1);
}

void LoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QFrame::changeEvent(event);
}

} // namespace ormel_internal
