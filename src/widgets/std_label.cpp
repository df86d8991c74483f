#include "widgets/std_label.h"

StdLabel::StdLabel(QWidget *parent)
    : QLabel(parent)
{
}

void StdLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    emit sClicked();
}

#include "moc_std_label.cpp"
