#include "widgets/mask_widget.h"

#include "ui_mask_widget.h"

#include <QCoreApplication>
#include <QEvent>

MaskWidget *MaskWidget::m_pSelf = nullptr;

MaskWidget *MaskWidget::instance()
{
    if (!m_pSelf)
        m_pSelf = new MaskWidget(nullptr);
    return m_pSelf;
}

MaskWidget::MaskWidget(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::MaskWidget)
{
    ui->setupUi(this);
    hide();
    prepare();
}

MaskWidget::MaskWidget(const QStringList &names, QWidget *mainWidget, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::MaskWidget)
{
    ui->setupUi(this);
    prepare();
    setParent(mainWidget);
    if (mainWidget)
        cover(mainWidget);
    m_names = names;
    show();
}

MaskWidget::~MaskWidget() { }

void MaskWidget::prepare()
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    QCoreApplication::instance()->installEventFilter(this);
}

void MaskWidget::cover(QWidget *widget)
{
    setFixedSize(widget->width(), widget->height());
    move(0, 0);
}

void MaskWidget::setMainWidget(QWidget *widget)
{
    setParent(widget);
    if (widget)
        cover(widget);
    setVisible(widget != nullptr);
}

void MaskWidget::setNames(const QStringList &names)
{
    if (names != m_names)
        m_names = names;
}

QStringList MaskWidget::names() const
{
    return m_names;
}

bool MaskWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide)
        return false;
    if (!m_names.contains(watched->objectName()))
        return false;
    if (type == QEvent::Hide) {
        hide();
        return false;
    }
    show();
    if (watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        widget->activateWindow();
        widget->setFocus(Qt::ActiveWindowFocusReason);
        stackUnder(widget);
    }
    return false;
}
