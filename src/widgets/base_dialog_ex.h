#pragma once

#include <QDialog>

#include "widgets/frameless_dialog_core.h"

// Second frameless dialog base: the same chrome and mouse behaviour as BaseDialog, plus a
// maximise signal, a mask layer that may be fully transparent and a drop shadow for any widget.
class BaseDialogEx : public QDialog, public FramelessDialogCore
{
    Q_OBJECT

public:
    BaseDialogEx(QWidget *parent, bool hasMargins);
    ~BaseDialogEx() override;

    using FramelessDialogCore::frameGeometry;

    // Centred on the parent widget itself (not its window), or on the desktop.
    void centerWindow(bool onScreen) override;

    void setCaptionHeight(int height);
    void setBorderRadius(int radius);
    void setMaskLayer(bool show, bool transparent);
    void setShadowEffect(QWidget *widget, double opacity);

signals:
    void windowShowState(bool showmax);

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
