#pragma once

#include <QMenu>
#include <QString>

// The title bar's option menu ("option_menu"): the Language submenu, with a mark at the
// interface language, then "Help Center", "Check for Updates", "Feedback" and "About Us". Each
// choice is reported by a signal; the receiver is meant to act once the menu has gone (a queued
// connection), so nothing it opens runs inside the menu's own handling. The menu goes with its
// submenu and actions once it has closed.
class OptionMenu : public QMenu
{
    Q_OBJECT

public:
    explicit OptionMenu(QWidget *parent);

signals:
    // `code` as interface_languages() gives it, `analyticsValue` its value for analytics.
    void sLanguageChosen(const QString &code, const QString &analyticsValue);
    void sHelpCenterChosen();
    void sCheckForUpdatesChosen();
    void sFeedbackChosen();
    void sAboutChosen();

private:
    void addEntry(const QString &text, void (OptionMenu::*signal)());
};
