#include "widgets/loading_wd.h"

#include <QEvent>
#include <QResizeEvent>

#include "ui_loading_wd.h"

LoadingWd::LoadingWd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LoadingWd)
{
    ui->setupUi(this);
    ui->loadingGif->start();
}

LoadingWd::~LoadingWd() { }

QWidget *LoadingWd::backgroundWidget() const
{
    return ui->backgroundWd;
}

StdLoading *LoadingWd::spinner() const
{
    return ui->loadingGif;
}

void LoadingWd::setBackground(QString color, int radius)
{
    ui->backgroundWd->setStyleSheet(
        QStringLiteral("QWidget#backgroundWd{background-color: %1; border-radius: %2px;}")
            .arg(color)
            .arg(radius));
}

void LoadingWd::resizeEvent(QResizeEvent *event)
{
    const int panelWidth = qMax(260, int(event->size().width() * 0.3));
    const int panelHeight = int(panelWidth * 0.415);
    const int spinnerSide = int(panelHeight * 0.37);
    ui->backgroundWd->setMaximumWidth(panelWidth);
    ui->backgroundWd->setMaximumHeight(panelHeight);
    ui->loadingGif->setMaximumSize(spinnerSide, spinnerSide);
    QWidget::resizeEvent(event);
}

void LoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}

#include "moc_loading_wd.cpp"
