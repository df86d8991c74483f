#pragma once

// The account dialogs' base: the widget kit's second frameless dialog base, named BaseDialog here,
// in the library's namespace (the program's BaseDialog is another class). Chrome, sizes, dragging,
// key policy, rounded corners with the drop shadow, maximising: all of BaseDialogEx.
//
// An account dialog: BaseDialog(parent, true); showCaption(false); setCaptionHeight(70) (the drag
// band); ui->setupUi(baseMainFrame); useFrameSize(); setBorderRadius(16).

#include "widgets/base_dialog_ex.h"

namespace ormel_internal {

class BaseDialog : public BaseDialogEx
{
    Q_OBJECT

public:
    BaseDialog(QWidget *parent, bool hasMargins);
    ~BaseDialog() override;

protected:
    // The white content frame that holds the dialog's form.
    QFrame *const baseMainFrame;
};

} // namespace ormel_internal
