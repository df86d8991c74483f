#pragma once

#include <QString>
#include <memory>

#include "interfaces/window_services.h"
#include "pages/rows/row_popup_menu.h"

namespace Ui {
class AddToOtherMenu;
}

// Sends one finished file to another tool page of the window that `services` stand for: the
// converter, compressor, trimmer or merger ("Joiner"). The chosen page's add pipeline takes the
// file and shows the page once it is accepted; without services an entry only closes the popup.
// A press on the shadow or the loss of the focus closes the popup without a choice.
class AddToOtherMenu : public RowPopupMenu
{
    Q_OBJECT

public:
    // `filePath` is kept in its absolute form.
    AddToOtherMenu(const QString &filePath, WindowServices *services, QWidget *parent);
    ~AddToOtherMenu() override;

    // Without the merger entry the popup is 140 px high.
    void showMerger(bool show);

    QString filePath() const { return m_filePath; }
    Ui::AddToOtherMenu *form() const { return ui.get(); }

public slots:
    void onAddToConverterClicked();
    void onAddToCompressorClicked();
    void onAddToTrimmerClicked();
    void onAddToMergerClicked();

private:
    void addTo(WindowPage page);

    QString m_filePath;
    WindowServices *m_services;
    const std::unique_ptr<Ui::AddToOtherMenu> ui;
};
