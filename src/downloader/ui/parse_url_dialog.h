#pragma once

#include "downloader/ui/download_choice_dialog.h"

#include <QString>
#include <memory>

namespace Ui {
class ParseUrlDialog;
}

// The "Download in Batches" dialog: pasted page addresses, one per line, downloaded with the
// chosen format, quality, subtitles and folder. Download stores the choices as the ordinary
// download settings and queues one task per distinct address; the folder is stored at once.
class ParseUrlDialog : public DownloadChoiceDialog
{
    Q_OBJECT

public:
    enum ComboBoxQualityType { Video = 0, Audio = 1 };

    explicit ParseUrlDialog(QWidget *parent);
    ~ParseUrlDialog() override;

    void setUrls(const QString &urls);
    void showQuality(ComboBoxQualityType type);

public slots:
    void onDownloadClicked();
    void onCloseClicked();
    void onBtnChangeFolderClicked();
    void onTextEditUrlsChanged();
    void onComboBoxMediaFormatIndexChanged(int index);

private:
    void showStoragePath(const QString &path);

    const std::unique_ptr<Ui::ParseUrlDialog> ui;
};
