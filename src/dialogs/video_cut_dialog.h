#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

#include "base/database.h"
#include "media/av_cut_info.h"
#include "media/ffprobe.h"
#include "widgets/base_dialog.h"

class AVConverterListWidgetItem;
class PlayerPanel;
class ResizableWidgetContainer;

namespace Ui {
class VideoCutDialog;
}

// The range, crop and GIF-size editor of a file row. One dialog serves every row: the row names
// itself, loads its file, media info and edit record (values; the dialog holds nothing of the
// row's), shows the dialog modeless-in-code but modal to the user, and stores the new edit record
// that videoCutInfoChanged reports. The crop is kept in pixels of the picture as the dialog shows
// it (the preview), with the preview and source sizes beside it.
class VideoCutDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The program shares one, made by the window that holds the pages (WindowServices).
    explicit VideoCutDialog(QWidget *parent);
    ~VideoCutDialog() override;

    // Resets the crop before another file is shown.
    void initData();
    // Probes the file (at most 3000 ms) and loads it into the player, paused.
    void playVideoFile(const QString &path);
    // The row the dialog edits for, so that the rows sharing it know whose videoCutInfoChanged it
    // is; only compared, never read (null: none). A new row forgets the media info of the last.
    void setEditingItem(AVConverterListWidgetItem *item);
    AVConverterListWidgetItem *getEditingItem() const { return m_item; }
    // The edited file's media info and the row's tool kind (a ToGif row mends its range itself).
    // The media info stands in for what the edit record does not say when the file cannot be
    // probed.
    void setEditingMedia(const FFProbe::MediaInfo &media, Database::ConvertType type);
    // Shows the record's range, crop and GIF size; what the dialog does not edit is kept from it.
    void setVideoCutInfo(const AVCutInfo &info);
    void showWidgetGifOutputSize(bool show);

    // The record as the controls show it now, as Save would store it.
    AVCutInfo currentCutInfo() const;

    // GIF sizes offered for a source picture: widths 240, 360, 480 and 640 up to the source's
    // width, 720 for sources 720 to 1279 wide; heights scaled and truncated.
    static QList<QSize> gifOutputSizes(const QSize &source);

    PlayerPanel *playerPanel() const;
    ResizableWidgetContainer *cropBox() const { return m_cropBox; }

    void done(int result) override;

public slots:
    // Closing; a GIF row's record is stored and emitted as by Save.
    void reject() override;

signals:
    void videoCutInfoChanged(AVCutInfo info);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool isGifRecord() const;
    bool hasPicture() const { return !m_picture.isEmpty(); }
    QRect wholePicture() const { return QRect(QPoint(0, 0), m_picture.size()); }
    void setSource(const QSize &picture, qint64 durationMs);
    void setRange(qint64 startMs, qint64 endMs);
    void onRangeEdited(bool start);
    void setCrop(const QRect &rect);
    void onCropEdited();
    void showCrop();
    void fillGifSizes(const QSize &current);
    void updateRows();
    void updateSave();
    void save();
    void fitToContent();

    const std::unique_ptr<Ui::VideoCutDialog> ui;
    QWidget *m_cropHost; // lies over the picture, inside the picture area
    ResizableWidgetContainer *m_cropBox;

    AVConverterListWidgetItem *m_item = nullptr; // compared only
    FFProbe::MediaInfo m_media;
    Database::ConvertType m_type = Database::Convert;
    AVCutInfo m_info;      // the record last loaded
    bool m_probed = false; // the file was probed; else the record's facts stand in
    QSize m_source {0, 0}; // the file's picture; 0x0 without
    qint64 m_durationMs = 0;
    QRect m_picture; // where the picture lies in the picture area; its size is the preview
    QRect m_crop;    // in preview pixels; null for the whole picture
    bool m_gifSizeShown = false;
};
