#include "pages/rows/add_to_other_menu.h"

#include <QFileInfo>

#include "ui_add_to_other_menu.h"

AddToOtherMenu::AddToOtherMenu(const QString &filePath, WindowServices *services, QWidget *parent)
    : RowPopupMenu(parent)
    , m_filePath(QFileInfo(filePath).absoluteFilePath())
    , m_services(services)
    , ui(new Ui::AddToOtherMenu)
{
    ui->setupUi(mainFrame);
    finishSetup();
    setCloseOnClickShadowBorder(true);
    connect(ui->btnAddToConverter, &QPushButton::clicked, this,
            &AddToOtherMenu::onAddToConverterClicked);
    connect(ui->btnAddToCompressor, &QPushButton::clicked, this,
            &AddToOtherMenu::onAddToCompressorClicked);
    connect(ui->btnAddToTrimmer, &QPushButton::clicked, this,
            &AddToOtherMenu::onAddToTrimmerClicked);
    connect(ui->btnAddToMerger, &QPushButton::clicked, this, &AddToOtherMenu::onAddToMergerClicked);
}

AddToOtherMenu::~AddToOtherMenu() { }

void AddToOtherMenu::showMerger(bool show)
{
    ui->btnAddToMerger->setVisible(show);
    if (!show)
        setFixedHeight(140);
}

void AddToOtherMenu::onAddToConverterClicked()
{
    addTo(WindowPage::Converter);
}

void AddToOtherMenu::onAddToCompressorClicked()
{
    addTo(WindowPage::Compressor);
}

void AddToOtherMenu::onAddToTrimmerClicked()
{
    addTo(WindowPage::Trimmer);
}

void AddToOtherMenu::onAddToMergerClicked()
{
    addTo(WindowPage::Merger);
}

void AddToOtherMenu::addTo(WindowPage page)
{
    choose([this, page] {
        if (m_services)
            m_services->addFileToPage(page, m_filePath);
    });
}
