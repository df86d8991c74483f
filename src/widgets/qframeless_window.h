#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QWidget>

#include "widgets/qframeless_helper.h"

// A top-level base made frameless by a QFramelessHelper it owns, which also paints its shadow.
template<class Base> class QFramelessHost : public Base
{
public:
    QFramelessHost(QWidget *parent, bool resizeEnable, bool shadow, bool third)
        : Base(parent, Qt::WindowFlags())
        , m_helper(new QFramelessHelper(this, resizeEnable, shadow, third, this))
    {
    }

    QFramelessHelper *framelessHelper() const { return m_helper; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (m_helper)
            m_helper->paintEvent(event);
    }

    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override
    {
        return m_helper ? m_helper->nativeEvent(eventType, message, result) : false;
    }

private:
    QFramelessHelper *m_helper;
};

class QFramelessDialog : public QFramelessHost<QDialog>
{
    Q_OBJECT

public:
    explicit QFramelessDialog(QWidget *parent = nullptr, bool resizeEnable = true,
                              bool shadow = false, bool third = false)
        : QFramelessHost<QDialog>(parent, resizeEnable, shadow, third)
    {
    }
};

class QFramelessMainWindow : public QFramelessHost<QMainWindow>
{
    Q_OBJECT

public:
    explicit QFramelessMainWindow(QWidget *parent = nullptr, bool resizeEnable = true,
                                  bool shadow = false, bool third = false)
        : QFramelessHost<QMainWindow>(parent, resizeEnable, shadow, third)
    {
    }
};

class QFramelessWidget : public QFramelessHost<QWidget>
{
    Q_OBJECT

public:
    explicit QFramelessWidget(QWidget *parent = nullptr, bool resizeEnable = true,
                              bool shadow = false, bool third = false)
        : QFramelessHost<QWidget>(parent, resizeEnable, shadow, third)
    {
    }
};
