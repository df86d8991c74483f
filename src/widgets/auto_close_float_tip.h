#pragma once

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QString>

class QTimer;

// Short notices that close by themselves: error, success and neutral message tips, centred over
// the given window (or the screen under the pointer without one).
class AutoCloseFloatTip
{
public:
    AutoCloseFloatTip() = delete;

    static void error(QWidget *parent, const QString &text, bool modal, int durationMs);
    static void success(QWidget *parent, const QString &text, bool modal, int durationMs);
    static void message(QWidget *parent, const QString &text, bool modal, int durationMs);

private:
    static void showTip(QWidget *parent, const QString &text, const QString &iconPath,
                        const QColor &fill, const QColor &border, const QColor &textColor,
                        bool modal, int durationMs);
};

// The widget of one tip: a 42 px high rounded strip with an optional icon and one line of text.
// A tip deletes itself once closed.
class AutoCloseFloatTipImpl : public QDialog
{
public:
    AutoCloseFloatTipImpl(const QString &text, const QPixmap &icon, const QColor &fillColor,
                          const QColor &borderColor, const QColor &textColor, int durationMs,
                          QWidget *parent);
    ~AutoCloseFloatTipImpl() override;

    QColor fillColor() const { return m_fillColor; }
    QColor borderColor() const { return m_borderColor; }
    QColor textColor() const { return m_textColor; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QColor m_fillColor;
    QColor m_borderColor;
    QColor m_textColor;
    QTimer *m_timer = nullptr;
    // A tip of its own window where nothing composites: square corners, so no clear pixel shows.
    bool m_square = false;
};
