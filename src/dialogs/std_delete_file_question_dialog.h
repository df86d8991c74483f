#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <memory>

namespace Ui {
class StdDeleteFileQuestionDialog;
}

class QPushButton;

// Confirmation box for removing list entries, with a check box that says whether the output
// files go too. exec() gives 1 for Delete and 0 for Cancel, the close button and Esc.
class StdDeleteFileQuestionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StdDeleteFileQuestionDialog(QWidget *parent);
    ~StdDeleteFileQuestionDialog() override;

    bool isAlsoDeleteFile() const;
    void setAlsoDeleteFile(bool also);
    void setTitle(const QString &title);
    void setDeleteFileCheckboxText(const QString &text);

    Ui::StdDeleteFileQuestionDialog *form() const { return ui.get(); }
    QPushButton *closeButton() const { return m_closeButton; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<Ui::StdDeleteFileQuestionDialog> ui;
    QPushButton *m_closeButton;
    QPoint m_pressPos;
    bool m_dragging = false;
    QString m_title;
};
