#pragma once

#include <QColor>
#include <QLineEdit>

// Line edit of the account forms: reports focus gain and loss, and takes Enter and Return for
// itself (sEnter), so a dialog can check a field when it is left and submit from it.
class StdLineedit : public QLineEdit
{
    Q_OBJECT

public:
    explicit StdLineedit(QWidget *parent = nullptr);
    ~StdLineedit() override;

    // The placeholder shows in this colour, also after a style sheet has set the palette again
    // (a sheet's text colour is otherwise the placeholder's too).
    void setPlaceholderColor(const QColor &colour);

signals:
    void sStdLineeditFocusIn();
    void sStdLineeditFocusOut();
    void sEnter();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyPlaceholderColor();

    QColor placeholderColor;
};
