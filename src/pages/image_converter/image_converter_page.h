#pragma once

#include "common/image_output_format.h"
#include "database.h"
#include "pages/image_converter/image_file_parse_worker.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace Ui {
class ImageConverterPage;
}

class AddFileDialog;
class AddFileRunner;
class ImageConverterListItemWidget;
class QDropEvent;
class WindowServices;

// The image converter's page of the main window: the Processing view (the list of images to
// convert, each row with its own ImageConvertJob in the job manager from the start) and the
// Finished view (this tool's history). Images come from the file dialog, a folder or a drop,
// checked on a worker thread behind the modal add-file popup. The bottom bar chooses the output
// type of the whole list (remembered in the settings), shows and changes the output folder, and
// starts or cancels all conversions. GUI thread only.
class ImageConverterPage : public QWidget
{
    Q_OBJECT

public:
    explicit ImageConverterPage(WindowServices &services, QWidget *parent = nullptr);
    ~ImageConverterPage() override;

    // Adds the files and the images in the folders of `paths` in the background.
    void doAddFileAsync(const QStringList &paths);
    void showProcessing();
    void showFinished();
    QString getFileFilter() const;
    // The format new rows get.
    ImageOutputFormat pageOutputFormat() const { return m_pageOutputFormat; }
    // The popup shown while an add runs.
    AddFileDialog *addFileDialog() const;

public slots:
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onFileDropped(QDropEvent *event);
    void onFileAdded(const ImageFileParseWorker::ImageFileInfo &fileInfo);
    void onBtnConvertAllClicked();
    void onItemConvertFinished(ImageConverterListItemWidget *item);
    void removeItemFromList(QWidget *itemWidget);
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnSelectOutputFormatClicked();
    void onOutputFormatSelected(int index);
    void onImageOutputFormatChanged(const ImageOutputFormat &fmt);
    void updateUI();
    bool hasRunningItem() const;
    bool isAllFinishedOrFailed() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onBtnChangeFolderClicked();
    void onHistoryItemAdded(const Database::ConvertHistoryItem &item);
    void clearFinishedList();
    void showRedPoint(bool show);

    Ui::ImageConverterPage *ui;
    WindowServices &m_services;
    ImageOutputFormat m_pageOutputFormat;
    AddFileRunner *m_addFileRunner = nullptr;
};
