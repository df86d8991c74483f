#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QDialog;
class QFrame;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class OpaqueWindowFrame;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What the two frameless dialog bases (BaseDialog, BaseDialogEx) share: the chrome they build
// (central widget with shadow margins, caption row, white content frame), their sizes, the caption
// strip, the edge bands for resizing, dragging with its limits, the key policy and maximising.
// Each base derives from QDialog and from this class, which is no QObject.
class FramelessDialogCore
{
public:
    void useFrameSize();
    void setWindowSize(int width, int height);
    virtual void centerWindow(bool onScreen) = 0;
    // Content frame rectangle: dialog top-left plus the margin, content frame size.
    QRect frameGeometry() const;

    void showCaption(bool show);
    void setCaptionText(const QString &text);
    void setNeedESC(bool need);
    void enableCaptionCanMove(bool enable);
    void enableCaptionCanDBClick(bool enable);
    // Edge resizing; turns on mouse tracking on the dialog and every widget it holds now.
    void enableStretch(bool enable);

    int captionHeightValue() const { return captionHeight; }
    bool isCaptionShown() const { return captionShown; }
    bool isNeedESC() const { return needEsc; }
    bool hasShadowMargins() const { return hasMargins; }
    QWidget *maskLayerWidget() const { return maskLayer; }
    QFrame *contentFrame() const { return mainFrame; }
    // Without a compositing manager the dialog shows no shadow margin but an opaque frame
    // (decided at each show).
    OpaqueWindowFrame *opaqueFrame() const { return m_opaqueFrame; }

    // What differs between the bases' chrome.
    struct Look
    {
        QString centralSheet;
        QString logoPath;
        QString closeButtonSheet;
    };

protected:
    FramelessDialogCore(QDialog *dialog, bool hasMargins, const Look &look);
    virtual ~FramelessDialogCore();

    // The shadow margin as shown: 20 with margins, 0 without or while the dialog is opaque.
    int marginWidth() const;

    // Centres the dialog on the reference widget, or on the desktop without one or with onScreen.
    void centerOn(QWidget *reference, bool onScreen);

    // Caption label height and indent, logo and close button 2h/3 square, close icon h/3.
    void applyCaptionHeight(int height, const QString &closeIconPath);
    // The dialog's sheet with the rounded-corner rules appended (the caption label gets its top
    // corners when shown); set as the central widget's sheet.
    void applyRoundedCorners(int radius, const QString &hiddenCaptionRule);
    QWidget *ensureMaskLayer();

    // Pointer handling; all of it only for dialogs built with margins.
    bool inOuterBand(const QPoint &globalPos) const;
    void beginPointerGesture(QMouseEvent *event);
    void followPointer(QMouseEvent *event, int leftTopCursorBand);
    void endPointerGesture();
    bool isCaptionDoubleClick(QMouseEvent *event) const;
    // Esc, Return and Enter do nothing unless setNeedESC(true).
    bool consumesKey(QKeyEvent *event) const;

    void maximizeOnPointerScreen();
    void restoreNormal(bool moveBelowScreenTop);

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

private:
    QDialog *m_dialog;
    OpaqueWindowFrame *m_opaqueFrame = nullptr;
};
