#include "widgets/std_search_input.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kStartText = QStringLiteral("   ");

QString colour_rule(const QString &colour)
{
    return QStringLiteral("StdSearchInput { color: %1; }").arg(colour);
}

} // namespace

StdSearchInput::StdSearchInput(QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(m_height / 2, 0, m_height / 2, 0);
    m_layout->addStretch();

    m_cleanBtn = new QPushButton(this);
    m_cleanBtn->hide();
    m_cleanBtn->setCursor(Qt::PointingHandCursor);
    m_cleanBtn->setStyleSheet(
        QStringLiteral("QPushButton {border: 0; border-radius: 6px; background: transparent; "
                       "image: url(:/image/std_input_x.png);}"));
    m_layout->addWidget(m_cleanBtn);

    m_enterBtn = new QPushButton(this);
    m_enterBtn->setCursor(Qt::PointingHandCursor);
    m_enterBtn->setStyleSheet(
        QStringLiteral("QPushButton {border: 0; border-radius: 6px; background: transparent; "
                       "image: url(:/image/menu_search.png); }"));
    m_layout->addWidget(m_enterBtn);
    fixButtonSizes();

    connect(m_cleanBtn, &QPushButton::clicked, this, &StdSearchInput::onCleanBtnClicked);
    connect(m_enterBtn, &QPushButton::clicked, this, &StdSearchInput::onEnterBtnClicked);
    connect(this, &QLineEdit::returnPressed, this, &StdSearchInput::onEnterBtnClicked);
    connect(this, &QLineEdit::textChanged, this, &StdSearchInput::updateLineEditStyleSheet);

    updateLineEditStyleSheet();
    setAttribute(Qt::WA_MacShowFocusRect, false);

    // Filled for a moment after construction; emptied unless something else was typed or set.
    setText(kStartText);
    QTimer::singleShot(100, this, [this] {
        if (text() == kStartText)
            setText(QString());
    });
}

void StdSearchInput::fixButtonSizes()
{
    m_cleanBtn->setFixedSize(m_cleanBtnWidth, m_height);
    m_enterBtn->setFixedSize(m_enterBtnWidth, m_height);
}

void StdSearchInput::setStyleSheet(const QString &styleSheet)
{
    m_callerSheet += styleSheet;
    QString sheet = m_callerSheet;

    const int leftPadding = m_height / 3;
    const int rightPadding = m_cleanBtnWidth + m_enterBtnWidth + m_height / 3;

    const QString ruleA =
        QStringLiteral("StdSearchInput { border: 1px solid %2; color: %3; font-size: %1px; }")
            .arg(QString::number(m_height * 3 / 5), QStringLiteral("rgb(192, 192, 192)"),
                 QStringLiteral("#B7B7B7"));
    if (!styleSheet.contains(ruleA))
        sheet.prepend(ruleA);

    const QString ruleB =
        QStringLiteral("StdSearchInput { padding: 0 %2 0 %1; }").arg(leftPadding).arg(rightPadding);
    if (!styleSheet.contains(ruleB))
        sheet.append(ruleB);

    const QString ruleC =
        QStringLiteral("StdSearchInput { border-radius: %1px; } ").arg(m_height / 2);
    if (!styleSheet.contains(ruleC))
        sheet.append(ruleC);

    QWidget::setStyleSheet(sheet);
}

void StdSearchInput::updateLineEditStyleSheet()
{
    const QString emptyRule = colour_rule(m_placeholderColor);
    const QString filledRule = colour_rule(m_textColor);
    if (text().isEmpty()) {
        m_cleanBtn->hide();
        const int at = m_callerSheet.lastIndexOf(filledRule);
        if (at >= 0)
            m_callerSheet.replace(at, filledRule.size(), emptyRule);
        else if (!m_callerSheet.contains(emptyRule))
            m_callerSheet.append(emptyRule);
    } else {
        m_cleanBtn->show();
        const int at = m_callerSheet.indexOf(emptyRule);
        if (at >= 0)
            m_callerSheet.replace(at, emptyRule.size(), filledRule);
        else if (!m_callerSheet.contains(filledRule))
            m_callerSheet.append(filledRule);
    }
    setStyleSheet(QString());
}

void StdSearchInput::setCleanIcon(QString path, int size)
{
    setButtonIcon(m_cleanBtn, m_cleanBtnWidth, path, size);
}

void StdSearchInput::setEnterIcon(QString path, int size)
{
    setButtonIcon(m_enterBtn, m_enterBtnWidth, path, size);
}

void StdSearchInput::setButtonIcon(QPushButton *button, int &width, const QString &path, int size)
{
    if (size > 0)
        width = size;
    button->setStyleSheet(button->styleSheet()
                          + QStringLiteral("QPushButton {image: url(%1);}").arg(path));
    setGeometry(geometry());
}

void StdSearchInput::setCleanButtonVisible(bool visible)
{
    m_cleanBtn->setVisible(visible);
}

void StdSearchInput::setEnterButtonVisible(bool visible)
{
    m_enterBtn->setVisible(visible);
}

void StdSearchInput::onEnterBtnClicked()
{
    emit sEnterIconClicked(text());
}

void StdSearchInput::onCleanBtnClicked()
{
    setText(QString());
    emit sCleanIconClicked();
}

void StdSearchInput::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        emit sEnterIconClicked(text());
        return;
    case Qt::Key_Escape:
        clearFocus();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void StdSearchInput::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_cleanBtn->setFocusPolicy(Qt::NoFocus);
    m_enterBtn->setFocusPolicy(Qt::NoFocus);
    emit sFocusIn();
}

void StdSearchInput::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_cleanBtn->setFocusPolicy(Qt::StrongFocus);
    m_enterBtn->setFocusPolicy(Qt::StrongFocus);
    emit sFocusOut();
}

void StdSearchInput::resizeEvent(QResizeEvent *event)
{
    m_height = event->size().height();
    m_layout->setContentsMargins(m_height / 3, 0, m_height / 3, 0);
    fixButtonSizes();
    setStyleSheet(QString());
    QLineEdit::resizeEvent(event);
}

#include "moc_std_search_input.cpp"
