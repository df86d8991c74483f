#pragma once

#include <QDialog>
#include <QRect>
#include <memory>

namespace Ui {
class AutoCloseFailedBox;
}

// Failure toast: a pale red panel with the failure icon and red text over the window that ran an
// account operation; closes itself after 2500 ms.
class AutoCloseFailedBox : public QDialog
{
    Q_OBJECT

public:
    // Builds a toast, centres it over rect (screen coordinates) and runs it modally (returns when
    // it has closed) or shows it and returns at once. The toast is freed when it closes.
    static void show(const QString &text, QRect rect, QWidget *parent, bool modal);

    explicit AutoCloseFailedBox(QWidget *parent = nullptr);
    ~AutoCloseFailedBox() override;

    // Returns the estimated toast width: text width + 68.
    int setMsgText(QString text);

    // True from the construction of a failure toast until the end of its display time.
    static bool isOpen;

private:
    const std::unique_ptr<Ui::AutoCloseFailedBox> ui;
};
