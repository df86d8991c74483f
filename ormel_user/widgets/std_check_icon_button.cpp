#include "widgets/std_check_icon_button.h"

#include "widgets/dropdown_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

using namespace ormel_internal;

StdCheckIconButton::StdCheckIconButton(QWidget *parent)
    : QPushButton(parent)
    , m_unchecked(QStringLiteral(":/image/paste_url/checkbox.png"))
    , m_checked(QStringLiteral(":/image/paste_url/%1/checkbox_checked.png").arg(QString()))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCheckable(true);
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setMinimumSize(m_iconSize, m_iconSize);
    m_iconLabel->setMaximumSize(m_iconSize, m_iconSize);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(m_unchecked);
    // At the left end, before the text, whatever the button's width.
    m_layout->addWidget(m_iconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);

    connect(this, &QPushButton::toggled, this, &StdCheckIconButton::onToggled);
}

void StdCheckIconButton::setIcon(QPixmap pixmap, QPixmap)
{
    m_iconLabel->setPixmap(pixmap);
}

void StdCheckIconButton::setStyleSheet(const QString &styleSheet)
{
    const int s = m_iconSize;
    const QString fixed =
        QStringLiteral("StdCheckIconButton { border: 0; color: #707070; background-color: #fff; } "
                       "StdCheckIconButton[checked=\"true\"] { padding-bottom: 0; } "
                       "StdCheckIconButton:hover { color: #818181; } ");
    const QString padding =
        QStringLiteral(
            "StdCheckIconButton{ padding-left: %1px; text-align: left; font-size: %2px; } ")
            .arg(2 * s / 3 + 6)
            .arg(3 * s / 5);
    QWidget::setStyleSheet(rule_after(rule_in_front(fixed, styleSheet), styleSheet, padding));
}

void StdCheckIconButton::onToggled(bool checked)
{
    m_iconLabel->setPixmap(checked ? m_checked : m_unchecked);
    setStyleSheet(styleSheet());
}

void StdCheckIconButton::resizeEvent(QResizeEvent *event)
{
    m_iconSize = event->size().height();
    m_iconLabel->setFixedSize(m_iconSize, m_iconSize);
    setStyleSheet(styleSheet());
}
