#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Holds one call until a widget (a modal dialog) is hidden or destroyed, whichever comes first,
// then runs it once. A newer call replaces the one still waiting. Only its own connection to the
// widget is made and dropped; other receivers of the widget's signals are left alone.
class ModalWaiter : public QObject
{
public:
    explicit ModalWaiter(QObject *parent = nullptr);
    ~ModalWaiter() override;

    void waitFor(QWidget *widget, std::function<void()> call);
    // Drops the waiting call, if any.
    void cancel();
    bool isWaiting() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();
    void fire();

    QPointer<QWidget> m_widget;
    QMetaObject::Connection m_destroyed;
    std::function<void()> m_call;
};
