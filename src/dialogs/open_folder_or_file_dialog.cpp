#include "dialogs/open_folder_or_file_dialog.h"

#include <QDebug>

#include "common/utils_file.h"
#include "ui_open_folder_or_file_dialog.h"

OpenFolderOrFileDialog::OpenFolderOrFileDialog(const QString &filePath, QWidget *parent)
    : BaseDialog(parent, false)
    , ui(new Ui::OpenFolderOrFileDialog)
    , m_filePath(filePath)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(44);

    ui->setupUi(mainFrame);
    useFrameSize();
    setBorderRadius(16);
    ui->btnClose->raise();
    centerWindow(false);

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnOpenFolder, &QPushButton::clicked, this,
            &OpenFolderOrFileDialog::onBtnOpenFolderClicked);
    connect(ui->btnOpenFile, &QPushButton::clicked, this,
            &OpenFolderOrFileDialog::onBtnOpenFileClicked);
}

OpenFolderOrFileDialog::~OpenFolderOrFileDialog() { }

void OpenFolderOrFileDialog::setMessage(const QString &text)
{
    ui->lblMessage->setText(text);
}

void OpenFolderOrFileDialog::onBtnOpenFolderClicked()
{
    close();
    open_file_folder_and_select_file(m_filePath);
}

void OpenFolderOrFileDialog::onBtnOpenFileClicked()
{
    close();
    if (open_file(m_filePath))
        return;
    qWarning() << "[open file] the desktop cannot open" << m_filePath << "- showing its folder";
    open_file_folder_and_select_file(m_filePath);
}
