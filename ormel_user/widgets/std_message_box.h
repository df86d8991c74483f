#pragma once

// The library's confirmation box: a question icon and a message over Cancel and Delete. Only what
// a host calls is exported; the dialog base stays inside the library.

#include "../ormel_user_global.h"
#include "base_dialog.h"

#include <QString>
#include <memory>

namespace Ui {
class StdMessageBox;
}

class StdMessageBox : public ormel_internal::BaseDialog
{
    Q_OBJECT

public:
    ORMEL_USER_EXPORT explicit StdMessageBox(QWidget *parent);
    ORMEL_USER_EXPORT ~StdMessageBox() override;

    // Runs a box with these texts on `parent` (centred on it, or on the first screen); true only
    // when it ended through Delete.
    ORMEL_USER_EXPORT static bool show(const QString &text, const QString &deleteText,
                                       const QString &cancelText, QWidget *parent);

    ORMEL_USER_EXPORT void setMsgText(QString text);
    ORMEL_USER_EXPORT void setDeleteBtnText(QString text);
    ORMEL_USER_EXPORT void setCancelBtnText(QString text);

private:
    const std::unique_ptr<Ui::StdMessageBox> ui;
};
