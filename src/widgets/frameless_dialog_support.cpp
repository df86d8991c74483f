#include "widgets/frameless_dialog_support.h"

#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

FramelessChrome build_frameless_chrome(QDialog *dialog, int margin, int captionHeight,
                                       const QString &centralSheet, const QString &logoPath,
                                       const QString &closeButtonSheet)
{
    FramelessChrome c;
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);

    auto *dialogLayout = new QVBoxLayout(dialog);
    dialogLayout->setSpacing(0);
    dialogLayout->setContentsMargins(0, 0, 0, 0);

    c.centralWidget = new QWidget(dialog);
    c.centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    c.centralWidget->setStyleSheet(centralSheet);
    dialogLayout->addWidget(c.centralWidget, 0);

    c.centralLayout = new QVBoxLayout(c.centralWidget);
    c.centralLayout->setSpacing(0);
    c.centralLayout->setContentsMargins(margin, margin, margin, margin);

    c.captionLabel = new QLabel(c.centralWidget);
    c.captionLabel->setObjectName(QStringLiteral("mainCaptionTitle"));
    c.captionLabel->setMaximumSize(QWIDGETSIZE_MAX, captionHeight);
    c.captionLabel->setMinimumSize(0, captionHeight);
    c.captionLabel->setIndent(2 * captionHeight / 3 + 16);

    auto *row = new QHBoxLayout(c.captionLabel);
    row->setContentsMargins(10, 0, 6, 0);
    row->setSpacing(0);
    row->setDirection(QBoxLayout::LeftToRight);

    const int side = 2 * captionHeight / 3;
    c.logoLabel = new QLabel(c.captionLabel);
    c.logoLabel->setPixmap(QPixmap(logoPath));
    c.logoLabel->setMaximumSize(side, side);
    c.logoLabel->setScaledContents(true);
    row->addWidget(c.logoLabel);
    row->addStretch(0);

    c.closeButton = new QPushButton(c.captionLabel);
    c.closeButton->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    c.closeButton->setMaximumSize(side, side);
    c.closeButton->setStyleSheet(closeButtonSheet);
    QIcon icon;
    icon.addFile(QStringLiteral(":/image/close.png"), QSize(), QIcon::Normal, QIcon::Off);
    c.closeButton->setIcon(icon);
    row->addWidget(c.closeButton);

    c.centralLayout->addWidget(c.captionLabel, 0);

    c.mainFrame = new QFrame(c.centralWidget);
    c.mainFrame->setObjectName(QStringLiteral("baseMainFrame"));
    c.mainFrame->setFrameShape(QFrame::NoFrame);
    c.centralLayout->addWidget(c.mainFrame, 0);

    dialog->setStyleSheet(dialog->styleSheet()
                          + QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }"));
    return c;
}

void apply_caption_height(const FramelessChrome &c, int height, const QString &closeIconPath)
{
    c.captionLabel->setMaximumSize(QWIDGETSIZE_MAX, height);
    c.captionLabel->setMinimumSize(0, height);
    c.captionLabel->setIndent(2 * height / 3 + 16);

    const int side = 2 * height / 3;
    c.logoLabel->setMaximumSize(side, side);
    c.logoLabel->setMinimumSize(side, side);

    QIcon icon;
    icon.addFile(closeIconPath, QSize(), QIcon::Normal, QIcon::Off);
    c.closeButton->setIcon(icon);
    c.closeButton->setIconSize(QSize(height / 3, height / 3));
    c.closeButton->setMaximumSize(side, side);
    c.closeButton->setMinimumSize(side, side);
}

void center_dialog(QWidget *dialog, QWidget *reference, bool onScreen)
{
    if (!reference || onScreen) {
        // The whole desktop the first screen belongs to.
        QScreen *screen = QGuiApplication::primaryScreen();
        const QSize desktop = screen ? screen->virtualSize() : QSize();
        dialog->move((desktop.width() - dialog->width()) / 2, (desktop.height() - dialog->height()) / 2);
        return;
    }
    const QPoint origin = reference->mapToGlobal(QPoint(0, 0));
    dialog->move(origin.x() + (reference->width() - dialog->width()) / 2,
                 origin.y() + (reference->height() - dialog->height()) / 2);
}

int resize_edges_at(const QPoint &p, const QRect &g, int band)
{
    const bool right = p.x() > g.right() - band;
    const bool bottom = p.y() > g.bottom() - band;
    const bool left = p.x() < g.left() + band;
    const bool top = p.y() < g.top() + band;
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

bool in_outer_band(const QPoint &p, const QRect &g, int band)
{
    return p.x() < g.left() + band || p.x() > g.right() - band || p.y() > g.bottom() - band
        || p.y() < g.top() + band;
}

Qt::CursorShape edge_cursor_at(const QPoint &p, const QRect &g, int leftTopBand)
{
    const int corner = 20;
    const bool nearRight = p.x() > g.right() - corner;
    const bool nearBottom = p.y() > g.bottom() - corner;
    const bool nearLeft = p.x() < g.left() + corner;
    const bool nearTop = p.y() < g.top() + corner;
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

QRect resized_geometry(const QRect &pg, int edges, const QPoint &d, int minWidth, int minHeight)
{
    QRect r = pg;
    if (edges & 1)
        r.setWidth(pg.width() + d.x());
    if (edges & 2)
        r.setHeight(pg.height() + d.y());
    if (edges & 4) {
        if (pg.width() - d.x() < minWidth)
            r.setLeft(pg.left() + pg.width() - minWidth);
        else
            r.setLeft(pg.left() + d.x());
    }
    if (edges & 8) {
        if (pg.height() - d.y() < minHeight)
            r.setTop(pg.top() + pg.height() - minHeight);
        else
            r.setTop(pg.top() + d.y());
    }
    return r;
}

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

void maximize_on_pointer_screen(QWidget *dialog)
{
    dialog->showMaximized();
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = dialog->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Through the window, so that the widget keeps its maximised state while the window system
    // catches up.
    if (QWindow *window = dialog->windowHandle())
        window->setGeometry(screen->availableGeometry());
    else
        dialog->setGeometry(screen->availableGeometry());
}

void restore_normal(QWidget *dialog, bool moveBelowScreenTop)
{
    // The window system may report the restored geometry later; decide on the geometry being
    // restored, not on the maximised one still reported.
    QRect restored = dialog->normalGeometry();
    dialog->showNormal();
    if (!moveBelowScreenTop)
        return;
    if (!restored.isValid())
        restored = dialog->geometry();
    if (restored.top() < 0)
        dialog->setGeometry(restored.x(), 0, restored.width(), restored.height());
}
