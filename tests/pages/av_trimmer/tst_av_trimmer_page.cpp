// TONVEXA_TEST_NEEDS_DISPLAY (an audio-only file's editor is the waveform page's browser view)
#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "history_test_helpers.h"
#include "media_factory.h"
#include "probe_facts.h"
#include "tool_page_test_helpers.h"
#include "webengine_test_setup.h"
#include "widget_test_helpers.h"

#include "common/external_program.h"
#include "dialogs/add_file_dialog.h"
#include "dialogs/video_cut_dialog.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_trimmer/av_trimmer_page.h"
#include "pages/rows/av_converter_list_item_widget.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"

#include <QPushButton>

using namespace widget_test;

// The trimmer page in the stand-in window, with the real parse worker, real ffmpeg and the real
// history: the rows it makes, the editor a single added file opens, and a trimmed clip's output.
class TestAVTrimmerPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    std::unique_ptr<MediaFactory> m_media;
    QString m_clip; // clip.mov, 4 s 640x360
    QString m_song; // song.flac, 2 s

    static AVTrimmerPage *page() { return tool_page<AVTrimmerPage>("videoTrimmerPage"); }
    static AVConverterListWidget *list()
    {
        return child<AVConverterListWidget>(page(), "avconverterListWidget");
    }
    static AVConverterListItemWidget *row(int i)
    {
        return dynamic_cast<AVConverterListItemWidget *>(list()->itemWidget(list()->item(i)));
    }

    // Adds `files` in one add action; the editors it opens are closed and noted.
    static bool addFiles(const QStringList &files, QStringList *editors = nullptr)
    {
        return add_and_close_boxes(
            page(), [&] { page()->doAddFileAsync(files); }, editors);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        m_media = std::make_unique<MediaFactory>(m_dir.path());
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
        m_clip = m_media->video("clip.mov", QSize(640, 360), 25, 4.0, true);
        m_song = m_media->tone("song.flac", 440, 2.0);
        QVERIFY(!m_clip.isEmpty() && !m_song.isEmpty());
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), m_media->ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
        test_window().show();
    }

    void cleanup()
    {
        list()->removeAll();
        page()->updateUI();
        m_ffmpeg->setMode({});
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    // Each row starts with its source's own format and says what its cut button trims; a single
    // added file opens its editor.
    void rowOfEachFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("editor");

        QTest::newRow("video") << "clip.mov" << 1 << "MOV"
                               << "Trim Video"
                               << "VideoCutDialog";
        QTest::newRow("audio") << "song.flac" << 0 << "FLAC"
                               << "Trim Audio"
                               << "AudioTrimmerPage";
        QTest::newRow("mixed-case suffix") << "Take.Mp4" << 1 << "MP4"
                                           << "Trim Video"
                                           << "VideoCutDialog";
    }

    void rowOfEachFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, editor);
        QString path = name == "clip.mov" ? m_clip : name == "song.flac" ? m_song : QString();
        if (path.isEmpty())
            path = m_media->video(name, QSize(160, 120), 25, 1.0, true);
        QVERIFY(!path.isEmpty());

        // A page-wide format chosen earlier does not reach a new row.
        test_window().showPage(WindowPage::Trimmer);
        AVOutputFormat mkv;
        mkv.suffix = "MKV";
        page()->onOutputFormatChanged(mkv);
        QCOMPARE(page()->pageOutputFormat().suffix, QString("MKV"));

        const int before = queued_event_names().size();
        QStringList editors;
        QVERIFY(addFiles({path}, &editors));
        QCOMPARE(editors, QStringList {editor});
        QCOMPARE(list()->count(), 1);
        QVERIFY(events_since(before).contains("home_trimmer"));

        const AVConverterListWidgetItem *record = row(0)->getItem();
        QCOMPARE(record->getConvertType(), Database::Trim);
        QCOMPARE(record->sizeHint(), QSize(600, 116));
        QTEST(record->getOutputFormat().mediaType, "mediaType");
        QTEST(record->getOutputFormat().suffix, "suffix");
        QTEST(child<QLabel>(row(0), "lblOutputFormat")->text(), "suffix");
        QTEST(child<QPushButton>(row(0), "btnVideoCut")->toolTip(), "tip");
    }

    // Three files in one action make three rows in order, open no editor and send "home_trimmer"
    // once for the action.
    void threeFilesOpenNoEditor()
    {
        const int before = queued_event_names().size();
        QStringList editors;
        QVERIFY(addFiles({m_clip, m_song, m_clip}, &editors));
        QCOMPARE(editors, QStringList());
        QCOMPARE(list()->count(), 3);
        QCOMPARE(row(1)->getItem()->getFileName(), m_song);
        QCOMPARE(events_since(before).count("home_trimmer"), 1);
    }

    // The shared cut dialog's save reaches the row whose record it edits, and no other.
    void cutDialogSaveReachesItsOwnRow()
    {
        QVERIFY(addFiles({m_clip, m_clip}));
        VideoCutDialog *dialog = test_window().videoCutDialog();
        // Each row has had the dialog open once (its cut button), the second one last.
        for (int i : {0, 1}) {
            ModalAnswerer answerer([](QWidget *box) {
                QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
                return QString();
            });
            row(i)->onBtnCutClicked();
        }
        AVConverterListWidgetItem *second = row(1)->getItem();
        QCOMPARE(dialog->getEditingItem(), second);
        AVCutInfo cut = second->getVideoCutInfo();
        cut.startTime = "00:00:01.000";
        cut.endTime = "00:00:03.000";
        second->setVideoCutInfo(cut);
        emit dialog->videoCutInfoChanged(cut);
        QCOMPARE(child<QLabel>(row(1), "outputDuration")->text(), QString("00:00:02"));
        QCOMPARE(child<QLabel>(row(0), "outputDuration")->text(), QString("00:00:04"));
    }

    // A trimmed clip lands in the output folder in its own format with a history record of the
    // trimmer, and its row leaves the list.
    void trimmedClipLands()
    {
        const QString output = use_new_output_folder(m_dir.path());
        QVERIFY(addFiles({m_clip}));
        AVConverterListWidgetItem *record = row(0)->getItem();
        AVCutInfo cut = record->getVideoCutInfo();
        cut.startTime = "00:00:01.000";
        cut.endTime = "00:00:03.000";
        record->setVideoCutInfo(cut);

        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        QTest::mouseClick(child<QPushButton>(page(), "btnConvertAll"), Qt::LeftButton);
        QVERIFY(added.wait(60000));
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 5000);

        const auto history = Database::instance()->getConvertHistoryItems(Database::Trim);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().src_path, m_clip);
        QCOMPARE(QFileInfo(history.first().dest_path).absolutePath(), output);
        QCOMPARE(QFileInfo(history.first().dest_path).suffix(), QString("mov"));
        const auto facts = probe_facts(history.first().dest_path);
        QCOMPARE(facts.value("video.size"), QString("640x360"));
        QVERIFY2(qAbs(facts.value("duration").toDouble() - 2.0) < 0.1,
                 qPrintable(facts.value("duration")));
        QVERIFY(Database::instance()->getConvertHistoryItems(Database::Convert).isEmpty());
        clear_history();
    }
};

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestAVTrimmerPage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_av_trimmer_page.moc"
