#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <memory>

namespace Ui {
class AutoCloseMessageBox;
}

// Success toast: a pale green panel with green text over the window that ran an account
// operation; closes itself after the caller's time.
class AutoCloseMessageBox : public QDialog
{
    Q_OBJECT

public:
    // Builds a toast showing `milliseconds` (0: 2500), with the text cut in the middle to
    // `elideWidth` pixels when that is not 0, placed over rect (screen coordinates): centred, or
    // on its left edge with leftAligned. Modal: returns when the toast has closed; else at once.
    // The toast is freed when it closes.
    static void show(const QString &text, QRect rect, QWidget *parent, int elideWidth,
                     int milliseconds, bool leftAligned, bool modal);
    // The font the toast's text is measured and shown in.
    static QFont textFont();

    AutoCloseMessageBox(QWidget *parent, int milliseconds);
    ~AutoCloseMessageBox() override;

    // Returns the estimated toast width: text width + 68.
    int setMsgText(QString text);

private:
    const std::unique_ptr<Ui::AutoCloseMessageBox> ui;
};
