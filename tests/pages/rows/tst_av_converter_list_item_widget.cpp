#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "media_factory.h"
#include "probe_facts.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include "base/config.h"
#include "base/database.h"
#include "common/external_program.h"
#include "dialogs/audio_setting_dlg.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "pages/rows/av_converter_list_item_widget.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/row_audio_settings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace widget_test;

namespace {

// A converter record of a real file, probed with the real ffprobe, with the given target.
std::unique_ptr<AVConverterListWidgetItem>
converter_record(const QString &path, int mediaType, const QString &suffix,
                 Database::ConvertType type = Database::Convert)
{
    FFProbe probe;
    if (!probe.run(path, 5000))
        return nullptr;
    auto record = std::make_unique<AVConverterListWidgetItem>(type);
    record->setFileName(path);
    record->setMediaInfo(probe.getMediaInfo());
    AVOutputFormat format;
    format.mediaType = mediaType;
    format.suffix = suffix;
    record->setOutputFormat(format);
    return record;
}

QString label_text(QWidget *row, const char *name)
{
    return child<QLabel>(row, name)->text();
}

bool history_has(Database::ConvertType type, const QString &source, const QString &output)
{
    for (const auto &h : Database::instance()->getConvertHistoryItems(type))
        if (h.src_path == source && h.dest_path == output)
            return true;
    return false;
}

} // namespace

// One converter row over real jobs: what lands in the output folder and the history, the
// stream-copy first stage, cancelling, and which output formats the row takes and shows.
class TestAVConverterListItemWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    QString m_clip; // 4 s, 640x360, H.264 with AAC sound
    QString m_song; // 2 s FLAC
    QString m_output;
    // The rows' shared dialogs.
    StandInWindow m_window;

    std::unique_ptr<AVConverterListItemWidget> makeRow(AVConverterListWidgetItem *record)
    {
        auto row = std::make_unique<AVConverterListItemWidget>(m_window);
        row->setItem(record);
        row->updateUI();
        row->resize(1234, 116);
        row->show();
        return row;
    }

    static QString tempPathOf(const AVConverterListItemWidget &row)
    {
        AbstractJob *job = JobManager::instance()->getJob(row.getJobId());
        return job ? job->objectName() : QString();
    }

    static bool waitForEnd(const AVConverterListItemWidget &row, int timeoutMs = 60000)
    {
        return QTest::qWaitFor(
            [&] {
                return row.getJobState() == AbstractJob::Finished
                       || row.getJobState() == AbstractJob::Failed;
            },
            timeoutMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_clip = media.video("clip.mp4", QSize(640, 360), 25, 4.0, true);
        m_song = media.tone("song.flac", 440, 2.0);
        QVERIFY(!m_clip.isEmpty() && !m_song.isEmpty());
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), media.ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
        m_output = use_new_output_folder(m_dir.path());
    }

    void init()
    {
        m_ffmpeg->setMode(QByteArray());
        Config::instance()->enableUltrafastConversion(false);
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    // Real conversions land in the output folder under the source's name with a history record
    // of the converter; a ringtone is written as M4A and filed as M4R.
    void convertsIntoTheOutputFolder_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("tempSuffix");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("audioCodec");

        QTest::newRow("mp4") << 1 << "MP4"
                             << "mp4"
                             << "h264"
                             << "aac";
        QTest::newRow("mkv") << 1 << "MKV"
                             << "mkv"
                             << "h264"
                             << "aac";
        QTest::newRow("mp3") << 0 << "MP3"
                             << "mp3"
                             << ""
                             << "mp3";
        QTest::newRow("m4r") << 0 << "M4R"
                             << "m4a"
                             << ""
                             << "aac";
    }

    void convertsIntoTheOutputFolder()
    {
        QFETCH(int, mediaType);
        QFETCH(QString, suffix);
        QFETCH(QString, tempSuffix);
        QFETCH(QString, videoCodec);
        QFETCH(QString, audioCodec);

        auto record = converter_record(m_clip, mediaType, suffix);
        QVERIFY(record);
        auto row = makeRow(record.get());
        QSignalSpy finished(row.get(), &AVConverterListItemWidget::sItemFinished);
        const int before = queued_event_names().size();
        row->onBtnConvertClicked();
        const QString temp = tempPathOf(*row);
        QVERIFY2(temp.endsWith(".pending_" + temp.section(".pending_", 1).section('.', 0, 0) + "."
                               + tempSuffix),
                 qPrintable(temp));
        QVERIFY(finished.wait(60000));
        QCOMPARE(row->getJobState(), AbstractJob::Finished);
        QVERIFY(events_since(before).contains("Converter_success"));

        const QString output = record->getOutputFileName();
        QCOMPARE(QFileInfo(output).absolutePath(), m_output);
        QCOMPARE(QFileInfo(output).fileName(), "clip." + suffix.toLower());
        QVERIFY(!QFile::exists(temp));
        QVERIFY(history_has(Database::Convert, m_clip, output));

        const auto facts = probe_facts(output);
        QCOMPARE(facts.value("video.codec"), videoCodec);
        QCOMPARE(facts.value("video.size"), videoCodec.isEmpty() ? QString() : QString("640x360"));
        QCOMPARE(facts.value("audio.codec"), audioCodec);
        QVERIFY2(qAbs(facts.value("duration").toDouble() - 4.0) < 0.2,
                 qPrintable(facts.value("duration")));
        QFile::remove(output);
    }

    // The record's range and crop reach the conversion; the job measures progress against the
    // range.
    void cutAndCrop_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("size");

        QTest::newRow("range") << "00:00:01.000"
                               << "00:00:03.000" << QRect() << 2.0 << "640x360";
        QTest::newRow("crop") << ""
                              << "" << QRect(40, 20, 320, 180) << 4.0 << "320x180";
    }

    void cutAndCrop()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QRect, crop);
        QFETCH(double, duration);
        QFETCH(QString, size);

        auto record = converter_record(m_clip, 1, "MP4");
        QVERIFY(record);
        auto row = makeRow(record.get());
        AVCutInfo cut = record->getVideoCutInfo();
        cut.startTime = start;
        cut.endTime = end;
        if (crop.isValid()) {
            cut.cropX = crop.x();
            cut.cropY = crop.y();
            cut.cropWidth = crop.width();
            cut.cropHeight = crop.height();
            cut.previewWidth = 640;
            cut.previewHeight = 360;
        }
        record->setVideoCutInfo(cut);
        QCOMPARE(AVConverterListItemWidget::outputDurationMs(*record), qint64(duration * 1000));

        row->onBtnConvertClicked();
        QVERIFY(waitForEnd(*row));
        QCOMPARE(row->getJobState(), AbstractJob::Finished);
        const auto facts = probe_facts(record->getOutputFileName());
        QCOMPARE(facts.value("video.size"), size);
        QVERIFY2(qAbs(facts.value("duration").toDouble() - duration) < 0.1,
                 qPrintable(facts.value("duration")));
        QFile::remove(record->getOutputFileName());
    }

    // With ultra-fast conversion on, a copy into MP4 is the whole job; WEBM cannot take the
    // source's streams, so the full conversion runs once as the second stage.
    void ultraFastConversion_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("videoCodec");

        QTest::newRow("mp4 by copy") << "MP4" << 1 << "h264";
        QTest::newRow("webm by second stage") << "WEBM" << 2 << "vp9";
    }

    void ultraFastConversion()
    {
        QFETCH(QString, suffix);
        QFETCH(int, runs);
        QFETCH(QString, videoCodec);

        Config::instance()->enableUltrafastConversion(true);
        auto record = converter_record(m_clip, 1, suffix);
        QVERIFY(record);
        QVERIFY(record->canFastConvert());
        auto row = makeRow(record.get());
        row->onBtnConvertClicked();
        const QString temp = tempPathOf(*row);
        QVERIFY(waitForEnd(*row));
        QCOMPARE(row->getJobState(), AbstractJob::Finished);

        const QList<QStringList> calls = m_ffmpeg->callsFor(temp);
        QCOMPARE(calls.size(), runs);
        int copies = 0;
        for (const QStringList &args : calls)
            copies += args.contains("copy") ? 1 : 0;
        QCOMPARE(copies, 1);
        QCOMPARE(probe_facts(record->getOutputFileName()).value("video.codec"), videoCodec);
        QFile::remove(record->getOutputFileName());
    }

    // Cancel shows the row stopped at once, with no other handler run inside it, removes the job
    // and its temporary file, and lets the row start again.
    void cancel()
    {
        m_ffmpeg->setMode("hang");
        auto record = converter_record(m_clip, 1, "MKV");
        QVERIFY(record);
        auto row = makeRow(record.get());
        bool ranInside = false;
        QObject pending;
        QTimer::singleShot(0, &pending, [&] { ranInside = true; });
        row->onBtnConvertClicked();
        QVERIFY(!ranInside);
        QCOMPARE(row->getJobState(), AbstractJob::Waiting);
        QCOMPARE(label_text(row.get(), "progressText"), QString("Waiting"));
        const int id = row->getJobId();
        const QString temp = tempPathOf(*row);
        QTRY_COMPARE_WITH_TIMEOUT(row->getJobState(), AbstractJob::Running, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(temp), 10000);

        const int before = queued_event_names().size();
        ranInside = false;
        QTimer::singleShot(0, &pending, [&] { ranInside = true; });
        row->onBtnCancelConvertClicked();
        QVERIFY(!ranInside);
        QCOMPARE(row->getJobState(), AbstractJob::Stopped);
        QVERIFY(!JobManager::instance()->getJob(id));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(temp), 5000);
        QCOMPARE(events_since(before), QStringList {"Convert_cancel"});
        QVERIFY(!child<QWidget>(row.get(), "widget_convert")->isHidden());

        m_ffmpeg->setMode(QByteArray());
        row->onBtnConvertClicked();
        QVERIFY(waitForEnd(*row));
        QCOMPARE(row->getJobState(), AbstractJob::Finished);
        QFile::remove(record->getOutputFileName());
    }

    // Removing asks the page to drop the row and takes the job with it.
    void remove()
    {
        m_ffmpeg->setMode("hang");
        auto record = converter_record(m_clip, 1, "MP4");
        QVERIFY(record);
        auto row = makeRow(record.get());
        row->onBtnConvertClicked();
        const int id = row->getJobId();
        QSignalSpy removed(row.get(), &AVConverterListItemWidget::sRemoveItem);
        const int before = queued_event_names().size();
        row->onBtnRemoveItemClicked();
        QCOMPARE(removed.count(), 1);
        QVERIFY(!JobManager::instance()->getJob(id));
        QCOMPARE(events_since(before), QStringList {"Convert_cancel"});
    }

    // Starting a row sends the event of the audio quality its job encodes with, once, at the
    // start: the row decided, the argument builders send nothing.
    void startSendsTheAudioQualityEvent_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QStringList>("events");

        const QString high = "export_files_resolution_High_Quality";
        QTest::newRow("mp3 high") << 0 << "MP3" << int(AudioFormat::HighQuality)
                                  << QStringList {high};
        QTest::newRow("mp3 medium") << 0 << "MP3" << int(AudioFormat::MediumQuality)
                                    << QStringList {"export_files_resolution_Medium_Quality"};
        QTest::newRow("mp3 low") << 0 << "MP3" << int(AudioFormat::LowQuality) << QStringList();
        QTest::newRow("ringtone high")
            << 0 << "M4R" << int(AudioFormat::HighQuality) << QStringList {high};
        QTest::newRow("video, high audio")
            << 1 << "MP4" << int(AudioFormat::HighQuality) << QStringList();
    }

    void startSendsTheAudioQualityEvent()
    {
        QFETCH(int, mediaType);
        QFETCH(QString, suffix);
        QFETCH(int, quality);
        QFETCH(QStringList, events);

        m_ffmpeg->setMode("hang");
        auto record = converter_record(m_clip, mediaType, suffix);
        QVERIFY(record);
        AVOutputFormat format = record->getOutputFormat();
        format.audioFormat.quality = AudioFormat::AudioQuality(quality);
        record->setOutputFormat(format);
        auto row = makeRow(record.get());
        const QRegularExpression qualityEvent("^export_files_resolution_(High|Medium)_Quality$");
        const int before = queued_event_names().size();
        row->onBtnConvertClicked();
        QCOMPARE(events_since(before).filter(qualityEvent), events);
        row->onBtnCancelConvertClicked();
        QCOMPARE(events_since(before).filter(qualityEvent), events);
    }

    // The remove button the pointer brings up shows its cross on the row, without a dark
    // square behind it.
    void hoverRemoveButtonHasNoBackground()
    {
        auto record = converter_record(m_clip, 1, "MP4");
        QVERIFY(record);
        auto row = makeRow(record.get());
        QVERIFY(QTest::qWaitForWindowExposed(row.get()));
        row->setAttribute(Qt::WA_UnderMouse, true);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row.get(), &enter);
        auto *remove = row->findChild<QPushButton *>("btnRemoveItem");
        QVERIFY(remove && remove->isVisible());
        const QImage image =
            row->grab(QRect(remove->mapTo(row.get(), QPoint()), remove->size())).toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qAlpha(image.pixel(x, y)) > 200 && qGray(image.pixel(x, y)) < 60;
        QCOMPARE(dark, 0);
    }

    // A finished or failed row neither starts again nor stops.
    void doneRowsRefuseStartAndCancel_data()
    {
        QTest::addColumn<AbstractJob::JobState>("state");
        QTest::newRow("finished") << AbstractJob::Finished;
        QTest::newRow("failed") << AbstractJob::Failed;
    }

    void doneRowsRefuseStartAndCancel()
    {
        QFETCH(AbstractJob::JobState, state);
        auto record = converter_record(m_clip, 1, "MP4");
        QVERIFY(record);
        auto row = makeRow(record.get());
        row->onJobStateChanged(row->getJobId(), state);
        row->onBtnConvertClicked();
        QCOMPARE(row->getJobId(), -1);
        row->onBtnCancelConvertClicked();
        QCOMPARE(row->getJobState(), state);
    }

    // Only an idle row takes a format; it stores it (4K sources capped) and shows it.
    void setOutputFormatByState_data()
    {
        QTest::addColumn<AbstractJob::JobState>("state");
        QTest::addColumn<bool>("taken");
        QTest::newRow("new") << AbstractJob::New << true;
        QTest::newRow("waiting") << AbstractJob::Waiting << false;
        QTest::newRow("running") << AbstractJob::Running << false;
        QTest::newRow("finished") << AbstractJob::Finished << false;
        QTest::newRow("failed") << AbstractJob::Failed << false;
        QTest::newRow("stopped") << AbstractJob::Stopped << true;
    }

    void setOutputFormatByState()
    {
        QFETCH(AbstractJob::JobState, state);
        QFETCH(bool, taken);
        auto record = converter_record(m_clip, 1, "MP4");
        QVERIFY(record);
        auto row = makeRow(record.get());
        row->onJobStateChanged(row->getJobId(), state);
        AVOutputFormat mp3;
        mp3.mediaType = 0;
        mp3.suffix = "mp3";
        row->setOutputFormat(mp3);
        QCOMPARE(record->getOutputFormat().suffix, taken ? QString("mp3") : QString("MP4"));
        QCOMPARE(label_text(row.get(), "lblOutputFormat"), taken ? QString("MP3") : QString("MP4"));
    }

    void fourKSourcesAreCapped()
    {
        auto record = converter_record(m_clip, 1, "MP4");
        QVERIFY(record);
        FFProbe::MediaInfo info = record->getMediaInfo();
        info.video.width = 3840;
        info.video.height = 2160;
        record->setMediaInfo(info);
        auto row = makeRow(record.get());
        AVOutputFormat mkv;
        mkv.suffix = "MKV";
        row->setOutputFormat(mkv);
        QCOMPARE(record->getOutputFormat().videoFormat.width, 1920);
        QCOMPARE(record->getOutputFormat().videoFormat.height, 1080);
        QVERIFY(label_text(row.get(), "lblOutputResolution").contains("1920"));
    }

    // A page-mode format reaches the list's idle rows, whose labels then show it; a row whose job
    // waits keeps the format it was started with.
    void pageFormatReachesIdleRows()
    {
        m_ffmpeg->setMode("hang");
        AVConverterListWidget list;
        auto *idleRecord = new AVConverterListWidgetItem(Database::Convert);
        auto *busyRecord = new AVConverterListWidgetItem(Database::Convert);
        for (AVConverterListWidgetItem *record : {idleRecord, busyRecord}) {
            auto made = converter_record(m_clip, 1, "MP4");
            QVERIFY(made);
            *record = *made;
            list.addItem(record);
            auto *row = new AVConverterListItemWidget(m_window);
            row->setItem(record);
            row->updateUI();
            list.setItemWidget(record, row);
        }
        auto *idle = static_cast<AVConverterListItemWidget *>(list.itemWidget(idleRecord));
        auto *busy = static_cast<AVConverterListItemWidget *>(list.itemWidget(busyRecord));
        busy->onBtnConvertClicked();

        AVOutputFormat mkv;
        mkv.suffix = "MKV";
        list.setOutputformat(mkv);
        QCOMPARE(idleRecord->getOutputFormat().suffix, QString("MKV"));
        QCOMPARE(label_text(idle, "lblOutputFormat"), QString("MKV"));
        QCOMPARE(busyRecord->getOutputFormat().suffix, QString("MP4"));
        QCOMPARE(label_text(busy, "lblOutputFormat"), QString("MP4"));
        busy->onBtnCancelConvertClicked();
    }

    // The row's one audio settings dialog: made on first use, kept, its choice stored in the
    // row's format and offered again next time.
    void audioSettings()
    {
        auto record = converter_record(m_clip, 1, "MP4");
        QVERIFY(record);
        auto row = makeRow(record.get());
        RowAudioSettings *audio = row->audioSettings();
        QVERIFY(!audio->dialog());

        // The lowest rate offered, which the 44100 Hz source does not have.
        QString rate;
        QVERIFY(with_modal(
            [&](QWidget *box) {
                auto *rates = child<QComboBox>(box, "com_sample_rate");
                rates->setCurrentIndex(0);
                rate = rates->currentText();
                child<QPushButton>(box, "ok_btn")->click();
            },
            [&] { audio->showDialog(); }));
        QVERIFY(!rate.isEmpty() && rate != "44100");
        AudioSettingDlg *dialog = audio->dialog();
        QVERIFY(dialog);
        const AudioFormat chosen = record->getOutputFormat().audioFormat;
        QVERIFY(chosen.customAudio);
        QVERIFY(chosen.differsFromSource);
        QCOMPARE(chosen.sampleRate, rate);
        QVERIFY(child<QPushButton>(row.get(), "btnAudio")->toolTip().contains(rate + "Hz"));

        QString shown;
        QVERIFY(with_modal(
            [&](QWidget *box) {
                shown = child<QComboBox>(box, "com_sample_rate")->currentText();
                child<QPushButton>(box, "cancel_btn")->click();
            },
            [&] { audio->showDialog(); }));
        QCOMPARE(audio->dialog(), dialog);
        QCOMPARE(shown, rate);

        // The converted file carries the chosen rate.
        row->onBtnConvertClicked();
        QVERIFY(waitForEnd(*row));
        QCOMPARE(row->getJobState(), AbstractJob::Finished);
        QProcess p;
        p.start(find_external_program("ffprobe"),
                {"-v", "error", "-select_streams", "a:0", "-show_entries", "stream=sample_rate",
                 "-of", "csv=p=0", record->getOutputFileName()});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), rate);
        QFile::remove(record->getOutputFileName());
    }
};

QTEST_MAIN(TestAVConverterListItemWidget)
#include "tst_av_converter_list_item_widget.moc"
