#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Second frameless dialog base: the same chrome and mouse behaviour as BaseDialog, plus a
// maximise signal, a mask layer that may be fully transparent and a drop shadow for any widget.
class BaseDialogEx : public QDialog
{
    Q_OBJECT

public:
    BaseDialogEx(QWidget *parent, bool hasMargins);
    ~BaseDialogEx() override;

    void useFrameSize();
    void setWindowSize(int width, int height);
    void centerWindow(bool onScreen);
    QRect frameGeometry() const;

    void enableStretch(bool enable);
    void enableCaptionCanMove(bool enable);
    void enableCaptionCanDBClick(bool enable);
    void setNeedESC(bool need);
    void setCaptionText(const QString &text);
    void showCaption(bool show);
    void setCaptionHeight(int height);
    void setBorderRadius(int radius);
    void setMaskLayer(bool show, bool transparent);
    void setShadowEffect(QWidget *widget, double opacity);

    int captionHeightValue() const { return captionHeight; }
    bool hasShadowMargins() const { return hasMargins; }
    QWidget *maskLayerWidget() const { return maskLayer; }
    QFrame *contentFrame() const { return mainFrame; }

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
};
