#pragma once

#include <QDialog>
#include <QString>

#include "widgets/frameless_dialog_core.h"

class QGraphicsDropShadowEffect;

// Frameless, translucent dialog that draws its own chrome: optional 20 px shadow margins, a caption
// row (logo, title, close button), a white content frame for the subclass's form, dragging by the
// caption strip, resizing by the edges, a dimming mask and centring on the parent window.
//
// Usual subclass set-up: BaseDialog(parent, margins); optionally showCaption(false);
// enableCaptionCanMove(true); setCaptionHeight(h); install the form into mainFrame; useFrameSize();
// setBorderRadius(r); optionally setNeedESC(true) / setCloseOnClickShadowBorder(true);
// centerWindow(false).
class BaseDialog : public QDialog, public FramelessDialogCore
{
    Q_OBJECT

public:
    BaseDialog(QWidget *parent, bool hasMargins);
    ~BaseDialog() override;

    using FramelessDialogCore::frameGeometry;

    // Centred on the parent's top-level window, or on the desktop without one or with onScreen.
    void centerWindow(bool onScreen) override;

    void setCaptionHeight(int height);
    void setTitleBarBackgroundColor(const QString &color);
    void setTitleBarBackgroundCloseColor(const QString &color);
    void setTitleBarTextColor(const QString &color);

    void setCloseOnClickShadowBorder(bool close);
    // Changes the layout margins only; sizes and mouse handling keep the constructor's choice.
    void setHasMargins(bool has);

    void setBorderRadius(int radius);
    void setMaskLayer(bool show);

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

    void updateCaptionStyleSheet();
    // Grows the dialog (never shrinks it) when the content frame's form needs more height than
    // it has, e.g. for a text longer than the form was drawn for, and centres it again.
    void growToFitContent();

    QGraphicsDropShadowEffect *shadowEffect = nullptr;
    QString titleBarBackgroundColor;
    QString titleBarBackgroundCloseColor;
    QString titleBarTextColor;
    bool closeOnClickShadowBorder = false;
};
