#pragma once

// A red ball that flies over its parent window from a start point to a target point, shrinking
// on the way, and hides itself shortly after arriving.

#include "../ormel_user_global.h"

#include <QPoint>
#include <QWidget>
#include <memory>

class QPropertyAnimation;

namespace Ui {
class BallWd;
}

class ORMEL_USER_EXPORT BallWd : public QWidget
{
    Q_OBJECT

public:
    explicit BallWd(QWidget *parent = nullptr);
    ~BallWd() override;

    // Target widget of animation() and animationV2() (null allowed).
    void init(QWidget *target);

    // A new ball in the main window holding `widget`, flying from the pointer to `targetPt`
    // (screen coordinates). Refused, with a log line, when no main window holds the widget.
    static void showAnimation(const QPoint &targetPt, QWidget *widget);
    // The same, to the widget's point (10, 10).
    static void showAnimation(const QWidget *widget);
    // The nearest QMainWindow among the widget and its ancestors, or null.
    static QWidget *topWindowParent(QWidget *widget);

public slots:
    // From the pointer to the target widget's (10, 10).
    void animation();
    // From startPt (screen coordinates) to the target widget's (10, 10).
    void animationV2(QPoint startPt);
    // From the pointer to targetPt (screen coordinates); clears the target widget.
    void animation(QPoint targetPt);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void flyToTarget(const QPoint &startGlobal);
    // Points in the parent's coordinates; the flight to a widget or the one to a point.
    void fly(const QPoint &start, const QPoint &target, bool toWidget);

    const std::unique_ptr<Ui::BallWd> ui;
    QWidget *m_target = nullptr;
    QPropertyAnimation *m_animation = nullptr;
};
