// The cut dialog's player paints through OpenGL: TONVEXA_TEST_NEEDS_DISPLAY.
#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "media_factory.h"
#include "tool_page_test_helpers.h"
#include "widget_test_helpers.h"

#include "base/database.h"
#include "common/external_program.h"
#include "dialogs/video_cut_dialog.h"
#include "media/job_manager.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/video_to_gif/video_to_gif_list_item_widget.h"
#include "pages/video_to_gif/video_to_gif_page.h"
#include "widgets/std_button.h"

using namespace widget_test;

// The GIF page in the stand-in window with the real parse worker, ffmpeg (behind a stub that can
// make a run hang) and history.
class TestVideoToGifPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    QStringList m_clips;

    static VideoToGifPage *page() { return tool_page<VideoToGifPage>("videoToGifPage"); }
    static AVConverterListWidget *list()
    {
        return child<AVConverterListWidget>(page(), "avconverterListWidget");
    }
    static VideoToGifListItemWidget *row(int i)
    {
        return qobject_cast<VideoToGifListItemWidget *>(list()->itemWidget(list()->item(i)));
    }

    bool addFiles(const QStringList &files)
    {
        QSignalSpy finished(page()->findChild<AddFileRunner *>(), &AddFileRunner::sActionFinished);
        page()->doAddFileAsync(files);
        return finished.wait(30000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        for (const char *name : {"one.mp4", "two.mp4", "three.mp4"})
            m_clips << media.video(name, QSize(320, 180), 10, 1.0, false);
        QVERIFY(!m_clips.contains(QString()));
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), media.ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
        use_new_output_folder(m_dir.path());
        test_window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&test_window()));
    }

    void cleanup()
    {
        test_window().videoCutDialog()->hide();
        list()->removeAll();
        page()->updateUI();
        m_ffmpeg->setMode({});
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    // One video: one GIF row, the page in front, one "home_GIF", and the cut dialog on the row
    // with the GIF sizes. Three videos: three rows in order, one event, no dialog.
    void addingFiles_data()
    {
        QTest::addColumn<int>("files");
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
    }

    void addingFiles()
    {
        QFETCH(int, files);
        test_window().showPage(WindowPage::Compressor);
        const int before = queued_event_names().size();
        QVERIFY(addFiles(m_clips.mid(0, files)));
        QCOMPARE(list()->count(), files);
        QCOMPARE(events_since(before).filter("home_GIF").size(), 1);
        QCOMPARE(test_window().pages()->currentWidget(), static_cast<QWidget *>(page()));
        QVERIFY(child<StdButton>(page(), "btnProcessing")->isChecked());
        for (int i = 0; i < files; ++i) {
            auto *record = static_cast<AVConverterListWidgetItem *>(list()->item(i));
            QCOMPARE(record->getConvertType(), Database::ToGif);
            QCOMPARE(record->sizeHint(), QSize(600, 116));
            QCOMPARE(record->getFileName(), m_clips.at(i));
            QVERIFY(row(i));
            QCOMPARE(row(i)->getItem(), record);
            QCOMPARE(record->getVideoCutInfo().gifSize, QSize(240, 135));
        }
        VideoCutDialog *dialog = test_window().videoCutDialog();
        if (files == 1) {
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 5000);
            QCOMPARE(dialog->getEditingItem(), row(0)->getItem());
            QVERIFY(child<QWidget>(dialog, "widgetGifOutputSize")->isVisible());
        } else {
            QVERIFY(!dialog->isVisible());
        }
    }

    // A finished row leaves the list, its GIF filed; a removed row takes its job with it.
    void rowsLeaveTheList()
    {
        QVERIFY(addFiles(m_clips.mid(0, 2)));
        test_window().videoCutDialog()->hide();
        QCOMPARE(list()->count(), 2);
        AVConverterListWidgetItem *first = row(0)->getItem();
        m_ffmpeg->setMode("hang");
        row(1)->onBtnConvertClicked();
        const int id = row(1)->getJobId();
        QVERIFY(JobManager::instance()->getJob(id));
        QTest::mouseClick(child<QPushButton>(row(1), "btnRemoveItem"), Qt::LeftButton);
        QCOMPARE(list()->count(), 1);
        QVERIFY(!JobManager::instance()->getJob(id));
        QCOMPARE(row(0)->getItem(), first);

        m_ffmpeg->setMode({});
        row(0)->onBtnConvertClicked();
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 30000);
        bool recorded = false;
        for (const auto &h : Database::instance()->getConvertHistoryItems(Database::ToGif))
            recorded = recorded || h.src_path == m_clips.at(0);
        QVERIFY(recorded);
    }
};

QTEST_MAIN(TestVideoToGifPage)
#include "tst_video_to_gif_page.moc"
