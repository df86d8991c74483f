#include "widgets/base_dialog_ex.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/frameless_dialog_support.h"

namespace {

constexpr int kShadowMargin = 20;
constexpr int kBand = 20;
constexpr int kLeftTopCursorBand = 12;

} // namespace

BaseDialogEx::BaseDialogEx(QWidget *parent, bool hasMargins)
    : QDialog(parent)
    , hasMargins(hasMargins)
{
    const FramelessChrome chrome = build_frameless_chrome(
        this, marginWidth(), captionHeight,
        QStringLiteral("QWidget#mainCentralWidget{border-width: %1px; border-image: "
                       "url(:/image/main_window_shadow.png) %1; }")
            .arg(kShadowMargin),
        QStringLiteral(":/image/logo@2x.png"),
        QStringLiteral("QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
                       "QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}"));
    centralWidget = chrome.centralWidget;
    centralLayout = chrome.centralLayout;
    captionLabel = chrome.captionLabel;
    logoLabel = chrome.logoLabel;
    closeButton = chrome.closeButton;
    mainFrame = chrome.mainFrame;
    captionShown = true;
    connect(closeButton, &QPushButton::clicked, this, &BaseDialogEx::onCaptionCloseBtnClick);
}

BaseDialogEx::~BaseDialogEx() = default;

void BaseDialogEx::useFrameSize()
{
    const int m = marginWidth();
    const int h = captionShown ? captionLabel->height() : 0;
    setGeometry(x(), y(), mainFrame->width() + 2 * m, mainFrame->height() + 2 * m + h);
    centerWindow(false);
}

void BaseDialogEx::setWindowSize(int width, int height)
{
    const int m = marginWidth();
    const int h = captionShown ? captionLabel->height() : 0;
    setGeometry(0, 0, width + 2 * m, height + 2 * m + h);
    centerWindow(false);
}

void BaseDialogEx::centerWindow(bool onScreen)
{
    // Centred on the parent widget itself, not on its window.
    center_dialog(this, parentWidget(), onScreen);
}

QRect BaseDialogEx::frameGeometry() const
{
    const int m = marginWidth();
    return QRect(x() + m, y() + m, mainFrame->width(), mainFrame->height());
}

void BaseDialogEx::enableStretch(bool enable)
{
    stretchEnabled = enable;
    setMouseTracking(enable);
    const QList<QWidget *> children = findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively);
    for (QWidget *child : children)
        child->setMouseTracking(enable);
}

void BaseDialogEx::enableCaptionCanMove(bool enable)
{
    captionCanMove = enable;
}

void BaseDialogEx::enableCaptionCanDBClick(bool enable)
{
    captionCanDBClick = enable;
}

void BaseDialogEx::setNeedESC(bool need)
{
    needEsc = need;
}

void BaseDialogEx::setCaptionText(const QString &text)
{
    captionLabel->setText(text);
}

void BaseDialogEx::showCaption(bool show)
{
    captionShown = show;
    captionLabel->setVisible(show);
}

void BaseDialogEx::setCaptionHeight(int height)
{
    captionHeight = height;
    if (!captionShown)
        return;
    FramelessChrome chrome;
    chrome.captionLabel = captionLabel;
    chrome.logoLabel = logoLabel;
    chrome.closeButton = closeButton;
    apply_caption_height(chrome, height, QStringLiteral(":/image/close.png"));
}

void BaseDialogEx::setBorderRadius(int radius)
{
    centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    QString sheet = styleSheet();
    if (captionShown) {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-bottom-left-radius: %1px; "
                                "border-bottom-right-radius: %1px; } ")
                     .arg(radius);
        captionLabel->setStyleSheet(captionLabel->styleSheet()
                                    + QStringLiteral("QLabel#mainCaptionTitle { border-top-left-radius: %1px; "
                                                     "border-top-right-radius: %1px; } ")
                                          .arg(radius));
    } else {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px;}").arg(radius);
    }
    centralWidget->setStyleSheet(sheet);

    if (hasMargins) {
        // The dialog owns the new effect and deletes the one it replaces.
        auto *effect = new QGraphicsDropShadowEffect;
        effect->setBlurRadius(20);
        effect->setColor(QColor(200, 200, 200, 255));
        effect->setOffset(0, 4);
        setGraphicsEffect(effect);
    }
}

void BaseDialogEx::setMaskLayer(bool show, bool transparent)
{
    if (!maskLayer)
        maskLayer = new QWidget(centralWidget);
    if (!show) {
        maskLayer->hide();
        return;
    }
    maskLayer->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: %2px;")
                                 .arg(transparent ? 0.0 : 0.5)
                                 .arg(0));
    maskLayer->move(0, 0);
    maskLayer->setFixedSize(size());
    maskLayer->show();
    maskLayer->raise();
}

void BaseDialogEx::setShadowEffect(QWidget *widget, double opacity)
{
    if (!widget)
        return;
    auto *effect = new QGraphicsDropShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setColor(QColor(0, 0, 0, int(255 * opacity)));
    effect->setOffset(0, 4);
    widget->setGraphicsEffect(effect);
}

void BaseDialogEx::maximizedOrNormalWindow()
{
    if (isMaximized()) {
        const int m = marginWidth();
        centralLayout->setContentsMargins(m, m, m, m);
        restore_normal(this, false);
        emit windowShowState(false);
        return;
    }
    centralLayout->setContentsMargins(0, 0, 0, 0);
    maximize_on_pointer_screen(this);
    emit windowShowState(true);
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
    if (!hasMargins) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint p = event->globalPos();
    const QRect g = geometry();

    if (stretchEnabled && event->button() == Qt::LeftButton) {
        if (const int edges = resize_edges_at(p, g, kBand)) {
            resizing = true;
            resizeEdges = edges;
            pressGlobalPos = p;
            pressGeometry = g;
        }
    }

    if (!resizing && !isMaximized() && captionCanMove && event->button() == Qt::LeftButton
        && event->pos().y() < captionHeight + kBand) {
        moving = true;
        dragOffset = p - g.topLeft();
    }

    event->accept();
    QWidget::mousePressEvent(event);
}

void BaseDialogEx::mouseMoveEvent(QMouseEvent *event)
{
    if (!hasMargins) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint p = event->globalPos();

    if (stretchEnabled && !isMaximized()) {
        setCursor(edge_cursor_at(p, geometry(), kLeftTopCursorBand));
        if (resizing && (resizeEdges & 15)) {
            setGeometry(resized_geometry(pressGeometry, resizeEdges, p - pressGlobalPos,
                                         mainFrame->minimumWidth() + 2 * kShadowMargin,
                                         mainFrame->minimumHeight() + 2 * kShadowMargin));
        }
    }

    if (captionCanMove && moving) {
        const QPoint q = limited_drag_position(p - dragOffset);
        move(q);
        dragOffset = (q + dragOffset) - geometry().topLeft();
    }

    event->accept();
    QWidget::mouseMoveEvent(event);
}

void BaseDialogEx::mouseReleaseEvent(QMouseEvent *event)
{
    moving = false;
    resizing = false;
    event->accept();
    QWidget::mouseReleaseEvent(event);
}

void BaseDialogEx::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!hasMargins || !captionCanDBClick)
        return;
    const int limit = isMaximized() ? captionHeight : captionHeight + kBand;
    if (event->pos().y() < limit)
        maximizedOrNormalWindow();
}

void BaseDialogEx::keyPressEvent(QKeyEvent *event)
{
    if (!needEsc) {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void BaseDialogEx::focusOutEvent(QFocusEvent *event)
{
    resizing = false;
    moving = false;
    QWidget::focusOutEvent(event);
}

void BaseDialogEx::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}
