#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "media_factory.h"
#include "probe_facts.h"
#include "widget_test_helpers.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "base/url_config.h"
#include "common/external_program.h"
#include "dialogs/message_dialog.h"
#include "media/job_manager.h"
#include "pages/av_compressor/av_compressor_list_item_widget.h"
#include "widgets/clickable_slider.h"
#include "widgets/std_label.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextDocument>

using namespace widget_test;
using Setting = AVCompressorItemSettingsDialog::CompressSetting;

namespace {

QLabel *label(QWidget *row, const char *name)
{
    return child<QLabel>(row, name);
}

// `value` follows the last of every one of `keys` in `args` (ffmpeg takes the last).
bool each_followed_by(const QStringList &args, const QStringList &keys, const QString &value)
{
    for (const QString &key : keys) {
        const int at = args.lastIndexOf(key);
        if (at < 0 || args.value(at + 1) != value)
            return false;
    }
    return true;
}

} // namespace

// One compressor row over real jobs: its arguments as a stub ffmpeg in front of the real one
// records them, its outputs filed with a history record, its states, progress, renaming and the
// boxes it opens.
class TestAVCompressorListItemWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    QString m_mp4; // 2 s, 320x240, with sound
    QString m_mp3; // 2 s at 128 kbit/s
    QString m_m4a; // 2 s AAC
    QString m_output;

    // A row shown at its design size on the record.
    std::unique_ptr<AVCompressorListItemWidget> makeRow(AVConverterListWidgetItem *record,
                                                        const Setting &setting = Setting())
    {
        auto row = std::make_unique<AVCompressorListItemWidget>();
        row->setItem(record);
        row->setCompressSetting(setting);
        row->updateUI();
        row->resize(1234, 116);
        row->show();
        return row;
    }

    // Waits until the row's job ended; false on a time-out.
    static bool waitForEnd(const AVCompressorListItemWidget &row, int timeoutMs = 30000)
    {
        return QTest::qWaitFor(
            [&] {
                return row.getJobState() == AbstractJob::Finished
                       || row.getJobState() == AbstractJob::Failed;
            },
            timeoutMs);
    }

    static QString tempPathOf(const AVCompressorListItemWidget &row)
    {
        AbstractJob *job = JobManager::instance()->getJob(row.getJobId());
        return job ? job->objectName() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_mp4 = media.video("clip.mp4", QSize(320, 240), 25, 2.0, true);
        m_mp3 = media.tone("song.mp3", 440, 2.0, 44100, 2, {"-b:a", "128k"});
        m_m4a = media.tone("tone.m4a", 440, 2.0);
        QVERIFY(!m_mp4.isEmpty() && !m_mp3.isEmpty() && !m_m4a.isEmpty());
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), media.ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
        m_output = use_new_output_folder(m_dir.path());
    }

    void init() { m_ffmpeg->setMode(QByteArray()); }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    // The bit rates follow the source's and the ratio; the output size the source's, capped at
    // 1920x1080 from 4K on, and 352x288 for 3GP.
    void compressionArguments_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("videoBitRate");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("rate");

        QTest::newRow("1080p at 10 Mbit/s") << 1920 << 1080 << 10000000 << ""
                                            << "1920x1080"
                                            << "7000k";
        QTest::newRow("4K at 40 Mbit/s") << 3840 << 2160 << 40000000 << ""
                                         << "1920x1080"
                                         << "8000k";
        QTest::newRow("1440p keeps its size") << 2560 << 1440 << 10000000 << "MKV"
                                              << "2560x1440"
                                              << "7000k";
        QTest::newRow("4K to 3GP") << 3840 << 2160 << 1000000 << "3GP"
                                   << "352x288"
                                   << "700k";
    }

    void compressionArguments()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, videoBitRate);
        QFETCH(QString, suffix);
        QFETCH(QString, size);
        QFETCH(QString, rate);

        m_ffmpeg->setMode("fail");
        auto record = compressor_row(m_mp4, made_up_media(width, height, 2, videoBitRate, 128000));
        Setting setting;
        setting.suffix = suffix;
        auto row = makeRow(record.get(), setting);
        row->onBtnConvertClicked();
        const QString temp = tempPathOf(*row);
        QVERIFY(temp.endsWith("." + (suffix.isEmpty() ? QString("mp4") : suffix.toLower())));
        QVERIFY(waitForEnd(*row));

        const QStringList args = m_ffmpeg->callFor(temp);
        QVERIFY2(!args.isEmpty(), "ffmpeg was not called for the row's output");
        QVERIFY2(each_followed_by(args, {"-s"}, size), qPrintable(args.join(' ')));
        QVERIFY2(each_followed_by(args, {"-b:v", "-maxrate:v", "-bufsize:v"}, rate),
                 qPrintable(args.join(' ')));
    }

    // Real compressions land in the output folder under the source's name with a history record
    // of the compressor; a ringtone runs as M4A and is filed as M4R; 3GP carries audio this ffmpeg
    // writes.
    void compressesIntoTheOutputFolder_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("tempSuffix");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("videoSize");
        QTest::addColumn<QStringList>("audioCodecs");
        QTest::addColumn<QString>("brand");

        QTest::newRow("mp4") << m_mp4 << ""
                             << "mp4"
                             << "h264"
                             << "320x240" << QStringList {"aac"} << "";
        QTest::newRow("mp3") << m_mp3 << ""
                             << "mp3"
                             << ""
                             << "" << QStringList {"mp3"} << "";
        QTest::newRow("m4r") << m_m4a << "m4r"
                             << "m4a"
                             << ""
                             << "" << QStringList {"aac"} << "";
        QTest::newRow("3gp") << m_mp4 << "3GP"
                             << "3gp"
                             << "h263"
                             << "352x288" << QStringList {"aac", "amr_nb"} << "3gp";
    }

    void compressesIntoTheOutputFolder()
    {
        QFETCH(QString, source);
        QFETCH(QString, suffix);
        QFETCH(QString, tempSuffix);
        QFETCH(QString, videoCodec);
        QFETCH(QString, videoSize);
        QFETCH(QStringList, audioCodecs);
        QFETCH(QString, brand);

        auto record = probed_compressor_row(source);
        QVERIFY(record);
        Setting setting;
        setting.suffix = suffix;
        auto row = makeRow(record.get(), setting);
        QSignalSpy finished(row.get(), &AVCompressorListItemWidget::sItemFinished);
        row->onBtnConvertClicked();
        const QString temp = tempPathOf(*row);
        QVERIFY(temp.endsWith("." + tempSuffix));
        QVERIFY(finished.wait(60000));
        QCOMPARE(row->getJobState(), AbstractJob::Finished);

        const QString outputSuffix =
            suffix.isEmpty() ? QFileInfo(source).suffix() : suffix.toLower();
        const QString output = record->getOutputFileName();
        QCOMPARE(QFileInfo(output).absolutePath(), m_output);
        QCOMPARE(QFileInfo(output).fileName(),
                 QFileInfo(source).completeBaseName() + "." + outputSuffix);
        QVERIFY(!QFile::exists(temp));

        bool recorded = false;
        for (const auto &h : Database::instance()->getConvertHistoryItems(Database::Compressor))
            recorded = recorded || (h.dest_path == output && h.src_path == source);
        QVERIFY(recorded);

        const auto facts = probe_facts(output);
        QCOMPARE(facts.value("video.codec"), videoCodec);
        QCOMPARE(facts.value("video.size"), videoSize);
        QVERIFY2(audioCodecs.contains(facts.value("audio.codec")),
                 qPrintable(facts.value("audio.codec")));
        QVERIFY(brand.isEmpty() || facts.value("brand").startsWith(brand));
        QVERIFY2(qAbs(facts.value("duration").toDouble() - 2.0) < 0.3,
                 qPrintable(facts.value("duration")));
        QFile::remove(output);
    }

    // An audio row shows and asks for the scaled audio bit rate.
    void audioBitRate()
    {
        m_ffmpeg->setMode("fail");
        auto record = probed_compressor_row(m_mp3);
        QVERIFY(record);
        QCOMPARE(record->getAudioBitRate(), 128000);
        auto row = makeRow(record.get());
        QCOMPARE(label(row.get(), "lblOutputResolution")->text(), QString("89kbps"));
        QCOMPARE(label(row.get(), "lblResolution")->text(), QString("128kbps"));
        row->onBtnConvertClicked();
        const QString temp = tempPathOf(*row);
        QVERIFY(waitForEnd(*row));
        const QStringList args = m_ffmpeg->callFor(temp);
        QVERIFY2(each_followed_by(args, {"-b:a"}, "89k"), qPrintable(args.join(' ')));
    }

    // The output suffix is taken only when it is of the source's kind; empty keeps the source's.
    void settingSuffix_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("suffix");

        QTest::newRow("video suffix on video") << m_mp4 << "MKV"
                                               << ""
                                               << "MP4";
        QTest::newRow("audio suffix on video dropped") << m_mp4 << "MKV"
                                                       << "MP3"
                                                       << "MKV";
        QTest::newRow("video suffix on audio dropped") << m_mp3 << "WMA"
                                                       << "MP4"
                                                       << "WMA";
        QTest::newRow("empty keeps the source's") << m_mp3 << ""
                                                  << ""
                                                  << "MP3";
    }

    void settingSuffix()
    {
        QFETCH(QString, source);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, suffix);
        auto record = compressor_row(
            source, made_up_media(source == m_mp4 ? 320 : 0, 240, 2, 300000, 128000));
        Setting setting;
        setting.suffix = first;
        auto row = makeRow(record.get(), setting);
        setting.suffix = second;
        row->setCompressSetting(setting);
        QCOMPARE(record->getOutputFormat().suffix.toUpper(), suffix);
        QCOMPARE(label(row.get(), "lblOutputFormat")->text(), suffix);
    }

    void updateUI_data()
    {
        QTest::addColumn<AbstractJob::JobState>("state");
        QTest::addColumn<QString>("progress");
        // Shown: fill, rename, convert area, converting area, failed area, support, finished mark.
        QTest::addColumn<QList<bool>>("shown");

        using L = QList<bool>;
        QTest::newRow("waiting") << AbstractJob::Waiting << "Waiting"
                                 << L {false, false, false, true, false, false, false};
        QTest::newRow("running") << AbstractJob::Running << "0%"
                                 << L {true, false, false, true, false, false, false};
        QTest::newRow("finished") << AbstractJob::Finished << "0%"
                                  << L {false, false, false, false, false, false, true};
        QTest::newRow("failed") << AbstractJob::Failed << "0%"
                                << L {false, false, false, false, true, true, false};
        QTest::newRow("stopped") << AbstractJob::Stopped << "0%"
                                 << L {false, true, true, false, false, false, false};
    }

    void updateUI()
    {
        QFETCH(AbstractJob::JobState, state);
        QFETCH(QString, progress);
        QFETCH(QList<bool>, shown);

        auto record = compressor_row(m_mp4, made_up_media(320, 240, 2, 300000, 128000));
        auto row = makeRow(record.get());
        QWidget *r = row.get();
        const QList<QWidget *> widgets {progress_fill_of(r),
                                        child<QWidget>(r, "btnRename"),
                                        child<QWidget>(r, "widget_convert"),
                                        child<QWidget>(r, "widget_converting"),
                                        child<QWidget>(r, "widget_failed"),
                                        child<QWidget>(r, "contactSupportTeam"),
                                        child<QWidget>(r, "iconFinished")};
        const QList<bool> idle {false, true, true, false, false, false, false};
        auto visible = [&] {
            QList<bool> v;
            for (QWidget *w : widgets)
                v << !w->isHidden();
            return v;
        };
        QCOMPARE(visible(), idle);

        const int before = queued_event_names().size();
        row->onJobStateChanged(row->getJobId(), state);
        QCOMPARE(row->getJobState(), state);
        QCOMPARE(visible(), shown);
        QCOMPARE(label(r, "progressText")->text(), progress);
        // A repeated report and one for another job change nothing.
        const QStringList events = events_since(before);
        row->onJobStateChanged(row->getJobId(), state);
        row->onJobStateChanged(row->getJobId() + 1000, AbstractJob::New);
        QCOMPARE(row->getJobState(), state);
        QCOMPARE(events_since(before), events);
    }

    void progress_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width"); // -1: the fill stays where it was

        QTest::newRow("below 0") << -1.0 << "0%" << -1;
        QTest::newRow("0") << 0.0 << "0%" << -1;
        QTest::newRow("37.5") << 37.5 << "37.50%" << (1234 - 32 - 130) * 375 / 1000;
        QTest::newRow("100") << 100.0 << "100.00%" << 1234 - 32 - 130;
    }

    void progress()
    {
        QFETCH(double, progress);
        QFETCH(QString, text);
        QFETCH(int, width);

        auto record = compressor_row(m_mp4, made_up_media(320, 240, 2, 300000, 128000));
        auto row = makeRow(record.get());
        QWidget *fill = progress_fill_of(row.get());
        row->onJobStateChanged(row->getJobId(), AbstractJob::Running);
        row->onProgressUpdated(row->getJobId(), 10);
        const QRect before = fill->geometry();
        row->onProgressUpdated(row->getJobId(), progress);
        QCOMPARE(label(row.get(), "progressText")->text(), text);
        if (width < 0) {
            QCOMPARE(fill->geometry(), before);
        } else {
            const QRect thumbnail = child<QWidget>(row.get(), "thumbnail")->geometry();
            QCOMPARE(fill->geometry(), QRect(thumbnail.right() + 2, 14, width, 116 - 28));
        }
        // Another job's report is not the row's.
        row->onProgressUpdated(row->getJobId() + 1000, 55);
        QCOMPARE(label(row.get(), "progressText")->text(), text);

        // A language change shows the waiting text again until the next report.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(row.get(), &change);
        QCOMPARE(label(row.get(), "progressText")->text(), QString("Waiting"));
    }

    // Cancel stops at once: state 5, the job and its temporary output gone. Neither a start nor a
    // cancel lets other events run inside it.
    void cancel()
    {
        m_ffmpeg->setMode("hang");
        auto record = compressor_row(m_mp4, made_up_media(320, 240, 2, 300000, 128000));
        auto row = makeRow(record.get());
        bool ranInside = false;
        QObject pending; // a call still queued goes with the test
        QTimer::singleShot(0, &pending, [&] { ranInside = true; });
        row->onBtnConvertClicked();
        QVERIFY(!ranInside);
        QCOMPARE(row->getJobState(), AbstractJob::Waiting);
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
        QCOMPARE(events_since(before), QStringList {"Compress_cancel"});
        QVERIFY(!child<QWidget>(row.get(), "widget_convert")->isHidden());
    }

    void doneRowsRefuseStartAndCancel_data()
    {
        QTest::addColumn<AbstractJob::JobState>("state");
        QTest::newRow("finished") << AbstractJob::Finished;
        QTest::newRow("failed") << AbstractJob::Failed;
    }

    void doneRowsRefuseStartAndCancel()
    {
        QFETCH(AbstractJob::JobState, state);
        auto record = compressor_row(m_mp4, made_up_media(320, 240, 2, 300000, 128000));
        auto row = makeRow(record.get());
        row->onJobStateChanged(row->getJobId(), state);
        const int before = queued_event_names().size();
        const int jobs = JobManager::instance()->jobs().size();
        row->onBtnConvertClicked();
        row->onBtnCancelConvertClicked();
        QCOMPARE(row->getJobState(), state);
        QCOMPARE(row->getJobId(), -1);
        QCOMPARE(JobManager::instance()->jobs().size(), jobs);
        QCOMPARE(events_since(before), QStringList());
    }

    void removeAlsoForARowThatNeverRan()
    {
        auto record = compressor_row(m_mp4, made_up_media(320, 240, 2, 300000, 128000));
        auto row = makeRow(record.get());
        QSignalSpy removed(row.get(), &AVCompressorListItemWidget::sRemoveItem);
        const int before = queued_event_names().size();
        row->onBtnRemoveItemClicked();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<AVCompressorListItemWidget *>(), row.get());
        QCOMPARE(events_since(before), QStringList {"Compress_cancel"});
    }

    void timeEvents_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("event");
        QTest::newRow("4.9 s") << qint64(4900) << "Compressor_count_1_5";
        QTest::newRow("5 s") << qint64(5000) << "Compressor_count_5_10";
        QTest::newRow("49.9 s") << qint64(49900) << "Compressor_count_10_50";
        QTest::newRow("99 s") << qint64(99999) << "Compressor_count_50_100";
        QTest::newRow("100 s") << qint64(100000) << "Compressor_count_100_more";
    }

    void timeEvents()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, event);
        QCOMPARE(AVCompressorListItemWidget::timeEventName(elapsedMs), event);
    }

    void sizeEvents_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("event");
        const qint64 mib = 1024 * 1024;
        QTest::newRow("59.9 MiB") << qint64(59.9 * mib) << "compressor_file_duration_1_60";
        QTest::newRow("60 MiB") << 60 * mib << "compressor_file_duration_60_600";
        QTest::newRow("600 MiB") << 600 * mib << "compressor_file_duration_600_1800";
        QTest::newRow("1800 MiB") << 1800 * mib << "compressor_file_duration_1800_more";
    }

    void sizeEvents()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, event);
        QCOMPARE(AVCompressorListItemWidget::sizeEventName(bytes), event);
    }

    // A finished compression sends its result, time and size events, then reports the row.
    void finishedEvents()
    {
        auto record = probed_compressor_row(m_mp3);
        QVERIFY(record);
        auto row = makeRow(record.get());
        QSignalSpy finished(row.get(), &AVCompressorListItemWidget::sItemFinished);
        const int before = queued_event_names().size();
        row->onBtnConvertClicked();
        QVERIFY(finished.wait(60000));
        const QStringList events = events_since(before).filter(QRegularExpression("^Comp|^comp"));
        QCOMPARE(events, (QStringList {"Compressing", "Compress_success", "Compressor_count_1_5",
                                       "compressor_file_duration_1_60"}));
        QFile::remove(record->getOutputFileName());
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaced") << "  new name  "
                                << "  new name  "
                                << "  new name  ";
        QTest::newRow("blank") << "   "
                               << "clip"
                               << "";
        QTest::newRow("empty") << ""
                               << "clip"
                               << "";
    }

    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        auto record = compressor_row(m_mp4, made_up_media(320, 240, 2, 300000, 128000));
        auto row = makeRow(record.get());
        auto *editor = child<QLineEdit>(row.get(), "lineEditRename");
        row->onBtnRenameClicked();
        QVERIFY(!editor->isHidden());
        QCOMPARE(editor->text(), QString("clip"));
        editor->setText(typed);
        row->onRenameOutputFile();
        QVERIFY(editor->isHidden());
        QVERIFY(!label(row.get(), "fileName")->isHidden());
        QCOMPARE(row->getFileBaseName(), shown);
        QCOMPARE(record->getNewFileName(), stored);
        QCOMPARE(label(row.get(), "fileName")->toolTip(), shown);
    }

    // A name that looks like markup is shown as it is, in the label and its tool tip.
    void namesArePlainText()
    {
        const QString name = "<b>a &amp; b";
        const QString path = m_dir.filePath(name + ".mp4");
        QVERIFY(QFile::copy(m_mp4, path));
        auto record = compressor_row(path, made_up_media(320, 240, 2, 300000, 128000));
        auto row = makeRow(record.get());
        QLabel *fileName = label(row.get(), "fileName");
        QCOMPARE(fileName->textFormat(), Qt::PlainText);
        QCOMPARE(fileName->text(), name);
        QTextDocument tip;
        tip.setHtml(fileName->toolTip());
        QCOMPARE(tip.toPlainText(), name);
    }

    // The settings dialog applies to the row, or with its box ticked hands the setting to the list.
    void settingsDialog_data()
    {
        QTest::addColumn<bool>("applyToList");
        QTest::newRow("row") << false;
        QTest::newRow("list") << true;
    }

    void settingsDialog()
    {
        QFETCH(bool, applyToList);
        auto record = compressor_row(m_mp4, made_up_media(320, 240, 2, 300000, 128000));
        auto row = makeRow(record.get());
        QSignalSpy toList(row.get(), &AVCompressorListItemWidget::sListCompressSettingChanged);
        QVERIFY(with_modal(
            [&](QWidget *dialog) {
                child<QCheckBox>(dialog, "checkBox_applyAllToList")->setChecked(applyToList);
                child<ClickableSlider>(dialog, "horizontalSlider")->setValue(50);
                child<QPushButton>(dialog, "btnOK")->click();
            },
            [&] { row->onBtnCompressSettingsClicked(); }));
        QCOMPARE(toList.count(), applyToList ? 1 : 0);
        if (applyToList)
            QCOMPARE(toList.first().first().value<Setting>().ratio, 0.5);
        QCOMPARE(row->getCompressSetting().ratio, applyToList ? 0.7 : 0.5);
    }

    // A row that did not end well says why on its failure line, in the user's words, and where a
    // result not filed is: briefly on the line, wholly in its tool tip and the support message.
    void failureLineSaysWhy_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<AbstractJob::JobState>("state");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("where"); // "unfiled", "output" or "" for no path

        QTest::newRow("filed: nothing to say") << "" << AbstractJob::Finished << ""
                                               << "";
        QTest::newRow("ffmpeg fails")
            << "fail" << AbstractJob::Failed << "The file could not be processed >"
            << "";
        QTest::newRow("output folder refuses: kept in unfiled")
            << "folder" << AbstractJob::Failed
            << "Not saved in the output folder. Kept in \"unfiled\" >"
            << "unfiled";
        QTest::newRow("history locked: saved, not recorded")
            << "locked" << AbstractJob::Finished << "Saved, but not in the Finished list >"
            << "output";
    }

    void failureLineSaysWhy()
    {
        QFETCH(QString, trouble);
        QFETCH(AbstractJob::JobState, state);
        QFETCH(QString, line);
        QFETCH(QString, where);

        m_ffmpeg->setMode(trouble == "fail" ? "fail" : "");
        StoragePath::setStoragePath(trouble == "folder" ? QString("/proc") : m_output);
        auto restore = qScopeGuard([&] { StoragePath::setStoragePath(m_output); });
        auto record = probed_compressor_row(m_mp3);
        QVERIFY(record);
        auto row = makeRow(record.get());
        QSignalSpy left(row.get(), &AVCompressorListItemWidget::sItemFinished);
        std::unique_ptr<HistoryLock> lock;
        if (trouble == "locked") {
            lock = std::make_unique<HistoryLock>();
            QVERIFY(lock->isHeld());
        }
        row->onBtnConvertClicked();
        QVERIFY(waitForEnd(*row, 60000));
        lock.reset();
        QCOMPARE(row->getJobState(), state);

        auto *failure = child<StdLabel>(row.get(), "contactSupportTeam");
        QCOMPARE(!failure->isHidden(), !line.isEmpty());
        // Only a finished row with nothing to say leaves the list.
        QCOMPARE(left.count(), state == AbstractJob::Finished && line.isEmpty() ? 1 : 0);
        if (line.isEmpty()) {
            QFile::remove(record->getOutputFileName());
            return;
        }
        QCOMPARE(failure->text(), line);
        QCOMPARE(row->failure().line, line);
        const QString detail = row->failure().detail;
        QCOMPARE(failure->toolTip(), detail);
        QString path;
        if (where == "unfiled") {
            path = StoragePath::unfiledOutputPath() + "song.mp3";
            QCOMPARE(detail, "Could not be saved in the output folder. The result is kept as "
                                 + path + ".");
        } else if (where == "output") {
            path = m_output + "/song.mp3";
            QCOMPARE(detail, "Saved as " + path + ", but not recorded in the Finished list.");
        } else {
            QVERIFY(!detail.isEmpty());
        }
        QVERIFY(path.isEmpty() || QFileInfo(path).size() > 0);
        // The support message opens with the whole of it.
        QVERIFY(with_modal(
            [&](QWidget *modal) {
                const QString text = child<QLabel>(modal, "lblMessage")->text();
                QVERIFY2(text.startsWith(detail.toHtmlEscaped() + "<br>Failed to compress."),
                         qPrintable(text));
                static_cast<QDialog *>(modal)->reject();
            },
            [&] { failure->sClicked(); }));
        if (!path.isEmpty())
            QFile::remove(path);
    }

    void supportMessage()
    {
        auto record = compressor_row(m_mp4, made_up_media(320, 240, 2, 300000, 128000));
        auto row = makeRow(record.get());
        row->onJobStateChanged(row->getJobId(), AbstractJob::Failed);
        QVERIFY(with_modal(
            [&](QWidget *modal) {
                auto *box = qobject_cast<MessageDialog *>(modal);
                QVERIFY(box);
                QCOMPARE(box->openExternalLink(),
                         QUrl(UrlConfig::instance()->emailClientUrl(), QUrl::TolerantMode));
                const QString text = child<QLabel>(box, "lblMessage")->text();
                QCOMPARE(text, "Failed to compress. Please contact us via email <u>"
                                   + UrlConfig::instance()->supportEmail() + "</u>");
                box->reject();
            },
            [&] { child<StdLabel>(row.get(), "contactSupportTeam")->sClicked(); }));
    }
};

QTEST_MAIN(TestAVCompressorListItemWidget)
#include "tst_av_compressor_list_item_widget.moc"
