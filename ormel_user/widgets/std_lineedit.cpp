#include "widgets/std_lineedit.h"

#include <QKeyEvent>
#include <QPalette>

StdLineedit::StdLineedit(QWidget *parent)
    : QLineEdit(parent)
{
}

StdLineedit::~StdLineedit() = default;

void StdLineedit::setPlaceholderColor(const QColor &colour)
{
    placeholderColor = colour;
    ensurePolished();
    applyPlaceholderColor();
}

void StdLineedit::applyPlaceholderColor()
{
    if (!placeholderColor.isValid()
        || palette().color(QPalette::PlaceholderText) == placeholderColor)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::PlaceholderText, placeholderColor);
    setPalette(colours);
}

void StdLineedit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyPlaceholderColor();
}

void StdLineedit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Neither returnPressed nor the dialog's default button: the field's owner decides.
        event->accept();
        emit sEnter();
        return;
    case Qt::Key_Escape:
        // The field is left first (and checked by its owner), then Esc goes its usual way.
        clearFocus();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void StdLineedit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
}

void StdLineedit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit sStdLineeditFocusIn();
}

void StdLineedit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit sStdLineeditFocusOut();
}
