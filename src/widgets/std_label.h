#pragma once

#include <QLabel>

// Label that reports every mouse release as a click.
class StdLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StdLabel(QWidget *parent = nullptr);

signals:
    void sClicked();
    // Declared for the accounts library's forms, which use this label; nothing emits it.
    void sRightClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
