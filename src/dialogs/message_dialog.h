#pragma once

#include <QUrl>
#include <memory>

#include "widgets/base_dialog.h"

namespace Ui {
class MessageDialog;
}

// Modal box that tells the user something and offers one OK button; the message may be a rich
// text with links that opens a stored URL on a click.
class MessageDialog : public BaseDialog
{
    Q_OBJECT

public:
    MessageDialog(const QString &message, QWidget *parent);
    ~MessageDialog() override;

    static void information(const QString &message, QWidget *parent);
    // True when OK (or Return/Enter) ended the box, false for the close button or Esc.
    static bool information(const QString &message, const QString &buttonText, QWidget *parent);
    static void information(const QString &message, const QUrl &url, QWidget *parent);

    // Shows `message` instead, the box growing where it needs more lines.
    void setMessage(const QString &message);
    void setOpenExternalLink(const QUrl &url);
    QUrl openExternalLink() const { return m_url; }

    Ui::MessageDialog *form() const { return ui.get(); }

private:
    void onMessageClicked();

    QUrl m_url;
    const std::unique_ptr<Ui::MessageDialog> ui;
};
