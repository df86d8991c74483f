#include "widgets/base_dialog.h"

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

} // namespace

BaseDialog::BaseDialog(QWidget *parent, bool hasMargins)
    : QDialog(parent)
    , hasMargins(hasMargins)
{
    const FramelessChrome chrome = build_frameless_chrome(
        this, marginWidth(), captionHeight,
        QStringLiteral("QWidget#mainCentralWidget{border-width: %1px; border-image: "
                       "url(:/image/main_window_shadow.png) %1;}")
            .arg(kShadowMargin),
        QStringLiteral(":/image/app_logo@2x.png"),
        QStringLiteral("QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
                       "QPushButton#mainCaptionCloseBtn:hover { background-color: #FF5555;}"));
    centralWidget = chrome.centralWidget;
    centralLayout = chrome.centralLayout;
    captionLabel = chrome.captionLabel;
    logoLabel = chrome.logoLabel;
    closeButton = chrome.closeButton;
    mainFrame = chrome.mainFrame;
    captionShown = true;
    connect(closeButton, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);

    shadowEffect = new QGraphicsDropShadowEffect(this);
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::useFrameSize()
{
    const int m = marginWidth();
    const int h = captionShown ? captionLabel->height() : 0;
    setGeometry(x(), y(), mainFrame->width() + 2 * m, mainFrame->height() + 2 * m + h);
    centerWindow(false);
}

void BaseDialog::growToFitContent()
{
    QLayout *form = mainFrame->layout();
    if (!form)
        return;
    const int needed = form->hasHeightForWidth() ? form->totalHeightForWidth(mainFrame->width())
                                                 : form->totalSizeHint().height();
    const int extra = needed - mainFrame->height();
    if (extra <= 0)
        return;
    mainFrame->resize(mainFrame->width(), needed);
    resize(width(), height() + extra);
    centerWindow(false);
}

void BaseDialog::setWindowSize(int width, int height)
{
    const int m = marginWidth();
    const int h = captionShown ? captionLabel->height() : 0;
    setGeometry(0, 0, width + 2 * m, height + 2 * m + h);
    centerWindow(false);
}

void BaseDialog::centerWindow(bool onScreen)
{
    center_dialog(this, parentWidget() ? parentWidget()->window() : nullptr, onScreen);
}

QRect BaseDialog::frameGeometry() const
{
    const int m = marginWidth();
    return QRect(x() + m, y() + m, mainFrame->width(), mainFrame->height());
}

void BaseDialog::showCaption(bool show)
{
    captionShown = show;
    captionLabel->setVisible(show);
}

void BaseDialog::setCaptionText(const QString &text)
{
    captionLabel->setText(text);
}

void BaseDialog::setCaptionHeight(int height)
{
    captionHeight = height;
    if (!captionShown)
        return;
    updateCaptionStyleSheet();
    FramelessChrome chrome;
    chrome.captionLabel = captionLabel;
    chrome.logoLabel = logoLabel;
    chrome.closeButton = closeButton;
    apply_caption_height(chrome, height, QStringLiteral(":/image/nav_close.png"));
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

void BaseDialog::setNeedESC(bool need)
{
    needEsc = need;
}

void BaseDialog::setCloseOnClickShadowBorder(bool close)
{
    closeOnClickShadowBorder = close;
}

void BaseDialog::enableCaptionCanMove(bool enable)
{
    captionCanMove = enable;
}

void BaseDialog::enableCaptionCanDBClick(bool enable)
{
    captionCanDBClick = enable;
}

void BaseDialog::enableStretch(bool enable)
{
    stretchEnabled = enable;
    setMouseTracking(enable);
    const QList<QWidget *> children = findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively);
    for (QWidget *child : children)
        child->setMouseTracking(enable);
}

void BaseDialog::setHasMargins(bool has)
{
    const int m = has ? kShadowMargin : 0;
    centralLayout->setContentsMargins(m, m, m, m);
}

void BaseDialog::setBorderRadius(int radius)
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
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px; }").arg(radius);
    }
    centralWidget->setStyleSheet(sheet);

    if (hasMargins) {
        shadowEffect->setBlurRadius(20);
        shadowEffect->setColor(QColor(200, 200, 200, 255));
        shadowEffect->setOffset(0, 4);
        if (centralWidget->graphicsEffect() != shadowEffect)
            centralWidget->setGraphicsEffect(shadowEffect);
    }
}

void BaseDialog::setMaskLayer(bool show)
{
    if (!maskLayer)
        maskLayer = new QWidget(centralWidget);
    if (!show) {
        maskLayer->hide();
        return;
    }
    maskLayer->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, 0.5);"));
    if (isMaximized()) {
        maskLayer->move(0, 0);
        maskLayer->setFixedSize(size());
    } else {
        maskLayer->move(kShadowMargin, kShadowMargin);
        maskLayer->setFixedSize(width() - 2 * kShadowMargin, height() - 2 * kShadowMargin);
    }
    maskLayer->show();
    maskLayer->raise();
}

void BaseDialog::maximizedOrNormalWindow()
{
    if (isMaximized()) {
        const int m = marginWidth();
        centralLayout->setContentsMargins(m, m, m, m);
        restore_normal(this, true);
        return;
    }
    centralLayout->setContentsMargins(0, 0, 0, 0);
    maximize_on_pointer_screen(this);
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
    const QPoint p = event->globalPos();
    const QRect g = geometry();

    if (closeOnClickShadowBorder && in_outer_band(p, g, kBand)) {
        event->accept();
        QWidget::mousePressEvent(event);
        close();
        return;
    }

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

void BaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!hasMargins) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint p = event->globalPos();

    if (stretchEnabled && !isMaximized()) {
        setCursor(edge_cursor_at(p, geometry(), kBand));
        if (resizing && (resizeEdges & 15)) {
            setGeometry(resized_geometry(pressGeometry, resizeEdges, p - pressGlobalPos,
                                         mainFrame->minimumWidth() + 2 * kShadowMargin,
                                         mainFrame->minimumHeight() + 2 * kShadowMargin));
        }
    }

    if (captionCanMove && moving) {
        const QPoint q = limited_drag_position(p - dragOffset);
        move(q);
        // Absorb any correction the window system made to the position.
        dragOffset = (q + dragOffset) - geometry().topLeft();
    }

    event->accept();
    QWidget::mouseMoveEvent(event);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    moving = false;
    resizing = false;
    event->accept();
    QWidget::mouseReleaseEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!hasMargins || !captionCanDBClick)
        return;
    const int limit = isMaximized() ? captionHeight : captionHeight + kBand;
    if (event->pos().y() < limit)
        maximizedOrNormalWindow();
}

void BaseDialog::keyPressEvent(QKeyEvent *event)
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

void BaseDialog::focusOutEvent(QFocusEvent *event)
{
    resizing = false;
    moving = false;
    QWidget::focusOutEvent(event);
}
