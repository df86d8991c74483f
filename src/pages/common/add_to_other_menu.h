#pragma once

#include <QString>

#include "pages/common/row_popup_menu.h"

namespace Ui {
class AddToOtherMenu;
}

// Sends one finished file to another tool page: the converter, compressor, trimmer or merger
// ("Joiner"). The chosen page's add pipeline takes the file and shows the page once it is
// accepted. A press on the shadow or the loss of the focus closes the popup without a choice.
class AddToOtherMenu : public RowPopupMenu
{
    Q_OBJECT

public:
    // `filePath` is kept in its absolute form.
    AddToOtherMenu(const QString &filePath, QWidget *parent);
    ~AddToOtherMenu() override;

    // Without the merger entry the popup is 140 px high.
    void showMerger(bool show);

    QString filePath() const { return m_filePath; }
    Ui::AddToOtherMenu *form() const { return ui; }

public slots:
    void onAddToConverterClicked();
    void onAddToCompressorClicked();
    void onAddToTrimmerClicked();
    void onAddToMergerClicked();

private:
    QString m_filePath;
    Ui::AddToOtherMenu *ui;
};
