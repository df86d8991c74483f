#include "widgets/frameless_dialog_core.h"

#include "widgets/opaque_window_frame.h"

#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kShadowMargin = 20;
constexpr int kBand = 20;

int resize_edges_at(const QPoint &p, const QRect &g)
{
    const bool right = p.x() > g.right() - kBand;
    const bool bottom = p.y() > g.bottom() - kBand;
    const bool left = p.x() < g.left() + kBand;
    const bool top = p.y() < g.top() + kBand;
    if (right && bottom)
        return 3;
    if (left && top)
        return 12;
    if (right && top)
        return 9;
    if (left && bottom)
        return 6;
    if (right)
        return 1;
    if (bottom)
        return 2;
    if (left)
        return 4;
    if (top)
        return 8;
    return 0;
}

Qt::CursorShape edge_cursor_at(const QPoint &p, const QRect &g, int leftTopBand)
{
    const bool nearRight = p.x() > g.right() - kBand;
    const bool nearBottom = p.y() > g.bottom() - kBand;
    const bool nearLeft = p.x() < g.left() + kBand;
    const bool nearTop = p.y() < g.top() + kBand;
    if ((nearRight && nearBottom) || (nearLeft && nearTop))
        return Qt::SizeFDiagCursor;
    if ((nearRight && nearTop) || (nearLeft && nearBottom))
        return Qt::SizeBDiagCursor;
    if (p.x() > g.right() - 15)
        return Qt::SizeHorCursor;
    if (p.y() > g.bottom() - 15)
        return Qt::SizeVerCursor;
    if (p.x() < g.left() + leftTopBand)
        return Qt::SizeHorCursor;
    if (p.y() < g.top() + leftTopBand)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

// Left and top edges stop at the minimum size with the opposite edge fixed; right and bottom
// are not limited here.
QRect resized_geometry(const QRect &pg, int edges, const QPoint &d, int minWidth, int minHeight)
{
    QRect r = pg;
    if (edges & 1)
        r.setWidth(pg.width() + d.x());
    if (edges & 2)
        r.setHeight(pg.height() + d.y());
    if (edges & 4)
        r.setLeft(pg.width() - d.x() < minWidth ? pg.left() + pg.width() - minWidth
                                                : pg.left() + d.x());
    if (edges & 8)
        r.setTop(pg.height() - d.y() < minHeight ? pg.top() + pg.height() - minHeight
                                                 : pg.top() + d.y());
    return r;
}

// Keeps a dragged dialog reachable: not below the primary screen's available bottom, not right of
// the summed screen widths, not above the top.
QPoint limited_drag_position(QPoint q)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    const QRect available = primary ? primary->availableGeometry() : QRect();
    if (q.y() + 50 > available.bottom())
        q.setY(available.bottom() - 50);
    int totalWidth = 0;
    for (QScreen *screen : QGuiApplication::screens())
        totalWidth += screen->geometry().width();
    if (q.x() + 50 >= totalWidth)
        q.setX(totalWidth - 50);
    if (q.y() + 50 <= 0)
        q.setY(-40);
    return q;
}

} // namespace

FramelessDialogCore::FramelessDialogCore(QDialog *dialog, bool hasMargins, const Look &look)
    : hasMargins(hasMargins)
    , m_dialog(dialog)
{
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);

    auto *dialogLayout = new QVBoxLayout(dialog);
    dialogLayout->setSpacing(0);
    dialogLayout->setContentsMargins(0, 0, 0, 0);

    centralWidget = new QWidget(dialog);
    centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    centralWidget->setStyleSheet(look.centralSheet);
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

    auto *row = new QHBoxLayout(captionLabel);
    row->setContentsMargins(10, 0, 6, 0);
    row->setSpacing(0);
    row->setDirection(QBoxLayout::LeftToRight);

    const int side = 2 * captionHeight / 3;
    logoLabel = new QLabel(captionLabel);
    logoLabel->setPixmap(QPixmap(look.logoPath));
    logoLabel->setMaximumSize(side, side);
    logoLabel->setScaledContents(true);
    row->addWidget(logoLabel);
    row->addStretch(0);

    closeButton = new QPushButton(captionLabel);
    closeButton->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    closeButton->setMaximumSize(side, side);
    closeButton->setStyleSheet(look.closeButtonSheet);
    QIcon icon;
    icon.addFile(QStringLiteral(":/image/close.png"), QSize(), QIcon::Normal, QIcon::Off);
    closeButton->setIcon(icon);
    row->addWidget(closeButton);

    centralLayout->addWidget(captionLabel, 0);
    captionShown = true;

    mainFrame = new QFrame(centralWidget);
    mainFrame->setObjectName(QStringLiteral("baseMainFrame"));
    mainFrame->setFrameShape(QFrame::NoFrame);
    centralLayout->addWidget(mainFrame, 0);

    dialog->setStyleSheet(
        dialog->styleSheet()
        + QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }"));

    m_opaqueFrame = new OpaqueWindowFrame(dialog, centralLayout);
    m_opaqueFrame->addShadowWidget(centralWidget);
    m_opaqueFrame->addShadowWidget(dialog);
}

FramelessDialogCore::~FramelessDialogCore() = default;

int FramelessDialogCore::marginWidth() const
{
    return hasMargins && !(m_opaqueFrame && m_opaqueFrame->isOpaque()) ? kShadowMargin : 0;
}

void FramelessDialogCore::useFrameSize()
{
    const int m = marginWidth();
    const int h = captionShown ? captionLabel->height() : 0;
    m_dialog->setGeometry(m_dialog->x(), m_dialog->y(), mainFrame->width() + 2 * m,
                          mainFrame->height() + 2 * m + h);
    centerWindow(false);
}

void FramelessDialogCore::setWindowSize(int width, int height)
{
    const int m = marginWidth();
    const int h = captionShown ? captionLabel->height() : 0;
    m_dialog->setGeometry(0, 0, width + 2 * m, height + 2 * m + h);
    centerWindow(false);
}

QRect FramelessDialogCore::frameGeometry() const
{
    const int m = marginWidth();
    return QRect(m_dialog->x() + m, m_dialog->y() + m, mainFrame->width(), mainFrame->height());
}

void FramelessDialogCore::centerOn(QWidget *reference, bool onScreen)
{
    if (!reference || onScreen) {
        // The whole desktop the first screen belongs to.
        QScreen *screen = QGuiApplication::primaryScreen();
        const QSize desktop = screen ? screen->virtualSize() : QSize();
        m_dialog->move((desktop.width() - m_dialog->width()) / 2,
                       (desktop.height() - m_dialog->height()) / 2);
        return;
    }
    const QPoint origin = reference->mapToGlobal(QPoint(0, 0));
    m_dialog->move(origin.x() + (reference->width() - m_dialog->width()) / 2,
                   origin.y() + (reference->height() - m_dialog->height()) / 2);
}

void FramelessDialogCore::showCaption(bool show)
{
    captionShown = show;
    captionLabel->setVisible(show);
}

void FramelessDialogCore::setCaptionText(const QString &text)
{
    captionLabel->setText(text);
}

void FramelessDialogCore::setNeedESC(bool need)
{
    needEsc = need;
}

void FramelessDialogCore::enableCaptionCanMove(bool enable)
{
    captionCanMove = enable;
}

void FramelessDialogCore::enableCaptionCanDBClick(bool enable)
{
    captionCanDBClick = enable;
}

void FramelessDialogCore::enableStretch(bool enable)
{
    stretchEnabled = enable;
    m_dialog->setMouseTracking(enable);
    const QList<QWidget *> children =
        m_dialog->findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively);
    for (QWidget *child : children)
        child->setMouseTracking(enable);
}

void FramelessDialogCore::applyCaptionHeight(int height, const QString &closeIconPath)
{
    captionLabel->setMaximumSize(QWIDGETSIZE_MAX, height);
    captionLabel->setMinimumSize(0, height);
    captionLabel->setIndent(2 * height / 3 + 16);

    const int side = 2 * height / 3;
    logoLabel->setMaximumSize(side, side);
    logoLabel->setMinimumSize(side, side);

    QIcon icon;
    icon.addFile(closeIconPath, QSize(), QIcon::Normal, QIcon::Off);
    closeButton->setIcon(icon);
    closeButton->setIconSize(QSize(height / 3, height / 3));
    closeButton->setMaximumSize(side, side);
    closeButton->setMinimumSize(side, side);
}

void FramelessDialogCore::applyRoundedCorners(int radius, const QString &hiddenCaptionRule)
{
    centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    // Polish the dialog now, so that its first polish at show time cannot bring back the content
    // frame's rules from before the corner rules.
    m_dialog->ensurePolished();
    QString sheet = m_dialog->styleSheet();
    if (captionShown) {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-bottom-left-radius: %1px; "
                                "border-bottom-right-radius: %1px; } ")
                     .arg(radius);
        captionLabel->setStyleSheet(
            captionLabel->styleSheet()
            + QStringLiteral("QLabel#mainCaptionTitle { border-top-left-radius: %1px; "
                             "border-top-right-radius: %1px; } ")
                  .arg(radius));
    } else {
        sheet += hiddenCaptionRule.arg(radius);
    }
    centralWidget->setStyleSheet(sheet);
    // A content frame polished before keeps its old rules otherwise.
    mainFrame->style()->unpolish(mainFrame);
    mainFrame->style()->polish(mainFrame);
    mainFrame->update();
}

QWidget *FramelessDialogCore::ensureMaskLayer()
{
    if (!maskLayer)
        maskLayer = new QWidget(centralWidget);
    return maskLayer;
}

bool FramelessDialogCore::inOuterBand(const QPoint &p) const
{
    if (marginWidth() == 0)
        return false;
    const QRect g = m_dialog->geometry();
    return p.x() < g.left() + kBand || p.x() > g.right() - kBand || p.y() > g.bottom() - kBand
           || p.y() < g.top() + kBand;
}

void FramelessDialogCore::beginPointerGesture(QMouseEvent *event)
{
    const QPoint p = event->globalPos();
    const QRect g = m_dialog->geometry();
    if (stretchEnabled && event->button() == Qt::LeftButton) {
        if (const int edges = resize_edges_at(p, g)) {
            resizing = true;
            resizeEdges = edges;
            pressGlobalPos = p;
            pressGeometry = g;
        }
    }
    // The drag strip is the top margin plus the caption height, caption shown or not.
    if (!resizing && !m_dialog->isMaximized() && captionCanMove && event->button() == Qt::LeftButton
        && event->pos().y() < captionHeight + marginWidth()) {
        moving = true;
        dragOffset = p - g.topLeft();
    }
}

void FramelessDialogCore::followPointer(QMouseEvent *event, int leftTopCursorBand)
{
    const QPoint p = event->globalPos();
    if (stretchEnabled && !m_dialog->isMaximized()) {
        m_dialog->setCursor(edge_cursor_at(p, m_dialog->geometry(), leftTopCursorBand));
        if (resizing && (resizeEdges & 15)) {
            m_dialog->setGeometry(resized_geometry(pressGeometry, resizeEdges, p - pressGlobalPos,
                                                   mainFrame->minimumWidth() + 2 * marginWidth(),
                                                   mainFrame->minimumHeight() + 2 * marginWidth()));
        }
    }
    if (captionCanMove && moving) {
        const QPoint q = limited_drag_position(p - dragOffset);
        m_dialog->move(q);
        // Absorb any correction the window system made to the position.
        dragOffset = (q + dragOffset) - m_dialog->geometry().topLeft();
    }
}

void FramelessDialogCore::endPointerGesture()
{
    moving = false;
    resizing = false;
}

bool FramelessDialogCore::isCaptionDoubleClick(QMouseEvent *event) const
{
    if (!hasMargins || !captionCanDBClick)
        return false;
    const int limit = m_dialog->isMaximized() ? captionHeight : captionHeight + marginWidth();
    return event->pos().y() < limit;
}

bool FramelessDialogCore::consumesKey(QKeyEvent *event) const
{
    if (needEsc)
        return false;
    const int key = event->key();
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void FramelessDialogCore::maximizeOnPointerScreen()
{
    centralLayout->setContentsMargins(0, 0, 0, 0);
    m_dialog->showMaximized();
    // No screen under the pointer (between or outside the screens): the dialog's own, else the
    // primary one.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = m_dialog->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Through the window, so that the widget keeps its maximised state while the window system
    // catches up.
    if (QWindow *window = m_dialog->windowHandle())
        window->setGeometry(screen->availableGeometry());
    else
        m_dialog->setGeometry(screen->availableGeometry());
}

void FramelessDialogCore::restoreNormal(bool moveBelowScreenTop)
{
    const int m = marginWidth();
    centralLayout->setContentsMargins(m, m, m, m);
    // The window system may report the restored geometry later; decide on the geometry being
    // restored, not on the maximised one still reported.
    QRect restored = m_dialog->normalGeometry();
    m_dialog->showNormal();
    if (!moveBelowScreenTop)
        return;
    if (!restored.isValid())
        restored = m_dialog->geometry();
    if (restored.top() < 0)
        m_dialog->setGeometry(restored.x(), 0, restored.width(), restored.height());
}
