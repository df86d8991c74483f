#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "history_test_helpers.h"
#include "media_factory.h"
#include "tool_page_test_helpers.h"
#include "widget_test_helpers.h"

#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/ffprobe.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_compressor/av_compressor_list_item_widget.h"
#include "pages/av_compressor/av_compressor_list_widget.h"
#include "pages/av_compressor/av_compressor_page.h"
#include "pages/finished/finished_list_widget.h"
#include "pages/finished/finished_wd.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "widgets/clickable_slider.h"
#include "widgets/std_button.h"

using namespace widget_test;
using Setting = AVCompressorItemSettingsDialog::CompressSetting;

// The compressor page in the stand-in window, with the real parse worker, real ffmpeg (through a
// stub that can make a run fail or hang) and the real history.
class TestAVCompressorPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    std::unique_ptr<MediaFactory> m_media;

    static AVCompressorPage *page() { return tool_page<AVCompressorPage>("avCompressorPage"); }
    static AVCompressorListWidget *list()
    {
        return child<AVCompressorListWidget>(page(), "listwidget_compressor");
    }
    static AVCompressorListItemWidget *row(int i) { return list()->rowOf(list()->item(i)); }
    static ClickableSlider *slider()
    {
        return child<ClickableSlider>(page(), "sliderCompressPercent");
    }

    // Adds `files` in one add action and waits for its end.
    bool addFiles(const QStringList &files)
    {
        QSignalSpy finished(page()->findChild<AddFileRunner *>(), &AddFileRunner::sActionFinished);
        page()->doAddFileAsync(files);
        return finished.wait(30000);
    }

    // Starts the row and waits for its job to reach `state` (the stub's mode decides which).
    static bool startRow(AVCompressorListItemWidget *r, AbstractJob::JobState state)
    {
        r->onBtnConvertClicked();
        return QTest::qWaitFor([&] { return r->getJobState() == state; }, 20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        m_media = std::make_unique<MediaFactory>(m_dir.path());
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), m_media->ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
        test_window().show();
    }

    void cleanup()
    {
        list()->removeAll();
        page()->updateUI();
        page()->setCompressSettting(Setting());
        m_ffmpeg->setMode({});
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    void rowFormatFollowsSource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("video") << "Movie.MKV" << 1 << "mkv";
        QTest::newRow("audio") << "voice.wav" << 0 << "wav";
    }

    void rowFormatFollowsSource()
    {
        QFETCH(QString, name);
        const QString path = name.endsWith(".wav")
                                 ? m_media->tone(name, 440, 1.0)
                                 : m_media->video(name, QSize(160, 120), 25, 1.0, true);
        QVERIFY(!path.isEmpty());
        QVERIFY(addFiles({path}));
        QCOMPARE(list()->count(), 1);
        AVConverterListWidgetItem *record = row(0)->getItem();
        QCOMPARE(record->getConvertType(), Database::Compressor);
        QCOMPARE(record->getFileName(), path);
        QCOMPARE(record->sizeHint(), QSize(600, 116));
        QTEST(record->getOutputFormat().mediaType, "mediaType");
        // The row shows the source's own format (the page setting has no suffix) in upper case.
        QTEST(record->getOutputFormat().suffix.toLower(), "suffix");
        QCOMPARE(row(0)->getCompressSetting().ratio, 0.7);
    }

    // Two files compressed with Compress All land in the output folder and in the history.
    void compressAllFilesTheOutputs()
    {
        const QString output = use_new_output_folder(m_dir.path());
        const QString video = m_media->video("first.mp4", QSize(320, 240), 25, 2.0, true);
        const QString audio = m_media->tone("second.mp3", 440, 2.0);
        QVERIFY(!video.isEmpty() && !audio.isEmpty());
        QVERIFY(addFiles({video, audio}));
        QCOMPARE(list()->count(), 2);

        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        QTest::mouseClick(child<QPushButton>(page(), "btnConvertAll"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 2, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 5000);
        QCOMPARE(child<QPushButton>(page(), "btnConvertAll")->text(), QString("Compress All"));
        QVERIFY(!child<StdButton>(page(), "btnFinished")->redPoint()->isHidden());

        QMap<QString, QString> codecs {{"first.mp4", "h264"}, {"second.mp3", "mp3"}};
        const QVector<Database::ConvertHistoryItem> history =
            Database::instance()->getConvertHistoryItems(Database::Compressor);
        QCOMPARE(history.size(), 2);
        for (const Database::ConvertHistoryItem &item : history) {
            const QFileInfo out(item.dest_path);
            QCOMPARE(out.absolutePath(), output);
            QVERIFY2(codecs.contains(out.fileName()), qPrintable(out.fileName()));
            FFProbe probe;
            QVERIFY(probe.run(item.dest_path, 3000));
            const FFProbe::MediaInfo info = probe.getMediaInfo();
            const QString codec = info.video.hasVideo ? info.video.codec : info.audio.codec;
            QCOMPARE(codec, codecs.value(out.fileName()));
            QVERIFY(info.meta.duration > 1.5 && info.meta.duration < 2.5);
            QVERIFY(out.size() > 0);
            QCOMPARE(item.duration, 2);
        }

        QTest::mouseClick(child<StdButton>(page(), "btnFinished"), Qt::LeftButton);
        auto *finished = child<FinishedWd>(page(), "page_finished");
        QVERIFY(!finished->isListEmpty());
        QCOMPARE(finished->findChild<FinishedListWidget *>()->count(), 2);
        QTest::mouseClick(child<StdButton>(page(), "btnProcessing"), Qt::LeftButton);
        clear_history();
    }

    // The slider reaches only rows without a job: never started or cancelled, not running or
    // failed.
    void sliderReachesIdleRowsOnly()
    {
        const QString video = m_media->video("slider.mp4", QSize(160, 120), 25, 1.0, true);
        QVERIFY(addFiles({video, video, video, video}));
        QCOMPARE(list()->count(), 4);
        m_ffmpeg->setMode("hang");
        QVERIFY(startRow(row(0), AbstractJob::Running));
        m_ffmpeg->setMode("fail");
        QVERIFY(startRow(row(1), AbstractJob::Failed));
        m_ffmpeg->setMode("hang");
        QVERIFY(startRow(row(3), AbstractJob::Running));
        row(3)->onBtnCancelConvertClicked();

        slider()->setValue(35);
        QCOMPARE(page()->getCompressSetting().ratio, 0.35);
        const QList<double> ratios {
            row(0)->getCompressSetting().ratio, row(1)->getCompressSetting().ratio,
            row(2)->getCompressSetting().ratio, row(3)->getCompressSetting().ratio};
        QCOMPARE(ratios, QList<double>({0.7, 0.7, 0.35, 0.35}));
    }

    // The page setting from the page dialog (accepted or not) and from a row's apply-to-list
    // choice.
    void pageSettingSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("percent");
        QTest::newRow("dialog accepted") << "accept" << 57;
        QTest::newRow("dialog cancelled") << "cancel" << 70;
        QTest::newRow("row") << "row" << 40;
    }

    void pageSettingSources()
    {
        QFETCH(QString, source);
        QFETCH(int, percent);
        const QString video = m_media->video("setting.mp4", QSize(160, 120), 25, 1.0, true);
        QVERIFY(addFiles({video}));
        if (source == "row") {
            Setting setting;
            setting.ratio = 0.4;
            emit row(0)->sListCompressSettingChanged(setting);
        } else {
            ModalAnswerer answerer([&](QWidget *box) {
                child<QSlider>(box, "horizontalSlider")->setValue(57);
                if (source == "accept")
                    QTest::mouseClick(child<QPushButton>(box, "btnOK"), Qt::LeftButton);
                else
                    QTest::mouseClick(child<QPushButton>(box, "btnClose"), Qt::LeftButton);
                return QString();
            });
            QTest::mouseClick(child<StdButton>(page(), "btnCompressSetting"), Qt::LeftButton);
            QCOMPARE(answerer.notes.size(), 1);
        }
        QCOMPARE(slider()->value(), percent);
        QCOMPARE(page()->getCompressSetting().ratio, percent / 100.0);
        QCOMPARE(row(0)->getCompressSetting().ratio, percent / 100.0);
    }
};

QTEST_MAIN(TestAVCompressorPage)
#include "tst_av_compressor_page.moc"
