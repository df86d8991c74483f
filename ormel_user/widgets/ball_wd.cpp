#include "widgets/ball_wd.h"

#include "ui_ball_wd.h"

#include <QCursor>
#include <QDebug>
#include <QMainWindow>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

struct Flight
{
    QSize startSize;
    QSize endSize;
    int duration;
    QEasingCurve::Type curve;
    int hideAfter;
};

const Flight kToWidget {QSize(20, 20), QSize(3, 3), 1500, QEasingCurve::OutInQuad, 2100};
const Flight kToPoint {QSize(15, 15), QSize(5, 5), 1200, QEasingCurve::OutInSine, 1400};

} // namespace

BallWd::BallWd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::BallWd)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    // Out of sight until its first flight, also in a window that is shown later.
    hide();
}

BallWd::~BallWd()
{
    if (m_animation) {
        m_animation->stop();
        delete m_animation;
    }
}

void BallWd::init(QWidget *target)
{
    setGeometry(0, 0, 0, 0);
    m_target = target;
    if (!m_animation)
        m_animation = new QPropertyAnimation(this, "geometry", this);
}

QWidget *BallWd::topWindowParent(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (qobject_cast<QMainWindow *>(w))
            return w;
    return nullptr;
}

void BallWd::showAnimation(const QPoint &targetPt, QWidget *widget)
{
    QWidget *window = topWindowParent(widget);
    if (!window) {
        qDebug() << "[showAnimation] no main window holds the widget; no ball flies";
        return;
    }
    (new BallWd(window))->animation(targetPt);
}

void BallWd::showAnimation(const QWidget *widget)
{
    if (!widget) {
        qDebug() << "[showAnimation] no widget; no ball flies";
        return;
    }
    showAnimation(widget->mapToGlobal(QPoint(10, 10)), const_cast<QWidget *>(widget));
}

void BallWd::animation()
{
    flyToTarget(QCursor::pos());
}

void BallWd::animationV2(QPoint startPt)
{
    flyToTarget(startPt);
}

void BallWd::animation(QPoint targetPt)
{
    QWidget *parent = parentWidget();
    if (!parent) {
        qDebug() << "[animation] the ball has no parent widget to fly over";
        return;
    }
    const QPoint start = parent->mapFromGlobal(QCursor::pos());
    const QPoint target = parent->mapFromGlobal(targetPt);
    qDebug("[animation] %d, %d, %d, %d", start.x(), start.y(), target.x(), target.y());
    init(nullptr);
    fly(start, target, false);
}

void BallWd::flyToTarget(const QPoint &startGlobal)
{
    QWidget *parent = parentWidget();
    if (!parent || !m_target) {
        qDebug() << "[animation] the ball needs a parent widget and a target widget from init";
        return;
    }
    fly(parent->mapFromGlobal(startGlobal),
        parent->mapFromGlobal(m_target->mapToGlobal(QPoint(10, 10))), true);
}

void BallWd::fly(const QPoint &start, const QPoint &target, bool toWidget)
{
    const Flight &flight = toWidget ? kToWidget : kToPoint;
    show();
    m_animation->setDuration(flight.duration);
    m_animation->setStartValue(QRect(start, flight.startSize));
    m_animation->setEndValue(QRect(target, flight.endSize));
    m_animation->setEasingCurve(flight.curve);
    m_animation->start();
    QTimer::singleShot(flight.hideAfter, this, &QWidget::hide);
}

void BallWd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(255, 0, 0, 255));
    painter.drawEllipse(QRect(0, 0, width() - 2, height() - 2));
}
