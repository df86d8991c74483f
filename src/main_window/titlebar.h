#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

namespace Ui {
class TitleBar;
}

// The strip across the top of the main window: logo, name and version at the left; the account,
// help and option buttons at the right; window buttons that stay hidden. Every click becomes a
// signal; the main window decides what happens.
class TitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit TitleBar(QWidget *parent = nullptr);
    ~TitleBar() override;

    void showMaxButton();
    void showRestoreButton();
    // Login button while nobody is logged in, user button while someone is; `type` is not read.
    void userInfoUpdate(int type);

signals:
    void sBtnMinClicked();
    void sBtnMaxClicked();
    void sBtnCloseClicked();
    void sBtnRestoreClicked();
    void sBtnUserClicked();
    void sBtnFeedbackClicked();
    // Screen position for the option menu.
    void sBtnOptionClicked(const QPoint &menuPos);
    void sLogin();

public slots:
    void onMaximizedChanged(bool bMaximized);

protected:
    void changeEvent(QEvent *event) override;

private:
    void initIcon();
    void setRestoreToolTip();
    void onBtnOptionClicked();

    const std::unique_ptr<Ui::TitleBar> ui;
};
