#include "dialogs/add_file_failed_dialog.h"

#include "common/utils.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>

#include "ui_add_file_failed_dialog.h"
#include "widgets/opaque_window_frame.h"

AddFileFailedDialog::AddFileFailedDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AddFileFailedDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager: no clear margin, an opaque frame.
    new OpaqueWindowFrame(this, layout());
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->btnYes, &QPushButton::clicked, this, &QDialog::close);
    ui->btnClose->setStyleSheet(toolbutton_stylesheet());
}

AddFileFailedDialog::~AddFileFailedDialog()
{
    delete ui;
}

void AddFileFailedDialog::setTitle(const QString &title)
{
    ui->lblDialogTitle->setText(title);
}

void AddFileFailedDialog::setContent(const QStringList &unsupported, const QStringList &cantParse)
{
    if (!unsupported.isEmpty() && !cantParse.isEmpty())
        ui->lblTip->setText(tr("The format is not supported or the file is invalid."));
    else if (!unsupported.isEmpty())
        ui->lblTip->setText(tr("The format is not supported."));
    else if (!cantParse.isEmpty())
        ui->lblTip->setText(tr("Invalid file."));

    if (!m_model)
        m_model = new QStandardItemModel(this);
    m_model->clear();
    for (const QString &path : unsupported + cantParse) {
        auto *row = new QStandardItem(path);
        // Long paths are shortened in the middle; the whole one shows on hover.
        row->setToolTip(path);
        m_model->appendRow(row);
    }
    ui->listView->setModel(m_model);
}

void AddFileFailedDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragStart = event->pos();
    m_dragging = true;
    QDialog::mousePressEvent(event);
}

void AddFileFailedDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void AddFileFailedDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(pos() + (event->pos() - m_dragStart));
    QDialog::mouseMoveEvent(event);
}

void AddFileFailedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void AddFileFailedDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
