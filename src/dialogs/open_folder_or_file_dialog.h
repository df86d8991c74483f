#pragma once

#include <QString>
#include <memory>

#include "widgets/base_dialog.h"

namespace Ui {
class OpenFolderOrFileDialog;
}

// "File exported" box: offers to open the folder that holds the file or the file itself. Closes
// only through its buttons; the result is always Rejected.
class OpenFolderOrFileDialog : public BaseDialog
{
    Q_OBJECT

public:
    OpenFolderOrFileDialog(const QString &filePath, QWidget *parent);
    ~OpenFolderOrFileDialog() override;

    void setMessage(const QString &text);

public slots:
    void onBtnOpenFolderClicked();
    void onBtnOpenFileClicked();

private:
    const std::unique_ptr<Ui::OpenFolderOrFileDialog> ui;
    QString m_filePath;
};
