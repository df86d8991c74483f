#pragma once

#include "widgets/base_dialog.h"

#include <QTimer>
#include <memory>

class IAddFileCancelDelegate;

namespace Ui {
class AddFileDialog;
}

// The progress popup of an add action: which file is in hand, how many of how many, and a bar
// that creeps on by itself (a step every 500 ms, back to 0 with each file) so the popup moves
// during long probes. Cancel tells the running worker and closes the popup. Each page makes one
// and reuses it for every add action; the main window does not dim itself for it.
class AddFileDialog : public BaseDialog
{
    Q_OBJECT

public:
    static constexpr int BarStepMs = 500;

    explicit AddFileDialog(QWidget *parent);
    ~AddFileDialog() override;

    // Not owned; told on Cancel. Null tells nobody.
    void setCancelDelegate(IAddFileCancelDelegate *delegate) { m_cancelDelegate = delegate; }
    IAddFileCancelDelegate *cancelDelegate() const { return m_cancelDelegate; }

    Ui::AddFileDialog *form() const { return ui.get(); }

public slots:
    void onBtnCancelClicked();
    void setFileNameAndProgress(QString fileName, int current, int total);

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onBarStep();

    const std::unique_ptr<Ui::AddFileDialog> ui;
    IAddFileCancelDelegate *m_cancelDelegate = nullptr;
    QTimer m_timer;
    int m_barCounter = 0;
};
