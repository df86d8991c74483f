#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

#include "common/av_output_format.h"
#include "database.h"
#include "pages/common/av_file_parse_worker.h"

class AddFileDialog;
class AddFileRunner;
class AddFileWd;
class AVMediaListWidget;
class FinishedWd;
class QButtonGroup;
class QDropEvent;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class StdButton;
class WindowServices;

// What the tool pages (compressor, merger, trimmer, video to GIF, converter) share around their
// file list: the Processing and Finished tabs with the finished badge, the output-folder bar,
// adding files by dialog, menu, folder or drop through a background parse, Clear List on either
// tab, the action button (start all or cancel all), the page-wide output format, hover icons and
// the language change.
//
// A page derives from this, builds its form in its constructor and hands it over:
//
//   ui->setupUi(this);
//   initFrame(ui, ui->page_processing_stackWidget, ui->avconverterListWidget, ui->btnSelectOutputFormat, values);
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
    };

    // The form widgets the frame works on; the forms give them the same object names.
    struct FrameWidgets
    {
        QPushButton *btnAddFiles = nullptr;
        QPushButton *btnAddFilesMore = nullptr;
        StdButton *btnProcessing = nullptr;
        StdButton *btnFinished = nullptr;
        QPushButton *btnClearList = nullptr;
        FinishedWd *pageFinished = nullptr;
        QWidget *pageProcessing = nullptr;
        // Null: the drop area and the list page are shown and hidden instead.
        QStackedWidget *stack = nullptr;
        AddFileWd *addFileArea = nullptr;
        QWidget *listPage = nullptr;
        AVMediaListWidget *list = nullptr;
        QLineEdit *pathEdit = nullptr;
        QPushButton *btnChangeFolder = nullptr;
        QPushButton *btnOpenFolder = nullptr;
        // Null on pages without a format button.
        QPushButton *btnSelectOutputFormat = nullptr;
        QPushButton *btnConvertAll = nullptr;
    };

    ~ToolPageFrame() override;

    // Parses files and folders in the background; every accepted file reaches onFileAdded.
    void doAddFileAsync(const QStringList &fileOrFolderList);
    // Some row's job is waiting or running.
    bool hasRunningItem() const;
    bool isAllFinishedOrFailed() const;
    QString getFileFilter() const;
    // Makes `folder` the output folder unless it cannot be written (the user is told then).
    void changeOutputFolder(const QString &folder);

    AddFileDialog *addFileDialog() const;
    // The window that holds the page.
    WindowServices &windowServices() const { return m_services; }
    const AVOutputFormat &pageOutputFormat() const { return outputFormat; }

public slots:
    // Builds the row of one accepted file.
    virtual void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) = 0;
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
    void onBtnSelectOutputFormatClicked();
    void onOutputFormatChanged(const AVOutputFormat &fmt);

protected:
    ToolPageFrame(WindowServices &services, QWidget *parent);

    // Once, from the page's constructor, right after the form's setupUi. `stack` (the list or the
    // drop area) and `formatButton` may be null.
    template <class Form>
    void initFrame(Form *ui, QStackedWidget *stack, AVMediaListWidget *list, QPushButton *formatButton,
                   const PageValues &values);

    // The Processing list is about to be cleared (after the user agreed).
    virtual void beforeClearProcessingList() {}
    // An add action has ended (after the cut editor of a single added file, where the page asks
    // for it).
    virtual void onAddActionEnded() {}

    // A source text of PageValues in the page's translation context.
    QString pageText(const char *source) const;
    // True for the first row of each add action: the page comes to the front once per action.
    bool takePageSwitch();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

    const FrameWidgets &frameWidgets() const { return m_widgets; }

    // The last page-mode output format.
    AVOutputFormat outputFormat;
    // Files accepted since the last add action ended (counted by the pages that use it).
    int addedFileCount = 0;

private:
    void initFrame(const FrameWidgets &widgets, const PageValues &values, std::function<void()> retranslate);
    void initUI();
    void initConnect();
    void onAddActionFinished();
    void clearFinishedList();
    void showFinishedBadge(bool show);

    WindowServices &m_services;
    FrameWidgets m_widgets;
    PageValues m_values;
    std::function<void()> m_retranslate;
    AddFileRunner *m_addFileRunner = nullptr;
    QButtonGroup *m_tabGroup = nullptr;
};

template <class Form>
void ToolPageFrame::initFrame(Form *ui, QStackedWidget *stack, AVMediaListWidget *list, QPushButton *formatButton,
                              const PageValues &values)
{
    FrameWidgets w;
    w.btnAddFiles = ui->btnAddFiles;
    w.btnAddFilesMore = ui->btnAddFilesMore;
    w.btnProcessing = ui->btnProcessing;
    w.btnFinished = ui->btnFinished;
    w.btnClearList = ui->btnClearList;
    w.pageFinished = ui->page_finished;
    w.pageProcessing = ui->page_processing;
    w.stack = stack;
    w.addFileArea = ui->page_processing_add_file;
    w.listPage = ui->page_processing_list;
    w.list = list;
    w.pathEdit = ui->path_edit;
    w.btnChangeFolder = ui->btnChangeFolder;
    w.btnOpenFolder = ui->btnOpenFolder;
    w.btnConvertAll = ui->btnConvertAll;
    w.btnSelectOutputFormat = formatButton;
    initFrame(w, values, [this, ui] { ui->retranslateUi(this); });
}
