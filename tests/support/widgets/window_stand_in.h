#pragma once

// A stand-in of the main window for the tests of pages, rows and dialogs: a plain window that
// offers WindowServices. It notes every request, brings a page it holds to the front (sending the
// entry's analytics event, as the navigation does) and owns real shared dialogs. Made with the
// pages, it holds every page of the tool page table in a stack "rightWd", named as in the main
// window; without, a test puts its own widgets into it.

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include "interfaces/window_services.h"
#include "main_window/shared_dialogs.h"

class QStackedWidget;

class StandInWindow : public QWidget, public WindowServices
{
public:
    enum Pages { NoPages, AllPages };

    explicit StandInWindow(Pages pages = NoPages);
    ~StandInWindow() override;

    void showPage(WindowPage page) override;
    void addFileToPage(WindowPage page, const QString &path) override;
    QWidget *dialogParent() override { return this; }
    OutputFormatDialog *outputFormatDialog() override { return m_dialogs.outputFormatDialog(); }
    VideoCutDialog *videoCutDialog() override { return m_dialogs.videoCutDialog(); }
    ImageOutputFormatDialog *imageOutputFormatDialog() override
    {
        return m_dialogs.imageOutputFormatDialog();
    }

    // The stack of pages; null without pages.
    QStackedWidget *pages() const { return m_stack; }
    // The page of `page`, or null.
    QWidget *page(WindowPage page) const;

    // What pages asked for, in order.
    QList<WindowPage> shownPages;
    QList<QPair<WindowPage, QString>> handedFiles;

private:
    SharedDialogs m_dialogs;
    QStackedWidget *m_stack = nullptr;
    QList<QWidget *> m_pages;
};

// The stand-in with every page that the tests of one program share, made on first use.
StandInWindow &test_window();
