#pragma once

#include <QMainWindow>

namespace Ui {
class MainWindow;
}

// The program's one main window, created on first use.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static MainWindow *instance();
    ~MainWindow() override;

public slots:
    // Shows the window in its normal state, raises and activates it.
    void showInstance();

protected:
    void changeEvent(QEvent *event) override;

private:
    explicit MainWindow(QWidget *parent = nullptr);

    Ui::MainWindow *ui;
};
