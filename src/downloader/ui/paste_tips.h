#pragma once

#include <memory>

#include "widgets/base_dialog.h"

namespace Ui {
class PasteTips;
}

// The hint under the paste button when the clipboard holds no usable address; it closes as soon
// as it loses the keyboard focus or a press falls into its shadow margin.
class PasteTips : public BaseDialog
{
    Q_OBJECT

public:
    explicit PasteTips(QWidget *parent);
    ~PasteTips() override;

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<Ui::PasteTips> ui;
};
