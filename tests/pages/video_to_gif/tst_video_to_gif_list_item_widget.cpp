// The rows share the cut dialog, whose player paints through OpenGL: TONVEXA_TEST_NEEDS_DISPLAY.
#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "media_factory.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "base/url_config.h"
#include "common/external_program.h"
#include "common/utils_format.h"
#include "dialogs/message_dialog.h"
#include "dialogs/video_cut_dialog.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/video_to_gif/video_to_gif_list_item_widget.h"
#include "widgets/std_label.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace widget_test;

namespace {

QLabel *label(QWidget *row, const char *name)
{
    return child<QLabel>(row, name);
}

// The fill behind the row's form.
QWidget *fill_of(QWidget *row)
{
    for (QWidget *w : row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->styleSheet().contains("#F2E5FF"))
            return w;
    qFatal("no progress fill");
    return nullptr;
}

std::unique_ptr<AVConverterListWidgetItem> gif_record(const QString &path,
                                                      const FFProbe::MediaInfo &info)
{
    auto record = std::make_unique<AVConverterListWidgetItem>(Database::ToGif);
    record->setFileName(path);
    record->setMediaInfo(info);
    return record;
}

// What ffprobe counts in the first video stream of a file: "size", "rate", "frames", "duration".
QMap<QString, QString> count_frames(const QString &path)
{
    QProcess p;
    p.start(find_external_program("ffprobe"),
            {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
             "stream=width,height,avg_frame_rate,r_frame_rate,nb_read_frames:format=duration",
             "-of", "json", path});
    QMap<QString, QString> facts;
    if (!p.waitForFinished(20000))
        return facts;
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonObject s = root.value("streams").toArray().first().toObject();
    facts["size"] = QString("%1x%2").arg(s.value("width").toInt()).arg(s.value("height").toInt());
    facts["rate"] = s.value("r_frame_rate").toString();
    facts["frames"] = s.value("nb_read_frames").toString();
    facts["duration"] = root.value("format").toObject().value("duration").toString();
    return facts;
}

} // namespace

// One GIF row over real jobs (ffmpeg, behind a stub that can fail or hang on request), a real
// history and the cut dialog that the rows of a window share.
class TestVideoToGifListItemWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    QString m_clip;  // 14 s, 1920x1080
    QString m_small; // 2 s, 320x240
    QString m_long;  // 32 s, 320x240
    QString m_output;
    // The window whose cut dialog the rows share.
    StandInWindow m_window;

    std::unique_ptr<VideoToGifListItemWidget> makeRow(AVConverterListWidgetItem *record)
    {
        auto row = std::make_unique<VideoToGifListItemWidget>(record, m_window);
        row->updateUI();
        row->resize(1022, 116);
        row->show();
        return row;
    }

    std::unique_ptr<AVConverterListWidgetItem> smallRecord(int width = 320, int height = 240,
                                                           double seconds = 2)
    {
        return gif_record(m_small, made_up_media(width, height, seconds));
    }

    static bool waitForEnd(const VideoToGifListItemWidget &row, int timeoutMs = 30000)
    {
        return QTest::qWaitFor(
            [&] {
                return row.getJobState() == AbstractJob::Finished
                       || row.getJobState() == AbstractJob::Failed;
            },
            timeoutMs);
    }

    static FfmpegJob *jobOf(const VideoToGifListItemWidget &row)
    {
        return qobject_cast<FfmpegJob *>(JobManager::instance()->getJob(row.getJobId()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_clip = media.video("clip.mp4", QSize(1920, 1080), 25, 14.0, false);
        m_small = media.video("small.mp4", QSize(320, 240), 25, 2.0, false);
        m_long = media.video("long.mp4", QSize(320, 240), 10, 32.0, false);
        QVERIFY2(!m_clip.isEmpty() && !m_small.isEmpty() && !m_long.isEmpty(),
                 qPrintable(media.lastError()));
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), media.ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
        m_output = use_new_output_folder(m_dir.path());
    }

    void init() { m_ffmpeg->setMode(QByteArray()); }

    void cleanup() { m_window.videoCutDialog()->hide(); }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    void limitDuration_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("limited");

        QTest::newRow("15.5 s cut to 10") << "00:00:05.000"
                                          << "00:00:20.500"
                                          << "00:00:15.000";
        QTest::newRow("exactly 10 s") << "00:00:05.000"
                                      << "00:00:15.000"
                                      << "00:00:15.000";
        QTest::newRow("10.001 s") << "00:00:05.000"
                                  << "00:00:15.001"
                                  << "00:00:15.000";
        QTest::newRow("short form re-formatted") << ""
                                                 << "0:0:12.5"
                                                 << "00:00:10.000";
        QTest::newRow("within the limit") << "00:00:03.000"
                                          << "0:0:12.5"
                                          << "00:00:12.500";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "00:00:10.000";
        QTest::newRow("start without end") << "00:01:05.250"
                                           << ""
                                           << "00:01:15.250";
        QTest::newRow("end before start") << "00:00:30.000"
                                          << "00:00:20.000"
                                          << "00:00:40.000";
        QTest::newRow("empty range") << "00:00:30.000"
                                     << "00:00:30.000"
                                     << "00:00:40.000";
    }

    void limitDuration()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, limited);
        QCOMPARE(limit_duration(start, end), limited);
    }

    // 240 wide, the height truncated from the source's aspect; no size without a source height.
    void defaultGifSize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("gif");

        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(240, 135);
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(240, 134);
        QTest::newRow("1080x1920") << QSize(1080, 1920) << QSize(240, 426);
        QTest::newRow("160x120 enlarged") << QSize(160, 120) << QSize(240, 180);
        QTest::newRow("no height") << QSize(320, 0) << QSize(0, 0);
    }

    void defaultGifSize()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, gif);
        auto record = smallRecord(source.width(), source.height());
        auto row = makeRow(record.get());
        QCOMPARE(record->getVideoCutInfo().gifSize, gif);
        QCOMPARE(record->getVideoCutInfo().sourceWidth, source.width());
        QCOMPARE(label(row.get(), "lblOutputResolution")->text(),
                 QString("%1*%2").arg(gif.width()).arg(gif.height()));
    }

    void labels_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("outputDuration");
        QTest::newRow("95 s") << 95.0 << "00:01:35"
                              << "00:00:10";
        QTest::newRow("7 s") << 7.0 << "00:00:07"
                             << "00:00:07";
    }

    void labels()
    {
        QFETCH(double, seconds);
        QFETCH(QString, duration);
        QFETCH(QString, outputDuration);
        auto record = smallRecord(1920, 1080, seconds);
        auto row = makeRow(record.get());
        QWidget *r = row.get();
        QCOMPARE(label(r, "duration")->text(), duration);
        QCOMPARE(label(r, "outputDuration")->text(), outputDuration);
        QCOMPARE(label(r, "lblResolution")->text(), QString("1920*1080"));
        QCOMPARE(label(r, "lblOutputResolution")->text(), QString("240*135"));
        QCOMPARE(label(r, "lblOutputFormat")->text(), QString("GIF"));
        QCOMPARE(label(r, "lblFormat")->text(), QString("MP4"));
        QCOMPARE(label(r, "fileName")->text(), QString("small"));
        QCOMPARE(label(r, "lblFileSize")->text(),
                 format_size_string(QFileInfo(m_small).size(), false));
        QVERIFY(!label(r, "outputDuration")->styleSheet().contains("#7419E3"));
        QCOMPARE(child<QPushButton>(r, "btnConvert")->text(), QString("Convert to GIF"));
    }

    // The cut dialog opens on the row with the GIF sizes; closing it caps the range at 10 s and
    // shows the choice in the accent colour. Another row ignores the dialog's report.
    void cutDialog()
    {
        FFProbe probe;
        QVERIFY(probe.run(m_long, 3000));
        auto record = gif_record(m_long, probe.getMediaInfo());
        auto row = makeRow(record.get());
        auto other = smallRecord();
        auto otherRow = makeRow(other.get());
        const AVCutInfo otherBefore = other->getVideoCutInfo();

        AVCutInfo info = record->getVideoCutInfo();
        info.startTime = "00:00:05.000";
        info.endTime = "00:00:13.900";
        record->setVideoCutInfo(info);
        VideoCutDialog *dialog = m_window.videoCutDialog();
        row->onBtnCutClicked();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->getEditingItem(), record.get());
        QVERIFY(child<QWidget>(dialog, "widgetGifOutputSize")->isVisible());

        // The user moves the end to 30 s; closing stores what the dialog shows.
        info.endTime = "00:00:30.000";
        dialog->setVideoCutInfo(info);
        QSignalSpy changed(dialog, &VideoCutDialog::videoCutInfoChanged);
        dialog->reject();
        QCOMPARE(changed.count(), 1);

        const AVCutInfo stored = record->getVideoCutInfo();
        QCOMPARE(stored.startTime, QString("00:00:05.000"));
        QCOMPARE(stored.endTime, QString("00:00:15.000"));
        QCOMPARE(label(row.get(), "outputDuration")->text(), QString("00:00:10"));
        QCOMPARE(label(row.get(), "outputDuration")->styleSheet(), QString("color: #7419E3;"));
        QCOMPARE(label(row.get(), "lblOutputResolution")->text(),
                 QString("%1*%2").arg(stored.gifSize.width()).arg(stored.gifSize.height()));
        QCOMPARE(label(row.get(), "lblOutputResolution")->styleSheet(), QString("color: #7419E3;"));

        QCOMPARE(QString(other->getVideoCutInfo()), QString(otherBefore));
        QVERIFY(!label(otherRow.get(), "outputDuration")->styleSheet().contains("#7419E3"));
    }

    // The first 10 s of a 14 s clip at 10 frames a second, at the default size, filed with a GIF
    // history record and one export event.
    void makesTheGif()
    {
        FFProbe probe;
        QVERIFY(probe.run(m_clip, 3000));
        auto record = gif_record(m_clip, probe.getMediaInfo());
        auto row = makeRow(record.get());
        QSignalSpy finished(row.get(), &VideoToGifListItemWidget::finished);
        const int before = queued_event_names().size();
        row->onBtnConvertClicked();
        FfmpegJob *job = jobOf(*row);
        QVERIFY(job);
        const QString temp = job->objectName();
        QCOMPARE(QFileInfo(temp).absolutePath() + "/", StoragePath::defaultTempPath());
        QVERIFY(QFileInfo(temp).fileName().startsWith(".pending_"));
        QVERIFY(temp.endsWith(".gif"));
        QVERIFY(finished.wait(120000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().value<VideoToGifListItemWidget *>(), row.get());
        QCOMPARE(row->getJobState(), AbstractJob::Finished);
        QVERIFY(!child<QWidget>(row.get(), "iconFinished")->isHidden());

        const QString output = record->getOutputFileName();
        QCOMPARE(QFileInfo(output).absoluteFilePath(), m_output + "/clip.gif");
        QVERIFY(!QFile::exists(temp));
        bool recorded = false;
        for (const auto &h : Database::instance()->getConvertHistoryItems(Database::ToGif))
            recorded = recorded || (h.dest_path == output && h.src_path == m_clip);
        QVERIFY(recorded);
        QCOMPARE(events_since(before).filter("G_export_files").size(), 1);

        const auto facts = count_frames(output);
        QCOMPARE(facts.value("size"), QString("240x135"));
        QCOMPARE(facts.value("rate"), QString("10/1"));
        QCOMPARE(facts.value("frames"), QString("100"));
        QVERIFY2(qAbs(facts.value("duration").toDouble() - 10.0) < 0.05,
                 qPrintable(facts.value("duration")));
        QFile::remove(output);
    }

    // A 4K GIF size is divided by ten; a cut range reaches the job.
    void jobArguments()
    {
        m_ffmpeg->setMode("hang");
        auto record = smallRecord(3840, 2160);
        auto row = makeRow(record.get());
        AVCutInfo info = record->getVideoCutInfo();
        info.gifSize = QSize(3840, 2160);
        info.startTime = "00:00:01.000";
        info.endTime = limit_duration(info.startTime, QString());
        record->setVideoCutInfo(info);
        row->onBtnConvertClicked();
        FfmpegJob *job = jobOf(*row);
        QVERIFY(job);
        const QStringList args = job->getArguments();
        const QString filters = args.value(args.indexOf("-vf") + 1);
        QVERIFY2(filters.contains("scale=384:216:"), qPrintable(filters));
        QVERIFY2(filters.startsWith("fps=10,"), qPrintable(filters));
        QCOMPARE(args.value(args.indexOf("-ss") + 1), QString("00:00:01.000"));
        QCOMPARE(args.value(args.indexOf("-to") + 1), QString("00:00:11.000"));
        QCOMPARE(args.last(), job->objectName());
        row->onBtnCancelConvertClicked();
    }

    void progress_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width"); // -1: the fill is hidden

        QTest::newRow("0") << 0.0 << "0%" << -1;
        QTest::newRow("7") << 7.0 << "7.00%" << 860 * 7 / 100;
        QTest::newRow("37.5") << 37.5 << "37.50%" << int(860 * 0.375);
        QTest::newRow("100") << 100.0 << "100.00%" << 860;
    }

    void progress()
    {
        QFETCH(double, progress);
        QFETCH(QString, text);
        QFETCH(int, width);

        auto record = smallRecord();
        auto row = makeRow(record.get());
        QWidget *fill = fill_of(row.get());
        row->onJobStateChanged(row->getJobId(), AbstractJob::Running);
        row->onProgressUpdated(row->getJobId(), 10);
        row->onProgressUpdated(row->getJobId(), progress);
        QCOMPARE(label(row.get(), "progressText")->text(), text);
        if (width < 0) {
            QVERIFY(fill->isHidden());
        } else {
            QVERIFY(!fill->isHidden());
            QCOMPARE(fill->geometry(), QRect(147, 14, width, 116 - 28));
        }
        row->onProgressUpdated(row->getJobId() + 1000, 55);
        QCOMPARE(label(row.get(), "progressText")->text(), text);
    }

    void states_data()
    {
        QTest::addColumn<AbstractJob::JobState>("state");
        QTest::addColumn<QString>("progress");
        // Shown: fill, rename, start area, progress area, failure area, finished mark.
        QTest::addColumn<QList<bool>>("shown");

        using L = QList<bool>;
        QTest::newRow("waiting") << AbstractJob::Waiting << "Waiting"
                                 << L {false, false, false, true, false, false};
        QTest::newRow("running") << AbstractJob::Running << "0%"
                                 << L {true, false, false, true, false, false};
        QTest::newRow("finished") << AbstractJob::Finished << "0%"
                                  << L {false, false, false, false, false, true};
        QTest::newRow("failed") << AbstractJob::Failed << "0%"
                                << L {false, false, false, false, true, false};
        QTest::newRow("stopped") << AbstractJob::Stopped << "0%"
                                 << L {false, true, true, false, false, false};
    }

    void states()
    {
        QFETCH(AbstractJob::JobState, state);
        QFETCH(QString, progress);
        QFETCH(QList<bool>, shown);

        auto record = smallRecord();
        auto row = makeRow(record.get());
        QWidget *r = row.get();
        const QList<QWidget *> widgets {fill_of(r),
                                        child<QWidget>(r, "btnRename"),
                                        child<QWidget>(r, "widget_convert"),
                                        child<QWidget>(r, "widget_converting"),
                                        child<QWidget>(r, "widget_finished"),
                                        child<QWidget>(r, "iconFinished")};
        auto visible = [&] {
            QList<bool> v;
            for (QWidget *w : widgets)
                v << !w->isHidden();
            return v;
        };
        QCOMPARE(visible(), (QList<bool> {false, true, true, false, false, false}));
        QCOMPARE(label(r, "progressText")->text(), QString("0%"));

        QSignalSpy finished(row.get(), &VideoToGifListItemWidget::finished);
        row->onJobStateChanged(row->getJobId(), state);
        QCOMPARE(row->getJobState(), state);
        QCOMPARE(visible(), shown);
        QCOMPARE(label(r, "progressText")->text(), progress);
        QCOMPARE(finished.count(), state == AbstractJob::Finished ? 1 : 0);
        row->onJobStateChanged(row->getJobId() + 1000, AbstractJob::New);
        QCOMPARE(row->getJobState(), state);
    }

    // Cancelling a row that never ran stops it without a job; a start from there queues a job
    // and a second start replaces it.
    void cancelAndRestart()
    {
        m_ffmpeg->setMode("hang");
        auto record = smallRecord();
        auto row = makeRow(record.get());
        QSignalSpy cancelled(row.get(), &VideoToGifListItemWidget::cancelConvert);
        row->onBtnCancelConvertClicked();
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(row->getJobState(), AbstractJob::Stopped);
        QCOMPARE(row->getJobId(), -1);
        QVERIFY(!child<QWidget>(row.get(), "widget_convert")->isHidden());

        bool ranInside = false;
        QObject pending;
        QTimer::singleShot(0, &pending, [&] { ranInside = true; });
        row->onBtnConvertClicked();
        QVERIFY(!ranInside);
        const int first = row->getJobId();
        QVERIFY(first >= 0);
        QCOMPARE(row->getJobState(), AbstractJob::Waiting);
        QTRY_COMPARE_WITH_TIMEOUT(row->getJobState(), AbstractJob::Running, 10000);
        const QString temp = jobOf(*row)->objectName();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(temp), 10000);

        ranInside = false;
        QTimer::singleShot(0, &pending, [&] { ranInside = true; });
        row->onBtnCancelConvertClicked();
        QVERIFY(!ranInside);
        QCOMPARE(cancelled.count(), 2);
        QCOMPARE(row->getJobState(), AbstractJob::Stopped);
        QCOMPARE(row->getJobId(), first);
        QVERIFY(!JobManager::instance()->getJob(first));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(temp), 5000);

        row->onBtnConvertClicked();
        QVERIFY(row->getJobId() != first);
        QVERIFY(jobOf(*row));
        row->onBtnRemoveItemClicked();
    }

    void removeRunningRow()
    {
        m_ffmpeg->setMode("hang");
        auto record = smallRecord();
        auto row = makeRow(record.get());
        row->onBtnConvertClicked();
        QTRY_COMPARE_WITH_TIMEOUT(row->getJobState(), AbstractJob::Running, 10000);
        const int id = row->getJobId();
        const QString temp = jobOf(*row)->objectName();
        QSignalSpy removed(row.get(), &VideoToGifListItemWidget::removeClicked);
        row->onBtnRemoveItemClicked();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<VideoToGifListItemWidget *>(), row.get());
        QVERIFY(!JobManager::instance()->getJob(id));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(temp), 5000);
    }

    // A failed GIF job is final: it offers the support message, and Convert All passes it by.
    void failedRow()
    {
        m_ffmpeg->setMode("fail");
        AVConverterListWidget list;
        auto *record = new AVConverterListWidgetItem(Database::ToGif);
        record->setFileName(m_small);
        record->setMediaInfo(made_up_media(320, 240, 2));
        list.addItem(record);
        auto *row = new VideoToGifListItemWidget(record, m_window);
        row->updateUI();
        list.setItemWidget(record, row);
        list.resize(1100, 200);
        list.show();

        row->onBtnConvertClicked();
        QVERIFY(waitForEnd(*row));
        QCOMPARE(row->getJobState(), AbstractJob::Failed);
        const int id = row->getJobId();
        const int jobs = JobManager::instance()->jobs().size();
        list.convertAll();
        row->onBtnCancelConvertClicked();
        QCOMPARE(row->getJobState(), AbstractJob::Failed);
        QCOMPARE(row->getJobId(), id);
        QCOMPARE(JobManager::instance()->jobs().size(), jobs);
        QVERIFY(!child<QWidget>(row, "widget_finished")->isHidden());
        QVERIFY(child<QWidget>(row, "widget_convert")->isHidden());

        QVERIFY(with_modal(
            [&](QWidget *modal) {
                auto *box = qobject_cast<MessageDialog *>(modal);
                QVERIFY(box);
                QCOMPARE(box->openExternalLink(),
                         QUrl(UrlConfig::instance()->emailClientUrl(), QUrl::TolerantMode));
                const QString text = child<QLabel>(box, "lblMessage")->text();
                box->reject();
                // Why, in the user's words, then the support address.
                QCOMPARE(text, "The file could not be processed.<br>Failed to convert. Please "
                               "contact us via email <u>"
                                   + UrlConfig::instance()->supportEmail() + "</u>");
            },
            [&] { child<StdLabel>(row, "contactSupportTeam")->sClicked(); }));
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("trailing blank kept") << "Trip "
                                             << "Trip "
                                             << "Trip ";
        QTest::newRow("two blanks") << "  "
                                    << "small"
                                    << "";
    }

    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        auto record = smallRecord();
        auto row = makeRow(record.get());
        auto *editor = child<QLineEdit>(row.get(), "lineEditRename");
        row->onBtnRenameClicked();
        QVERIFY(!editor->isHidden());
        editor->setText(typed);
        row->onRenameOutputFile();
        QVERIFY(editor->isHidden());
        QCOMPARE(row->getFileBaseName(), shown);
        QCOMPARE(record->getNewFileName(), stored);
    }

    // Hover shows the play and remove buttons; a language change while waiting shows the
    // translated texts of the form.
    void hoverAndLanguage()
    {
        auto record = smallRecord();
        auto row = makeRow(record.get());
        QWidget *play = child<QWidget>(row.get(), "btnPlayVideo");
        QWidget *remove = child<QWidget>(row.get(), "btnRemoveItem");
        QVERIFY(play->isHidden() && remove->isHidden());
        send_enter(row.get());
        QVERIFY(!play->isHidden() && !remove->isHidden());
        send_leave(row.get());
        QVERIFY(play->isHidden() && remove->isHidden());

        m_ffmpeg->setMode("hang");
        row->onBtnConvertClicked();
        QCOMPARE(row->getJobState(), AbstractJob::Waiting);
        TableTranslator translator;
        translator.add("VideoToGifFileListItem", "Waiting", "Warten");
        translator.add("VideoToGifFileListItem", "Convert to GIF", "In GIF umwandeln");
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(label(row.get(), "progressText")->text(), QString("Warten"),
                                  5000);
        QCOMPARE(child<QPushButton>(row.get(), "btnConvert")->text(), QString("In GIF umwandeln"));
        QCoreApplication::removeTranslator(&translator);
        row->onBtnCancelConvertClicked();
    }

    // A row that goes removes its job.
    void destructionRemovesTheJob()
    {
        m_ffmpeg->setMode("hang");
        auto record = smallRecord();
        auto row = makeRow(record.get());
        row->onBtnConvertClicked();
        const int id = row->getJobId();
        QVERIFY(JobManager::instance()->getJob(id));
        row.reset();
        QVERIFY(!JobManager::instance()->getJob(id));
    }
};

QTEST_MAIN(TestVideoToGifListItemWidget)
#include "tst_video_to_gif_list_item_widget.moc"
