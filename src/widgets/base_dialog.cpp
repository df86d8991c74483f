#include "widgets/base_dialog.h"

#include "widgets/opaque_window_frame.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

FramelessDialogCore::Look base_dialog_look()
{
    return {QStringLiteral("QWidget#mainCentralWidget{border-width: 20px; border-image: "
                           "url(:/image/main_window_shadow.png) 20;}"),
            QStringLiteral(":/image/app_logo@2x.png"),
            QStringLiteral("QPushButton#mainCaptionCloseBtn { border: 0; background-color: "
                           "rgba(255, 255, 255, 0);}"
                           "QPushButton#mainCaptionCloseBtn:hover { background-color: #FF5555;}")};
}

} // namespace

BaseDialog::BaseDialog(QWidget *parent, bool hasMargins)
    : QDialog(parent)
    , FramelessDialogCore(this, hasMargins, base_dialog_look())
{
    connect(closeButton, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);
    shadowEffect = new QGraphicsDropShadowEffect(this);
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::centerWindow(bool onScreen)
{
    centerOn(parentWidget() ? parentWidget()->window() : nullptr, onScreen);
}

void BaseDialog::growToFitContent()
{
    QLayout *form = mainFrame->layout();
    if (!form)
        return;
    // Measured anew: a form not shown yet keeps its measures from before a change of its texts.
    for (QWidget *widget : mainFrame->findChildren<QWidget *>())
        widget->updateGeometry();
    for (QLayout *layout : mainFrame->findChildren<QLayout *>())
        layout->invalidate();
    const int needed = form->hasHeightForWidth() ? form->totalHeightForWidth(mainFrame->width())
                                                 : form->totalSizeHint().height();
    const int extra = needed - mainFrame->height();
    if (extra <= 0)
        return;
    mainFrame->resize(mainFrame->width(), needed);
    resize(width(), height() + extra);
    centerWindow(false);
}

void BaseDialog::setCaptionHeight(int height)
{
    captionHeight = height;
    if (!captionShown)
        return;
    updateCaptionStyleSheet();
    applyCaptionHeight(height, QStringLiteral(":/image/nav_close.png"));
}

void BaseDialog::setTitleBarBackgroundColor(const QString &color)
{
    titleBarBackgroundColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::setTitleBarBackgroundCloseColor(const QString &color)
{
    titleBarBackgroundCloseColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::setTitleBarTextColor(const QString &color)
{
    titleBarTextColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::updateCaptionStyleSheet()
{
    // Successive single-argument substitutions: each fills the lowest placeholder left.
    const QString sheet =
        QStringLiteral("QLabel#mainCaptionTitle {color: %4; background-color: "
                       "qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); "
                       "font-size: %3px; }")
            .arg(titleBarBackgroundColor)
            .arg(titleBarBackgroundCloseColor)
            .arg(captionHeight / 2)
            .arg(titleBarTextColor);
    captionLabel->setStyleSheet(sheet);
}

void BaseDialog::setCloseOnClickShadowBorder(bool close)
{
    closeOnClickShadowBorder = close;
}

void BaseDialog::setHasMargins(bool has)
{
    const int m = has ? 20 : 0;
    centralLayout->setContentsMargins(m, m, m, m);
}

void BaseDialog::setBorderRadius(int radius)
{
    applyRoundedCorners(radius, QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px; }"));
    if (hasMargins) {
        shadowEffect->setBlurRadius(20);
        shadowEffect->setColor(QColor(200, 200, 200, 255));
        shadowEffect->setOffset(0, 4);
        if (centralWidget->graphicsEffect() != shadowEffect)
            centralWidget->setGraphicsEffect(shadowEffect);
        opaqueFrame()->suppressShadows();
    }
}

void BaseDialog::setMaskLayer(bool show)
{
    QWidget *mask = ensureMaskLayer();
    if (!show) {
        mask->hide();
        return;
    }
    mask->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, 0.5);"));
    // 20 px in also for dialogs without margins; over the whole dialog while its margin is not
    // shown.
    const int inset = hasMargins ? marginWidth() : 20;
    if (isMaximized()) {
        mask->move(0, 0);
        mask->setFixedSize(size());
    } else {
        mask->move(inset, inset);
        mask->setFixedSize(width() - 2 * inset, height() - 2 * inset);
    }
    mask->show();
    mask->raise();
}

void BaseDialog::maximizedOrNormalWindow()
{
    if (isMaximized())
        restoreNormal(true);
    else
        maximizeOnPointerScreen();
}

void BaseDialog::minimizedWindow()
{
    showMinimized();
}

void BaseDialog::onCaptionCloseBtnClick()
{
    close();
}

void BaseDialog::mousePressEvent(QMouseEvent *event)
{
    if (!hasMargins) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press in the outer band may close the dialog, even where a resize would start.
    const bool closeNow = closeOnClickShadowBorder && inOuterBand(event->globalPos());
    if (!closeNow)
        beginPointerGesture(event);
    event->accept();
    QWidget::mousePressEvent(event);
    if (closeNow)
        close();
}

void BaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (hasMargins) {
        followPointer(event, 20);
        event->accept();
    }
    QWidget::mouseMoveEvent(event);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    endPointerGesture();
    event->accept();
    QWidget::mouseReleaseEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (isCaptionDoubleClick(event))
        maximizedOrNormalWindow();
}

void BaseDialog::keyPressEvent(QKeyEvent *event)
{
    if (consumesKey(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BaseDialog::focusOutEvent(QFocusEvent *event)
{
    endPointerGesture();
    QWidget::focusOutEvent(event);
}

#include "moc_base_dialog.cpp"
