#pragma once

#include <QLineEdit>

// Line edit of the account forms: reports focus gain and loss, and takes Enter and Return for
// itself (sEnter), so a dialog can check a field when it is left and submit from it.
class StdLineedit : public QLineEdit
{
    Q_OBJECT

public:
    explicit StdLineedit(QWidget *parent = nullptr);
    ~StdLineedit() override;

signals:
    void sStdLineeditFocusIn();
    void sStdLineeditFocusOut();
    void sEnter();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
