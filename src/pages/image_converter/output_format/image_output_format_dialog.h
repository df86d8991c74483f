#pragma once

#include "common/image_output_format.h"
#include "widgets/base_dialog.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <memory>

namespace Ui {
class ImageOutputFormatDialog;
}

class QTableWidget;

// The popup in which the user picks an image output type and size: an Image tab with the types
// (searchable) and, for the chosen one, its sizes (the source size, 1920 x 1080 and the user's
// custom sizes, kept per type in an INI file), and a Recent tab with the recently used formats.
// A pick goes to the row set with setItemToApplyOutput, or, with none set, out as
// outputFormatChanged; the dialog hides itself after every pick. GUI thread only.
class ImageOutputFormatDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The program shares one, made by the window that holds the pages (WindowServices).
    explicit ImageOutputFormatDialog(QWidget *parent = nullptr);
    ~ImageOutputFormatDialog() override;

    // Receiver of the next picks (not owned); null sends them out as outputFormatChanged. It stays
    // set until the next call.
    void setItemToApplyOutput(IImageOutputFormatChangable *item);

    // AppLocalDataLocation + "/data/custom_image_outputformat.ini": one array per type.
    static QString customConfigFilePath();

signals:
    void outputFormatChanged(const ImageOutputFormat &fmt);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onRemoveRecentRow();
    void onRemoveImageRow();
    void onFilterImage(const QString &text);
    void onImageSuffixChanged(int rowIndex);
    void onSelectImageFormat(int row, int col);
    void onBtnAddCustomSettingsClicked();
    void onSelectRecentlyFormat(int row, int col);
    void updatePageRecently();

private:
    void initImageFormat();
    void initUI();
    void initConnect();
    void initPageRecently();
    void initPageImage();
    void loadCustomImageConfig(const QString &type);
    void writeCustomImageConfig(const QString &type);
    // The format stored in the row's first cell.
    void pickFrom(QTableWidget *table, int row);
    void handleOutputFormatChange(const ImageOutputFormat &fmt);

    const std::unique_ptr<Ui::ImageOutputFormatDialog> ui;
    QString m_currentSuffix;
    QMap<QString, QVector<ImageOutputFormat>> m_imageFormats;
    IImageOutputFormatChangable *m_item = nullptr;
};
