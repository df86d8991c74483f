#include "pages/home/home_page_btn_2.h"

#include <QEvent>
#include <QTimer>

#include "ui_home_page_btn_2.h"
#include "widgets/run_time_translation.h"

namespace {

const QString kIdleTextSheet = QStringLiteral("font-size: 14px;color:#101417");

} // namespace

HomePageBtn_2::HomePageBtn_2(QWidget *parent)
    : QPushButton(parent)
    , ui(new Ui::HomePageBtn_2)
{
    ui->setupUi(this);
    // The pointer over the face is over the button: hover looks and clicks belong to it.
    for (QWidget *part : findChildren<QWidget *>())
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Runs once the owner has built its form, so it replaces the sheet the owner set meanwhile.
    QTimer::singleShot(0, this, [this] {
        showLook(QStringLiteral("QPushButton { border:1px solid rgba(241, 244, 248, 1); "
                                "background:rgba(241, 244, 248, 1); border-radius:12px; }"),
                 kIdleTextSheet);
    });
}

HomePageBtn_2::~HomePageBtn_2() { }

void HomePageBtn_2::showLook(const QString &buttonSheet, const QString &textSheet)
{
    setStyleSheet(buttonSheet);
    ui->lblText->setStyleSheet(textSheet);
}

void HomePageBtn_2::setIcon(const QPixmap &normal, const QPixmap &hover)
{
    ui->lblIcon->setPixmap(normal);
    m_normalIcon = normal;
    m_hoverIcon = hover;
}

void HomePageBtn_2::setTexts(const QString &text)
{
    ui->lblText->setText(text);
    m_text = text;
}

void HomePageBtn_2::enterEvent(QEvent *event)
{
    showLook(QStringLiteral("QPushButton{border:1px solid rgba(116, 25, 227, "
                            "1);background:white;border-radius:12px;}"),
             QStringLiteral("font-size: 14px;color:rgba(116,25,227)"));
    ui->lblIcon->setPixmap(m_hoverIcon);
    QWidget::enterEvent(event);
}

void HomePageBtn_2::leaveEvent(QEvent *event)
{
    showLook(QStringLiteral("QPushButton{border:1px solid rgba(241, 244, 248, 1);"
                            "background:rgba(241, 244, 248, 1);;border-radius:12px;}"),
             kIdleTextSheet);
    ui->lblIcon->setPixmap(m_normalIcon);
    QWidget::leaveEvent(event);
}

void HomePageBtn_2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // No fallback context: a text the key file does not know stays as it was stored.
        ui->lblText->setText(translate_run_time_text(m_text, ""));
        return;
    }
    QAbstractButton::changeEvent(event);
}
