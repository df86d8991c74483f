#pragma once

#include <QComboBox>
#include <QPixmap>
#include <QString>

#include "widgets/combo_view.h"

class QHBoxLayout;
class QLabel;

// The standard drop-down: a white rounded box with an optional leading icon and an arrow at its
// right end that points up while the list is open. Its built-in sheet stays in front of the
// caller's sheet; the wheel never changes the selection.
class StdIconDropdown : public QComboBox
{
    Q_OBJECT

public:
    explicit StdIconDropdown(QWidget *parent = nullptr);

    void setBorderRadius(int radius);
    void setIcon(QPixmap pixmap);
    void setTailIcon(QPixmap pixmap);
    void hidePopup() override;

    QHBoxLayout *boxLayout() const { return m_layout; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *tailLabel() const { return m_tailLabel; }

public slots:
    void setStyleSheet(const QString &styleSheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString builtInStyleSheet() const;

    int m_iconSize = 30;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_tailLabel = nullptr;
    bool m_popupShown = false;
    QPixmap m_downArrow;
    QPixmap m_upArrow;
    int m_borderRadius = 4;
};
