#pragma once

#include "widgets/base_dialog.h"

// Common frame of the software-update dialogs: a frameless, rounded box without caption whose form
// sits in the content frame, centred on its parent's window, re-translated on a language change.
class UpgradeDialogBase : public BaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeDialogBase(QWidget *parent);
    ~UpgradeDialogBase() override;

protected:
    // Called by the subclass once its form is on mainFrame: takes the form's size and centres.
    void finishSetUp();
    // Re-runs the form's translation and sets the texts made in code.
    virtual void retranslate() = 0;
    void changeEvent(QEvent *event) override;

private:
    void fitButtons();
};
