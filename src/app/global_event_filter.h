#pragma once

#include <QObject>

class QMouseEvent;

// Application-wide event filter: reports every mouse move of the application and filters nothing.
class GlobalEventFilter : public QObject
{
    Q_OBJECT

public:
    static GlobalEventFilter *instance();
    ~GlobalEventFilter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sMouseMove(QMouseEvent *event);

private:
    GlobalEventFilter();
};
