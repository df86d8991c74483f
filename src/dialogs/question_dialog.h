#pragma once

#include <memory>

#include "widgets/base_dialog.h"

namespace Ui {
class QuestionDialog;
}

// Modal yes/no box: exec() gives 1 for Yes (click, Return or Enter) and 0 for Cancel, the close
// button and Esc.
class QuestionDialog : public BaseDialog
{
public:
    QuestionDialog(const QString &question, QWidget *parent);
    ~QuestionDialog() override;

    void setYesButtonText(const QString &text);
    void setNoButtonText(const QString &text);
    void hideCloseButton();

    Ui::QuestionDialog *form() const { return ui.get(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<Ui::QuestionDialog> ui;
};
