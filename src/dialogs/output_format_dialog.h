#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QVector>
#include <memory>

#include "common/av_output_format.h"

namespace Ui {
class OutputFormatDialog;
}

class QLineEdit;
class QListWidget;
class QTableWidget;
class WindowServices;

// The popup in which the user picks an output format: Recently, Video, Audio, Device and Web Video
// tabs over the built-in catalogue, the user's custom video sizes and the recently used formats.
// A pick goes to the row set with setItemToApplyOutput, or, with none set, out as
// outputFormatChanged; the dialog hides itself after every pick. GUI thread only.
class OutputFormatDialog : public QDialog
{
    Q_OBJECT

public:
    // The program shares one, made by the window that holds the pages (WindowServices).
    explicit OutputFormatDialog(QWidget *parent = nullptr);
    ~OutputFormatDialog() override;

    // The shared dialog of the window that holds the pages, made through that window's services
    // when asked first; null while no such window exists.
    static OutputFormatDialog *instance();
    // The windows whose shared dialog instance() answers, the latest one that still exists first:
    // each window with shared dialogs adds itself while it is made and goes when it goes.
    static void addSharedWindow(WindowServices *window);
    static void removeSharedWindow(WindowServices *window);

    // Receiver of the next picks (not owned); null sends them out as outputFormatChanged. It stays
    // set until the next call.
    void setItemToApplyOutput(IOutputFormatChangable *item);
    IOutputFormatChangable *itemToApplyOutput() const { return m_item; }

    // Shows the Audio tab and picks the first entry of the current audio suffix.
    void selectDefaultMp3();

signals:
    void outputFormatChanged(const AVOutputFormat &fmt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onFilterVideo(const QString &text);
    void onFilterAudio(const QString &text);
    void onFilterDevice(const QString &text);
    void onFilterWebVideo(const QString &text);
    void onVideoSuffixChanged(int row);
    void onAudioSuffixChanged(int row);
    void onDeviceSuffixChanged(int row);
    void onWebVideoSuffixChanged(int row);
    void onSelectVideoFormat(int row, int column);
    void onSelectAudioFormat(int row, int column);
    void onSelectDeviceFormat(int row, int column);
    void onSelectWebVideoFormat(int row, int column);
    void onSelectRecentlyFormat(int row, int column);
    void onRemoveVideoRow();
    void onRemoveRecentRow();
    void onVideoCustomSettingClicked();

private:
    // The catalogue.
    void initVideoFormat();
    void initAudioFormat();
    void initDeviceFormat();
    void initWebVideoFormat();

    void initUI();
    void initConnect();
    void initPageRecently();
    void initPageVideo();
    void initPageAudio();
    void initPageDevice();
    void initPageWebVideo();
    void initTabHeader();
    void updatePageRecently();

    void fillSizeTable(QTableWidget *table, const QVector<VideoFormat> &formats);
    // Hands back the size stored in the row's first cell with the suffix, then hides the dialog.
    void handOutSize(QTableWidget *table, int row, const QString &suffix);
    void handleOutputFormatChange(const AVOutputFormat &fmt);

    const std::unique_ptr<Ui::OutputFormatDialog> ui;

    QString m_currentAudioSuffix;
    QString m_currentVideoSuffix;
    QString m_currentBrandOrSite;

    QMap<QString, QVector<VideoFormat>> m_videoFormats;
    QMap<QString, QVector<AudioFormat>> m_audioFormats;
    QMap<QString, QVector<VideoFormat>> m_deviceFormats;
    QMap<QString, QVector<VideoFormat>> m_webVideoFormats;
    QVector<AudioFormat> m_audioQualities;

    IOutputFormatChangable *m_item = nullptr;
};
