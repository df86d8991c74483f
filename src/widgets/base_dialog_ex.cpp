#include "widgets/base_dialog_ex.h"

#include "widgets/opaque_window_frame.h"

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {

FramelessDialogCore::Look base_dialog_ex_look()
{
    return {QStringLiteral("QWidget#mainCentralWidget{border-width: 20px; border-image: "
                           "url(:/image/main_window_shadow.png) 20; }"),
            QStringLiteral(":/image/logo@2x.png"),
            QStringLiteral(
                "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, "
                "255, 0);}"
                "QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}")};
}

QGraphicsDropShadowEffect *make_shadow(const QColor &colour, QObject *parent)
{
    auto *effect = new QGraphicsDropShadowEffect(parent);
    effect->setBlurRadius(20);
    effect->setColor(colour);
    effect->setOffset(0, 4);
    return effect;
}

} // namespace

BaseDialogEx::BaseDialogEx(QWidget *parent, bool hasMargins)
    : QDialog(parent)
    , FramelessDialogCore(this, hasMargins, base_dialog_ex_look())
{
    connect(closeButton, &QPushButton::clicked, this, &BaseDialogEx::onCaptionCloseBtnClick);
}

BaseDialogEx::~BaseDialogEx() = default;

void BaseDialogEx::centerWindow(bool onScreen)
{
    centerOn(parentWidget(), onScreen);
}

void BaseDialogEx::setCaptionHeight(int height)
{
    captionHeight = height;
    if (captionShown)
        applyCaptionHeight(height, QStringLiteral(":/image/close.png"));
}

void BaseDialogEx::setBorderRadius(int radius)
{
    applyRoundedCorners(radius, QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px;}"));
    // The dialog owns the new effect and deletes the one it replaces.
    if (hasMargins) {
        setGraphicsEffect(make_shadow(QColor(200, 200, 200, 255), nullptr));
        opaqueFrame()->suppressShadows();
    }
}

void BaseDialogEx::setMaskLayer(bool show, bool transparent)
{
    QWidget *mask = ensureMaskLayer();
    if (!show) {
        mask->hide();
        return;
    }
    mask->setStyleSheet(
        QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: %2px;")
            .arg(transparent ? 0.0 : 0.5)
            .arg(0));
    // The whole dialog, margins included.
    mask->move(0, 0);
    mask->setFixedSize(size());
    mask->show();
    mask->raise();
}

void BaseDialogEx::setShadowEffect(QWidget *widget, double opacity)
{
    if (widget)
        widget->setGraphicsEffect(make_shadow(QColor(0, 0, 0, int(255 * opacity)), widget));
}

void BaseDialogEx::maximizedOrNormalWindow()
{
    if (isMaximized()) {
        restoreNormal(false);
        emit windowShowState(false);
    } else {
        maximizeOnPointerScreen();
        emit windowShowState(true);
    }
}

void BaseDialogEx::minimizedWindow()
{
    showMinimized();
}

void BaseDialogEx::onCaptionCloseBtnClick()
{
    close();
}

void BaseDialogEx::mousePressEvent(QMouseEvent *event)
{
    if (hasMargins) {
        beginPointerGesture(event);
        event->accept();
    }
    QWidget::mousePressEvent(event);
}

void BaseDialogEx::mouseMoveEvent(QMouseEvent *event)
{
    if (hasMargins) {
        followPointer(event, 12);
        event->accept();
    }
    QWidget::mouseMoveEvent(event);
}

void BaseDialogEx::mouseReleaseEvent(QMouseEvent *event)
{
    endPointerGesture();
    event->accept();
    QWidget::mouseReleaseEvent(event);
}

void BaseDialogEx::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (isCaptionDoubleClick(event))
        maximizedOrNormalWindow();
}

void BaseDialogEx::keyPressEvent(QKeyEvent *event)
{
    if (consumesKey(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BaseDialogEx::focusOutEvent(QFocusEvent *event)
{
    endPointerGesture();
    QWidget::focusOutEvent(event);
}

void BaseDialogEx::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}

#include "moc_base_dialog_ex.cpp"
