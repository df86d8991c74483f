// The audio trimmer dialog with the real waveform page, the real ffmpeg behind a wrapper that
// records its calls, ffprobe and the job queue: what the page reports and what the dialog makes
// of it, the messages it sends, Save and what the conversion then gives, MP3 copies of WMA and
// AC3 sources and sources that cannot be loaded.
// TONVEXA_TEST_NEEDS_DISPLAY (QtWebEngine does not run on the offscreen platform)

#include "dialogs/audio_trimmer_page.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/audio_preview_copy.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "pages/rows/av_converter_list_item_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "platform/cef_view_widget.h"
#include "platform/qcef_view.h"

#include "enhancer_test_helpers.h"
#include "media_factory.h"
#include "tool_page_test_helpers.h"
#include "web_view_probe.h"
#include "webengine_test_setup.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using widget_test::child;

namespace {

constexpr int kPageMs = 20000;
constexpr int kJobMs = 60000;

QString pagesFolder()
{
    return QString::fromLocal8Bit(qgetenv("TONVEXA_BUILD_DIR")) + QStringLiteral("/Resources/web");
}

FFProbe::MediaInfo probe(const QString &path)
{
    FFProbe probe;
    return probe.run(path, 10000) ? probe.getMediaInfo() : FFProbe::MediaInfo();
}

// Records every message the program sends to the page, in the page, from now on.
const char kRecordScript[] = "(function () {"
                             "  if (!window.sentByProgram) {"
                             "    window.sentByProgram = [];"
                             "    var take = window.cToJs;"
                             "    window.cToJs = function (text) { "
                             "window.sentByProgram.push(String(text)); return take(text); };"
                             "  }"
                             "  return true;"
                             "})()";

// Drags both range handles of the page to the times given, as the pointer would.
const char kDragScript[] =
    "(function (left, right) {"
    "  var box = document.getElementById('wave').getBoundingClientRect();"
    "  var d = window.waveformState().duration;"
    "  function x(t) { return box.left + t / d * box.width; }"
    "  function drag(id, t) {"
    "    var handle = document.getElementById(id);"
    "    var from = handle.getBoundingClientRect();"
    "    handle.dispatchEvent(new MouseEvent('mousedown', {bubbles: true, button: 0,"
    "      clientX: from.left + from.width / 2, clientY: from.top + from.height / 2}));"
    "    window.dispatchEvent(new MouseEvent('mousemove', {clientX: x(t), clientY: box.top + 4}));"
    "    window.dispatchEvent(new MouseEvent('mouseup', {button: 0}));"
    "  }"
    "  drag('handleLeft', left);"
    "  drag('handleRight', right);"
    "  return true;"
    "})(%1, %2)";

// One dialog on its own trimmer row, as the row makes it.
class Harness
{
public:
    explicit Harness(const QString &source)
        : row(std::make_unique<AVConverterListWidgetItem>(Database::Trim))
    {
        row->setFileName(source);
        row->setMediaInfo(probe(source));
        dialog = std::make_unique<AudioTrimmerPage>(source, nullptr);
        dialog->setEditingItem(row.get());
        dialog->setVideoCutInfo(row->getVideoCutInfo());
        QObject::connect(
            dialog.get(), &AudioTrimmerPage::videoCutInfoChanged,
            [record = row.get()](const AVCutInfo &info) { record->setVideoCutInfo(info); });
        saved = std::make_unique<QSignalSpy>(dialog.get(), &AudioTrimmerPage::videoCutInfoChanged);
    }

    bool waitReady()
    {
        return QTest::qWaitFor([&] { return dialog->isAudioReady(); }, kPageMs);
    }
    // The page has the audio and has reported its handles (from the start to the end).
    bool waitReported()
    {
        return waitReady()
               && QTest::qWaitFor([&] { return edit("end_time_edit")->time() != QTime(0, 0, 1); },
                                  kPageMs);
    }

    QVariantMap pageState()
    {
        return evaluate_in_page(*dialog->webView(), "window.waveformState()", kPageMs).toMap();
    }
    bool record()
    {
        return QTest::qWaitFor([&] { return dialog->webView()->isLoadFinished(); }, kPageMs)
               && evaluate_in_page(*dialog->webView(), kRecordScript, kPageMs).toBool();
    }
    // What the program sent since record(), oldest first.
    QList<QJsonObject> sent()
    {
        QList<QJsonObject> messages;
        const QVariantList texts =
            evaluate_in_page(*dialog->webView(), "window.sentByProgram.slice()", kPageMs).toList();
        for (const QVariant &text : texts)
            messages << QJsonDocument::fromJson(text.toString().toUtf8()).object();
        return messages;
    }
    QList<QJsonObject> sent(const QString &type)
    {
        QList<QJsonObject> messages;
        for (const QJsonObject &m : sent())
            if (m.value("type").toString() == type)
                messages << m;
        return messages;
    }
    // Waits until the page took a message of `type`; the last one, or an empty object.
    QJsonObject waitSent(const QString &type)
    {
        QJsonObject last;
        (void)QTest::qWaitFor(
            [&] {
                const QList<QJsonObject> messages = sent(type);
                if (!messages.isEmpty())
                    last = messages.last();
                return !messages.isEmpty();
            },
            kPageMs);
        return last;
    }
    void clearSent()
    {
        evaluate_in_page(*dialog->webView(), "window.sentByProgram.length = 0, true", kPageMs);
    }

    void page(const QString &json) { dialog->onWebCall(json, -1, -1); }

    QPushButton *button(const char *name) { return child<QPushButton>(dialog.get(), name); }
    QCheckBox *check(const char *name) { return child<QCheckBox>(dialog.get(), name); }
    QSlider *slider(const char *name) { return child<QSlider>(dialog.get(), name); }
    QTimeEdit *edit(const char *name) { return child<QTimeEdit>(dialog.get(), name); }
    QString text(const char *name) { return child<QLabel>(dialog.get(), name)->text(); }
    AVCutInfo::AudioCropOptions savedAudio() const
    {
        return row->getVideoCutInfo().audioCropOptions;
    }

    std::unique_ptr<AVConverterListWidgetItem> row;
    std::unique_ptr<AudioTrimmerPage> dialog;
    std::unique_ptr<QSignalSpy> saved;
};

} // namespace

class TestAudioTrimmerPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void timeTexts_data();
    void timeTexts();
    void pageReportsSetTheDialog();
    void pageNumbersAreCheckedBeforeUse_data();
    void pageNumbersAreCheckedBeforeUse();
    void speedSnapsToSteps_data();
    void speedSnapsToSteps();
    void volumeLabelsAndSavedFactors_data();
    void volumeLabelsAndSavedFactors();
    void setToCurrentTime_data();
    void setToCurrentTime();
    void savedEditsConvertToTheRange();
    void untouchedSaveKeepsTheWholeFile();
    void cancelAndCloseTellThePageToPause_data();
    void cancelAndCloseTellThePageToPause();
    void pathReachesThePageUnchanged();
    void wmaAndAc3SourcesGetCopiesOfTheirOwn();
    void unloadableSourcesLeaveSaveDisabled_data();
    void unloadableSourcesLeaveSaveDisabled();
    void languageChange();
    void rowHandsItsRecordAndStoresTheSave();

private:
    Harness &shared();
    // Converts the source with the row's edits to FLAC through the job queue; the output or empty.
    QString convertToFlac(const AVConverterListWidgetItem &row, const QString &name);
    // Root mean square of the file's sound between the two times (8000 Hz mono).
    double level(const QString &path, double from, double to);

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    std::unique_ptr<FfmpegRecorder> m_recorder;
    QString m_long;
    std::unique_ptr<Harness> m_shared;
};

void TestAudioTrimmerPage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(pagesFolder() + "/waveform.html"),
             "the waveform page is missing: build tonvexa_web");
    QCefView::setLocalPagesFolder(pagesFolder());
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    m_recorder = std::make_unique<FfmpegRecorder>(m_dir.filePath("app"), m_media->ffmpegPath());
    QVERIFY(!m_recorder->path().isEmpty());
    m_long = m_media->tone("long tone.wav", 440.0, 125.7, 8000, 1);
    QVERIFY2(!m_long.isEmpty(), qPrintable(m_media->lastError()));
}

void TestAudioTrimmerPage::init()
{
    m_recorder->clear();
    set_external_program_dir(m_dir.filePath("app"));
}

void TestAudioTrimmerPage::cleanupTestCase()
{
    m_shared.reset();
    set_external_program_dir(QString());
}

Harness &TestAudioTrimmerPage::shared()
{
    if (!m_shared) {
        m_shared = std::make_unique<Harness>(m_long);
        if (!m_shared->waitReported() || !m_shared->record())
            qWarning("[test] the shared dialog did not get its audio");
    }
    return *m_shared;
}

QString TestAudioTrimmerPage::convertToFlac(const AVConverterListWidgetItem &row,
                                            const QString &name)
{
    JobManager queue;
    auto *job = new FfmpegJob();
    const QString output = StoragePath::defaultTempPath() + job->getTempFileName() + ".flac";
    AVOutputFormat format;
    format.mediaType = 0;
    format.suffix = "flac";
    queue.addJob(job);
    job->setObjectName(output);
    job->setArguments(FFmpegCommand::convertVideo(row.getFileName(), output, format,
                                                  row.getVideoCutInfo(), nullptr));
    QSignalSpy states(&queue, &JobManager::jobStateChanged);
    job->waitToStart();
    queue.startNewJob();
    if (!QTest::qWaitFor(
            [&] {
                return job->getJobState() == AbstractJob::Finished
                       || job->getJobState() == AbstractJob::Failed;
            },
            kJobMs)
        || job->getJobState() != AbstractJob::Finished) {
        qWarning().noquote() << "[test] conversion failed:" << job->log().right(2000);
        return QString();
    }
    const QString kept = m_dir.filePath(name);
    return QFile::rename(output, kept) ? kept : QString();
}

double TestAudioTrimmerPage::level(const QString &path, double from, double to)
{
    const QString pcm = m_media->make(QFileInfo(path).completeBaseName() + ".pcm", {"-i", path},
                                      {"-f", "s16le", "-ac", "1", "-ar", "8000"});
    return rms(read_pcm(pcm), int(from * 8000), int(to * 8000));
}

void TestAudioTrimmerPage::timeTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("hours, minutes and seconds") << 3725 << "01:02:05";
    QTest::newRow("last second of a day") << 86399 << "23:59:59";
    QTest::newRow("a day is no time of day") << 86400 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestAudioTrimmerPage::timeTexts()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(secondsToTime(seconds), text);
    if (!text.isEmpty())
        QCOMPARE(qTimeToSeconds(QTime::fromString(text, "HH:mm:ss")), seconds);
    QCOMPARE(qTimeToSeconds(QTime()), -1);
}

void TestAudioTrimmerPage::pageReportsSetTheDialog()
{
    Harness h(m_long);
    // Before the audio is ready nothing can be saved, not even by calling Save.
    QVERIFY(!h.button("ok_btn")->isEnabled());
    QVERIFY(h.button("play_btn")->isHidden());
    QVERIFY(h.dialog->webView()->isHidden());
    const AVCutInfo before = h.row->getVideoCutInfo();
    h.dialog->onSave();
    QCOMPARE(h.saved->size(), 0);
    QVERIFY(!h.row->getVideoCutInfo().audioCropOptions.edited);
    QCOMPARE(h.row->getVideoCutInfo().sourceDuration, before.sourceDuration);

    // The page loads the file, reports it ready and reports its handles at both ends.
    QVERIFY(h.waitReported());
    QVERIFY(h.button("ok_btn")->isEnabled());
    QVERIFY(!h.button("play_btn")->isHidden());
    QVERIFY(!h.dialog->webView()->isHidden());
    QCOMPARE(h.pageState().value("path").toString(), m_long);
    QCOMPARE(h.dialog->audioSeconds(), qint64(125));
    QCOMPARE(h.edit("start_time_edit")->minimumTime(), QTime(0, 0, 0));
    QCOMPARE(h.edit("start_time_edit")->maximumTime(), QTime(0, 2, 4));
    QCOMPARE(h.edit("end_time_edit")->minimumTime(), QTime(0, 0, 1));
    QCOMPARE(h.edit("end_time_edit")->maximumTime(), QTime(0, 2, 5));
    QCOMPARE(h.edit("start_time_edit")->time(), QTime(0, 0, 0));
    QCOMPARE(h.edit("end_time_edit")->time(), QTime(0, 2, 5));
    QCOMPARE(h.text("lab_time"), QString("00:00:00/00:02:05"));

    h.page(R"({"type":"curTime","pos":65.9})");
    QCOMPARE(h.dialog->currentSeconds(), qint64(65));
    QCOMPARE(h.text("lab_time"), QString("00:01:05/00:02:05"));

    // The user drags both handles on the page: the edits follow, and nothing goes back.
    h.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.dialog.get()));
    QTRY_VERIFY_WITH_TIMEOUT(
        evaluate_in_page(*h.dialog->webView(),
                         "document.getElementById('wave').getBoundingClientRect().width > 100",
                         kPageMs)
            .toBool(),
        kPageMs);
    QVERIFY(h.record());
    QVERIFY(
        evaluate_in_page(*h.dialog->webView(), QString(kDragScript).arg(10.5).arg(60.5), kPageMs)
            .toBool());
    QTRY_COMPARE_WITH_TIMEOUT(h.edit("start_time_edit")->time(), QTime(0, 0, 10), kPageMs);
    QTRY_COMPARE_WITH_TIMEOUT(h.edit("end_time_edit")->time(), QTime(0, 1, 0), kPageMs);
    h.check("reverse_audio_check")->setChecked(true);
    QCOMPARE(h.waitSent("reverse").value("value").toBool(), true);
    QCOMPARE(h.sent("handleMove"), QList<QJsonObject>());

    // An edit the user changes moves the page's handles.
    h.edit("start_time_edit")->setTime(QTime(0, 0, 20));
    QCOMPARE(h.waitSent("handleMove"),
             (QJsonObject {{"type", "handleMove"}, {"leftTime", 20}, {"rightTime", 60}}));
    QTRY_COMPARE_WITH_TIMEOUT(h.pageState().value("left").toDouble(), 20.0, kPageMs);
    QCOMPARE(h.pageState().value("right").toDouble(), 60.0);
}

void TestAudioTrimmerPage::pageNumbersAreCheckedBeforeUse_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");

    const QString ready = R"({"type":"audioReady","duration":%1})";
    const QString cur = R"({"type":"curTime","pos":%1})";
    const QString handles = R"({"type":"handleMove","leftTime":%1,"rightTime":%2})";
    QTest::newRow("negative duration") << QStringList {ready.arg(-1)} << false
                                       << "00:00:00/00:00:00" << QTime(0, 0) << QTime(0, 0);
    QTest::newRow("a day") << QStringList {ready.arg(86400)} << false << "00:00:00/00:00:00"
                           << QTime(0, 0) << QTime(0, 0);
    QTest::newRow("huge duration") << QStringList {ready.arg("1e300")} << false
                                   << "00:00:00/00:00:00" << QTime(0, 0) << QTime(0, 0);
    QTest::newRow("duration as text") << QStringList {ready.arg("\"60\"")} << false
                                      << "00:00:00/00:00:00" << QTime(0, 0) << QTime(0, 0);
    QTest::newRow("no JSON object") << QStringList {"not json", "[1, 2]", ready.arg(60).chopped(1)}
                                    << false << "00:00:00/00:00:00" << QTime(0, 0) << QTime(0, 0);
    // Under one second both edits have the single time 00:00:00.
    QTest::newRow("audio under a second") << QStringList {ready.arg(0.4)} << true
                                          << "00:00:00/00:00:00" << QTime(0, 0) << QTime(0, 0);
    QTest::newRow("last second of a day")
        << QStringList {ready.arg(86399.5), cur.arg(86399.9)} << true << "23:59:59/23:59:59"
        << QTime(0, 0) << QTime(0, 0, 1);
    QTest::newRow("positions out of range are dropped")
        << QStringList {ready.arg(60), cur.arg(12.5),     cur.arg(-3),
                        cur.arg(1e12), cur.arg("\"30\""), cur.arg("null")}
        << true << "00:00:12/00:01:00" << QTime(0, 0) << QTime(0, 0, 1);
    QTest::newRow("handle texts that do not parse leave their edit")
        << QStringList {ready.arg(60), handles.arg("\"00:00:10\"", "\"00:01:00\""),
                        handles.arg("\"later\"", "\"00:00:50\""), handles.arg("12", "\"25:00:00\"")}
        << true << "00:00:00/00:01:00" << QTime(0, 0, 10) << QTime(0, 0, 50);
}

void TestAudioTrimmerPage::pageNumbersAreCheckedBeforeUse()
{
    QFETCH(QStringList, messages);
    QFETCH(bool, ready);
    QFETCH(QString, label);
    QFETCH(QTime, start);
    QFETCH(QTime, end);

    AVConverterListWidgetItem row(Database::Trim);
    AudioTrimmerPage dialog(m_long, nullptr);
    dialog.setEditingItem(&row);
    for (const QString &message : messages)
        dialog.onWebCall(message, -1, -1);
    QCOMPARE(dialog.isAudioReady(), ready);
    QCOMPARE(child<QPushButton>(&dialog, "ok_btn")->isEnabled(), ready);
    QCOMPARE(child<QLabel>(&dialog, "lab_time")->text(), label);
    QCOMPARE(child<QTimeEdit>(&dialog, "start_time_edit")->time(), start);
    QCOMPARE(child<QTimeEdit>(&dialog, "end_time_edit")->time(), end);
}

void TestAudioTrimmerPage::speedSnapsToSteps_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    QTest::addColumn<QString>("label");
    QTest::newRow("112 falls back to 100") << 112 << 100 << "1x";
    QTest::newRow("113 goes on to 125") << 113 << 125 << "1.25x";
    QTest::newRow("lowest") << 50 << 50 << "0.5x";
    QTest::newRow("262 falls back to 250") << 262 << 250 << "2.5x";
    QTest::newRow("263 goes on to 275") << 263 << 275 << "2.75x";
    QTest::newRow("highest") << 300 << 300 << "3x";
}

void TestAudioTrimmerPage::speedSnapsToSteps()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    QFETCH(QString, label);

    Harness &h = shared();
    h.slider("speed_slider")->setValue(200);
    h.clearSent();
    h.slider("speed_slider")->setValue(value);
    QCOMPARE(h.slider("speed_slider")->value(), snapped);
    QCOMPARE(h.text("speed_lab"), label);
    QCOMPARE(h.dialog->speedFactor(), float(snapped / 100.0));
    // One message, with the factor on the step.
    QCOMPARE(h.waitSent("speed").value("value").toDouble(), snapped / 100.0);
    QCOMPARE(h.sent("speed").size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(h.pageState().value("speed").toDouble(), snapped / 100.0, kPageMs);

    h.dialog->onSave();
    QCOMPARE(h.savedAudio().speedChanged, true);
    QCOMPARE(h.savedAudio().speed, snapped / 100.0);
}

void TestAudioTrimmerPage::volumeLabelsAndSavedFactors_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("factor");
    QTest::newRow("silent") << -100 << "0%" << 0.0;
    QTest::newRow("unchanged") << 0 << "100%" << 1.0;
    QTest::newRow("double") << 100 << "200%" << 2.0;
}

void TestAudioTrimmerPage::volumeLabelsAndSavedFactors()
{
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(double, factor);

    Harness &h = shared();
    h.slider("volume_slider")->setValue(value == 0 ? 50 : 0);
    h.clearSent();
    h.slider("volume_slider")->setValue(value);
    QCOMPARE(h.text("volume_lab"), label);
    QCOMPARE(h.waitSent("volume"), (QJsonObject {{"type", "volume"}, {"value", value}}));
    QTRY_COMPARE_WITH_TIMEOUT(h.pageState().value("volume").toDouble(), factor, kPageMs);

    h.dialog->onSave();
    QCOMPARE(h.savedAudio().volumeChanged, true);
    QCOMPARE(h.savedAudio().volume, factor);
    // Fade boxes left unticked: no fades, the sliders' lengths kept.
    QCOMPARE(h.savedAudio().fadeIn, false);
    QCOMPARE(h.savedAudio().fadeInSeconds, 3.0);
    QCOMPARE(h.savedAudio().fadeOut, false);
    QCOMPARE(h.savedAudio().fadeOutSeconds, 3.0);
}

void TestAudioTrimmerPage::setToCurrentTime_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("newCurrent");
    QTest::addColumn<QTime>("newStart");
    QTest::addColumn<QTime>("newEnd");

    QTest::newRow("start at the position")
        << "start_curtime_btn" << 20 << 0 << 40 << 20 << QTime(0, 0, 20) << QTime(0, 0, 40);
    QTest::newRow("start past the end: a second before it")
        << "start_curtime_btn" << 50 << 0 << 40 << 39 << QTime(0, 0, 39) << QTime(0, 0, 40);
    QTest::newRow("end at the position")
        << "end_curtime_btn" << 70 << 10 << 40 << 70 << QTime(0, 0, 10) << QTime(0, 1, 10);
    QTest::newRow("end on the start: a second after it")
        << "end_curtime_btn" << 10 << 10 << 40 << 11 << QTime(0, 0, 10) << QTime(0, 0, 11);
}

void TestAudioTrimmerPage::setToCurrentTime()
{
    QFETCH(QString, button);
    QFETCH(int, current);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, newCurrent);
    QFETCH(QTime, newStart);
    QFETCH(QTime, newEnd);

    Harness &h = shared();
    h.edit("start_time_edit")->setTime(QTime(0, 0));
    h.edit("end_time_edit")->setTime(QTime(0, 0).addSecs(end));
    h.edit("start_time_edit")->setTime(QTime(0, 0).addSecs(start));
    h.page(QString(R"({"type":"curTime","pos":%1})").arg(current));
    h.clearSent();

    h.button(qPrintable(button))->click();
    QCOMPARE(h.dialog->currentSeconds(), qint64(newCurrent));
    QCOMPARE(h.edit("start_time_edit")->time(), newStart);
    QCOMPARE(h.edit("end_time_edit")->time(), newEnd);
    const int left = qTimeToSeconds(newStart);
    const int right = qTimeToSeconds(newEnd);
    QTRY_COMPARE_WITH_TIMEOUT(h.sent("handleMove").size(), 2, kPageMs);
    for (const QJsonObject &message : h.sent("handleMove"))
        QCOMPARE(message,
                 (QJsonObject {{"type", "handleMove"}, {"leftTime", left}, {"rightTime", right}}));
    QCOMPARE(h.pageState().value("left").toDouble(), double(left));
    QCOMPARE(h.pageState().value("right").toDouble(), double(right));
}

void TestAudioTrimmerPage::savedEditsConvertToTheRange()
{
    Harness h(m_long);
    QVERIFY(h.waitReported());
    h.edit("end_time_edit")->setTime(QTime(0, 1, 5));
    h.edit("start_time_edit")->setTime(QTime(0, 0, 5));
    h.check("fadeout_check")->setChecked(true);
    h.slider("speed_slider")->setValue(300);
    h.slider("volume_slider")->setValue(50);
    h.dialog->show();

    h.button("ok_btn")->click();
    QVERIFY(!h.dialog->isVisible());
    QVERIFY(!h.dialog->isPlaying());
    QCOMPARE(h.saved->size(), 1);
    const AVCutInfo info = h.saved->at(0).at(0).value<AVCutInfo>();
    const AVCutInfo::AudioCropOptions &a = info.audioCropOptions;
    QCOMPARE(h.row->getVideoCutInfo().audioCropOptions.trimEnd, a.trimEnd);
    QVERIFY(a.edited && a.trim && a.fadeOut && !a.fadeIn && !a.reverse && !a.autoLevel);
    QCOMPARE(a.trimStart, 5.0);
    QCOMPARE(a.trimEnd, 65.0);
    QCOMPARE(a.fadeOutSeconds, 3.0);
    QCOMPARE(a.speed, 3.0);
    QCOMPARE(a.volume, 1.5);
    // The source's facts stay, the range of the video tools is left empty.
    QCOMPARE(info.sourceDuration, h.row->getMediaInfo().meta.duration);
    QVERIFY(info.startTime.isEmpty() && info.endTime.isEmpty());

    AVOutputFormat flac;
    flac.mediaType = 0;
    flac.suffix = "flac";
    const QStringList args =
        FFmpegCommand::convertVideo(m_long, "/tmp/x.flac", flac, info, nullptr);
    const int af = args.indexOf("-af");
    QVERIFY(af >= 0);
    QCOMPARE(args.value(af + 1), QString("atrim=start=5:end=65,asetpts=PTS-STARTPTS,afade=t=out:st="
                                         "57:d=3,atempo=2.0,atempo=1.5,volume=1.5"));

    const QString output = convertToFlac(*h.row, "range.flac");
    QVERIFY(!output.isEmpty());
    QVERIFY(qAbs(probe(output).meta.duration - 20.0) <= 0.1);
}

void TestAudioTrimmerPage::untouchedSaveKeepsTheWholeFile()
{
    const QString source = m_media->tone("ten and a half.wav", 440.0, 10.5, 8000, 1);
    QVERIFY(!source.isEmpty());
    Harness h(source);
    QVERIFY(h.waitReported());
    QCOMPARE(h.edit("end_time_edit")->time(), QTime(0, 0, 10));
    h.check("fadeout_check")->setChecked(true);
    h.dialog->onSave();
    QCOMPARE(h.saved->size(), 1);
    QCOMPARE(h.savedAudio().trim, false);
    QCOMPARE(h.savedAudio().fadeOut, true);

    const QString output = convertToFlac(*h.row, "whole.flac");
    QVERIFY(!output.isEmpty());
    QVERIFY(qAbs(probe(output).meta.duration - 10.5) <= 0.02);
    const double full = level(source, 0.5, 7.0);
    QVERIFY(full > 0.3);
    // The same level up to the fade, falling within the last three seconds.
    QVERIFY(qAbs(level(output, 0.5, 7.0) - full) < 0.01 * full);
    const double fading = level(output, 8.0, 8.5);
    QVERIFY(fading < 0.9 * full && fading > 0.2 * full);
    QVERIFY(level(output, 10.2, 10.5) < 0.15 * full);
}

void TestAudioTrimmerPage::cancelAndCloseTellThePageToPause_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Cancel") << "cancel_btn";
    QTest::newRow("close button") << "close_btn";
}

void TestAudioTrimmerPage::cancelAndCloseTellThePageToPause()
{
    QFETCH(QString, button);
    Harness &h = shared();
    const AVCutInfo before = h.row->getVideoCutInfo();
    const int saves = h.saved->size();
    h.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.dialog.get()));
    // Earlier cases may leave the handles a second apart: the whole audio, so the playing lasts.
    h.dialog->findChild<QTimeEdit *>("start_time_edit")->setTime(QTime(0, 0));
    h.dialog->findChild<QTimeEdit *>("end_time_edit")->setTime(QTime(0, 2, 5));
    QTRY_VERIFY_WITH_TIMEOUT(h.pageState().value("left").toDouble() == 0
                                 && h.pageState().value("right").toDouble() >= 125,
                             kPageMs);
    h.button("play_btn")->click();
    QVERIFY(h.dialog->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(h.pageState().value("playing").toBool(), kPageMs);
    h.slider("volume_slider")->setValue(-40);

    h.button(qPrintable(button))->click();
    QVERIFY(!h.dialog->isVisible());
    QVERIFY(!h.dialog->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!h.pageState().value("playing").toBool(), kPageMs);
    QCOMPARE(h.saved->size(), saves);
    QCOMPARE(h.row->getVideoCutInfo().audioCropOptions.volume, before.audioCropOptions.volume);
    // Shown again as it was left.
    QCOMPARE(h.slider("volume_slider")->value(), -40);
}

void TestAudioTrimmerPage::pathReachesThePageUnchanged()
{
    const QString source = m_media->tone("it's a \\ tone.wav", 440.0, 2.0);
    QVERIFY(!source.isEmpty());
    Harness h(source);
    QVERIFY(h.waitReady());
    QCOMPARE(h.pageState().value("path").toString(), source);
}

void TestAudioTrimmerPage::wmaAndAc3SourcesGetCopiesOfTheirOwn()
{
    const QString wma = m_media->tone("one/Talk.wma", 440.0, 2.0);
    const QString ac3 = m_media->tone("two/Talk.ac3", 330.0, 3.0);
    QVERIFY(!wma.isEmpty() && !ac3.isEmpty());
    const AudioPreviewCopy names;
    QCOMPARE(names.cacheFolder(), QDir::cleanPath(StoragePath::defaultCachePath()));
    const QString wmaCopy = names.copyPath(wma);
    const QString ac3Copy = names.copyPath(ac3);
    QVERIFY(wmaCopy != ac3Copy);
    QFile::remove(wmaCopy);
    QFile::remove(ac3Copy);

    for (const QString &source : {wma, ac3}) {
        Harness h(source);
        QVERIFY(h.waitReady());
        QCOMPARE(h.pageState().value("path").toString(), names.copyPath(source));
    }
    // One copy each, made by the application folder's ffmpeg from the source itself.
    QStringList sources;
    for (const QStringList &call : m_recorder->callsWith("libmp3lame")) {
        QCOMPARE(call.mid(0, 2), (QStringList {"-y", "-i"}));
        sources << call.value(2);
    }
    sources.sort();
    QCOMPARE(sources, (QStringList {wma, ac3}));

    // Opened again: the copy is taken as it is.
    m_recorder->clear();
    Harness again(wma);
    QVERIFY(again.waitReady());
    QCOMPARE(again.pageState().value("path").toString(), wmaCopy);
    QVERIFY(m_recorder->callsWith("libmp3lame").isEmpty());
}

void TestAudioTrimmerPage::unloadableSourcesLeaveSaveDisabled_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("ffmpeg fails on the copy") << "fails";
    QTest::newRow("ffmpeg cannot be started") << "unstartable";
    QTest::newRow("the page cannot read the file") << "page";
}

void TestAudioTrimmerPage::unloadableSourcesLeaveSaveDisabled()
{
    QFETCH(QString, kind);
    QString source;
    if (kind == "page") {
        source = m_media->corrupt("broken.mp3");
    } else {
        source = m_media->tone("failing " + kind + ".wma", 440.0, 1.0);
        const QString stubs = m_dir.filePath("stub_" + kind);
        if (kind == "fails")
            QVERIFY(!write_stub(stubs, "ffmpeg",
                                "for last; do :; done; printf junk > \"$last\"; exit 1\n")
                         .isEmpty());
        else
            QVERIFY(!write_unstartable_ffmpeg(stubs).isEmpty());
        set_external_program_dir(stubs);
        QFile::remove(AudioPreviewCopy().copyPath(source));
    }
    QVERIFY(!source.isEmpty());

    Harness h(source);
    h.dialog->show();
    QTRY_COMPARE_WITH_TIMEOUT(h.text("label_5"), QString("This file cannot be loaded."), kPageMs);
    QVERIFY(!h.dialog->isAudioReady());
    QVERIFY(!h.button("ok_btn")->isEnabled());
    QVERIFY(h.button("play_btn")->isHidden());
    QVERIFY(h.dialog->webView()->isHidden());
    QVERIFY(child<QLabel>(h.dialog.get(), "label_5")->isVisible());
    h.dialog->onSave();
    QCOMPARE(h.saved->size(), 0);
    if (kind != "page")
        QVERIFY(AudioPreviewCopy().cachedCopy(source).isEmpty());
    // Cancel still closes it.
    h.button("cancel_btn")->click();
    QVERIFY(!h.dialog->isVisible());
}

void TestAudioTrimmerPage::languageChange()
{
    widget_test::TableTranslator translator;
    translator.add("audio_trimmer_pageClass", "Trim Audio", "Audio kürzen");
    translator.add("audio_trimmer_pageClass", "Set to current time", "Aktuelle Zeit");
    translator.add("AudioTrimmerPage", "This file cannot be loaded.", "Datei nicht lesbar.");

    Harness h(m_media->corrupt("unreadable.mp3"));
    QTRY_COMPARE_WITH_TIMEOUT(h.text("label_5"), QString("This file cannot be loaded."), kPageMs);
    h.check("fadein_check")->setChecked(true);
    h.slider("fadein_slider")->setValue(7);

    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE_WITH_TIMEOUT(h.text("label"), QString("Audio kürzen"), kPageMs);
    QCOMPARE(h.button("start_curtime_btn")->text(), QString("Aktuelle Zeit"));
    QCOMPARE(h.text("label_5"), QString("Datei nicht lesbar."));
    // Texts that follow the controls keep their values.
    QCOMPARE(h.text("fadein_lab"), QString("7s"));
    QCOMPARE(h.text("speed_lab"), QString("1x"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(h.text("label"), QString("Trim Audio"), kPageMs);
}

// The converter row opens its trimmer on its own edit record and stores what Save reports: the
// record's source size stays, the audio edits are the dialog's, on every opening.
void TestAudioTrimmerPage::rowHandsItsRecordAndStoresTheSave()
{
    AVConverterListWidgetItem record(Database::Convert);
    record.setFileName(m_long);
    record.setMediaInfo(probe(m_long));
    AVConverterListItemWidget row(test_window());
    row.setItem(&record);
    row.updateUI();
    // Sizes that only the record has, to show that what Save reports starts from it.
    AVCutInfo marked = record.getVideoCutInfo();
    marked.sourceWidth = 320;
    marked.sourceHeight = 240;
    record.setVideoCutInfo(marked);

    for (int start : {10, 20}) {
        ModalAnswerer answerer([start](QWidget *box) {
            auto *dialog = qobject_cast<AudioTrimmerPage *>(box);
            if (!dialog) {
                QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
                return QString(box->metaObject()->className());
            }
            dialog->onWebCall(R"({"type":"audioReady","duration":60})", -1, -1);
            child<QTimeEdit>(dialog, "start_time_edit")->setTime(QTime(0, 0, start));
            child<QPushButton>(dialog, "ok_btn")->click();
            return QString("trimmer");
        });
        child<QPushButton>(&row, "btnVideoCut")->click();
        QCOMPARE(answerer.notes, QStringList {"trimmer"});
        const AVCutInfo stored = record.getVideoCutInfo();
        QVERIFY(stored.audioCropOptions.edited);
        QCOMPARE(stored.audioCropOptions.trimStart, double(start));
        QCOMPARE(stored.sourceWidth, 320);
        QCOMPARE(stored.sourceHeight, 240);
        QCOMPARE(stored.sourceDuration, marked.sourceDuration);
    }
}

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestAudioTrimmerPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_audio_trimmer_page.moc"
