#include "widgets/menu_button.h"

#include <QCoreApplication>
#include <QEvent>

#include "ui_menu_button.h"
#include "widgets/run_time_translation.h"

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
    , ui(new Ui::MenuButton)
{
    ui->setupUi(this);
    setCheckable(true);
    setAutoExclusive(true);
    ui->head->setAttribute(Qt::WA_TranslucentBackground);
    ui->title->setAttribute(Qt::WA_TranslucentBackground);
    ui->tail->setAttribute(Qt::WA_TranslucentBackground);
    // The pointer over a label is over the button: it shows its hover look there too.
    for (QLabel *label : {ui->head, ui->title, ui->number, ui->tail})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->head->setScaledContents(true);
    ui->tail->setScaledContents(true);
    ui->tail->hide();
    ui->number->hide();
    connect(this, &QPushButton::toggled, this, &MenuButton::onToggled);
}

MenuButton::~MenuButton() { }

QLabel *MenuButton::headLabel() const
{
    return ui->head;
}

QLabel *MenuButton::titleLabel() const
{
    return ui->title;
}

QLabel *MenuButton::numberLabel() const
{
    return ui->number;
}

QLabel *MenuButton::tailLabel() const
{
    return ui->tail;
}

void MenuButton::setTitle(QString title)
{
    m_title = title;
    ui->title->setText(title);
    ui->title->setGeometry(40, 0, width() - 40, height());
}

void MenuButton::setIcon(QPixmap normal, QPixmap selected)
{
    m_normalIcon = normal;
    m_selectedIcon = selected;
    ui->head->setGeometry(12, (height() - 16) / 2, 16, 16);
    ui->head->setPixmap(isChecked() ? m_selectedIcon : m_normalIcon);
}

void MenuButton::setTextNormalColor(const QString &color)
{
    m_textNormalColor = color;
}

void MenuButton::setTailIcon(QPixmap pixmap)
{
    ui->tail->setPixmap(pixmap);
    ui->tail->setGeometry(width() - 19, (height() - 14) / 2, 14, 14);
}

void MenuButton::setNumberPosition(QRect rect)
{
    ui->number->setGeometry(rect);
}

void MenuButton::showNumber(unsigned int n)
{
    QString text = QStringLiteral("99+");
    QRect rect = ui->number->geometry();
    if (n > 99) {
        rect.setWidth(24);
    } else {
        text = QString::number(n);
        rect.setWidth(20);
    }
    // The badge stays shown while there is a number to show.
    ui->number->setVisible(n != 0);
    ui->number->setGeometry(rect);
    ui->number->setText(text);
    ui->number->setAlignment(Qt::AlignCenter);
}

void MenuButton::showSelectedLook()
{
    ui->head->setPixmap(m_selectedIcon);
    ui->title->setStyleSheet(QStringLiteral("color: #101417;"));
}

void MenuButton::showNormalLook()
{
    ui->head->setPixmap(m_normalIcon);
    ui->title->setStyleSheet(QStringLiteral("color: %1;").arg(m_textNormalColor));
}

void MenuButton::repolish()
{
    setStyleSheet(styleSheet());
}

void MenuButton::onToggled(bool checked)
{
    ui->tail->setVisible(checked);
    if (checked)
        showSelectedLook();
    else
        showNormalLook();
    repolish();
}

void MenuButton::enterEvent(QEvent *event)
{
    showSelectedLook();
    repolish();
    QPushButton::enterEvent(event);
}

void MenuButton::leaveEvent(QEvent *event)
{
    if (!isChecked())
        showNormalLook();
    repolish();
    QPushButton::leaveEvent(event);
}

void MenuButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->title->setText(translate_run_time_text(m_title, "MainWindow"));
        return;
    }
    QWidget::changeEvent(event);
}

#include "moc_menu_button.cpp"
