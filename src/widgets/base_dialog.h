#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Frameless, translucent dialog that draws its own chrome: optional 20 px shadow margins, a caption
// row (logo, title, close button), a white content frame for the subclass's form, dragging by the
// caption strip, resizing by the edges, a dimming mask and centring on the parent window.
//
// Usual subclass set-up: BaseDialog(parent, margins); optionally showCaption(false);
// enableCaptionCanMove(true); setCaptionHeight(h); install the form into mainFrame; useFrameSize();
// setBorderRadius(r); optionally setNeedESC(true) / setCloseOnClickShadowBorder(true);
// centerWindow(false).
class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    BaseDialog(QWidget *parent, bool hasMargins);
    ~BaseDialog() override;

    // Geometry.
    void useFrameSize();
    void setWindowSize(int width, int height);
    void centerWindow(bool onScreen);
    // Content frame rectangle: dialog top-left plus the margin, content frame size.
    QRect frameGeometry() const;

    // Caption.
    void showCaption(bool show);
    void setCaptionText(const QString &text);
    void setCaptionHeight(int height);
    void setTitleBarBackgroundColor(const QString &color);
    void setTitleBarBackgroundCloseColor(const QString &color);
    void setTitleBarTextColor(const QString &color);

    // Behaviour switches.
    void setNeedESC(bool need);
    void setCloseOnClickShadowBorder(bool close);
    void enableCaptionCanMove(bool enable);
    void enableCaptionCanDBClick(bool enable);
    void enableStretch(bool enable);
    void setHasMargins(bool has);

    // Look.
    void setBorderRadius(int radius);
    void setMaskLayer(bool show);

    // Read-only views used by subclasses and tests.
    int captionHeightValue() const { return captionHeight; }
    bool isCaptionShown() const { return captionShown; }
    bool isNeedESC() const { return needEsc; }
    bool hasShadowMargins() const { return hasMargins; }
    QWidget *maskLayerWidget() const { return maskLayer; }
    QFrame *contentFrame() const { return mainFrame; }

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
    int marginWidth() const { return hasMargins ? 20 : 0; }

    QFrame *mainFrame = nullptr;
    QWidget *centralWidget = nullptr;
    QVBoxLayout *centralLayout = nullptr;

    bool stretchEnabled = false;
    bool resizing = false;
    int resizeEdges = 0;
    QPoint pressGlobalPos;
    QRect pressGeometry;

    bool captionCanMove = false;
    bool moving = false;
    QPoint dragOffset;
    bool captionCanDBClick = false;
    int captionHeight = 30;

    QLabel *captionLabel = nullptr;
    QLabel *logoLabel = nullptr;
    QPushButton *closeButton = nullptr;
    bool captionShown = false;
    bool needEsc = false;
    const bool hasMargins;
    QWidget *maskLayer = nullptr;
    QGraphicsDropShadowEffect *shadowEffect = nullptr;

    QString titleBarBackgroundColor;
    QString titleBarBackgroundCloseColor;
    QString titleBarTextColor;
    bool closeOnClickShadowBorder = false;
};
