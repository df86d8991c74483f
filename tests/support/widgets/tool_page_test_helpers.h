#pragma once

// Shared by the tests of the tool pages: the pages of the stand-in window, and an answerer of the
// modal boxes they open.

#include "dialogs/add_file_dialog.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/frame/tool_page_frame.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

// The tool pages by object name (as the main window names them), in the order the tests name them.
inline const QStringList &tool_page_names()
{
    static const QStringList names {"avCompressorPage", "videoMergerPage", "videoTrimmerPage",
                                    "videoToGifPage"};
    return names;
}

template<class Page = QWidget> Page *tool_page(const QString &name)
{
    return widget_test::child<Page>(&test_window(), qPrintable(name));
}

// Answers each modal box that becomes active while it lives with `answer`, which gets the box and
// returns a note (kept in `notes`, in order). A file dialog the answer leaves open is cancelled.
// Once a check of the test has failed (in `answer` or elsewhere), every modal box is rejected at
// once, so the test ends instead of waiting in the box.
//   ModalAnswerer answerer([](QWidget *box) { ...; return QString("question"); });
class ModalAnswerer
{
public:
    explicit ModalAnswerer(std::function<QString(QWidget *)> answer)
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            if (box != m_last && !QTest::currentTestFailed()) {
                m_last = box;
                notes << m_answer(box);
                if (auto *files = qobject_cast<QFileDialog *>(box); files && files->isVisible())
                    files->reject();
            }
            if (QTest::currentTestFailed())
                widget_test::reject_visible_dialogs();
        });
        m_timer.start();
    }

    QStringList notes;

private:
    std::function<QString(QWidget *)> m_answer;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

// Accepts a folder dialog on `folder`.
inline void choose_folder(QWidget *box, const QString &folder)
{
    auto *files = qobject_cast<QFileDialog *>(box);
    if (!files)
        return;
    // Typed into the name field, which the dialog takes over what its (slowly loading) view shows.
    auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name)
        name->setText(folder);
    QMetaObject::invokeMethod(files, "accept");
}

// The text of a box of the program (message, question) or of a Qt message box.
inline QString box_text(QWidget *box)
{
    if (auto *message = qobject_cast<QMessageBox *>(box))
        return message->text();
    auto *label = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
    return label ? label->text() : QString();
}

// Runs one add action on `page` through `add` and waits for its end; every box it opens but the
// add action's own progress box is rejected and its class name noted in `boxes`, in order. False
// when the action does not end or a box stays open.
inline bool add_and_close_boxes(ToolPageFrame *page, const std::function<void()> &add,
                                QStringList *boxes = nullptr)
{
    ModalAnswerer answerer([](QWidget *box) {
        if (qobject_cast<AddFileDialog *>(box))
            return QString();
        QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        return QString(box->metaObject()->className());
    });
    QSignalSpy finished(page->findChild<AddFileRunner *>(), &AddFileRunner::sActionFinished);
    add();
    if (!finished.wait(30000))
        return false;
    const bool closed = QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000);
    if (boxes)
        *boxes = answerer.notes.filter(QRegularExpression(".+"));
    return closed;
}
