#include "main_window.h"

#include <QEvent>

#include "ui_main_window.h"

namespace {
MainWindow *g_instance = nullptr;
}

MainWindow *MainWindow::instance()
{
    if (!g_instance)
        g_instance = new MainWindow();
    return g_instance;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
}

MainWindow::~MainWindow()
{
    delete ui;
    if (g_instance == this)
        g_instance = nullptr;
}

void MainWindow::showInstance()
{
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QMainWindow::changeEvent(event);
}
