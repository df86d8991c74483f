#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "history_test_helpers.h"
#include "media_factory.h"
#include "probe_facts.h"
#include "tool_page_test_helpers.h"
#include "widget_test_helpers.h"

#include "base/config.h"
#include "common/external_program.h"
#include "dialogs/add_file_dialog.h"
#include "dialogs/hardware_acceleration_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_converter/av_converter_page.h"
#include "pages/av_trimmer/av_trimmer_page.h"
#include "pages/finished/finished_list_widget.h"
#include "pages/finished/finished_wd.h"
#include "pages/rows/av_converter_list_item_widget.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/rows/row_audio_settings.h"
#include "widgets/std_button.h"

#include <QPushButton>

using namespace widget_test;

// The converter page in the stand-in window, with the real parse worker, real ffmpeg and the real
// history: rows in the page's format, page-mode formats, the audio settings after an add, the
// high-speed button and Convert All into the Finished tab.
class TestAVConverterPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    std::unique_ptr<MediaFactory> m_media;
    QString m_clip; // 2 s 320x240 MP4
    QString m_song; // 2 s MP3

    static AVConverterPage *page() { return tool_page<AVConverterPage>("videoConvertPage"); }
    static AVTrimmerPage *trimmer() { return tool_page<AVTrimmerPage>("videoTrimmerPage"); }
    static AVConverterListWidget *listOf(QWidget *p)
    {
        return child<AVConverterListWidget>(p, "avconverterListWidget");
    }
    static AVConverterListItemWidget *rowOf(QWidget *p, int i)
    {
        AVConverterListWidget *l = listOf(p);
        return dynamic_cast<AVConverterListItemWidget *>(l->itemWidget(l->item(i)));
    }

    static AVOutputFormat format(int mediaType, const QString &suffix)
    {
        AVOutputFormat f;
        f.mediaType = mediaType;
        f.suffix = suffix;
        return f;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        m_media = std::make_unique<MediaFactory>(m_dir.path());
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
        m_clip = m_media->video("clip.mp4", QSize(320, 240), 25, 2.0, true);
        m_song = m_media->tone("song.mp3", 440, 2.0);
        QVERIFY(!m_clip.isEmpty() && !m_song.isEmpty());
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), m_media->ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
        test_window().show();
    }

    void init() { test_window().showPage(WindowPage::Converter); }

    void cleanup()
    {
        for (ToolPageFrame *p :
             {static_cast<ToolPageFrame *>(page()), static_cast<ToolPageFrame *>(trimmer())}) {
            listOf(p)->removeAll();
            p->updateUI();
        }
        m_ffmpeg->setMode({});
        test_window().showPage(WindowPage::Converter);
        page()->onOutputFormatChanged(AVOutputFormat());
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    // New rows take the page's format; the add action shows the page once.
    void rowsTakeThePageFormat()
    {
        page()->onOutputFormatChanged(format(0, "MP3"));
        QCOMPARE(child<QPushButton>(page(), "btnSelectOutputFormat")->text(),
                 format(0, "MP3").getDescription());
        const int before = queued_event_names().size();
        QVERIFY(add_and_close_boxes(page(), [&] {
            page()->doAddFileAsync({m_clip, m_song}, false);
        }));
        QCOMPARE(listOf(page())->count(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(rowOf(page(), i)->getItem()->getConvertType(), Database::Convert);
            QCOMPARE(rowOf(page(), i)->getItem()->getOutputFormat().suffix, QString("MP3"));
            QCOMPARE(child<QLabel>(rowOf(page(), i), "lblOutputFormat")->text(), QString("MP3"));
        }
        QCOMPARE(events_since(before).count("home_Converter"), 1);
    }

    // A page-mode choice of the shared dialog reaches only the visible page's idle rows, whose
    // labels then show it; the hidden trimmer page and a waiting row keep theirs.
    void pageFormatReachesOnlyTheVisiblePagesIdleRows()
    {
        QVERIFY(add_and_close_boxes(trimmer(), [&] {
            trimmer()->doAddFileAsync({m_clip, m_clip});
        }));
        QCOMPARE(listOf(trimmer())->count(), 2);
        QVERIFY(add_and_close_boxes(page(), [&] {
            page()->doAddFileAsync({m_clip, m_clip}, false);
        }));
        QVERIFY(page()->isVisible() && !trimmer()->isVisible());
        m_ffmpeg->setMode("hang");
        rowOf(page(), 1)->onBtnConvertClicked();
        QCOMPARE(rowOf(page(), 1)->getJobState(), AbstractJob::Waiting);

        emit test_window().outputFormatDialog()->outputFormatChanged(format(1, "MKV"));
        QCOMPARE(rowOf(page(), 0)->getItem()->getOutputFormat().suffix, QString("MKV"));
        QCOMPARE(child<QLabel>(rowOf(page(), 0), "lblOutputFormat")->text(), QString("MKV"));
        QCOMPARE(rowOf(page(), 1)->getItem()->getOutputFormat().suffix, QString("MP4"));
        QCOMPARE(child<QLabel>(rowOf(page(), 1), "lblOutputFormat")->text(), QString("MP4"));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(rowOf(trimmer(), i)->getItem()->getOutputFormat().suffix, QString("MP4"));
            QCOMPARE(child<QLabel>(rowOf(trimmer(), i), "lblOutputFormat")->text(), QString("MP4"));
        }
        QCOMPARE(page()->pageOutputFormat().suffix, QString("MKV"));
        QCOMPARE(trimmer()->pageOutputFormat().suffix, QString("MP4"));
        rowOf(page(), 1)->onBtnCancelConvertClicked();
    }

    // The single-file add of the main window's menu opens the added row's audio settings once it
    // is in the list; an ordinary add opens nothing.
    void addAudioFileOpensTheAudioSettings()
    {
        QStringList boxes;
        QVERIFY(add_and_close_boxes(
            page(), [&] { page()->doAddFileAsync({m_song}, true); }, &boxes));
        QCOMPARE(boxes, QStringList {"AudioSettingDlg"});
        QCOMPARE(listOf(page())->count(), 1);
        QVERIFY(rowOf(page(), 0)->audioSettings()->dialog());

        QVERIFY(add_and_close_boxes(
            page(), [&] { page()->doAddFileAsync({m_song}, false); }, &boxes));
        QCOMPARE(boxes, QStringList());
    }

    // A removed row is no longer the target of the shared format dialog it opened.
    void removedRowLeavesTheFormatDialog()
    {
        QVERIFY(add_and_close_boxes(page(), [&] { page()->doAddFileAsync({m_clip}, false); }));
        AVConverterListItemWidget *r = rowOf(page(), 0);
        r->onBtnOutputFormatClicked();
        OutputFormatDialog *dialog = test_window().outputFormatDialog();
        QCOMPARE(dialog->itemToApplyOutput(), static_cast<IOutputFormatChangable *>(r));
        dialog->hide();
        QPointer<QWidget> gone(r);
        r->onBtnRemoveItemClicked();
        QTRY_VERIFY(!gone);
        QCOMPARE(listOf(page())->count(), 0);
        QVERIFY(!dialog->itemToApplyOutput());
    }

    // The high-speed button opens the speed switches beside the page without blocking it; a
    // changed switch turns the button's picture on.
    void highSpeedButton()
    {
        Config::instance()->enableHardwareAcceleration(false);
        Config::instance()->enableUltrafastConversion(false);
        page()->updateHighSpeedIcon();
        auto *button = child<QPushButton>(page(), "btnHighSpeed");
        const QImage off = button->icon().pixmap(24, 24).toImage();

        const int before = queued_event_names().size();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(events_since(before), QStringList {"Converter_high_speed_conversion"});
        auto *dialog = test_window().findChild<HardwareAccelerationDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));

        Config::instance()->enableUltrafastConversion(true);
        emit dialog->sHardwareAccelerationConfigChanged();
        QVERIFY(button->icon().pixmap(24, 24).toImage() != off);
        QPointer<HardwareAccelerationDialog> gone(dialog);
        dialog->close();
        QTRY_VERIFY(!gone);
        Config::instance()->enableUltrafastConversion(false);
    }

    // Convert All files every row under the history type Convert; the rows leave the list and the
    // Finished tab lists the outputs.
    void convertAllIntoTheFinishedTab()
    {
        const QString output = use_new_output_folder(m_dir.path());
        page()->onOutputFormatChanged(format(1, "MKV"));
        QVERIFY(add_and_close_boxes(page(), [&] {
            page()->doAddFileAsync({m_clip, m_song}, false);
        }));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        QTest::mouseClick(child<QPushButton>(page(), "btnConvertAll"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 2, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(listOf(page())->count(), 0, 5000);

        const auto history = Database::instance()->getConvertHistoryItems(Database::Convert);
        QCOMPARE(history.size(), 2);
        QStringList names;
        for (const auto &item : history) {
            QCOMPARE(QFileInfo(item.dest_path).absolutePath(), output);
            names << QFileInfo(item.dest_path).fileName();
            QCOMPARE(probe_facts(item.dest_path).value("format"), QString("matroska,webm"));
        }
        names.sort();
        QCOMPARE(names, QStringList({"clip.mkv", "song.mkv"}));

        QTest::mouseClick(child<StdButton>(page(), "btnFinished"), Qt::LeftButton);
        QCOMPARE(
            child<FinishedWd>(page(), "page_finished")->findChild<FinishedListWidget *>()->count(),
            2);
        QTest::mouseClick(child<StdButton>(page(), "btnProcessing"), Qt::LeftButton);
        clear_history();
    }
};

QTEST_MAIN(TestAVConverterPage)
#include "tst_av_converter_page.moc"
