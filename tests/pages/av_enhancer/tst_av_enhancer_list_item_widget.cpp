// The enhancer's row widget with the real job manager, the real denoise workers and the real
// ffmpeg behind a wrapper that records its calls, a real history database and the queued
// analytics events: the look of each state, Enhance through one denoise run and one export job,
// the export's arguments and filed output, output formats and audio choices, progress, cancel and
// removal while work goes on, failures and what they say, renaming and the row's messages.

#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/common/row_audio_settings.h"

#include "app/startup_services.h"
#include "base/config.h"
#include "base/database.h"
#include "base/storage_path.h"
#include "base/url_config.h"
#include "common/external_program.h"
#include "dialogs/audio_setting_dlg.h"
#include "dialogs/message_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "enhancer/enhance_run.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "pages/av_enhancer/audio_enhancer_setting.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "widgets/std_label.h"

#include "client_configuration.h"
#include "enhancer_test_helpers.h"
#include "filing_test_helpers.h"
#include "media_factory.h"
#include "output_format_records.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <signal.h>

using widget_test::child;
using widget_test::progress_fill_of;

namespace {

constexpr int kRunMs = 60000;

// What the page gives its rows.
AVOutputFormat page_format(const QString &suffix)
{
    return make_audio_output(suffix, AudioFormat::SameAsSource, "Same as source");
}

QString temp()
{
    return StoragePath::defaultTempPath();
}

QStringList pending_files()
{
    return QDir(temp()).entryList({".pending_*"}, QDir::Files | QDir::Hidden);
}

int history_count()
{
    return Database::instance()->getConvertHistoryItems(Database::Enhancer).size();
}

bool no_jobs_left()
{
    return QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs);
}

// Grows the WAV `file` to `bytes` without writing them (a sparse file) and makes its header say
// so: the RIFF size and the data chunk's size cover the whole file. ffprobe then reads the length
// of a long recording from the header at once; with the old sizes it would search the zeros
// after the data for further chunks until its time limit.
bool grow_wav(const QString &file, qint64 bytes)
{
    QFile wav(file);
    if (!wav.open(QIODevice::ReadWrite))
        return false;
    const QByteArray head = wav.read(4096);
    if (!head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    int data = 12;
    while (data + 8 <= head.size() && head.mid(data, 4) != "data") {
        const quint32 size = qFromLittleEndian<quint32>(head.constData() + data + 4);
        data += 8 + int(size + (size & 1));
    }
    if (data + 8 > head.size() || !wav.resize(bytes))
        return false;
    auto write_size = [&wav](qint64 at, qint64 size) {
        char value[4];
        qToLittleEndian(quint32(size), value);
        return wav.seek(at) && wav.write(value, 4) == 4;
    };
    return write_size(4, bytes - 8) && write_size(data + 4, bytes - data - 8);
}

// A tmpfs of `size` mounted over `folder` while it lives, where the machine lets the test mount
// one.
class FullFolder
{
public:
    FullFolder(const QString &folder, const QString &size)
        : m_folder(QDir::cleanPath(folder))
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", m_folder});
        m_mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit
                    && mount.exitCode() == 0;
    }
    ~FullFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {"-l", m_folder});
    }
    bool isMounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

// `sequence` appears in `list` as consecutive elements.
bool contains_run(const QStringList &list, const QStringList &sequence)
{
    for (int i = 0; i + sequence.size() <= list.size(); ++i) {
        if (list.mid(i, sequence.size()) == sequence)
            return true;
    }
    return false;
}

// A row as the page makes it for an added file: record, widget, the page's format; and what the
// row reported, in order.
struct Row
{
    std::unique_ptr<AVEnhancerListWidgetItem> record;
    std::unique_ptr<AVEnhancerListItemWidget> widget;
    QStringList reports;
    QObject context;

    Row(const QString &file, const QString &suffix)
        : record(std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer))
        , widget(std::make_unique<AVEnhancerListItemWidget>())
    {
        record->setFileName(file);
        QPixmap thumbnail(130, 84);
        thumbnail.fill(Qt::darkCyan);
        record->setThumbnail(thumbnail);
        FFProbe probe;
        if (probe.run(file, 10000))
            record->setMediaInfo(probe.getMediaInfo());
        widget->setItem(record.get());
        widget->updateUI();
        widget->setOutputFormat(page_format(suffix));
        QObject::connect(widget.get(), &AVEnhancerListItemWidget::sItemFinished, &context,
                         [this] { reports << "finished"; });
        QObject::connect(widget.get(), &AVEnhancerListItemWidget::sRemoveItem, &context,
                         [this] { reports << "remove"; });
        QObject::connect(widget.get(), &AVEnhancerListItemWidget::sRunningChanged, &context,
                         [this](AVEnhancerListItemWidget *, bool running) {
                             reports << QString("running %1").arg(running);
                         });
    }
    ~Row()
    {
        // As the list does it: the row first, then its record.
        widget.reset();
        record.reset();
    }

    template<class T = QWidget> T *part(const char *name) { return child<T>(widget.get(), name); }
    bool shows(const char *name) { return part(name)->isVisibleTo(widget.get()); }
    QString text(const char *name) { return part<QLabel>(name)->text(); }
    bool waitFor(const QString &report)
    {
        return QTest::qWaitFor([&] { return reports.contains(report); }, kRunMs);
    }
    bool waitForState(int state)
    {
        return QTest::qWaitFor([&] { return int(widget->getJobState()) == state; }, kRunMs);
    }
    AbstractJob *job() const { return JobManager::instance()->getJob(widget->getJobId()); }
};

} // namespace

class TestAVEnhancerListItemWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void lookPerState_data();
    void lookPerState();
    void enhanceExportsThroughOneJob_data();
    void enhanceExportsThroughOneJob();
    void audioSettingChoiceReachesTheExport();
    void rowShowsWhatTheExportWrites();
    void formatIgnoredWhileExportJobIsUnderWay_data();
    void formatIgnoredWhileExportJobIsUnderWay();
    void sharedFormatDialogReachesRowsOnlyThroughThePage();
    void progressTextAndFill_data();
    void progressTextAndFill();
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();
    void exportStartAndCancelDoNotProcessEvents();
    void failedRunShowsFailedLook_data();
    void failedRunShowsFailedLook();
    void failedExportSaysWhy_data();
    void failedExportSaysWhy();
    void failureLinesSayWhy_data();
    void failureLinesSayWhy();
    void sourceChangingUnderTheDecodeFails_data();
    void sourceChangingUnderTheDecodeFails();
    void failedRowUnderThePointerUpdatesOnce();
    void musicExportReadsTheWavAsItIsWritten();
    void applyToAllReachesOnlyFittingRows();
    void removedRowIsCutOff_data();
    void removedRowIsCutOff();
    void renameKeepsNameUnlessBlank_data();
    void renameKeepsNameUnlessBlank();
    void openAndSupportMessages();
    void languageChangeKeepsTheAudioChoice();
    void rowsShareTheirIcons();
    void columnsStayApart_data();
    void columnsStayApart();

private:
    std::unique_ptr<Row> makeRow(const QString &suffix = "MP3", const QString &file = QString())
    {
        return std::make_unique<Row>(file.isEmpty() ? m_voice : file, suffix);
    }
    QList<QStringList> exportCalls() const { return m_recorder->callsWith("-hide_banner"); }
    QStringList onlyExportCall() const
    {
        const QList<QStringList> calls = m_recorder->callsWith("-hide_banner");
        return calls.size() == 1 ? calls.first() : QStringList();
    }
    // The WAV conversions of denoise runs, and their decoding calls.
    int wavCalls() const { return m_recorder->callsWith("-filter:a").size(); }
    int decodeCalls() const { return m_recorder->callsWith("s16le").size() - wavCalls(); }

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    std::unique_ptr<FfmpegRecorder> m_recorder;
    QString m_voice;
    QString m_mute;
    QString m_tenMinutes;
    // An application folder whose ffmpeg fails the loudness step.
    QString m_failingDir;
    QString m_out;
    TestHttpServer m_configurationHost;
};

void TestAVEnhancerListItemWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The program's fonts, which the row's columns and action area are laid out for.
    register_fonts();
    QFont font;
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("PingFangSC-Regular")});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    m_voice = m_media->toneInNoise("voice.wav", 220.0, 2.0, 48000, 1, 0.05);
    m_mute = m_media->video("mute.mp4", QSize(160, 120), 25, 1.0, false);
    QVERIFY2(!m_voice.isEmpty() && !m_mute.isEmpty(), qPrintable(m_media->lastError()));
    m_recorder = std::make_unique<FfmpegRecorder>(m_dir.filePath("app"), m_media->ffmpegPath());
    QVERIFY(!m_recorder->path().isEmpty());
    m_failingDir = m_dir.filePath("failing");
    QVERIFY(!write_stub(m_failingDir, "ffmpeg",
                        "case \"$*\" in *loudnorm*) exit 1 ;; esac\n"
                        "exec '"
                            + QFile::encodeName(m_media->ffmpegPath()) + "' \"$@\"\n")
                 .isEmpty());
    Config::instance()->enableUltrafastConversion(false);
    // A local configuration without Products page, which the support message reads.
    QVERIFY(m_configurationHost.start());
    serve_client_configuration(m_configurationHost, {{"productUrl", ""}});
}

void TestAVEnhancerListItemWidget::init()
{
    m_recorder->clear();
    set_external_program_dir(m_dir.filePath("app"));
    // Voice without Auto Volume.
    Config::instance()->setEnhancerSetting(false, false);
    m_out = use_new_output_folder(m_dir.path());
}

void TestAVEnhancerListItemWidget::cleanup()
{
    // Runs of discarded dialogs end on their own; nothing of one test reaches the next.
    QVERIFY(no_jobs_left());
}

void TestAVEnhancerListItemWidget::cleanupTestCase()
{
    set_external_program_dir(QString());
}

void TestAVEnhancerListItemWidget::lookPerState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("areas"); // the action areas shown
    QTest::addColumn<QString>("progress");
    QTest::addColumn<bool>("editable"); // rename shown, audio choice enabled
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("support");
    QTest::addColumn<bool>("finishedMark");
    QTest::addColumn<bool>("fill");

    const QStringList convert {"widget_convert"};
    const QStringList converting {"widget_converting"};
    QTest::newRow("new") << 0 << convert << "0%" << true << false << false << false << false;
    QTest::newRow("waiting") << 1 << converting << "Waiting" << false << false << false << false
                             << false;
    QTest::newRow("running") << 2 << converting << "Waiting" << false << false << false << false
                             << true;
    QTest::newRow("finished") << 3 << QStringList {"widget_finished"} << "0%" << false << true
                              << false << true << false;
    QTest::newRow("failed") << 4 << QStringList {"widget_finished"} << "0%" << false << false
                            << true << false << false;
    QTest::newRow("stopped") << 5 << convert << "0%" << true << false << false << false << false;
}

void TestAVEnhancerListItemWidget::lookPerState()
{
    QFETCH(int, state);
    QFETCH(QStringList, areas);
    QFETCH(QString, progress);
    QFETCH(bool, editable);
    QFETCH(bool, open);
    QFETCH(bool, support);
    QFETCH(bool, finishedMark);
    QFETCH(bool, fill);

    auto row = makeRow();
    // Before any job the row follows the reports of "its" job -1, as it does for a real one.
    if (state == AbstractJob::Running)
        row->widget->onJobStateChanged(-1, AbstractJob::Waiting);
    if (state != AbstractJob::New)
        row->widget->onJobStateChanged(-1, AbstractJob::JobState(state));

    QCOMPARE(int(row->widget->getJobState()), state);
    for (const char *name : {"widget_convert", "widget_converting", "widget_finished"})
        QCOMPARE(row->shows(name), areas.contains(name));
    QCOMPARE(row->text("progressText"), progress);
    QCOMPARE(row->shows("btnRename"), editable);
    QCOMPARE(row->part("btnAudio")->isEnabled(), editable);
    QCOMPARE(row->shows("btnOpen"), open);
    QCOMPARE(row->shows("contactSupportTeam"), support);
    QCOMPARE(row->shows("iconFinished"), finishedMark);
    QCOMPARE(progress_fill_of(row->widget.get())->isVisibleTo(row->widget.get()), fill);
    QCOMPARE(row->reports.contains("finished"), state == AbstractJob::Finished);
    QCOMPARE(row->widget->isRunning(),
             state == AbstractJob::Waiting || state == AbstractJob::Running);
    // Hidden at all times: the trim button; until the pointer is over the row: play and delete.
    QVERIFY(!row->shows("btnVideoCut"));
    QVERIFY(!row->shows("btnPlayVideo") && !row->shows("btnRemoveItem"));
    widget_test::send_enter(row->widget.get());
    QVERIFY(row->shows("btnPlayVideo") && row->shows("btnRemoveItem"));
    widget_test::send_leave(row->widget.get());
    QVERIFY(!row->shows("btnPlayVideo") && !row->shows("btnRemoveItem"));

    // What the row shows of its file and its output.
    QCOMPARE(row->text("lblFormat"), QString("WAV"));
    QCOMPARE(row->text("duration"), QString("00:00:02"));
    QCOMPARE(row->text("lblOutputFormat"), QString("MP3"));
    QCOMPARE(row->part<QLabel>("fileName")->toolTip(), QString("voice"));
    // What the export writes: the output codec at the added file's rate (with the added file's
    // bit rate, as for a choice of the user).
    QCOMPARE(row->part<QPushButton>("btnAudio")->toolTip(), QString("mp3 768kbps 48000Hz"));
}

void TestAVEnhancerListItemWidget::enhanceExportsThroughOneJob_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("written"); // suffix of the job's output
    QTest::addColumn<QString>("filed");

    QTest::newRow("MP3") << "MP3"
                         << "libmp3lame"
                         << "mp3"
                         << "mp3";
    QTest::newRow("WAV") << "WAV"
                         << "pcm_s16le"
                         << "wav"
                         << "wav";
    QTest::newRow("FLAC") << "FLAC"
                          << "flac"
                          << "flac"
                          << "flac";
    QTest::newRow("ringtone") << "M4R"
                              << "aac"
                              << "m4a"
                              << "m4r";
}

void TestAVEnhancerListItemWidget::enhanceExportsThroughOneJob()
{
    QFETCH(QString, format);
    QFETCH(QString, codec);
    QFETCH(QString, written);
    QFETCH(QString, filed);

    auto row = makeRow(format);
    const int historyBefore = history_count();
    const int eventsBefore = queued_event_names().size();

    row->part<QPushButton>("btnConvert")->click();
    QCOMPARE(row->text("progressText"), QString("Waiting"));
    QVERIFY(row->shows("widget_converting") && !row->shows("widget_convert"));
    QVERIFY(!row->shows("btnRename"));
    QVERIFY(row->widget->isRunning());
    QCOMPARE(row->widget->getJobId(), -1);
    // Export All reaching a started row does not start it again.
    row->widget->onBtnConvertClicked();

    QVERIFY(row->waitFor("finished"));
    QCOMPARE(int(row->widget->getJobState()), int(AbstractJob::Finished));
    QVERIFY(!row->widget->isRunning());
    QCOMPARE(row->reports.filter("running"), QStringList({"running 1", "running 0"}));
    QVERIFY(row->shows("widget_finished") && row->shows("btnOpen") && row->shows("iconFinished"));
    QCOMPARE(decodeCalls(), 1);

    // One export, of the enhanced WAV.
    const QStringList call = onlyExportCall();
    QVERIFY2(!call.isEmpty(), qPrintable(QString::number(exportCalls().size())));
    const QString source = row->record->getSourceFileName();
    QVERIFY(source.endsWith(".out.wav"));
    QVERIFY(source.startsWith(temp() + ".voice_"));
    QVERIFY(contains_run(call, {"-i", source}));
    // The container's codec at the added file's rate and channel count (48 kHz, mono), as the row
    // shows; the ringtone's own command keeps the enhanced result's.
    QVERIFY(contains_run(call, {"-c:a", codec}));
    if (format != QLatin1String("M4R"))
        QVERIFY(contains_run(call, {"-ar", "48000", "-ac", "1"}));
    else
        QVERIFY(!call.contains("-ar"));
    QVERIFY(!call.contains("-ab"));
    QVERIFY(qobject_cast<FfmpegJob *>(row->job())->getSecondStageArguments().isEmpty());
    QVERIFY(call.last().startsWith(temp() + ".pending_"));
    QCOMPARE(QFileInfo(call.last()).suffix(), written);

    // Filed under the added file's name, recorded in the history with the added file as source.
    const QString output = row->record->getOutputFileName();
    QCOMPARE(output, m_out + "/voice." + filed);
    QVERIFY(QFileInfo(output).size() > 0);
    QCOMPARE(history_count(), historyBefore + 1);
    const Database::ConvertHistoryItem item =
        Database::instance()->getConvertHistoryItems(Database::Enhancer).first();
    QCOMPARE(item.src_path, m_voice);
    QCOMPARE(item.dest_path, output);
    QVERIFY(pending_files().isEmpty());

    const QStringList events = events_since(eventsBefore);
    for (const char *name : {"Converterting", "Converter_success", "Converter_count_1_5",
                             "converter_file_duration_1_60"})
        QVERIFY2(events.contains(name), name);
    QVERIFY(!events.contains("Converter_failed"));
}

void TestAVEnhancerListItemWidget::audioSettingChoiceReachesTheExport()
{
    auto row = makeRow("MP3");
    QList<QVariantList> applied;
    connect(row->widget.get(), &AVEnhancerListItemWidget::sApplyAllAudioCodec, &row->context,
            [&](QString codec, QString rate, QString channel, bool differs) {
                applied << QVariantList {codec, rate, channel, differs};
            });

    // Through the audio menu's last entry; the dialog offers what the MP3 container takes.
    auto choose = [&](bool applyToAll) {
        const int eventsBefore = queued_event_names().size();
        row->widget->audioSettings()->popupMenu();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction *> entries = menu->actions();
        QCOMPARE(entries.size(), 2); // no "No Audio" for an audio output
        QCOMPARE(entries.first()->toolTip(), row->record->getAudioText());
        QCOMPARE(entries.last()->text(), QString("Audio Setting"));
        bool answered = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<AudioSettingDlg *>(QApplication::activeModalWidget());
            if (!dialog || answered)
                return;
            answered = true;
            child<QComboBox>(dialog, "com_codex")->setCurrentText("MP3");
            child<QComboBox>(dialog, "com_sample_rate")->setCurrentText("44100");
            child<QComboBox>(dialog, "com_channels")->setCurrentText("Stereo");
            child<QAbstractButton>(dialog, "check_apply_all")->setChecked(applyToAll);
            child<QPushButton>(dialog, "ok_btn")->click();
        });
        poll.start();
        entries.last()->trigger();
        menu->close();
        QVERIFY(
            QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, 20000));
        QCOMPARE(events_since(eventsBefore).mid(0, 2),
                 QStringList({"Converter_audio_track_click", "Converter_audio_setting"}));
    };

    // For the whole list the row only asks the page.
    choose(true);
    QCOMPARE(applied, QList<QVariantList>({{"mp3", "44100", "2", true}}));
    QVERIFY(!row->record->getOutputFormat().audioFormat.customAudio);

    choose(false);
    QCOMPARE(applied.size(), 1);
    const AudioFormat audio = row->record->getOutputFormat().audioFormat;
    QVERIFY(audio.customAudio && audio.differsFromSource);
    QCOMPARE(audio.codec, QString("libmp3lame"));
    const QString shown = QString("mp3 %1kbps 44100Hz").arg(row->record->getAudioBitRate() / 1000);
    QCOMPARE(row->part<QPushButton>("btnAudio")->toolTip(), shown);

    row->widget->onBtnConvertClicked();
    QVERIFY(row->waitFor("finished"));
    QVERIFY(contains_run(onlyExportCall(), {"-c:a", "libmp3lame", "-ar", "44100", "-ac", "2"}));
    FFProbe probe;
    QVERIFY(probe.run(row->record->getOutputFileName(), 10000));
    QCOMPARE(probe.audioSampleRate(), 44100);
    QCOMPARE(probe.audioChannels(), 2);
}

// A mono 44.1 kHz WAV exported as MP3 without a choice: the audio button names the output codec at
// the file's rate, the audio settings offer the file's rate and Mono, and the export writes that.
// Another page format shows what it writes in turn.
void TestAVEnhancerListItemWidget::rowShowsWhatTheExportWrites()
{
    const QString mono = m_media->toneInNoise("mono take.wav", 220.0, 1.0, 44100, 1, 0.05);
    QVERIFY2(!mono.isEmpty(), qPrintable(m_media->lastError()));
    auto row = makeRow("MP3", mono);
    QCOMPARE(row->part<QPushButton>("btnAudio")->toolTip(), QString("mp3 705kbps 44100Hz"));

    QStringList offered;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<AudioSettingDlg *>(QApplication::activeModalWidget());
        if (!dialog || !offered.isEmpty())
            return;
        offered << child<QComboBox>(dialog, "com_codex")->currentText()
                << child<QComboBox>(dialog, "com_sample_rate")->currentText()
                << child<QComboBox>(dialog, "com_channels")->currentText();
        child<QPushButton>(dialog, "cancel_btn")->click();
    });
    poll.start();
    row->widget->audioSettings()->showDialog();
    poll.stop();
    QCOMPARE(offered, QStringList({"MP3", "44100", "Mono"}));

    row->widget->onBtnConvertClicked();
    QVERIFY(row->waitFor("finished"));
    QVERIFY(contains_run(onlyExportCall(), {"-c:a", "libmp3lame", "-ar", "44100", "-ac", "1"}));
    FFProbe probe;
    QVERIFY(probe.run(row->record->getOutputFileName(), 10000));
    QCOMPARE(probe.getMediaInfo().audio.codec, QString("mp3"));
    QCOMPARE(probe.audioSampleRate(), 44100);
    QCOMPARE(probe.audioChannels(), 1);

    auto flac = makeRow("MP3", mono);
    flac->widget->setOutputFormat(page_format("FLAC"));
    QCOMPARE(flac->part<QPushButton>("btnAudio")->toolTip(), QString("flac 705kbps 44100Hz"));
}

void TestAVEnhancerListItemWidget::formatIgnoredWhileExportJobIsUnderWay_data()
{
    QTest::addColumn<int>("state"); // of the export job; -1 for no job
    QTest::addColumn<bool>("applied");

    QTest::newRow("no job") << -1 << true;
    QTest::newRow("waiting") << 1 << false;
    QTest::newRow("running") << 2 << false;
    QTest::newRow("finished") << 3 << false;
    QTest::newRow("failed") << 4 << false;
    QTest::newRow("stopped") << 5 << true;
}

void TestAVEnhancerListItemWidget::formatIgnoredWhileExportJobIsUnderWay()
{
    QFETCH(int, state);
    QFETCH(bool, applied);

    auto row = makeRow("MP3");
    if (state >= 0) {
        // An enhanced file committed: the export job is made and waits for its turn.
        row->widget->onCommitConverter(m_voice);
        QVERIFY(row->job());
        QCOMPARE(int(row->widget->getJobState()), int(AbstractJob::Waiting));
        if (state != AbstractJob::Waiting)
            row->job()->setJobState(AbstractJob::JobState(state));
        QCOMPARE(int(row->widget->getJobState()), state);
    }

    row->widget->setOutputFormat(page_format("FLAC"));
    const QString expected = applied ? "FLAC" : "MP3";
    QCOMPARE(row->record->getOutputFormat().suffix, expected);
    QCOMPARE(row->text("lblOutputFormat"), expected);
}

void TestAVEnhancerListItemWidget::sharedFormatDialogReachesRowsOnlyThroughThePage()
{
    auto row = makeRow("MP3");
    StandInWindow window;
    emit window.outputFormatDialog()->outputFormatChanged(page_format("FLAC"));
    QCOMPARE(row->record->getOutputFormat().suffix, QString("MP3"));
    QCOMPARE(row->text("lblOutputFormat"), QString("MP3"));
}

void TestAVEnhancerListItemWidget::progressTextAndFill_data()
{
    QTest::addColumn<bool>("ownJob");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("fill"); // an empty rectangle: as it was

    QTest::newRow("part") << true << 42.5 << "42.50%" << QRect(147, 14, 376, 88);
    QTest::newRow("all") << true << 100.0 << "100.00%" << QRect(147, 14, 885, 88);
    QTest::newRow("none") << true << 0.0 << "0%" << QRect();
    QTest::newRow("another job") << false << 42.5 << "Waiting" << QRect();
}

void TestAVEnhancerListItemWidget::progressTextAndFill()
{
    QFETCH(bool, ownJob);
    QFETCH(double, progress);
    QFETCH(QString, text);
    QFETCH(QRect, fill);

    auto row = makeRow("MP3");
    QWidget *widget = row->widget.get();
    widget->resize(1047, 116);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    row->widget->onJobStateChanged(-1, AbstractJob::Waiting);
    row->widget->onJobStateChanged(-1, AbstractJob::Running);
    const QRect before = progress_fill_of(widget)->geometry();

    row->widget->onProgressUpdated(ownJob ? row->widget->getJobId() : 77, progress);
    QCOMPARE(row->text("progressText"), text);
    QCOMPARE(progress_fill_of(widget)->geometry(), fill.isEmpty() ? before : fill);
    if (progress == 100.0)
        QCOMPARE(fill.right() + 1, widget->width() - 15);
}

void TestAVEnhancerListItemWidget::cancelLeavesNothing_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("format");

    QTest::newRow("decoding") << "decode"
                              << "MP3";
    QTest::newRow("denoising") << "denoise"
                               << "MP3";
    QTest::newRow("WAV conversion") << "wav"
                                    << "MP3";
    QTest::newRow("loudness step") << "loudness"
                                   << "MP3";
    QTest::newRow("export") << "export"
                            << "MP3";
    QTest::newRow("ringtone export") << "export"
                                     << "M4R";
}

void TestAVEnhancerListItemWidget::cancelLeavesNothing()
{
    QFETCH(QString, stage);
    QFETCH(QString, format);

    Config::instance()->setEnhancerSetting(false, stage == "loudness");
    QString file = m_voice;
    if (stage == "denoise") {
        // Long enough that the frame loop is still at it when the test acts.
        if (m_tenMinutes.isEmpty())
            m_tenMinutes = m_media->noise("ten minutes.wav", MediaFactory::White, 600.0, 48000, 1);
        QVERIFY2(!m_tenMinutes.isEmpty(), qPrintable(m_media->lastError()));
        file = m_tenMinutes;
    }
    auto row = makeRow(format, file);
    const int historyBefore = history_count();
    if (stage == "decode")
        m_recorder->setPcmHang();
    else if (stage == "wav")
        m_recorder->setWavHang();
    else if (stage == "loudness")
        m_recorder->setLoudnessHang();
    else if (stage == "export")
        m_recorder->setExportHang();

    row->widget->onBtnConvertClicked();
    const bool reached = QTest::qWaitFor(
        [&] {
            if (stage == "decode")
                return decodeCalls() == 1;
            if (stage == "denoise")
                return !enhancer_run_files().filter(".out.pcm").isEmpty() && wavCalls() == 0;
            if (stage == "wav")
                return wavCalls() == 1;
            if (stage == "loudness")
                return !m_recorder->callsWith("loudnorm=I=-16:TP=-1.5:LRA=11").isEmpty();
            // The export has begun to write.
            return int(row->widget->getJobState()) == AbstractJob::Running
                   && pending_files().size() == 1;
        },
        kRunMs);
    QVERIFY(reached);
    QVERIFY(row->widget->isRunning());
    QVERIFY(row->shows("widget_converting") && row->shows("btnCancelConvert"));
    QCOMPARE(row->widget->getJobId() >= 0, stage == "export");

    row->part<QPushButton>("btnCancelConvert")->click();
    // Every stage stops at once: nothing of the row waits or runs any more.
    QVERIFY(row->shows("widget_convert") && !row->shows("widget_converting"));
    QCOMPARE(int(row->widget->getJobState()), int(AbstractJob::New));
    QVERIFY(!row->widget->isRunning());
    QCOMPARE(row->widget->enhanceRun()->stage(), EnhanceRun::Stage::Idle);
    QCOMPARE(row->widget->enhanceRun()->runsUnderWay(), 0);
    QVERIFY(row->widget->enhanceRun()->stem(EnhanceRun::Voice).isEmpty());
    QCOMPARE(row->reports, QStringList({"running 1", "running 0"}));
    for (AbstractJob *job : JobManager::instance()->jobs())
        QVERIFY(job->getJobState() != AbstractJob::Waiting
                && job->getJobState() != AbstractJob::Running);
    QVERIFY(!row->job());

    // The child processes have ended, the jobs are gone, and so are the files of the run.
    const QList<qint64> pids = m_recorder->pids();
    QVERIFY(!pids.isEmpty());
    for (qint64 pid : pids)
        QTRY_VERIFY2(process_ended(pid), qPrintable(QString::number(pid)));
    QVERIFY(no_jobs_left());
    QTRY_VERIFY2(enhancer_run_files().isEmpty(), qPrintable(enhancer_run_files().join(' ')));
    QCOMPARE(exportCalls().size(), stage == "export" ? 1 : 0);
    QVERIFY(QDir(m_out).isEmpty());
    QCOMPARE(history_count(), historyBefore);
    QVERIFY(!row->reports.contains("finished"));

    // Enhance starts again from the beginning and exports once.
    if (stage == "denoise")
        return;
    m_recorder->clear();
    row->widget->onBtnConvertClicked();
    QVERIFY(row->waitFor("finished"));
    QCOMPARE(exportCalls().size(), 1);
    QCOMPARE(decodeCalls(), 1);
    QCOMPARE(history_count(), historyBefore + 1);
}

void TestAVEnhancerListItemWidget::exportStartAndCancelDoNotProcessEvents()
{
    // A call queued for another row before the export start or the cancel is delivered only after.
    auto row = makeRow("MP3");
    auto other = makeRow("MP3");
    bool delivered = false;
    auto postCall = [&] {
        delivered = false;
        QMetaObject::invokeMethod(
            other->widget.get(), [&] { delivered = true; }, Qt::QueuedConnection);
    };

    postCall();
    row->widget->onCommitConverter(m_voice);
    QVERIFY(!delivered);
    QCOMPARE(int(row->widget->getJobState()), int(AbstractJob::Waiting));
    QTRY_VERIFY(delivered);

    postCall();
    row->part<QPushButton>("btnCancelConvert")->click();
    QVERIFY(!delivered);
    QCOMPARE(int(row->widget->getJobState()), int(AbstractJob::New));
    QTRY_VERIFY(delivered);
}

void TestAVEnhancerListItemWidget::failedRunShowsFailedLook_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<EnhanceRun::Failure>("step");
    QTest::addColumn<QString>("said"); // the line's text, and its tool tip
    QTest::addColumn<QString>("tip");
    // A known cause says why; where nothing is known the support line stays, its mark kept with
    // the word before it.
    const QString unknown = "Failed to convert. Please contact us >";
    QTest::newRow("no audio stream")
        << "no audio" << EnhanceRun::Failure::Denoise << QString("No sound track\u00A0>")
        << "The file has no sound track.";
    QTest::newRow("WAV conversion fails")
        << "wav" << EnhanceRun::Failure::Denoise
        << QString("Failed to convert. Please contact us\u00A0>") << unknown;
    QTest::newRow("loudness step fails")
        << "loudness" << EnhanceRun::Failure::Loudness
        << QString("Failed to convert. Please contact us\u00A0>") << unknown;
}

void TestAVEnhancerListItemWidget::failedRunShowsFailedLook()
{
    QFETCH(QString, failure);
    QFETCH(EnhanceRun::Failure, step);
    QFETCH(QString, said);
    QFETCH(QString, tip);

    // Shown as the list shows it, at the row's height.
    QWidget viewport;
    viewport.resize(1047, 116);
    auto row = makeRow("MP3", failure == "no audio" ? m_mute : m_voice);
    row->widget->setParent(&viewport);
    row->widget->setGeometry(0, 0, 1047, 116);
    viewport.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewport));
    if (failure == "wav")
        m_recorder->setWavExit(1);
    if (failure == "loudness") {
        Config::instance()->setEnhancerSetting(false, true);
        set_external_program_dir(m_failingDir);
    }
    const int historyBefore = history_count();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Each time with the row's own Enhance, which the failed look offers under the pointer.
        if (attempt > 1)
            widget_test::send_enter(row->widget.get());
        row->part<QPushButton>("btnConvert")->click();
        widget_test::send_leave(row->widget.get());
        QVERIFY(row->widget->isRunning());
        QVERIFY(row->shows("widget_converting") && !row->shows("widget_finished"));
        QVERIFY(row->waitForState(AbstractJob::Failed));
        QVERIFY(!row->widget->isRunning());
        QCOMPARE(row->widget->enhanceRun()->failure(), step);
        // At rest: the failure line alone, wrapped.
        auto *line = row->part<QLabel>("contactSupportTeam");
        QVERIFY(row->shows("widget_finished") && row->shows("contactSupportTeam"));
        QVERIFY(!row->shows("btnOpen") && !row->shows("widget_converting")
                && !row->shows("widget_convert"));
        QCOMPARE(line->text(), said);
        QCOMPARE(line->toolTip(), tip);
        // Under the pointer: the line on one line, whole in its tool tip, then the settings and
        // Enhance, all inside the row.
        QWidget *widget = row->widget.get();
        widget_test::send_enter(widget);
        QVERIFY(row->shows("contactSupportTeam") && row->shows("btnOutputFormat")
                && row->shows("btnConvert"));
        QVERIFY(!line->wordWrap());
        QCOMPARE(line->toolTip(), tip);
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text())
                <= child<QWidget>(widget, "widget_right")->width());
        const auto inRow = [widget](const char *name) {
            QWidget *part = child<QWidget>(widget, name);
            return QRect(part->mapTo(widget, QPoint(0, 0)), part->size());
        };
        QTRY_VERIFY2(inRow("btnConvert").bottom() < widget->height() - 8,
                     qPrintable(QString("Enhance ends at %1").arg(inRow("btnConvert").bottom())));
        QVERIFY(inRow("contactSupportTeam").bottom() < inRow("btnOutputFormat").top());
        widget_test::send_leave(widget);
        QVERIFY(!row->shows("widget_convert"));
        QCOMPARE(line->text(), said);
        if (failure != "loudness")
            QCOMPARE(decodeCalls(), attempt);
    }
    QCOMPARE(row->reports, QStringList({"running 1", "running 0", "running 1", "running 0"}));
    QCOMPARE(row->widget->getJobId(), -1);
    QVERIFY(exportCalls().isEmpty());
    // Only the latest result stays while the row does, when there is one (the denoised WAV that
    // could not be levelled); the earlier run's files went when the second run replaced them.
    const QString stem = row->widget->enhanceRun()->stem(EnhanceRun::Voice);
    QCOMPARE(enhancer_run_files(), failure == "loudness"
                                       ? QStringList {QFileInfo(stem + ".out.wav").fileName()}
                                       : QStringList());
    if (failure == "no audio")
        return;

    // Once the cause is gone, the row's own Enhance exports it: one output, one history record.
    m_recorder->clear();
    set_external_program_dir(m_dir.filePath("app"));
    widget_test::send_enter(row->widget.get());
    row->part<QPushButton>("btnConvert")->click();
    widget_test::send_leave(row->widget.get());
    QVERIFY(row->waitFor("finished"));
    QVERIFY(row->shows("widget_finished") && row->shows("btnOpen")
            && !row->shows("contactSupportTeam"));
    QCOMPARE(exportCalls().size(), 1);
    QCOMPARE(history_count(), historyBefore + 1);
    QVERIFY(QFileInfo::exists(row->record->getOutputFileName()));
    // The row leaves: its results go with it.
    QVERIFY(!enhancer_run_files().isEmpty());
    row.reset();
    QVERIFY(enhancer_run_files().isEmpty());
}

void TestAVEnhancerListItemWidget::failedExportSaysWhy_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("logged"); // a pattern of the job's log

    QTest::newRow("the encoder refuses")
        << "encoder"
        << "Exactly one MP3 audio stream is required.*\\nFailed with exit code 1";
    QTest::newRow("the output folder refuses")
        << "folder"
        << "Output not filed: .*/proc/voice\\.mp3.*; the result is kept as .*voice\\.mp3";
    // Voice mode drops the first 10 ms frame and a partial last one: nothing is left of 15 ms.
    QTest::newRow("an input too short for any sound")
        << "too short"
        << "Result refused: The result holds no sound; the file may be too short\\.";
    QTest::newRow("the encoder cuts the result short")
        << "cut short"
        << "Result refused: The result is shorter than the file \\(0\\.[34] s of 2\\.0 s\\)\\.";
}

void TestAVEnhancerListItemWidget::failedExportSaysWhy()
{
    QFETCH(QString, cause);
    QFETCH(QString, logged);

    QString file = m_voice;
    if (cause == "too short") {
        file = m_media->tone("fifteen ms.wav", 440, 0.015, 48000, 1);
        QVERIFY2(!file.isEmpty(), qPrintable(m_media->lastError()));
    }
    auto row = makeRow("MP3", file);
    if (cause == "encoder") {
        AVOutputFormat format = row->record->getOutputFormat();
        row->widget->updateAudioOutFmt(format, "vorbis", "44100", "2", true);
    } else if (cause == "folder") {
        StoragePath::setStoragePath("/proc");
    } else if (cause == "cut short") {
        // The export reads only the first 0.3 s of the enhanced file and ends well.
        const QString dir = m_dir.filePath("cutting");
        QVERIFY(!write_stub(dir, "ffmpeg",
                            "case \"$*\" in *-hide_banner*) exec '"
                                + QFile::encodeName(m_recorder->path())
                                + "' -t 0.3 \"$@\" ;; esac\n"
                                  "exec '"
                                + QFile::encodeName(m_recorder->path()) + "' \"$@\"\n")
                     .isEmpty());
        set_external_program_dir(dir);
    }
    const bool refused = cause == "too short" || cause == "cut short";
    if (refused)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[enhancer\\] export result .* refused: "));
    if (cause == "too short")
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[enhancer\\] ffprobe cannot read"));
    const int historyBefore = history_count();
    const int eventsBefore = queued_event_names().size();

    row->widget->onBtnConvertClicked();
    QVERIFY(row->waitForState(AbstractJob::Failed));
    QVERIFY(row->shows("contactSupportTeam") && !row->shows("btnOpen"));
    QVERIFY(row->job());
    const QString log = row->job()->log();
    QVERIFY2(
        log.contains(QRegularExpression(logged, QRegularExpression::DotMatchesEverythingOption)),
        qPrintable(log));
    QCOMPARE(history_count(), historyBefore);
    QVERIFY(!row->reports.contains("finished"));
    const QStringList events = events_since(eventsBefore);
    for (const char *name :
         {"Converter_failed", "Converter_count_1_5", "converter_file_duration_1_60"})
        QVERIFY2(events.contains(name), name);
    QVERIFY(pending_files().isEmpty());
    if (cause == "folder")
        QVERIFY(QFile::remove(StoragePath::unfiledOutputPath() + "voice.mp3"));
    if (!refused)
        return;
    // Nothing is filed or kept, and the failure line tells why.
    QVERIFY(QDir(m_out).isEmpty());
    QVERIFY(QDir(StoragePath::unfiledOutputPath()).entryList(QDir::Files).isEmpty());
    QVERIFY(row->record->getOutputFileName().isEmpty());
    const QString reason = row->widget->enhanceRun()->failureReason();
    QVERIFY2(log.contains(reason) && !reason.isEmpty(), qPrintable(reason));
    QCOMPARE(row->part<QLabel>("contactSupportTeam")->toolTip(), reason);
}

void TestAVEnhancerListItemWidget::failureLinesSayWhy_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("line");   // on the row, its mark kept with the word before it
    QTest::addColumn<QString>("detail"); // a pattern of the tool tip and the support message

    const QString nbsp = QString(QChar::Nbsp) + ">";
    const QString full = "^There is no space left in "
                         + QRegularExpression::escape(QDir::cleanPath(temp())) + "\\.$";
    QTest::newRow("decoding into a full disk") << "pcm full"
                                               << "No space left" + nbsp << full;
    QTest::newRow("denoising into a full disk") << "tmpfs"
                                                << "No space left" + nbsp << full;
    // Music writes its WAV itself, and its export is queued to read it as it grows.
    QTest::newRow("denoising into a full disk, the export reading")
        << "tmpfs music"
        << "No space left" + nbsp << full;
    QTest::newRow("levelling into a full disk") << "loudnorm full"
                                                << "No space left" + nbsp << full;
    QTest::newRow("exporting into a full disk") << "export full"
                                                << "No space left" + nbsp << full;
    QTest::newRow("too short for any sound")
        << "too short"
        << "No sound" + nbsp << "^The result holds no sound; the file may be too short\\.$";
    QTest::newRow("source gone") << "gone"
                                 << "File not found" + nbsp
                                 << "^The file is no longer there: .*/gone\\.wav$";
    QTest::newRow("source unreadable")
        << "unreadable"
        << "File cannot be read" + nbsp << "^The file cannot be read: .*/unreadable\\.wav$";
    QTest::newRow("no sound stream")
        << "no audio"
        << "No sound track" + nbsp << "^The file has no sound track\\.$";
    QTest::newRow("ffmpeg cannot start")
        << "unstartable"
        << "Tool did not start" + nbsp
        << "^ffmpeg, which the enhancer needs, could not be started\\.$";
    QTest::newRow("decoder killed from outside")
        << "killed"
        << "Stopped from outside" + nbsp << "^The work was stopped by another program\\.$";
    QTest::newRow("nothing known") << "wav exit"
                                   << "Failed to convert. Please contact us" + nbsp
                                   << "^Failed to convert\\. Please contact us >$";
}

void TestAVEnhancerListItemWidget::failureLinesSayWhy()
{
    QFETCH(QString, cause);
    QFETCH(QString, line);
    QFETCH(QString, detail);

    QString file = m_voice;
    std::unique_ptr<FullFolder> full;
    if (cause == "pcm full") {
        m_recorder->setFull("pcm");
    } else if (cause.startsWith("tmpfs")) {
        if (cause.endsWith("music"))
            Config::instance()->setEnhancerSetting(true, false);
        // Room for the decoded 2 s, not for the denoised ones beside them.
        full = std::make_unique<FullFolder>(temp(), "250k");
        if (!full->isMounted())
            QSKIP("this machine does not let the test mount a tmpfs; the other rows fill a disk "
                  "through /dev/full");
    } else if (cause == "loudnorm full") {
        Config::instance()->setEnhancerSetting(false, true);
        m_recorder->setFull("loudnorm");
    } else if (cause == "export full") {
        m_recorder->setFull("export");
    } else if (cause == "too short") {
        file = m_media->tone("fifteen ms.wav", 440, 0.015, 48000, 1);
    } else if (cause == "gone" || cause == "unreadable") {
        file = m_media->toneInNoise(cause + ".wav", 220.0, 1.0, 48000, 1, 0.05);
    } else if (cause == "no audio") {
        file = m_mute;
    } else if (cause == "unstartable") {
        set_external_program_dir(write_unstartable_ffmpeg(m_dir.filePath("unstartable")));
    } else if (cause == "killed") {
        m_recorder->setPcmHang();
    } else if (cause == "wav exit") {
        m_recorder->setWavExit(1);
    }
    QVERIFY2(!file.isEmpty(), qPrintable(m_media->lastError()));
    QWidget viewport;
    viewport.resize(1047, 116);
    auto row = makeRow("MP3", file);
    row->widget->setParent(&viewport);
    row->widget->setGeometry(0, 0, 1047, 116);
    viewport.show();
    if (cause == "gone")
        QVERIFY(QFile::remove(file));
    if (cause == "unreadable")
        QVERIFY(QFile::remove(file) && QDir().mkdir(file));
    const int historyBefore = history_count();

    row->widget->onBtnConvertClicked();
    if (cause == "killed") {
        QTRY_VERIFY_WITH_TIMEOUT(!m_recorder->pids().isEmpty(), kRunMs);
        QVERIFY(::kill(pid_t(m_recorder->pids().first()), SIGKILL) == 0);
    }
    QVERIFY(row->waitForState(AbstractJob::Failed));
    auto *said = row->part<QLabel>("contactSupportTeam");
    QVERIFY(row->shows("contactSupportTeam"));
    QCOMPARE(said->text(), line);
    QVERIFY2(said->toolTip().contains(QRegularExpression(detail)), qPrintable(said->toolTip()));
    // The whole of it in the support message too, before the way to write to us.
    QString message;
    QVERIFY(widget_test::with_modal(
        [&](QWidget *box) {
            if (auto *dialog = qobject_cast<MessageDialog *>(box)) {
                message = child<StdLabel>(dialog, "lblMessage")->text();
                dialog->reject();
            }
        },
        [&] { row->widget->onContactSupportTeamClicked(); }));
    const QString lead = "Failed to convert. Please contact us via email";
    QVERIFY2(message.startsWith(
                 cause == "wav exit" ? lead : said->toolTip().toHtmlEscaped() + "<br>" + lead),
             qPrintable(message));
    // Nothing was filed or recorded.
    QCOMPARE(history_count(), historyBefore);
    QVERIFY(QDir(m_out).entryList(QDir::Files).isEmpty());
    if (cause == "unreadable")
        QDir().rmdir(file);
    row.reset();
    full.reset();
}

void TestAVEnhancerListItemWidget::sourceChangingUnderTheDecodeFails_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("cut short") << "cut";
    QTest::newRow("overwritten by a text") << "text";
}

void TestAVEnhancerListItemWidget::sourceChangingUnderTheDecodeFails()
{
    QFETCH(QString, change);
    const QString file = m_media->tone("changing.mp3", 330, 20.0, 44100, 2);
    QVERIFY2(!file.isEmpty(), qPrintable(m_media->lastError()));
    auto row = makeRow("MP3", file);
    QCOMPARE(row->record->getDurationSeconds(), qint64(20));
    // The file changes as soon as its decoding starts.
    QObject watch;
    bool changed = false;
    connect(JobManager::instance(), &JobManager::jobStateChanged, &watch,
            [&](int id, AbstractJob::JobState state) {
                const AbstractJob *job = JobManager::instance()->getJob(id);
                if (changed || state != AbstractJob::Running || !job
                    || !job->objectName().endsWith(".pcm"))
                    return;
                changed = true;
                QFile source(file);
                if (change == "cut")
                    QVERIFY(source.resize(source.size() / 10));
                else
                    QVERIFY(source.open(QIODevice::WriteOnly | QIODevice::Truncate)
                            && source.write("not a song any more\n") > 0);
            });
    const int historyBefore = history_count();

    row->widget->onBtnConvertClicked();
    QVERIFY(row->waitForState(AbstractJob::Failed));
    QVERIFY(changed);
    QCOMPARE(row->widget->enhanceRun()->failureReason(),
             QString("The file changed while it was being read."));
    QCOMPARE(row->part<QLabel>("contactSupportTeam")->toolTip(),
             QString("The file changed while it was being read."));
    // Nothing filed or recorded, nothing left behind.
    QCOMPARE(history_count(), historyBefore);
    QVERIFY(QDir(m_out).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(StoragePath::unfiledOutputPath()).entryList(QDir::Files).isEmpty());
    QVERIFY(row->record->getOutputFileName().isEmpty());
    QTRY_VERIFY(pending_files().isEmpty());
}

void TestAVEnhancerListItemWidget::failedRowUnderThePointerUpdatesOnce()
{
    // In a window of its own, failed, the pointer away from it.
    QWidget window;
    window.resize(1047, 116);
    auto row = makeRow("MP3", m_mute);
    row->widget->setParent(&window);
    row->widget->setGeometry(0, 0, 1047, 116);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
    row->widget->onBtnConvertClicked();
    QVERIFY(row->waitForState(AbstractJob::Failed));
    QVERIFY(!row->shows("widget_convert"));

    // Whenever Enhance shows under the pointer, the row is entered again, as Qt does for a part
    // shown under the pointer; an update of the row must not start another one of the same row.
    int depth = 0;
    int deepest = 0;
    struct EnterAgain : QObject
    {
        std::function<void()> onShow;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                onShow();
            return false;
        }
    } enterAgain;
    enterAgain.onShow = [&] {
        ++depth;
        deepest = qMax(deepest, depth);
        if (depth < 20) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(row->widget.get(), &enter);
        }
        --depth;
    };
    row->part("widget_convert")->installEventFilter(&enterAgain);
    QWidget *right = row->part("widget_right");
    QCursor::setPos(right->mapToGlobal(QPoint(right->width() / 2, right->height() - 20)));
    QTRY_VERIFY(row->shows("widget_convert") && row->shows("btnConvert"));
    for (int i = 0; i < 3; ++i)
        row->widget->updateUI();
    QVERIFY2(deepest <= 1, qPrintable(QString("%1 updates in one another").arg(deepest)));
    QVERIFY(row->shows("widget_convert") && row->shows("contactSupportTeam"));
    QVERIFY(!row->part<QLabel>("contactSupportTeam")->wordWrap());
    // And away again: the failure line alone.
    QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
    QTRY_VERIFY(!row->shows("widget_convert"));
}

void TestAVEnhancerListItemWidget::musicExportReadsTheWavAsItIsWritten()
{
    Config::instance()->setEnhancerSetting(true, false);
    const QString song = m_media->song("song.wav", 2.0, 0.5, 44100);
    QVERIFY2(!song.isEmpty(), qPrintable(m_media->lastError()));
    auto row = makeRow("MP3", song);
    QString wav;
    QObject watch;
    connect(row->widget->enhanceRun(), &EnhanceRun::sCommitConverter, &watch,
            [&](const QString &path) { wav = path; });
    // The WAV as the export began to read it, and when the run ended.
    qint64 sizeWhenCommitted = -1;
    connect(row->widget->enhanceRun(), &EnhanceRun::sCommitConverter, &watch,
            [&](const QString &path) { sizeWhenCommitted = QFileInfo(path).size(); });
    row->widget->onBtnConvertClicked();
    QVERIFY(row->waitFor("finished"));
    QVERIFY(wav.endsWith(".out.wav"));
    QVERIFY(sizeWhenCommitted >= 44);

    // One export, reading the whole WAV as it grew: up to the length its header gave at once.
    const QStringList call = onlyExportCall();
    QVERIFY2(contains_run(call, {"-follow", "1"}), qPrintable(call.join(' ')));
    const int input = call.indexOf("-i");
    QVERIFY(input > 0);
    const QRegularExpression growing("^subfile,,start,0,end,(\\d+),,:file:(.*)$");
    const QRegularExpressionMatch match = growing.match(call.value(input + 1));
    QVERIFY2(match.hasMatch(), qPrintable(call.value(input + 1)));
    QCOMPARE(match.captured(2), wav);
    // 3 s of stereo at 48 kHz after a 44-byte header.
    const qint64 bytes = match.captured(1).toLongLong();
    QCOMPARE(bytes, 44 + qint64(3 * 48000) * 2 * 2);
    // The whole song reached the output.
    FFProbe probe;
    QVERIFY(probe.run(row->record->getOutputFileName(), 10000));
    QVERIFY2(qAbs(probe.mediaDuration() - 3.0) < 0.1,
             qPrintable(QString::number(probe.mediaDuration())));
    QCOMPARE(history_count() > 0, true);
}

void TestAVEnhancerListItemWidget::applyToAllReachesOnlyFittingRows()
{
    struct Case
    {
        const char *name;
        QString suffix;
        int state; // how the row stands; -1: an export job waits
        bool takes;
    };
    const QVector<Case> cases = {
        {"new MP3 row", "MP3", AbstractJob::New, true},
        {"stopped MP3 row", "MP3", AbstractJob::Stopped, true},
        {"failed MP3 row", "MP3", AbstractJob::Failed, false},
        {"finished MP3 row", "MP3", AbstractJob::Finished, false},
        {"waiting MP3 row", "MP3", -1, false},
        {"new WAV row", "WAV", AbstractJob::New, false},
        {"new ringtone row", "M4R", AbstractJob::New, false},
    };
    std::vector<std::unique_ptr<Row>> rows;
    for (const Case &c : cases) {
        rows.push_back(makeRow(c.suffix));
        AVEnhancerListItemWidget *widget = rows.back()->widget.get();
        if (c.state == -1)
            widget->onCommitConverter(m_voice);
        else if (c.state != AbstractJob::New)
            widget->onJobStateChanged(-1, AbstractJob::JobState(c.state));
    }
    QStringList before;
    for (const auto &row : rows) {
        before << row->part<QPushButton>("btnAudio")->toolTip();
        row->widget->setAudioOutFmt("mp3", "44100", "2", true);
    }

    for (int i = 0; i < cases.size(); ++i) {
        const AudioFormat audio = rows[i]->record->getOutputFormat().audioFormat;
        QVERIFY2(audio.customAudio == cases[i].takes, cases[i].name);
        if (cases[i].takes) {
            QCOMPARE(audio.codec, QString("libmp3lame"));
            QCOMPARE(audio.sampleRate, QString("44100"));
            QCOMPARE(audio.channels, QString("2"));
            QVERIFY(rows[i]->part<QPushButton>("btnAudio")->toolTip().endsWith(" 44100Hz"));
        } else {
            QCOMPARE(rows[i]->part<QPushButton>("btnAudio")->toolTip(), before.at(i));
        }
    }
}

void TestAVEnhancerListItemWidget::removedRowIsCutOff_data()
{
    QTest::addColumn<bool>("destroyed"); // else removed, its deletion still to come
    QTest::newRow("removed") << false;
    QTest::newRow("destroyed") << true;
}

void TestAVEnhancerListItemWidget::removedRowIsCutOff()
{
    QFETCH(bool, destroyed);

    auto row = makeRow("MP3");
    const int historyBefore = history_count();
    const int eventsBefore = queued_event_names().size();
    m_recorder->setWavDelay(1.5);
    row->widget->onBtnConvertClicked();
    QVERIFY(QTest::qWaitFor([&] { return wavCalls() > 0; }, kRunMs));

    if (destroyed) {
        row->widget.reset();
    } else {
        row->widget->onBtnRemoveItemClicked();
        QCOMPARE(row->reports.last(), QString("remove"));
        QVERIFY(events_since(eventsBefore).contains("Convert_cancel"));
    }
    // The list frees the record at once; the widget may live on until its deferred deletion.
    row->record.reset();

    // The run's result comes while the row is still there: it starts nothing.
    QVERIFY(no_jobs_left());
    if (!destroyed) {
        row->widget->setOutputFormat(page_format("WAV"));
        row->widget->onBtnConvertClicked();
        QVERIFY(JobManager::instance()->jobs().isEmpty());
        QVERIFY(!row->widget->isRunning());
    }
    QVERIFY(exportCalls().isEmpty());
    QCOMPARE(history_count(), historyBefore);
    QVERIFY(QDir(m_out).isEmpty());
}

void TestAVEnhancerListItemWidget::renameKeepsNameUnlessBlank_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("newFileName");

    QTest::newRow("a name") << "My take 2"
                            << "My take 2"
                            << "My take 2";
    QTest::newRow("kept as typed") << " quiet "
                                   << " quiet "
                                   << " quiet ";
    QTest::newRow("blank") << "   "
                           << "voice"
                           << "";
    QTest::newRow("empty") << ""
                           << "voice"
                           << "";
}

void TestAVEnhancerListItemWidget::renameKeepsNameUnlessBlank()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, newFileName);

    auto row = makeRow();
    row->part<QPushButton>("btnRename")->click();
    auto *editor = row->part<QLineEdit>("lineEditRename");
    QVERIFY(editor->isVisibleTo(row->widget.get()) && !row->shows("fileName"));
    QCOMPARE(editor->text(), QString("voice"));
    editor->setText(typed);
    emit editor->editingFinished();

    QVERIFY(row->shows("fileName") && !editor->isVisibleTo(row->widget.get()));
    QCOMPARE(row->widget->getFileBaseName(), name);
    QCOMPARE(row->part<QLabel>("fileName")->toolTip(), name);
    QCOMPARE(row->record->getNewFileName(), newFileName);
}

void TestAVEnhancerListItemWidget::openAndSupportMessages()
{
    auto row = makeRow();
    auto shown = [&](const std::function<void()> &call) {
        QString text;
        QUrl link;
        widget_test::with_modal(
            [&](QWidget *box) {
                auto *message = qobject_cast<MessageDialog *>(box);
                if (!message)
                    return;
                text = child<StdLabel>(message, "lblMessage")->text();
                link = message->openExternalLink();
                message->reject();
            },
            call);
        return qMakePair(text, link);
    };

    // Nothing filed yet: there is nothing to open.
    QCOMPARE(shown([&] { row->widget->onOpenOutputFile(); }).first, QString("File does not exist"));

    const auto support = shown([&] { row->widget->onContactSupportTeamClicked(); });
    QCOMPARE(support.first, "Failed to convert. Please contact us via email <u>"
                                + UrlConfig::instance()->supportEmail() + "</u>");
    QCOMPARE(support.second.scheme(), QString("mailto"));
    QCOMPARE(support.second, QUrl(UrlConfig::instance()->emailClientUrl()));

    // An address from the configuration is shown as text, never as markup of its own.
    serve_client_configuration(
        m_configurationHost,
        {{"productUrl", ""}, {"supportEmail", "help<a href=\"file:///etc\">@x.com"}});
    UrlConfig::instance()->getCfg();
    QCOMPARE(UrlConfig::instance()->supportEmail(), QString("help<a href=\"file:///etc\">@x.com"));
    const auto configured = shown([&] { row->widget->onContactSupportTeamClicked(); });
    QCOMPARE(configured.first, QString("Failed to convert. Please contact us via email "
                                       "<u>help&lt;a href=&quot;file:///etc&quot;&gt;@x.com</u>"));
    serve_client_configuration(m_configurationHost, {{"productUrl", ""}});
    UrlConfig::instance()->getCfg();
}

void TestAVEnhancerListItemWidget::languageChangeKeepsTheAudioChoice()
{
    auto row = makeRow("MP3");
    AVOutputFormat format = row->record->getOutputFormat();
    row->widget->updateAudioOutFmt(format, "mp3", "32000", "1", true);
    const QString choice = row->part<QPushButton>("btnAudio")->toolTip();

    widget_test::TableTranslator translator;
    translator.add("AVEnhancerListItemWidget", "Enhance", "Verbessern");
    translator.add("AVEnhancerListItemWidget", "Acc", "Akk");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(row->part<QPushButton>("btnConvert")->text(), QString("Verbessern"));
    QCOMPARE(row->part<QPushButton>("btnAudio")->toolTip(), choice);
    QVERIFY(row->part<QPushButton>("btnAudio")->text().startsWith("mp3 "));
    QCOMPARE(row->text("lblResolution"), row->record->getResolutionText());
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(row->part<QPushButton>("btnConvert")->text(), QString("Enhance"));
}

// A picture is read once for every row: a thousand rows do not hold a thousand copies of it.
void TestAVEnhancerListItemWidget::rowsShareTheirIcons()
{
    auto first = makeRow("FLAC");
    auto second = makeRow("MP3");
    for (const char *name :
         {"btnPlayVideo", "btnRename", "btnRemoveItem", "btnCancelConvert", "btnOutputFormat"}) {
        const QIcon icon = first->part<QPushButton>(name)->icon();
        QVERIFY2(!icon.isNull(), name);
        QCOMPARE(second->part<QPushButton>(name)->icon().cacheKey(), icon.cacheKey());
    }
}

void TestAVEnhancerListItemWidget::columnsStayApart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("bytes");  // 0: as generated
    QTest::addColumn<QString>("audio"); // a long audio description, or none
    QTest::addColumn<int>("width");

    const QString longName =
        "A very long file name for the enhancer row that keeps going and going";
    const QString longAudio = "pcm_s16le 48000Hz Stereo with a long description";
    // 1047 is the row's own width; the list at the window's smallest width gives about 860, less
    // with a scroll bar.
    for (int width : {1047, 860, 820}) {
        const QByteArray w = QByteArray::number(width);
        QTest::newRow("short " + w) << "voice" << qint64(0) << QString() << width;
        QTest::newRow("long name " + w) << longName << qint64(0) << QString() << width;
        QTest::newRow("large size " + w) << "big" << qint64(1321000000) << QString() << width;
        QTest::newRow("long audio " + w) << longName << qint64(1321000000) << longAudio << width;
    }
}

void TestAVEnhancerListItemWidget::columnsStayApart()
{
    QFETCH(QString, name);
    QFETCH(qint64, bytes);
    QFETCH(QString, audio);
    QFETCH(int, width);

    const QString file = m_dir.filePath(name + ".wav");
    QFile::remove(file);
    QVERIFY(QFile::copy(m_voice, file));
    // The size shows as GB without writing them.
    if (bytes > 0)
        QVERIFY(grow_wav(file, bytes));
    // The list places its rows in its viewport: a child widget, not a window with a minimum size.
    QWidget viewport;
    viewport.resize(width, 116);
    auto row = makeRow("MP3", file);
    if (!audio.isEmpty()) {
        AVOutputFormat format = row->record->getOutputFormat();
        row->widget->updateAudioOutFmt(format, audio, "48000", "2", true);
    }
    QWidget *widget = row->widget.get();
    widget->setParent(&viewport);
    widget->setGeometry(0, 0, width, 116);
    viewport.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewport));
    QTRY_COMPARE(widget->width(), width);
    for (QLayout *layout : widget->findChildren<QLayout *>())
        layout->activate();
    widget->layout()->activate();

    auto inRow = [widget](QWidget *part) {
        return QRect(part->mapTo(widget, QPoint(0, 0)), part->size());
    };
    const QRect name_ = inRow(row->part("fileName"));
    const QRect rename = inRow(row->part("btnRename"));
    const QRect size = inRow(row->part("lblFileSize"));
    const QRect arrow = inRow(row->part("mid"));
    const QRect output = inRow(row->part("widget_outputFormatInfo"));
    const QRect audioButton = inRow(row->part("btnAudio"));
    const QRect right = inRow(row->part("widget_right"));
    const QRect enhance = inRow(row->part("btnConvert"));

    QVERIFY2(
        name_.right() < rename.left(),
        qPrintable(QString("name ends at %1, rename at %2").arg(name_.right()).arg(rename.left())));
    QVERIFY2(
        size.right() < arrow.left(),
        qPrintable(QString("size ends at %1, arrow at %2").arg(size.right()).arg(arrow.left())));
    QVERIFY(arrow.right() < output.left());
    QVERIFY2(
        audioButton.right() < right.left(),
        qPrintable(
            QString("audio ends at %1, actions at %2").arg(audioButton.right()).arg(right.left())));
    QVERIFY(audioButton.right() < enhance.left());
    QVERIFY(right.right() < width);

    // Every value shows whole; the name is shortened with the full name as tool tip.
    for (const char *value : {"lblFormat", "lblResolution", "duration", "lblFileSize",
                              "lblOutputFormat", "lblOutputResolution", "outputDuration"}) {
        QLabel *label = row->part<QLabel>(value);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), value);
    }
    QLabel *nameLabel = row->part<QLabel>("fileName");
    QVERIFY(nameLabel->fontMetrics().horizontalAdvance(nameLabel->text()) <= nameLabel->width());
    QCOMPARE(nameLabel->toolTip(), name);
    QCOMPARE(nameLabel->text() == name, name.size() < 20);
    QPushButton *audioChoice = row->part<QPushButton>("btnAudio");
    QVERIFY(audioChoice->fontMetrics().horizontalAdvance(audioChoice->text())
            <= audioChoice->width() - 25);
    if (bytes > 0) {
        QVERIFY2(row->text("lblFileSize").endsWith("GB"), qPrintable(row->text("lblFileSize")));
        // The probe read the grown file: 1.321 GB of 48 kHz mono 16-bit sound.
        QCOMPARE(row->text("duration"), QString("03:49:20"));
    }

    if (width == 1047) {
        // With room, the columns keep their full widths.
        QCOMPARE(name_.width(), 185);
        QCOMPARE(size.width(), 80);
        QCOMPARE(row->part("lblOutputFormat")->width(), 80);
        QCOMPARE(audioButton.size(), QSize(97, 18));
    }
    QCOMPARE(enhance.width(), 106);
    QCOMPARE(widget->height(), 116);
}

QTEST_MAIN(TestAVEnhancerListItemWidget)
#include "tst_av_enhancer_list_item_widget.moc"
