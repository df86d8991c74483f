#include "pages/common/add_to_other_menu.h"

#include <QFileInfo>

#include "main_window/main_window.h"

#include "ui_add_to_other_menu.h"

AddToOtherMenu::AddToOtherMenu(const QString &filePath, QWidget *parent)
    : RowPopupMenu(parent)
    , m_filePath(QFileInfo(filePath).absoluteFilePath())
    , ui(new Ui::AddToOtherMenu)
{
    ui->setupUi(mainFrame);
    finishSetup();
    setCloseOnClickShadowBorder(true);
    connect(ui->btnAddToConverter, &QPushButton::clicked, this, &AddToOtherMenu::onAddToConverterClicked);
    connect(ui->btnAddToCompressor, &QPushButton::clicked, this, &AddToOtherMenu::onAddToCompressorClicked);
    connect(ui->btnAddToTrimmer, &QPushButton::clicked, this, &AddToOtherMenu::onAddToTrimmerClicked);
    connect(ui->btnAddToMerger, &QPushButton::clicked, this, &AddToOtherMenu::onAddToMergerClicked);
}

AddToOtherMenu::~AddToOtherMenu()
{
    delete ui;
}

void AddToOtherMenu::showMerger(bool show)
{
    ui->btnAddToMerger->setVisible(show);
    if (!show)
        setFixedHeight(140);
}

void AddToOtherMenu::onAddToConverterClicked()
{
    choose([this] { MainWindow::instance()->addFileToConverter(m_filePath); });
}

void AddToOtherMenu::onAddToCompressorClicked()
{
    choose([this] { MainWindow::instance()->addFileToCompressor(m_filePath); });
}

void AddToOtherMenu::onAddToTrimmerClicked()
{
    choose([this] { MainWindow::instance()->addFileToTrimmer(m_filePath); });
}

void AddToOtherMenu::onAddToMergerClicked()
{
    choose([this] { MainWindow::instance()->addFileToMerger(m_filePath); });
}
