#include "dialogs/add_file_dialog.h"

#include "common/utils_format.h"
#include "media/add_file_cancel_delegate.h"

#include "ui_add_file_dialog.h"

AddFileDialog::AddFileDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui::AddFileDialog)
{
    ui->setupUi(mainFrame);
    useFrameSize();
    setBorderRadius(4);
    setCaptionHeight(40);
    showCaption(false);
    enableCaptionCanMove(true);
    setWindowSize(562, 228);
    // The main window keeps its look while this popup is up.
    setProperty("DontEffectMaskLayer", true);

    connect(ui->btnClose, &QPushButton::clicked, this, &AddFileDialog::onBtnCancelClicked);
    m_timer.setInterval(BarStepMs);
    connect(&m_timer, &QTimer::timeout, this, &AddFileDialog::onBarStep);
}

AddFileDialog::~AddFileDialog() { }

void AddFileDialog::onBtnCancelClicked()
{
    if (m_cancelDelegate)
        m_cancelDelegate->setCanceled();
    close();
}

void AddFileDialog::setFileNameAndProgress(QString fileName, int current, int total)
{
    ui->lblFileName->setText(format_middle_elide_text(fileName, ui->lblFileName->font(), 300));
    ui->lblPercent->setText(QString("%1/%2").arg(current).arg(total));
    m_barCounter = 0;
    ui->progressBar->setValue(0);
    m_timer.start();
}

void AddFileDialog::onBarStep()
{
    if (m_barCounter >= 100)
        return;
    ++m_barCounter;
    ui->progressBar->setValue(m_barCounter);
}

void AddFileDialog::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    m_barCounter = 0;
    BaseDialog::hideEvent(event);
}

void AddFileDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(mainFrame);
    QWidget::changeEvent(event);
}
