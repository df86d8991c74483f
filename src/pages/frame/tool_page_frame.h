#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

#include "base/database.h"
#include "common/av_output_format.h"
#include "media/av_file_parse_worker.h"

class AddFileDialog;
class AddFileRunner;
class AddFileWd;
class AVConverterListItemWidget;
class AVConverterListWidget;
class AVConverterListWidgetItem;
class AVMediaListWidget;
class AVMediaListWidgetItem;
class FinishedWd;
class QButtonGroup;
class QDropEvent;
class QLineEdit;
class QPushButton;
class QStackedWidget;
enum class WindowPage;
class StdButton;
class ToolPageForm;
class WindowServices;

namespace Ui {
class ToolPageFrame;
class OutputFormatBar;
} // namespace Ui

// What the tool pages (compressor, merger, trimmer, video to GIF, converter) share around their
// file list: the Processing and Finished tabs with the finished badge, the output-folder bar,
// adding files by dialog, menu, folder or drop through a background parse, Clear List on either
// tab, the action button (start all or cancel all), the page-wide output format, hover icons and
// the language change.
//
// The frame owns the form of all this (tool_page_frame.ui). A page derives from this and, in its
// constructor, hands over its list and, where it has one, its own settings bar:
//
//   initFrame(new AVConverterListWidget, values, bar);
//
// Texts given in PageValues are source texts of the page's own translation context (its class
// name); mark them with QT_TRANSLATE_NOOP. GUI thread only.
class ToolPageFrame : public QWidget
{
    Q_OBJECT

public:
    struct PageValues
    {
        Database::ConvertType convertType = Database::Convert;
        // Picture and title of the drop area and of the Finished guide.
        QString image;
        const char *title = "";
        // Set on the Processing tab button; null keeps the form's text.
        const char *processingText = nullptr;
        // The action button's text while no row's job waits or runs.
        const char *actionText = "";
        QString fileFilter;
        QStringList suffixes;
        bool videoFrameRequired = false;
        // Takes page-mode choices of the shared output-format dialog while visible.
        bool followsPageFormat = false;
        // Opens the last row's cut editor after an add action that accepted exactly one file.
        bool cutDialogAfterSingleAdd = false;
        // Runs updateUI on every job state change.
        bool updateOnJobStateChange = true;
        // The settings row holds the output-format label and button.
        bool formatButton = false;
        // Left and right padding of the Add Files button, in pixels.
        int addFilesPadding = 10;
        // Space below the list, in pixels.
        int listBottomMargin = 0;
        // Told when a chosen folder holds nothing to add; null for the audio and video text.
        const char *emptyFolderText = nullptr;
        // A style sheet file that replaces the sheets of the form (not those of the drop area and
        // the Finished view); empty keeps them.
        QString styleSheet;
    };

    ~ToolPageFrame() override;

    QString getFileFilter() const;
    // Makes `folder` the output folder unless it cannot be written (the user is told then).
    void changeOutputFolder(const QString &folder);

    AddFileDialog *addFileDialog() const;
    // The window that holds the page.
    WindowServices &windowServices() const { return m_services; }
    const AVOutputFormat &pageOutputFormat() const { return outputFormat; }

public slots:
    // Parses files and folders in the background; every accepted file reaches onFileAdded. A page
    // with a worker of its own replaces this.
    virtual void doAddFileAsync(const QStringList &fileOrFolderList);
    // Some row's job is waiting or running.
    bool hasRunningItem() const;
    bool isAllFinishedOrFailed() const;

    // Builds the row of one accepted file.
    virtual void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
    {
        Q_UNUSED(avFileInfo)
    }
    // Empty-list view, enabled state and text of the action button.
    virtual void updateUI();
    // Starts every row, or after a question cancels every row while one waits or runs.
    virtual void onBtnConvertAllClicked();
    void removeItemFromList(QWidget *itemWidget);
    // A row whose job has finished leaves the list.
    void onItemConvertFinished(QWidget *itemWidget);

    void showProcessing();
    void showFinished();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();

    void onBtnAddFilesClicked();
    void onPopupMenuAddFile();
    void onBtnAddFolderClicked();
    void onFileDropped(QDropEvent *event);
    void onBtnClearListClicked();
    void onBtnChangeFolderClicked();
    // Opens the shared audio and video format dialog for the page.
    virtual void onBtnSelectOutputFormatClicked();
    void onOutputFormatChanged(const AVOutputFormat &fmt);

protected:
    ToolPageFrame(WindowServices &services, QWidget *parent);

    // Once, from the page's constructor: builds the frame's form on the page, puts `list` (named by
    // the page) under the drop area's stack and `settingsBar`, when given, at the start of the
    // settings row.
    void initFrame(AVMediaListWidget *list, const PageValues &values,
                   QWidget *settingsBar = nullptr);
    // The same on the page's own form class (owned by the page), which names the page's widgets
    // once they are all in place.
    void initFrame(ToolPageForm *form, AVMediaListWidget *list, const PageValues &values,
                   QWidget *settingsBar = nullptr);
    // Puts `widget` into the tool bar, left of Clear List.
    void addToolBarWidget(QWidget *widget);
    // The frame's form.
    Ui::ToolPageFrame *frame() const { return m_ui; }
    // The page-wide format button (the frame's, or one of the page's bar); null on pages without
    // one. The frame connects it to onBtnSelectOutputFormatClicked and gives it formatDescription.
    virtual QPushButton *formatButton() const;
    // What the format button reads before the first choice.
    virtual QString formatDescription() const;

    // The Processing list is about to be cleared (after the user agreed).
    virtual void beforeClearProcessingList() { }
    // The language changed: the page re-translates its own widgets (before updateUI runs).
    virtual void retranslatePage() { }
    // An add action has ended (after the cut editor of a single added file, where the page asks
    // for it).
    virtual void onAddActionEnded() { }

    // The runner of the page's add actions.
    AddFileRunner *addFileRunner() const { return m_addFileRunner; }
    // A source text of PageValues in the page's translation context.
    QString pageText(const char *source) const;
    // True for the first row of each add action: the page comes to the front once per action.
    bool takePageSwitch();
    // Before an accepted file's row is made: brings `page` to the front once per add action and
    // shows the Processing tab.
    void showAddedFile(WindowPage page);
    // A new row's record takes the parsed file's path, thumbnail and probe result, and the row
    // height.
    static void fillParsedRecord(AVMediaListWidgetItem *record,
                                 const AVFileParseWorker::AVFileInfo &avFileInfo);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

    // The last page-mode output format.
    AVOutputFormat outputFormat;
    // Files accepted since the last add action ended (counted by the pages that use it).
    int addedFileCount = 0;

private:
    void replaceStyleSheet(const QString &sheetFile);
    void initUI();
    void initConnect();
    // The Finished tab lists the page's history.
    void initData();
    void onAddActionFinished();
    void clearFinishedList();
    void showFinishedBadge(bool show);

    WindowServices &m_services;
    // The form the page handed over, or one of the frame's own.
    std::unique_ptr<ToolPageForm> m_ownForm;
    // The shared part of the form, owned by the form.
    Ui::ToolPageFrame *m_ui = nullptr;
    // The page-wide output-format bar, when the page has one.
    std::unique_ptr<Ui::OutputFormatBar> m_formatBar;
    AVMediaListWidget *m_list = nullptr;
    PageValues m_values;
    AddFileRunner *m_addFileRunner = nullptr;
    QButtonGroup *m_tabGroup = nullptr;
};

// Makes the row of `record` (already in `list`) with the page's window services, installs it as
// the record's item widget and wires it to `page`: a removed or finished row leaves the list, and a
// list-wide audio choice reaches every idle row of the list.
AVConverterListItemWidget *install_converter_row(ToolPageFrame *page, AVConverterListWidget *list,
                                                 AVConverterListWidgetItem *record);
