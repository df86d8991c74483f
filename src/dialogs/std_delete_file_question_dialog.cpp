#include "dialogs/std_delete_file_question_dialog.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui_std_delete_file_question_dialog.h"
#include "widgets/opaque_window_frame.h"
#include "widgets/run_time_translation.h"
#include "widgets/style_sheets.h"

namespace {

const char kDefaultTitle[] =
    QT_TRANSLATE_NOOP("StdDeleteFileQuestionDialog", "Are you sure to delete the selected item?");

} // namespace

StdDeleteFileQuestionDialog::StdDeleteFileQuestionDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::StdDeleteFileQuestionDialog)
    , m_closeButton(new QPushButton(this))
    , m_title(QString::fromLatin1(kDefaultTitle))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager: no clear margin, an opaque frame.
    auto *frame = new OpaqueWindowFrame(this, layout());

    m_closeButton->setFixedSize(40, 40);
    m_closeButton->setStyleSheet(toolbutton_stylesheet());
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/image/dialog_close@2x.png")));
    m_closeButton->setIconSize(QSize(20, 20));
    m_closeButton->show();
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->raise();
    m_closeButton->move(10, 10);
    // The button stays in the corner of the content.
    connect(frame, &OpaqueWindowFrame::sOpaqueChanged, m_closeButton,
            [this](bool opaque) { m_closeButton->move(opaque ? 0 : 10, opaque ? 0 : 10); });

    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnDelete, &QPushButton::clicked, this, &QDialog::accept);
}

StdDeleteFileQuestionDialog::~StdDeleteFileQuestionDialog() { }

bool StdDeleteFileQuestionDialog::isAlsoDeleteFile() const
{
    return ui->checkBox_alsoDeleteFile->isChecked();
}

void StdDeleteFileQuestionDialog::setAlsoDeleteFile(bool also)
{
    ui->checkBox_alsoDeleteFile->setChecked(also);
}

void StdDeleteFileQuestionDialog::setTitle(const QString &title)
{
    m_title = title;
    ui->lblTitle->setText(title);
    ui->lblTitle->adjustSize();
}

void StdDeleteFileQuestionDialog::setDeleteFileCheckboxText(const QString &text)
{
    ui->checkBox_alsoDeleteFile->setText(text);
}

void StdDeleteFileQuestionDialog::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    m_dragging = true;
    QDialog::mousePressEvent(event);
}

void StdDeleteFileQuestionDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void StdDeleteFileQuestionDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(pos() + (event->pos() - m_pressPos));
    QDialog::mouseMoveEvent(event);
}

void StdDeleteFileQuestionDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    case Qt::Key_Escape:
        // Rejected once: the standard handling would reject (and report it) a second time.
        reject();
        event->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void StdDeleteFileQuestionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->lblTitle->setText(translate_run_time_text(m_title, "StdDeleteFileQuestionDialog"));
        return;
    }
    QWidget::changeEvent(event);
}
