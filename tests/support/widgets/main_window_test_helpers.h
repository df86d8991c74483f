#pragma once

// Shared by the tests that hand files to the main window's tool pages.

#include "dialogs/add_file_dialog.h"
#include "dialogs/add_file_failed_dialog.h"
#include "dialogs/question_dialog.h"
#include "dialogs/video_cut_dialog.h"
#include "widget_test_helpers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Answers every dialog that the window opens while it runs: file dialogs are noted and
// cancelled, failure dialogs noted and confirmed.
struct DialogAnswerer
{
    QTimer timer;
    QStringList fileDialogs; // "single <caption>" or "multi <caption>"
    QStringList failures;    // the paths each failure dialog listed
    int cutEditors = 0;      // cut dialogs shown (and closed)

    DialogAnswerer()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (auto *files = qobject_cast<QFileDialog *>(w)) {
                    const bool single = files->fileMode() == QFileDialog::ExistingFile;
                    fileDialogs << QString(single ? "single " : "multi ") + files->windowTitle();
                    files->reject();
                } else if (auto *failed = qobject_cast<AddFileFailedDialog *>(w)) {
                    QAbstractItemModel *model =
                        widget_test::child<QListView>(failed, "listView")->model();
                    QStringList listed;
                    for (int i = 0; model && i < model->rowCount(); ++i)
                        listed << model->index(i, 0).data().toString();
                    failures << listed.join('|');
                    QTest::mouseClick(widget_test::child<QPushButton>(failed, "btnYes"),
                                      Qt::LeftButton);
                } else if (auto *cut = qobject_cast<VideoCutDialog *>(w)) {
                    ++cutEditors;
                    cut->reject();
                }
            }
        });
        timer.start();
    }
};

// Answers every question box that shows while it lives with Yes or with Cancel, noting its text.
struct QuestionAnswerer
{
    QTimer timer;
    QStringList asked;

    explicit QuestionAnswerer(bool yes)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, yes] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *question = dynamic_cast<QuestionDialog *>(w);
                if (!question || !question->isVisible())
                    continue;
                asked << widget_test::child<QLabel>(question, "lblMessage")->text();
                QTest::mouseClick(
                    widget_test::child<QPushButton>(question, yes ? "btnYes" : "btnCancel"),
                    Qt::LeftButton);
            }
        });
        timer.start();
    }
};

// The page of the stack whose add-file popup shows, or null.
inline QWidget *page_showing_add_popup(QStackedWidget *pages)
{
    for (QWidget *page : pages->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        auto *popup = page->findChild<AddFileDialog *>();
        if (popup && popup->isVisible())
            return page;
    }
    return nullptr;
}
