#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <memory>

namespace Ui {
class HomePageBtn_2;
}

// Home page row button: a small icon and a text; lights up with a violet border while hovered
// and translates its text again on a language change.
class HomePageBtn_2 : public QPushButton
{
    Q_OBJECT

public:
    explicit HomePageBtn_2(QWidget *parent = nullptr);
    ~HomePageBtn_2() override;

    void setIcon(const QPixmap &normal, const QPixmap &hover);
    void setTexts(const QString &text);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showLook(const QString &buttonSheet, const QString &textSheet);

    const std::unique_ptr<Ui::HomePageBtn_2> ui;
    QPixmap m_normalIcon;
    QPixmap m_hoverIcon;
    QString m_text;
};
