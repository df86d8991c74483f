#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

class QDropEvent;

namespace Ui {
class AddFileWd;
}

// The area a page shows instead of its empty list: an illustration, a title and "+ Add Files".
// It takes no drops itself, so a drag over it goes on to the page beneath. The title is kept (in
// the property "txt") and translated again on a language change.
class AddFileWd : public QWidget
{
    Q_OBJECT

public:
    explicit AddFileWd(QWidget *parent = nullptr);
    ~AddFileWd() override;

    void setTitle(const QString &title);
    void setImage(const QPixmap &image);

    Ui::AddFileWd *form() const { return ui.get(); }

signals:
    // Declared for pages that connect it; the area takes no drops, so it is never emitted.
    void sFileDropped(QDropEvent *event);
    void sAddFileClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<Ui::AddFileWd> ui;
};
