#include "dialogs/add_file_failed_dialog.h"

#include "widgets/style_sheets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "ui_add_file_failed_dialog.h"
#include "widgets/opaque_window_frame.h"

namespace {

const QColor kReasonColor(72, 72, 82);

// Two lines per file: its path (shortened in the middle), then its reason.
class RefusalDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize path = QStyledItemDelegate::sizeHint(option, index);
        return QSize(path.width(), path.height() + option.fontMetrics.height() + kGap);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const int line = option.fontMetrics.height();
        QStyleOptionViewItem path = option;
        path.rect.setHeight(option.rect.height() - line - kGap);
        QStyledItemDelegate::paint(painter, path, index);

        const QRect reasonRect(option.rect.left() + kTextMargin, path.rect.bottom() + 1,
                               option.rect.width() - 2 * kTextMargin, line);
        painter->save();
        painter->setPen(kReasonColor);
        painter->setFont(option.font);
        painter->drawText(
            reasonRect, Qt::AlignLeft | Qt::AlignTop,
            option.fontMetrics.elidedText(index.data(AddFileFailedDialog::ReasonRole).toString(),
                                          Qt::ElideRight, reasonRect.width()));
        painter->restore();
    }

private:
    // Where the style starts the text of an item.
    static constexpr int kTextMargin = 4;
    // Below each file, before the next.
    static constexpr int kGap = 6;
};

} // namespace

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
    ui->listView->setItemDelegate(new RefusalDelegate(ui->listView));
}

AddFileFailedDialog::~AddFileFailedDialog() { }

void AddFileFailedDialog::setTitle(const QString &title)
{
    ui->lblDialogTitle->setText(title);
}

void AddFileFailedDialog::setContent(const QStringList &unsupported, const QStringList &cantParse,
                                     const QStringList &cantParseReasons)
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
    auto add = [this](const QString &path, const QString &reason) {
        auto *row = new QStandardItem(path);
        // Long paths are shortened in the middle; the whole one shows on hover.
        row->setToolTip(path);
        row->setData(reason, ReasonRole);
        m_model->appendRow(row);
    };
    for (const QString &path : unsupported)
        add(path, tr("The format is not supported."));
    for (int i = 0; i < cantParse.size(); ++i)
        add(cantParse.at(i),
            i < cantParseReasons.size() ? cantParseReasons.at(i) : tr("Invalid file."));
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
