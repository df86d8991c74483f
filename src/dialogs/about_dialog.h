#pragma once

#include <QPixmap>
#include <QString>
#include <memory>

#include "widgets/base_dialog.h"

namespace Ui {
class AboutDialog;
}

// The About box: logo, application name, version, date of the last update and a button that
// closes the box and asks the caller for an update check (read with isCheckUpdate() after exec()).
class AboutDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent);
    ~AboutDialog() override;

    void setAppName(const QString &name);
    void setAppVersion(const QString &version);
    void setUpdatedDate(const QString &date);
    void setAppLogo(const QPixmap &logo);
    bool isCheckUpdate() const;

signals:
    void sCheckUpdate();

public slots:
    void onCloseClicked();
    void onBtnCheckUpdateClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<Ui::AboutDialog> ui;
    bool checkUpdate = false;
};
