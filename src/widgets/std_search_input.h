#pragma once

#include <QLineEdit>
#include <QString>

class QHBoxLayout;
class QPushButton;

// Search field with a clear button (shown while it holds text) and a search button inside its
// right end. It builds border, font size, paddings, radius and text colour from its own height
// and keeps them around the caller's sheet. Return, Enter and the search button report the text.
class StdSearchInput : public QLineEdit
{
    Q_OBJECT

public:
    explicit StdSearchInput(QWidget *parent = nullptr);

    void setCleanIcon(QString path, int size);
    void setEnterIcon(QString path, int size);
    void setCleanButtonVisible(bool visible);
    void setEnterButtonVisible(bool visible);

    QPushButton *cleanButton() const { return m_cleanBtn; }
    QPushButton *enterButton() const { return m_enterBtn; }
    QHBoxLayout *buttonLayout() const { return m_layout; }

signals:
    void sFocusIn();
    void sFocusOut();
    void sCleanIconClicked();
    void sEnterIconClicked(const QString &text);

public slots:
    void setStyleSheet(const QString &styleSheet);
    void onEnterBtnClicked();
    void onCleanBtnClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateLineEditStyleSheet();
    void fixButtonSizes();
    void setButtonIcon(QPushButton *button, int &width, const QString &path, int size);

    int m_height = 30;
    int m_cleanBtnWidth = 30;
    int m_enterBtnWidth = 30;
    QHBoxLayout *m_layout = nullptr;
    QPushButton *m_cleanBtn = nullptr;
    QPushButton *m_enterBtn = nullptr;
    QString m_placeholderColor = QStringLiteral("#B7B7B7");
    QString m_textColor = QStringLiteral("#707070");
    QString m_callerSheet;
};
