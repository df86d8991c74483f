#pragma once

// Dark translucent cover over a main widget that shows and hides itself with the windows whose
// object names it lists (it watches the Show and Hide events of the whole application).

#include "../ormel_user_global.h"

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class MaskWidget;
}

class ORMEL_USER_EXPORT MaskWidget : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names WRITE setNames)

public:
    // The process-wide mask, without parent; made on the first call and kept.
    static MaskWidget *instance();

    // A hidden mask.
    explicit MaskWidget(QWidget *parent = nullptr);
    // A mask over `mainWidget`, following `names`, shown at once.
    MaskWidget(const QStringList &names, QWidget *mainWidget, QWidget *parent = nullptr);
    ~MaskWidget() override;

    // Covers the widget and shows; no widget: no parent, hidden.
    void setMainWidget(QWidget *widget);
    void setNames(const QStringList &names);
    QStringList names() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prepare();
    void cover(QWidget *widget);

    static MaskWidget *m_pSelf;

    const std::unique_ptr<Ui::MaskWidget> ui;
    QStringList m_names;
};
