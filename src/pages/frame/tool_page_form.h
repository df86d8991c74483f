#pragma once

#include <QList>
#include <QPair>
#include <QtGlobal>

#include <memory>

class QLabel;
class QWidget;

namespace Ui {
class ToolPageFrame;
}

// A tool page's form class. The tool pages share one form (tool_page_frame.ui, Ui::ToolPageFrame);
// a page's form class sets it up on the page under the page's name and gives some of its widgets
// the page's own object names, which the class's members bear. ToolPageFrame sets it up
// (setupUi) and, once the page's list and settings bar are in place, names the widgets
// (nameWidgets). A page without a form class of its own gets this one, named after its class.
// GUI thread only.
class ToolPageForm
{
public:
    // `pageName` (a text of static life) names the page while it has no name.
    explicit ToolPageForm(const char *pageName);
    virtual ~ToolPageForm();

    ToolPageForm(const ToolPageForm &) = delete;
    ToolPageForm &operator=(const ToolPageForm &) = delete;

    // Builds the shared form on `page`, named first when it has no name yet.
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    // Gives the page's own object names; once, on the complete page.
    virtual void nameWidgets(QWidget *page) { Q_UNUSED(page) }

    // The shared form's widgets, under the members of their shared names.
    Ui::ToolPageFrame *shared() const { return m_shared.get(); }

protected:
    // Gives each widget its new name, all at once (a page may give a widget the shared name of
    // another). A style sheet of a renamed widget, or of one of its ancestors on the page, that
    // selects it by its old name selects it by the new one, so it keeps its look.
    static void rename(QWidget *page, const QList<QPair<QWidget *, const char *>> &names);

private:
    const char *m_pageName;
    const std::unique_ptr<Ui::ToolPageFrame> m_shared;
};

// A form whose Clear List group is named "widget_2" (the compressor's and the enhancer's).
class ClearListGroupTwoForm : public ToolPageForm
{
public:
    using ToolPageForm::ToolPageForm;
    void nameWidgets(QWidget *page) override;

    // The Clear List group.
    QWidget *widget_2 = nullptr;
};

// The form classes of the pages whose widgets bear names of their own. Members not listed here
// keep the shared form's names; a member below that has the name of a shared member is another
// widget on that page and hides the shared one.
namespace Ui {

class AVCompressorPage : public ClearListGroupTwoForm
{
public:
    AVCompressorPage();
};

class AVMergerPage : public ToolPageForm
{
public:
    AVMergerPage();
};

class AVTrimmerPage : public ToolPageForm
{
public:
    AVTrimmerPage();
    void nameWidgets(QWidget *page) override;

    // The add-files group.
    QWidget *widget_3 = nullptr;
    // The Clear List group.
    QWidget *widget_4 = nullptr;
    // The settings row and its "Output Format:" label.
    QWidget *widget1_2 = nullptr;
    QLabel *lblOutputFormat_3 = nullptr;
    // The output-folder row, its "File Location:" label, the framed path field and its divider.
    QWidget *widget2_2 = nullptr;
    QLabel *label_5 = nullptr;
    QWidget *widget = nullptr;
    QLabel *label_8 = nullptr;
};

class VideoToGifPage : public ToolPageForm
{
public:
    VideoToGifPage();
};

class AVEnhancerPage : public ClearListGroupTwoForm
{
public:
    AVEnhancerPage();
};

class ImageConverterPage : public ToolPageForm
{
public:
    ImageConverterPage();
};

} // namespace Ui
