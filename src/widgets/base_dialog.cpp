#include "widgets/base_dialog.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kShadowMargin = 20;
constexpr int kBand = 20;

const char kCentralSheet[] =
    "QWidget#mainCentralWidget{border-width: %1px; border-image: url(:/image/main_window_shadow.png) %1;}";
const char kCloseButtonSheet[] =
    "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
    "QPushButton#mainCaptionCloseBtn:hover { background-color: #FF5555;}";
const char kMainFrameSheet[] = "QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }";

QList<QWidget *> all_descendants(QWidget *root)
{
    return root->findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively);
}

// Size of the whole desktop (the virtual desktop the first screen belongs to).
QSize desktop_size()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualSize() : QSize();
}

QRect primary_available_geometry()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int summed_screen_width()
{
    int total = 0;
    for (QScreen *screen : QGuiApplication::screens())
        total += screen->geometry().width();
    return total;
}

} // namespace

BaseDialog::BaseDialog(QWidget *parent, bool hasMargins)
    : QDialog(parent)
    , hasMargins(hasMargins)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setSpacing(0);
    dialogLayout->setContentsMargins(0, 0, 0, 0);

    centralWidget = new QWidget(this);
    centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    centralWidget->setStyleSheet(QString::fromLatin1(kCentralSheet).arg(kShadowMargin));
    dialogLayout->addWidget(centralWidget, 0);

    centralLayout = new QVBoxLayout(centralWidget);
    centralLayout->setSpacing(0);
    const int m = marginWidth();
    centralLayout->setContentsMargins(m, m, m, m);

    captionLabel = new QLabel(centralWidget);
    captionLabel->setObjectName(QStringLiteral("mainCaptionTitle"));
    captionLabel->setMaximumSize(QWIDGETSIZE_MAX, captionHeight);
    captionLabel->setMinimumSize(0, captionHeight);
    captionLabel->setIndent(2 * captionHeight / 3 + 16);

    auto *captionRow = new QHBoxLayout(captionLabel);
    captionRow->setContentsMargins(10, 0, 6, 0);
    captionRow->setSpacing(0);
    captionRow->setDirection(QBoxLayout::LeftToRight);

    const int buttonSide = 2 * captionHeight / 3;
    logoLabel = new QLabel(captionLabel);
    logoLabel->setPixmap(QPixmap(QStringLiteral(":/image/app_logo@2x.png")));
    logoLabel->setMaximumSize(buttonSide, buttonSide);
    logoLabel->setScaledContents(true);
    captionRow->addWidget(logoLabel);
    captionRow->addStretch(0);

    closeButton = new QPushButton(captionLabel);
    closeButton->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    closeButton->setMaximumSize(buttonSide, buttonSide);
    closeButton->setStyleSheet(QString::fromLatin1(kCloseButtonSheet));
    QIcon closeIcon;
    closeIcon.addFile(QStringLiteral(":/image/close.png"), QSize(), QIcon::Normal, QIcon::Off);
    closeButton->setIcon(closeIcon);
    captionRow->addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);

    centralLayout->addWidget(captionLabel, 0);
    captionShown = true;

    mainFrame = new QFrame(centralWidget);
    mainFrame->setObjectName(QStringLiteral("baseMainFrame"));
    mainFrame->setFrameShape(QFrame::NoFrame);
    centralLayout->addWidget(mainFrame, 0);

    setStyleSheet(styleSheet() + QString::fromLatin1(kMainFrameSheet));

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

void BaseDialog::setWindowSize(int width, int height)
{
    const int m = marginWidth();
    const int h = captionShown ? captionLabel->height() : 0;
    setGeometry(0, 0, width + 2 * m, height + 2 * m + h);
    centerWindow(false);
}

void BaseDialog::centerWindow(bool onScreen)
{
    QWidget *reference = parentWidget() ? parentWidget()->window() : nullptr;
    if (!reference || onScreen) {
        const QSize desktop = desktop_size();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
        return;
    }
    const QPoint origin = reference->mapToGlobal(QPoint(0, 0));
    move(origin.x() + (reference->width() - width()) / 2,
         origin.y() + (reference->height() - height()) / 2);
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

    captionLabel->setMaximumSize(QWIDGETSIZE_MAX, height);
    captionLabel->setMinimumSize(0, height);
    captionLabel->setIndent(2 * height / 3 + 16);

    const int side = 2 * height / 3;
    logoLabel->setMaximumSize(side, side);
    logoLabel->setMinimumSize(side, side);

    QIcon closeIcon;
    closeIcon.addFile(QStringLiteral(":/image/nav_close.png"), QSize(), QIcon::Normal, QIcon::Off);
    closeButton->setIcon(closeIcon);
    closeButton->setIconSize(QSize(height / 3, height / 3));
    closeButton->setMaximumSize(side, side);
    closeButton->setMinimumSize(side, side);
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
    for (QWidget *child : all_descendants(this))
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
        // The effect is ours for the dialog's life; a repeated call installs the same object again.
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
        showNormal();
        if (geometry().top() < 0)
            move(geometry().x(), 0);
        return;
    }
    centralLayout->setContentsMargins(0, 0, 0, 0);
    showMaximized();
    // No screen under the pointer (it may lie between or outside screens): use our own screen.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->availableGeometry());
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

    if (closeOnClickShadowBorder
        && (p.x() < g.left() + kBand || p.x() > g.right() - kBand || p.y() > g.bottom() - kBand
            || p.y() < g.top() + kBand)) {
        event->accept();
        QWidget::mousePressEvent(event);
        close();
        return;
    }

    if (stretchEnabled && event->button() == Qt::LeftButton) {
        const bool right = p.x() > g.right() - kBand;
        const bool bottom = p.y() > g.bottom() - kBand;
        const bool left = p.x() < g.left() + kBand;
        const bool top = p.y() < g.top() + kBand;
        int edges = 0;
        if (right && bottom)
            edges = 3;
        else if (left && top)
            edges = 12;
        else if (right && top)
            edges = 9;
        else if (left && bottom)
            edges = 6;
        else if (right)
            edges = 1;
        else if (bottom)
            edges = 2;
        else if (left)
            edges = 4;
        else if (top)
            edges = 8;
        if (edges) {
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
        const QRect g = geometry();
        const bool nearRight = p.x() > g.right() - kBand;
        const bool nearBottom = p.y() > g.bottom() - kBand;
        const bool nearLeft = p.x() < g.left() + kBand;
        const bool nearTop = p.y() < g.top() + kBand;
        Qt::CursorShape shape = Qt::ArrowCursor;
        if ((nearRight && nearBottom) || (nearLeft && nearTop))
            shape = Qt::SizeFDiagCursor;
        else if ((nearRight && nearTop) || (nearLeft && nearBottom))
            shape = Qt::SizeBDiagCursor;
        else if (p.x() > g.right() - 15)
            shape = Qt::SizeHorCursor;
        else if (p.y() > g.bottom() - 15)
            shape = Qt::SizeVerCursor;
        else if (nearLeft)
            shape = Qt::SizeHorCursor;
        else if (nearTop)
            shape = Qt::SizeVerCursor;
        setCursor(shape);

        if (resizing) {
            const QPoint d = p - pressGlobalPos;
            const int minW = mainFrame->minimumWidth() + 2 * kShadowMargin;
            const int minH = mainFrame->minimumHeight() + 2 * kShadowMargin;
            QRect r = pressGeometry;
            const QRect &pg = pressGeometry;
            if (resizeEdges & 1)
                r.setWidth(pg.width() + d.x());
            if (resizeEdges & 2)
                r.setHeight(pg.height() + d.y());
            if (resizeEdges & 4) {
                if (pg.width() - d.x() < minW)
                    r.setLeft(pg.left() + pg.width() - minW);
                else
                    r.setLeft(pg.left() + d.x());
            }
            if (resizeEdges & 8) {
                if (pg.height() - d.y() < minH)
                    r.setTop(pg.top() + pg.height() - minH);
                else
                    r.setTop(pg.top() + d.y());
            }
            if (resizeEdges & 15)
                setGeometry(r);
        }
    }

    if (captionCanMove && moving) {
        QPoint q = p - dragOffset;
        const QRect available = primary_available_geometry();
        if (q.y() + 50 > available.bottom())
            q.setY(available.bottom() - 50);
        const int totalWidth = summed_screen_width();
        if (q.x() + 50 >= totalWidth)
            q.setX(totalWidth - 50);
        if (q.y() + 50 <= 0)
            q.setY(-40);
        move(q);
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
