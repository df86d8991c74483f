#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "media_factory.h"
#include "pages/av_compressor/av_compressor_item_settings_dialog.h"
#include "widget_test_helpers.h"
#include "widgets/clickable_slider.h"
#include "widgets/loading_button.h"
#include "widgets/std_icon_dropdown.h"

using namespace widget_test;

Q_DECLARE_METATYPE(AVListType)

namespace {

StdIconDropdown *format_box(QWidget *dialog)
{
    return child<StdIconDropdown>(dialog, "comboBox_outputformat");
}

QStringList entries(QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

QString text_of(QWidget *dialog, const char *label)
{
    return child<QLabel>(dialog, label)->text();
}

const QStringList kVideoList {"Original", "MP4", "MKV", "MOV", "WMV", "AVI", "WEBM", "3GP", "FLV"};
const QStringList kAudioList {"Original", "MP3", "WMA"};
const QStringList kMixedList = kVideoList + QStringList {"MP3", "WMA"};

} // namespace

class TestAVCompressorItemSettingsDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_tenMillion; // a file of 10,000,000 bytes

    // A video row for a file named `name` of the 10,000,000-byte content.
    std::unique_ptr<AVConverterListWidgetItem> videoRow(const QString &name = "clip.mp4")
    {
        const QString path = m_dir.filePath(name);
        if (!QFile::exists(path))
            QFile::copy(m_tenMillion, path);
        return compressor_row(path, made_up_media(640, 360, 30, 800000, 128000));
    }

    std::unique_ptr<AVConverterListWidgetItem> audioRow(const QString &name = "song.mp3")
    {
        const QString path = m_dir.filePath(name);
        if (!QFile::exists(path))
            QFile::copy(m_tenMillion, path);
        return compressor_row(path, made_up_media(0, 0, 30, 0, 128000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_tenMillion = m_dir.filePath("ten_million.bin");
        QFile file(m_tenMillion);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(10000000));
    }

    void sizeTexts()
    {
        auto row = videoRow();
        AVCompressorItemSettingsDialog dialog(nullptr);
        dialog.initItem(row.get());
        QCOMPARE(text_of(&dialog, "lblOutputFileSize"), QString("6.68MB"));
        QCOMPARE(text_of(&dialog, "lblSizeMin"), QString("976.56KB"));
        QCOMPARE(text_of(&dialog, "lblSizeMax"), QString("9.54MB"));

        // The estimate follows the slider; the range does not.
        child<ClickableSlider>(&dialog, "horizontalSlider")->setValue(35);
        QCOMPARE(text_of(&dialog, "lblOutputFileSize"), QString("3.34MB"));
        QCOMPARE(text_of(&dialog, "lblSizeMin"), QString("976.56KB"));

        // A language change re-translates the form but keeps the sizes it shows.
        TableTranslator translator;
        translator.add("AVCompressorItemSettingsDialog", "Reset", "Zurücksetzen");
        QCoreApplication::installTranslator(&translator);
        auto *resetButton = child<QPushButton>(&dialog, "btnReset");
        QTRY_COMPARE(resetButton->text(), QString("Zurücksetzen"));
        QCOMPARE(text_of(&dialog, "lblOutputFileSize"), QString("3.34MB"));
        QCOMPARE(text_of(&dialog, "lblSizeMax"), QString("9.54MB"));
        QCoreApplication::removeTranslator(&translator);
    }

    void formatLists_data()
    {
        QTest::addColumn<QString>("openedFor"); // "video row", "audio row" or "list"
        QTest::addColumn<AVListType>("listType");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("video row") << "video row" << AVListMixed << kVideoList;
        QTest::newRow("audio row") << "audio row" << AVListMixed << kAudioList;
        QTest::newRow("list of video") << "list" << AVListAllVideo << kVideoList;
        QTest::newRow("list of audio") << "list" << AVListNoVideo << kAudioList;
        QTest::newRow("mixed list") << "list" << AVListMixed << kMixedList;
        QTest::newRow("other value") << "list" << AVListType(7) << kMixedList;
        // clang-format on
    }

    void formatLists()
    {
        QFETCH(QString, openedFor);
        QFETCH(AVListType, listType);
        auto row = openedFor == "audio row" ? audioRow() : videoRow();
        AVCompressorItemSettingsDialog dialog(nullptr);
        if (openedFor == "list")
            dialog.showForList(listType);
        else
            dialog.initItem(row.get());
        QTEST(entries(format_box(&dialog)), "expected");
    }

    // Opened for the page, the dialog keeps the slider, quality and format only.
    void pageForm()
    {
        auto row = videoRow();
        AVCompressorItemSettingsDialog forRow(nullptr);
        forRow.initItem(row.get());
        AVCompressorItemSettingsDialog forPage(nullptr);
        forPage.showForList(AVListMixed);

        for (const char *name :
             {"btnPreview", "widget_apply_all", "widget_file_size_2", "lblOutputFileSize"}) {
            QVERIFY2(child<QWidget>(&forRow, name)->isVisibleTo(&forRow), name);
            QVERIFY2(!child<QWidget>(&forPage, name)->isVisibleTo(&forPage), name);
        }
        QVERIFY(child<QLabel>(&forPage, "label")->isVisibleTo(&forPage));
        QCOMPARE(text_of(&forPage, "label"), QString("File Size: "));
        QVERIFY(!child<QWidget>(&forRow, "btnPreviewProgress")->isVisibleTo(&forRow));
    }

    void ratioShown_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("position");
        QTest::newRow("0.29") << 0.29 << 29;
        QTest::newRow("0.57") << 0.57 << 57;
        QTest::newRow("0.58") << 0.58 << 58;
        QTest::newRow("0.1") << 0.1 << 10;
        QTest::newRow("1.0") << 1.0 << 100;
    }

    void ratioShown()
    {
        QFETCH(double, ratio);
        QFETCH(int, position);
        AVCompressorItemSettingsDialog dialog(nullptr);
        AVCompressorItemSettingsDialog::CompressSetting setting;
        setting.ratio = ratio;
        dialog.setCompressSetting(setting);
        QCOMPARE(child<ClickableSlider>(&dialog, "horizontalSlider")->value(), position);
        QCOMPARE(dialog.getCompressSetting().ratio, position / 100.0);
    }

    void suffixSelection_data()
    {
        QTest::addColumn<QString>("source"); // empty: opened for a mixed list
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("outputSuffix");
        // clang-format off
        QTest::newRow("source suffix mp4") << "clip.mp4" << "mp4" << "Original" << "mp4";
        QTest::newRow("MP4") << "clip.mp4" << "MP4" << "MP4" << "MP4";
        QTest::newRow("empty") << "clip.mp4" << "" << "Original" << "mp4";
        QTest::newRow("WMA on a video list") << "clip.mp4" << "WMA" << "Original" << "mp4";
        QTest::newRow("case of the source kept") << "clip.MOV" << "MOV" << "MOV" << "MOV";
        QTest::newRow("Original on clip.MOV") << "clip.MOV" << "" << "Original" << "MOV";
        QTest::newRow("WMA on an audio row") << "song.mp3" << "WMA" << "WMA" << "WMA";
        QTest::newRow("Original without a row") << "" << "mkv" << "Original" << "";
        QTest::newRow("WMA on a mixed list") << "" << "WMA" << "WMA" << "WMA";
        // clang-format on
    }

    void suffixSelection()
    {
        QFETCH(QString, source);
        QFETCH(QString, stored);
        std::unique_ptr<AVConverterListWidgetItem> row;
        if (source.endsWith(".mp3"))
            row = audioRow(source);
        else if (!source.isEmpty())
            row = videoRow(source);
        AVCompressorItemSettingsDialog dialog(nullptr);
        if (row)
            dialog.initItem(row.get());
        else
            dialog.showForList(AVListMixed);
        AVCompressorItemSettingsDialog::CompressSetting setting;
        setting.suffix = stored;
        dialog.setCompressSetting(setting);
        QTEST(format_box(&dialog)->currentText(), "selected");
        QTEST(dialog.getOutputSuffix(), "outputSuffix");
        QTEST(dialog.getCompressSetting().suffix, "outputSuffix");
    }

    // "Original" is known by its place, whichever texts the translations hold.
    void originalByPlace()
    {
        TableTranslator translator;
        translator.add("QObject", "Original", "Original (translated)");
        QCoreApplication::installTranslator(&translator);
        auto row = videoRow("clip.MOV");
        AVCompressorItemSettingsDialog dialog(nullptr);
        dialog.initItem(row.get());
        const QString shown = format_box(&dialog)->currentText();
        const QString suffix = dialog.getOutputSuffix();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, QString("Original (translated)"));
        QCOMPARE(suffix, QString("MOV"));
    }

    void settingOfTheControls_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("readBack");
        QTest::addColumn<QString>("event");
        // clang-format off
        QTest::newRow("high") << 20 << "radioButton_high" << 20
                              << "Compressor_setting_quality_high";
        QTest::newRow("medium") << 26 << "radioButton_medium" << 26
                                << "Compressor_setting_quality_medium";
        QTest::newRow("low") << 28 << "radioButton_low" << 28
                             << "Compressor_setting_quality_low";
        QTest::newRow("unknown value") << 23 << "radioButton_low" << 28
                                       << "Compressor_setting_quality_low";
        // clang-format on
    }

    // One quality event per opening; the bit rates come from the row, or stay 0 without one.
    void settingOfTheControls()
    {
        QFETCH(int, quality);
        QFETCH(QString, checked);
        auto row = videoRow();
        const int before = queued_event_names().size();
        AVCompressorItemSettingsDialog forRow(nullptr);
        forRow.initItem(row.get());
        AVCompressorItemSettingsDialog::CompressSetting setting;
        setting.quality = quality;
        setting.videoBitrate = 1;
        setting.audioBitrate = 2;
        forRow.setCompressSetting(setting);
        QFETCH(QString, event);
        QCOMPARE(events_since(before), QStringList {event});
        QVERIFY(child<QRadioButton>(&forRow, qPrintable(checked))->isChecked());

        const AVCompressorItemSettingsDialog::CompressSetting read = forRow.getCompressSetting();
        QTEST(read.quality, "readBack");
        QCOMPARE(read.videoBitrate, 800000);
        QCOMPARE(read.audioBitrate, 128000);

        AVCompressorItemSettingsDialog forPage(nullptr);
        forPage.showForList(AVListAllVideo);
        forPage.setCompressSetting(setting);
        QCOMPARE(forPage.getCompressSetting().videoBitrate, 0);
        QCOMPARE(forPage.getCompressSetting().audioBitrate, 0);
        QCOMPARE(events_since(before), QStringList({event, event}));
    }

    void settingTravelsInSignals()
    {
        AVCompressorItemSettingsDialog dialog(nullptr);
        QVERIFY(QMetaType::type("AVCompressorItemSettingsDialog::CompressSetting")
                != QMetaType::UnknownType);
        AVCompressorItemSettingsDialog::CompressSetting setting;
        setting.suffix = "MKV";
        setting.ratio = 0.4;
        const QVariant carried = QVariant::fromValue(setting);
        QCOMPARE(carried.value<AVCompressorItemSettingsDialog::CompressSetting>().suffix,
                 QString("MKV"));
        QCOMPARE(carried.value<AVCompressorItemSettingsDialog::CompressSetting>().ratio, 0.4);
    }

    void resetLeavesApplyToList()
    {
        auto row = videoRow();
        AVCompressorItemSettingsDialog dialog(nullptr);
        dialog.initItem(row.get());
        AVCompressorItemSettingsDialog::CompressSetting setting;
        setting.ratio = 0.3;
        setting.suffix = "MKV";
        setting.quality = 28;
        dialog.setCompressSetting(setting);
        child<QCheckBox>(&dialog, "checkBox_applyAllToList")->setChecked(true);

        QTest::mouseClick(child<QPushButton>(&dialog, "btnReset"), Qt::LeftButton);
        QCOMPARE(child<ClickableSlider>(&dialog, "horizontalSlider")->value(), 70);
        QCOMPARE(format_box(&dialog)->currentIndex(), 0);
        QVERIFY(child<QRadioButton>(&dialog, "radioButton_high")->isChecked());
        QVERIFY(dialog.isApplyToList());
        QCOMPARE(text_of(&dialog, "lblOutputFileSize"), QString("6.68MB"));
    }

    void applyToListEvent()
    {
        AVCompressorItemSettingsDialog dialog(nullptr);
        auto *box = child<QCheckBox>(&dialog, "checkBox_applyAllToList");
        const int before = queued_event_names().size();
        box->setChecked(true);
        box->setChecked(false);
        QCOMPARE(events_since(before), QStringList {"Compressor_setting_apply_all"});
        QVERIFY(!dialog.isApplyToList());
        box->setChecked(true);
        QCOMPARE(events_since(before),
                 QStringList({"Compressor_setting_apply_all", "Compressor_setting_apply_all"}));
        QVERIFY(dialog.isApplyToList());
    }

    // Return and Enter change nothing wherever the focus is; Esc rejects.
    void keys()
    {
        auto row = videoRow();
        AVCompressorItemSettingsDialog dialog(nullptr);
        dialog.initItem(row.get());
        bool openAfterKeys = false;
        int sliderAfterKeys = 0;
        const int result = exec_with(&dialog, [&] {
            auto *slider = child<ClickableSlider>(&dialog, "horizontalSlider");
            slider->setFocus();
            slider->setValue(40);
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                key_click(&dialog, key);
                QTest::keyClick(&dialog, key);
            }
            openAfterKeys = dialog.isVisible();
            sliderAfterKeys = slider->value();
            key_click(&dialog, Qt::Key_Escape);
        });
        QVERIFY(openAfterKeys);
        QCOMPARE(sliderAfterKeys, 40);
        QCOMPARE(result, int(QDialog::Rejected));
    }

    void closeButtonRejects()
    {
        AVCompressorItemSettingsDialog dialog(nullptr);
        const int result = exec_with(&dialog, [&] {
            QTest::mouseClick(child<QPushButton>(&dialog, "btnClose"), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(exec_with(&dialog,
                           [&] {
                               QTest::mouseClick(child<QPushButton>(&dialog, "btnOK"),
                                                 Qt::LeftButton);
                           }),
                 int(QDialog::Accepted));
    }

    // A drag by the title moves the dialog and the slider's bubble alike; elsewhere nothing moves.
    void dragByTitle()
    {
        AVCompressorItemSettingsDialog dialog(nullptr);
        auto *slider = child<ClickableSlider>(&dialog, "horizontalSlider");
        QVERIFY(show_at(&dialog, QPoint(100, 100)));
        slider->setValue(50); // shows the bubble
        const QPoint bubble = slider->bubble().pos();

        const QPoint grip(60, 30);
        send_mouse(&dialog, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        send_mouse(&dialog, QEvent::MouseMove, grip + QPoint(30, 25), Qt::NoButton, Qt::LeftButton);
        send_mouse(&dialog, QEvent::MouseMove, grip + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
        send_mouse(&dialog, QEvent::MouseButtonRelease, grip + QPoint(10, 0), Qt::LeftButton,
                   Qt::NoButton);
        QCOMPARE(dialog.pos(), QPoint(140, 125));
        QCOMPARE(slider->bubble().pos(), bubble + QPoint(40, 25));

        send_mouse(&dialog, QEvent::MouseMove, grip + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
        const QPoint body(60, 200);
        send_mouse(&dialog, QEvent::MouseButtonPress, body, Qt::LeftButton, Qt::LeftButton);
        send_mouse(&dialog, QEvent::MouseMove, body + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
        send_mouse(&dialog, QEvent::MouseButtonRelease, body + QPoint(30, 30), Qt::LeftButton,
                   Qt::NoButton);
        QCOMPARE(dialog.pos(), QPoint(140, 125));
        QCOMPARE(slider->bubble().pos(), bubble + QPoint(40, 25));
    }

    void previewProgress_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("100 s at 10") << 100.0 << 10.0 << "50%";
        QTest::newRow("100 s at 19.99") << 100.0 << 19.99 << "100%";
        QTest::newRow("100 s at 60") << 100.0 << 60.0 << "100%";
        QTest::newRow("30 s at 100") << 30.0 << 100.0 << "100%";
        QTest::newRow("20 s at 49.6") << 20.0 << 49.6 << "50%";
        QTest::newRow("12 s at 37.2") << 12.0 << 37.2 << "37%";
        QTest::newRow("12 s at 0") << 12.0 << 0.0 << "0%";
    }

    void previewProgress()
    {
        QFETCH(double, duration);
        QFETCH(double, percent);
        auto row = compressor_row(m_dir.filePath("clip.mp4"), made_up_media(640, 360, duration));
        AVCompressorItemSettingsDialog dialog(nullptr);
        dialog.initItem(row.get());
        dialog.onPreviewProgressUpdated(percent);
        QTEST(child<LoadingButton>(&dialog, "btnPreviewProgress")->textLabel()->text(), "shown");
    }

    void previewArguments_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("rowOutputSize");
        QTest::addColumn<QString>("chosen"); // empty: "Original"
        QTest::addColumn<QString>("size");   // empty: no "-s"
        QTest::addColumn<QString>("file");
        // clang-format off
        QTest::newRow("3GP") << "clip.mp4" << QSize(1280, 720) << "3GP" << "352x288"
                             << "compress_preview.3GP";
        QTest::newRow("Original on a .3Gp") << "clip.3Gp" << QSize() << "" << "352x288"
                                            << "compress_preview.3Gp";
        QTest::newRow("MKV keeps the row's size") << "clip.mp4" << QSize(1280, 720) << "MKV"
                                                  << "1280x720" << "compress_preview.MKV";
        QTest::newRow("MP4 without a size") << "clip.mp4" << QSize() << "MP4" << ""
                                            << "compress_preview.MP4";
        // clang-format on
    }

    // The preview covers the first 20 seconds with the chosen compression and format.
    void previewArguments()
    {
        QFETCH(QString, source);
        QFETCH(QSize, rowOutputSize);
        QFETCH(QString, chosen);
        auto row = videoRow(source);
        AVOutputFormat format = row->getOutputFormat();
        format.videoFormat.width = rowOutputSize.width() > 0 ? rowOutputSize.width() : 0;
        format.videoFormat.height = rowOutputSize.height() > 0 ? rowOutputSize.height() : 0;
        AVCutInfo cut = row->getVideoCutInfo();
        cut.startTime = "00:00:05";
        cut.endTime = "00:00:09";
        row->setVideoCutInfo(cut);
        row->setOutputFormat(format);

        const QString tempFolder = StoragePath::defaultTempPath();
        AVCompressorItemSettingsDialog dialog(nullptr);
        dialog.initItem(row.get());
        AVCompressorItemSettingsDialog::CompressSetting setting;
        setting.suffix = chosen;
        setting.ratio = 0.5;
        dialog.setCompressSetting(setting);
        QTest::mouseClick(child<QPushButton>(&dialog, "btnPreview"), Qt::LeftButton);

        QFETCH(QString, file);
        QCOMPARE(dialog.getPreviewFile(), tempFolder + file);
        const QStringList args = dialog.getPreviewJob().getArguments();
        QCOMPARE(args.last(), tempFolder + file);
        QCOMPARE(args.mid(args.indexOf("-i"), 6),
                 QStringList({"-i", row->getFileName(), "-ss", "00:00:00", "-to", "00:00:20"}));
        QFETCH(QString, size);
        if (size.isEmpty())
            QVERIFY(!args.contains("-s"));
        else
            QCOMPARE(args.value(args.indexOf("-s") + 1), size);
        // Half of the source's 800 kbit/s.
        QCOMPARE(args.value(args.lastIndexOf("-b:v") + 1), QString("400k"));
        QVERIFY(!child<QWidget>(&dialog, "btnPreview")->isVisibleTo(&dialog));
        QVERIFY(child<QWidget>(&dialog, "btnPreviewProgress")->isVisibleTo(&dialog));
    }

    // A ringtone previews as ".m4a": ffmpeg writes no ".m4r".
    void ringtonePreviewsAsM4a()
    {
        auto row = compressor_row(m_dir.filePath("ring.m4r"), made_up_media(0, 0, 30, 0, 128000));
        AVCompressorItemSettingsDialog dialog(nullptr);
        dialog.initItem(row.get());
        dialog.setCompressSetting(AVCompressorItemSettingsDialog::CompressSetting());
        QCOMPARE(dialog.getOutputSuffix(), QString("m4r"));
        dialog.onBtnPreviewClicked();
        QCOMPARE(dialog.getPreviewFile(), StoragePath::defaultTempPath() + "compress_preview.m4a");
        QCOMPARE(dialog.getPreviewJob().getArguments().last(), dialog.getPreviewFile());
    }

    // A preview that fails brings the Preview button back without a message.
    void failedPreview()
    {
        MediaFactory media(m_dir.path());
        const QString broken = media.corrupt("broken.mp4");
        QVERIFY2(!broken.isEmpty(), qPrintable(media.lastError()));
        auto row = compressor_row(broken, made_up_media(640, 360, 30, 800000, 128000));
        AVCompressorItemSettingsDialog dialog(nullptr);
        dialog.initItem(row.get());
        bool running = false;
        bool failed = false;
        bool buttonBack = false;
        QWidget *modal = nullptr;
        const int result = exec_with(&dialog, [&] {
            QTest::mouseClick(child<QPushButton>(&dialog, "btnPreview"), Qt::LeftButton);
            running = child<QWidget>(&dialog, "btnPreviewProgress")->isVisible();
            failed = QTest::qWaitFor(
                [&] { return dialog.getPreviewJob().getJobState() == AbstractJob::Failed; }, 20000);
            buttonBack = child<QWidget>(&dialog, "btnPreview")->isVisible()
                         && !child<QWidget>(&dialog, "btnPreviewProgress")->isVisible();
            modal = QApplication::activeModalWidget();
            dialog.reject();
        });
        QVERIFY(running);
        QVERIFY(failed);
        QVERIFY(buttonBack);
        QCOMPARE(modal, &dialog);
        QCOMPARE(result, int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestAVCompressorItemSettingsDialog)
#include "tst_av_compressor_item_settings_dialog.moc"
