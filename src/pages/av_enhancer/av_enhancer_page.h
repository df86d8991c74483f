#pragma once

#include "common/av_output_format.h"
#include "database.h"
#include "pages/common/av_file_parse_worker.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class AddFileRunner;
class AVEnhancerListItemWidget;
class AVEnhancerListWidget;
class QButtonGroup;
class QDropEvent;
class WindowServices;

namespace Ui {
class AVEnhancerPage;
}

// The Audio Enhancer page: the Processing tab with one row per added audio file, the list-wide
// output format, the output folder and Export All / Cancel All; the Finished tab with the
// enhancer history. Files come in by the file dialog, the add menu, a folder or a drop onto the
// rows, and are probed on a worker thread behind the add-file popup.
class AVEnhancerPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVEnhancerPage(WindowServices &services, QWidget *parent = nullptr);
    ~AVEnhancerPage() override;

    AVEnhancerListWidget *listWidget() const;
    AVOutputFormat outputFormat() const { return m_outputFormat; }
    AddFileRunner *addFileRunner() const { return m_addFileRunner; }
    QString getFileFilter() const;

signals:
    void sOutputFormatChanged(AVOutputFormat fmt);

public slots:
    void updateUI();
    bool hasRunningItem();
    bool isAllFinishedOrFailed();
    void onBtnConvertAllClicked();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onOutputFormatSelected(int index);
    void onOutputFormatChanged(AVOutputFormat fmt);
    void onExportSetting();
    void onApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec);
    void removeItemFromList(QWidget *itemWidget);
    void onItemConvertFinished(AVEnhancerListItemWidget *item);

    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onFileDropped(QDropEvent *event);
    void doAddFileAsync(QStringList fileOrFolderList);
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUI();
    void initConnect();
    void initData();
    void connectOutputFormatDialog();
    void showProcessing();
    void showFinished();
    void onChangeFolderClicked();
    void onHistoryItemAdded(const Database::ConvertHistoryItem &item);
    void showRedPoint(bool show);
    // One row for one accepted file.
    void addRow(const AVFileParseWorker::AVFileInfo &avFileInfo);

    Ui::AVEnhancerPage *ui;
    WindowServices &m_services;
    AVOutputFormat m_outputFormat;
    QButtonGroup *m_tabGroup = nullptr;
    AddFileRunner *m_addFileRunner = nullptr;
};
