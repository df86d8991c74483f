#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <memory>

namespace Ui {
class MenuButton;
}

class QLabel;

// One entry of the left navigation: checkable, auto-exclusive button with a head icon, a title
// (kept as source text and translated again on a language change), a tail icon and a number badge.
class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MenuButton(QWidget *parent = nullptr);
    ~MenuButton() override;

    void setTitle(QString title);
    void setIcon(QPixmap normal, QPixmap selected);
    void setTextNormalColor(const QString &color);
    void setTailIcon(QPixmap pixmap);
    void setNumberPosition(QRect rect);
    void showNumber(unsigned int n);

    QString titleSource() const { return m_title; }
    QLabel *headLabel() const;
    QLabel *titleLabel() const;
    QLabel *numberLabel() const;
    QLabel *tailLabel() const;

public slots:
    void onToggled(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showSelectedLook();
    void showNormalLook();
    void repolish();

    const std::unique_ptr<Ui::MenuButton> ui;
    QPixmap m_normalIcon;
    QPixmap m_selectedIcon;
    QString m_textNormalColor = QStringLiteral("#101417");
    QString m_title;
};
