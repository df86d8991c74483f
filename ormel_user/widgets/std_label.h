#pragma once

#include <QLabel>

// Label that reports every mouse release, whatever the button, as a click.
class StdLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StdLabel(QWidget *parent = nullptr);

signals:
    void sClicked();
    // Declared for the dialogs' forms; nothing emits it.
    void sRightClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
