#pragma once

#include <QDialog>
#include <QPoint>
#include <memory>

class QStandardItemModel;

namespace Ui {
class AddFileFailedDialog;
}

// Lists the files an add action refused, each with its reason under it, and a tip that names the
// kinds of refusal. Frameless; moves with the mouse wherever it is pressed; Return and Enter do
// nothing, Esc closes.
class AddFileFailedDialog : public QDialog
{
    Q_OBJECT

public:
    // The reason of a listed file, beside its path (the display text).
    static constexpr int ReasonRole = Qt::UserRole + 1;

    explicit AddFileFailedDialog(QWidget *parent);
    ~AddFileFailedDialog() override;

    void setTitle(const QString &title);
    // The tip for the kinds of refusal, then the unsupported paths followed by the unparsable ones.
    // `cantParseReasons` gives the reason of each unparsable path ("Invalid file." where missing).
    void setContent(const QStringList &unsupported, const QStringList &cantParse,
                    const QStringList &cantParseReasons = QStringList());

    Ui::AddFileFailedDialog *form() const { return ui.get(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<Ui::AddFileFailedDialog> ui;
    QPoint m_dragStart;
    bool m_dragging = false;
    QStandardItemModel *m_model = nullptr;
};
