#include "downloader/ui/download_questions.h"

#include "dialogs/question_dialog.h"

#include <QPointer>

DownloadHelper::Ask download_question_box(QWidget *parent)
{
    const QPointer<QWidget> owner(parent);
    return [owner](const DownloadHelper::Question &question) {
        QuestionDialog box(question.text, owner.data());
        box.setYesButtonText(question.yes);
        box.setNoButtonText(question.no);
        if (!question.closable)
            box.hideCloseButton();
        box.adjustSize();
        return box.exec() == QDialog::Accepted;
    };
}
