// The enhancer settings dialog with the real waveform page, the real denoise workers and loudness
// step, and the real ffmpeg behind a wrapper that records its calls: openings, mode and view
// changes, Auto Volume, exports and what each run commits, failures, the scripts the page gets,
// WMA copies and the time label.
// TONVEXA_TEST_NEEDS_DISPLAY (QtWebEngine does not run on the offscreen platform)

#include "pages/av_enhancer/audio_enhancer_setting.h"

#include "base/config.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "enhancer/enhance_run.h"
#include "media/audio_preview_copy.h"
#include "media/ffprobe.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "platform/cef_view_widget.h"
#include "platform/qcef_view.h"
#include "widgets/auto_close_float_tip.h"

#include "enhancer_test_helpers.h"
#include "media_factory.h"
#include "web_view_probe.h"
#include "webengine_test_setup.h"
#include "widget_test_helpers.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using widget_test::child;

namespace {

constexpr int kRunMs = 60000;
constexpr int kPageMs = 20000;

QString pagesFolder()
{
    return QString::fromLocal8Bit(qgetenv("TONVEXA_BUILD_DIR")) + QStringLiteral("/Resources/web");
}

// One dialog on its own row record, with what it told the row, in order.
class Harness
{
public:
    Harness(const QString &source, double seconds)
        : row(std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer))
    {
        row->setFileName(source);
        FFProbe::MediaInfo info;
        info.meta.duration = seconds;
        info.audio.hasAudio = true;
        row->setMediaInfo(info);
        dialog = std::make_unique<AudioEnhancerSetting>(source, nullptr);
        dialog->setEditingItem(row.get());
        QObject::connect(dialog.get(), &AudioEnhancerSetting::sCommitConverter, &context,
                         [this](const QString &path) { events << "commit " + path; });
        QObject::connect(dialog.get(), &AudioEnhancerSetting::sUpdateAllSetting, &context,
                         [this] { events << "update all"; });
        QObject::connect(dialog.get(), &AudioEnhancerSetting::sEnhancerFinish, &context,
                         [this](bool ok) { events << QString("finish %1").arg(ok); });
        QObject::connect(dialog->enhanceRun(), &EnhanceRun::sStageChanged, &context,
                         [this](EnhanceRun::Stage stage) {
                             if (stage == EnhanceRun::Stage::Failed)
                                 events << "export failed";
                         });
    }

    // As the row opens it (modeless here, so the test can act on it).
    void open()
    {
        dialog->updateSetting(true);
        dialog->show();
        if (!calls && dialog->webView())
            calls = std::make_unique<QSignalSpy>(dialog->webView(), &CefViewWidget::sWebCall);
    }

    // Opens the dialog and waits until the first result of the stored mode is shown; its stem,
    // or an empty text when it did not come.
    QString openToResult()
    {
        open();
        const QString stem = dialog->stem(dialog->mode());
        return waitShown(stem + ".out.wav") ? stem : QString();
    }

    QPushButton *button(const char *name) { return child<QPushButton>(dialog.get(), name); }
    QCheckBox *check(const char *name) { return child<QCheckBox>(dialog.get(), name); }
    QRadioButton *radio(const char *name) { return child<QRadioButton>(dialog.get(), name); }
    QString timeText() { return child<QLabel>(dialog.get(), "lab_time")->text(); }

    QJsonObject message(int index) const
    {
        return QJsonDocument::fromJson(calls->at(index).at(0).toString().toUtf8()).object();
    }
    // Index of the first page message of `type` at or after `from`, waiting for it; -1 if none
    // came.
    int waitFor(const QString &type, int from, int timeoutMs = kRunMs)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            for (int i = from; i < calls->size(); ++i) {
                if (message(i).value("type").toString() == type)
                    return i;
            }
            const int left = timeoutMs - int(timer.elapsed());
            if (left <= 0 || !calls->wait(left))
                return -1;
        }
    }
    int count() const { return calls ? calls->size() : 0; }

    QVariantMap pageState()
    {
        return evaluate_in_page(*dialog->webView(), "window.waveformState()", kPageMs).toMap();
    }
    QString pagePath() { return pageState().value("path").toString(); }
    // The page has the file loaded and the dialog is no longer busy.
    bool waitShown(const QString &path)
    {
        return QTest::qWaitFor(
            [&] {
                const QVariantMap state = pageState();
                return !dialog->isBusy() && state.value("path").toString() == path
                       && state.value("ready").toBool();
            },
            kRunMs);
    }
    bool waitIdle()
    {
        return QTest::qWaitFor([&] { return dialog->runsUnderWay() == 0; }, kRunMs);
    }
    QStringList commits() const { return events.filter(QRegularExpression("^commit ")); }

    std::unique_ptr<AVEnhancerListWidgetItem> row;
    std::unique_ptr<AudioEnhancerSetting> dialog;
    std::unique_ptr<QSignalSpy> calls;
    QStringList events;
    QObject context;
};

// Texts of the failure tips shown over `dialog`.
QStringList tip_texts(QWidget *dialog)
{
    QStringList texts;
    for (AutoCloseFloatTipImpl *tip : dialog->findChildren<AutoCloseFloatTipImpl *>()) {
        for (QLabel *label : tip->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                texts << label->text();
        }
    }
    return texts;
}

} // namespace

class TestAudioEnhancerSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void firstOpeningRunsOnceAndReopeningShowsTheResult();
    void otherModeRunsOnceThenItsResultIsReloaded();
    void modePickedInOriginalViewIsOnlyRecorded();
    void autoVolumeLoadsTheFileOrStartsTheStep();
    void exportCommitsTheSelectedResult_data();
    void exportCommitsTheSelectedResult();
    void exportWithoutResultRunsThatModeForExport();
    void hiddenExportRunCommitsWithoutView_data();
    void hiddenExportRunCommitsWithoutView();
    void exportRunCommitsOnlyItsOwnResult_data();
    void exportRunCommitsOnlyItsOwnResult();
    void failuresEndBusyStateAndSaySo_data();
    void failuresEndBusyStateAndSaySo();
    void scriptTextReachesThePageUnchanged_data();
    void scriptTextReachesThePageUnchanged();
    void wmaSourceIsShownThroughItsCachedCopy();
    void timeLabel_data();
    void timeLabel();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    std::unique_ptr<FfmpegRecorder> m_recorder;
    QString m_failingDir;
    QString m_noisy;
    std::unique_ptr<Harness> m_pageDialog;
};

void TestAudioEnhancerSetting::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(pagesFolder() + "/waveform.html"),
             "the waveform page is missing: build tonvexa_web");
    QCefView::setLocalPagesFolder(pagesFolder());
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    m_recorder = std::make_unique<FfmpegRecorder>(m_dir.filePath("app"), m_media->ffmpegPath());
    QVERIFY(!m_recorder->path().isEmpty());
    // Loudness steps and MP3 copies fail (after writing the start of their output); the rest works.
    m_failingDir = m_dir.filePath("failing");
    QVERIFY(!write_stub(m_failingDir, "ffmpeg",
                        "case \"$*\" in *loudnorm*|*libmp3lame*)\n"
                        "  for last; do :; done; printf junk > \"$last\"; exit 1 ;;\n"
                        "esac\n"
                        "exec '"
                            + QFile::encodeName(m_media->ffmpegPath()) + "' \"$@\"\n")
                 .isEmpty());
    m_noisy = m_media->toneInNoise("voice in noise.wav", 220.0, 3.5, 48000, 1, 0.05);
    QVERIFY2(!m_noisy.isEmpty(), qPrintable(m_media->lastError()));
}

void TestAudioEnhancerSetting::init()
{
    m_recorder->clear();
    set_external_program_dir(m_dir.filePath("app"));
    // Voice, no Auto Volume: what a first start has.
    Config::instance()->setEnhancerSetting(false, false);
}

void TestAudioEnhancerSetting::cleanupTestCase()
{
    m_pageDialog.reset();
    set_external_program_dir(QString());
}

void TestAudioEnhancerSetting::firstOpeningRunsOnceAndReopeningShowsTheResult()
{
    Harness h(m_noisy, 3.5);
    // No browser page for a dialog that was only built; playback is not sent anywhere.
    QVERIFY(!h.dialog->webView());
    h.dialog->clickPlayBtn();
    h.dialog->resetPlayBtn();

    h.open();
    QVERIFY(h.dialog->webView());
    QVERIFY(h.dialog->isBusy());
    QVERIFY(!h.button("ok_btn")->isEnabled());
    QVERIFY(!h.button("play_btn")->isVisible());
    const QString voice = h.dialog->stem(AudioEnhancerSetting::Voice);
    QVERIFY(voice.startsWith(StoragePath::defaultTempPath() + ".voice_"));
    QVERIFY(voice.endsWith(".pcm"));
    QVERIFY(h.dialog->stem(AudioEnhancerSetting::Music).isEmpty());

    const int ready = h.waitFor("audioReady", 0);
    QVERIFY(ready >= 0);
    QVERIFY(h.waitShown(voice + ".out.wav"));
    QVERIFY(h.button("ok_btn")->isEnabled());
    QVERIFY(h.button("play_btn")->isVisible());
    QCOMPARE(h.timeText(), QString("00:00:00/00:00:03"));
    QCOMPARE(h.dialog->stem(AudioEnhancerSetting::Voice), voice);
    QCOMPARE(m_recorder->callsWith("-vn").size(), 1);

    // Play, then Cancel: the page stops, nothing is exported or stored.
    h.button("play_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(h.pageState().value("playing").toBool(), kPageMs);
    h.check("applyAll")->setChecked(true);
    h.button("cancel_btn")->click();
    QVERIFY(!h.dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!h.pageState().value("playing").toBool(), kPageMs);
    QVERIFY(!h.dialog->isPlaying());
    QVERIFY(h.commits().isEmpty());
    QVERIFY(!h.events.contains("update all"));

    // Reopening shows the earlier result without a run, with "Apply to entire list" unticked.
    m_recorder->clear();
    const int before = h.count();
    h.open();
    QVERIFY(!h.check("applyAll")->isChecked());
    QVERIFY(h.waitFor("audioReady", before) >= 0);
    QVERIFY(h.waitShown(voice + ".out.wav"));
    QCOMPARE(h.dialog->stem(AudioEnhancerSetting::Voice), voice);
    QCOMPARE(h.dialog->runsUnderWay(), 0);
    QVERIFY(m_recorder->callsWith("-vn").isEmpty());
}

void TestAudioEnhancerSetting::otherModeRunsOnceThenItsResultIsReloaded()
{
    Harness h(m_noisy, 3.5);
    const QString voice = h.openToResult();
    QVERIFY(!voice.isEmpty());
    h.button("closeEnhanced")->click();
    QVERIFY(h.waitShown(m_noisy));

    // The page loads the Voice result again while Music starts its first run: the page's answer
    // about Voice does not end the wait for Music.
    const int loading = h.count();
    h.button("openEnhanced")->click();
    h.radio("music_btn")->click();
    QVERIFY(h.waitFor("audioReady", loading) >= 0);
    QCOMPARE(h.dialog->runsUnderWay(), 1);
    QVERIFY(h.dialog->isBusy());
    QVERIFY(!h.button("ok_btn")->isEnabled());
    const QString music = h.dialog->stem(AudioEnhancerSetting::Music);
    QVERIFY(music.startsWith(StoragePath::defaultTempPath() + ".music_"));
    QVERIFY(h.waitShown(music + ".out.wav"));
    QCOMPARE(m_recorder->callsWith("-vn").size(), 2);

    // Both modes have a result now: switching reloads it, also on a click of the selected mode.
    h.radio("voice_btn")->click();
    QVERIFY(h.waitShown(voice + ".out.wav"));
    h.radio("music_btn")->click();
    QVERIFY(h.waitShown(music + ".out.wav"));
    const int before = h.count();
    h.radio("music_btn")->click();
    QVERIFY(h.waitFor("audioReady", before) >= 0);
    QCOMPARE(h.dialog->stem(AudioEnhancerSetting::Voice), voice);
    QCOMPARE(h.dialog->stem(AudioEnhancerSetting::Music), music);
    QCOMPARE(m_recorder->callsWith("-vn").size(), 2);
}

void TestAudioEnhancerSetting::modePickedInOriginalViewIsOnlyRecorded()
{
    Harness h(m_noisy, 3.5);
    const QString voice = h.openToResult();
    QVERIFY(!voice.isEmpty());
    QWidget *mask = nullptr;

    h.button("closeEnhanced")->click();
    QVERIFY(!h.dialog->isEnhancedView());
    QVERIFY(h.button("closeEnhanced")->isChecked());
    QVERIFY(!h.button("openEnhanced")->isChecked());
    QVERIFY(h.waitShown(m_noisy));
    for (QWidget *w : child<QWidget>(h.dialog.get(), "main")
                          ->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->styleSheet() == "background:rgba(255,255,255,0.5);")
            mask = w;
    QVERIFY2(mask, "no mask over the settings in the unprocessed view");

    h.radio("music_btn")->click();
    QCOMPARE(h.dialog->mode(), int(AudioEnhancerSetting::Music));
    QVERIFY(h.dialog->stem(AudioEnhancerSetting::Music).isEmpty());
    QVERIFY(!h.dialog->isBusy());
    QCOMPARE(h.pagePath(), m_noisy);

    // Back to the enhanced view: the recorded mode has no result yet, so it runs now.
    h.button("openEnhanced")->click();
    QVERIFY(!mask->isVisible());
    const QString music = h.dialog->stem(AudioEnhancerSetting::Music);
    QVERIFY(!music.isEmpty());
    QVERIFY(h.dialog->isBusy());
    QVERIFY(h.waitShown(music + ".out.wav"));
}

void TestAudioEnhancerSetting::autoVolumeLoadsTheFileOrStartsTheStep()
{
    Harness h(m_noisy, 3.5);
    const QString voice = h.openToResult();
    QVERIFY(!voice.isEmpty());

    // No levelled result yet: the step runs with the busy state, then its result is shown.
    h.check("loudnorChecked")->click();
    QVERIFY(h.dialog->isBusy());
    QVERIFY(h.waitShown(voice + "_loudnor.wav"));
    QCOMPARE(m_recorder->callsWith("loudnorm=I=-16:TP=-1.5:LRA=11").size(), 1);
    QCOMPARE(h.events, QStringList {"finish 1"});

    h.check("loudnorChecked")->click();
    QVERIFY(h.waitShown(voice + ".out.wav"));
    // The levelled result exists now: ticking again loads it without a step.
    h.check("loudnorChecked")->click();
    QVERIFY(h.waitShown(voice + "_loudnor.wav"));
    QCOMPARE(m_recorder->callsWith("loudnorm=I=-16:TP=-1.5:LRA=11").size(), 1);
    QCOMPARE(h.events, QStringList {"finish 1"});
}

void TestAudioEnhancerSetting::exportCommitsTheSelectedResult_data()
{
    QTest::addColumn<bool>("music");
    QTest::addColumn<bool>("autoVolume");
    QTest::addColumn<bool>("applyAll");
    QTest::newRow("voice") << false << false << false;
    QTest::newRow("voice, Auto Volume, apply to all") << false << true << true;
    QTest::newRow("music, apply to all") << true << false << true;
}

void TestAudioEnhancerSetting::exportCommitsTheSelectedResult()
{
    QFETCH(bool, music);
    QFETCH(bool, autoVolume);
    QFETCH(bool, applyAll);

    Harness h(m_noisy, 3.5);
    QVERIFY(!h.openToResult().isEmpty());
    if (music) {
        h.radio("music_btn")->click();
        QVERIFY(h.waitShown(h.dialog->stem(AudioEnhancerSetting::Music) + ".out.wav"));
    }
    const QString stem =
        h.dialog->stem(music ? AudioEnhancerSetting::Music : AudioEnhancerSetting::Voice);
    const QString result = stem + (autoVolume ? "_loudnor.wav" : ".out.wav");
    if (autoVolume) {
        h.check("loudnorChecked")->click();
        QVERIFY(h.waitShown(result));
    }
    h.check("applyAll")->setChecked(applyAll);
    h.events.clear();

    h.button("ok_btn")->click();
    QVERIFY(!h.dialog->isVisible());
    QStringList expected {"commit " + result};
    if (applyAll)
        expected << "update all";
    QCOMPARE(h.events, expected);
    QVERIFY(QFileInfo(result).size() > 44);
    QCOMPARE(h.dialog->runsUnderWay(), 0);
    bool storedMusic = false;
    bool storedAutoVolume = false;
    Config::instance()->getEnhancerSetting(storedMusic, storedAutoVolume);
    QCOMPARE(storedMusic, applyAll && music);
    QCOMPARE(storedAutoVolume, applyAll && autoVolume);
}

void TestAudioEnhancerSetting::exportWithoutResultRunsThatModeForExport()
{
    Harness h(m_noisy, 3.5);
    QVERIFY(!h.openToResult().isEmpty());
    h.button("closeEnhanced")->click();
    h.radio("music_btn")->click();
    h.events.clear();

    // Music has no result: nothing is committed from an empty stem; Music runs for the export.
    h.button("ok_btn")->click();
    QVERIFY(h.events.isEmpty());
    const QString music = h.dialog->stem(AudioEnhancerSetting::Music);
    QVERIFY(music.startsWith(StoragePath::defaultTempPath() + ".music_"));
    QTRY_COMPARE_WITH_TIMEOUT(h.events, QStringList {"commit " + music + ".out.wav"}, kRunMs);
    QVERIFY(QFile::exists(music + ".out.wav"));
}

void TestAudioEnhancerSetting::hiddenExportRunCommitsWithoutView_data()
{
    QTest::addColumn<bool>("autoVolume");
    QTest::newRow("enhanced") << false;
    QTest::newRow("Auto Volume") << true;
}

void TestAudioEnhancerSetting::hiddenExportRunCommitsWithoutView()
{
    QFETCH(bool, autoVolume);
    Config::instance()->setEnhancerSetting(false, autoVolume);

    Harness h(m_noisy, 3.5);
    h.dialog->updateSetting(false);
    h.dialog->startEnhancer(false);
    const QString voice = h.dialog->stem(AudioEnhancerSetting::Voice);
    QStringList expected {"commit " + voice + (autoVolume ? "_loudnor.wav" : ".out.wav")};
    if (autoVolume)
        expected << "finish 1";
    QTRY_COMPARE_WITH_TIMEOUT(h.events, expected, kRunMs);
    QVERIFY(QFileInfo(voice + (autoVolume ? "_loudnor.wav" : ".out.wav")).size() > 44);
    QVERIFY(!h.dialog->webView());
    QVERIFY(h.dialog->findChildren<CefViewWidget *>().isEmpty());
}

void TestAudioEnhancerSetting::exportRunCommitsOnlyItsOwnResult_data()
{
    QTest::addColumn<bool>("autoVolume");
    QTest::addColumn<bool>("otherMode");
    QTest::addColumn<int>("finishes");
    // The export run replaces the display run's stem: the display run is ignored.
    QTest::newRow("same mode") << false << false << 0;
    QTest::newRow("same mode, Auto Volume") << true << false << 1;
    // The display run stays the latest of its mode and levels its own result meanwhile.
    QTest::newRow("other mode, Auto Volume: a step per run") << true << true << 2;
}

void TestAudioEnhancerSetting::exportRunCommitsOnlyItsOwnResult()
{
    QFETCH(bool, autoVolume);
    QFETCH(bool, otherMode);
    QFETCH(int, finishes);
    Config::instance()->setEnhancerSetting(false, autoVolume);

    // A display run, Cancel while it runs, then the row's export run.
    Harness h(m_noisy, 3.5);
    h.open();
    const QString display = h.dialog->stem(AudioEnhancerSetting::Voice);
    h.button("cancel_btn")->click();
    if (otherMode) {
        Config::instance()->setEnhancerSetting(true, autoVolume);
        h.dialog->updateSetting(false);
    }
    h.dialog->startEnhancer(false);
    const QString exported =
        h.dialog->stem(otherMode ? AudioEnhancerSetting::Music : AudioEnhancerSetting::Voice);
    QVERIFY(exported != display);

    QVERIFY(h.waitIdle());
    const QString suffix = autoVolume ? "_loudnor.wav" : ".out.wav";
    QCOMPARE(h.commits(), QStringList {"commit " + exported + suffix});
    QVERIFY(QFileInfo(exported + suffix).size() > 44);
    QCOMPARE(h.events.count("finish 1"), finishes);
    QVERIFY(!h.events.contains("finish 0"));
    if (otherMode)
        QVERIFY(QFileInfo(display + suffix).size() > 44);
}

void TestAudioEnhancerSetting::failuresEndBusyStateAndSaySo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("denoise run of a file without sound")
        << "denoise"
        << "The noise could not be removed from this file." << QStringList {"finish 0"};
    QTest::newRow("loudness step")
        << "loudness"
        << "The volume of this file could not be balanced." << QStringList {"finish 0"};
    QTest::newRow("MP3 copy of a WMA source")
        << "copy"
        << "This file could not be prepared for playback." << QStringList();
    QTest::newRow("hidden export run of a file without sound")
        << "export" << QString() << QStringList {"export failed", "finish 0"};
}

void TestAudioEnhancerSetting::failuresEndBusyStateAndSaySo()
{
    QFETCH(QString, kind);
    QFETCH(QString, tip);
    QFETCH(QStringList, events);

    set_external_program_dir(m_failingDir);
    QString source = m_noisy;
    if (kind == "denoise" || kind == "export")
        source = m_media->video("mute.mp4", QSize(160, 120), 25.0, 1.0, false);
    else if (kind == "copy")
        source = m_media->tone("failing copy.wma", 440.0, 2.0);
    QVERIFY(!source.isEmpty());
    Harness h(source, 3.5);

    if (kind == "export") {
        h.dialog->startEnhancer(false);
        QTRY_COMPARE_WITH_TIMEOUT(h.events, events, kRunMs);
        QCOMPARE(h.dialog->runsUnderWay(), 0);
        return;
    }

    if (kind == "denoise") {
        h.open();
    } else if (kind == "loudness") {
        QVERIFY(!h.openToResult().isEmpty());
        h.check("loudnorChecked")->click();
        QVERIFY(h.dialog->isBusy());
    } else if (kind == "copy") {
        QVERIFY(!h.openToResult().isEmpty());
        h.button("closeEnhanced")->click();
        QVERIFY(h.dialog->isBusy());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!h.dialog->isBusy() && h.dialog->runsUnderWay() == 0, kRunMs);
    QTRY_VERIFY_WITH_TIMEOUT(tip_texts(h.dialog.get()).contains(tip), kPageMs);
    QVERIFY(h.button("ok_btn")->isEnabled());
    QCOMPARE(h.events, events);
    QVERIFY(h.commits().isEmpty());
    if (kind == "loudness")
        QVERIFY(!QFile::exists(h.dialog->stem(AudioEnhancerSetting::Voice) + "_loudnor.wav"));
    if (kind == "copy") {
        // Neither the copy nor its temporary file is left.
        QDir cache(AudioPreviewCopy::defaultCacheFolder());
        QCOMPARE(cache.entryList({"*.mp3", "*.part"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

void TestAudioEnhancerSetting::scriptTextReachesThePageUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("single quote") << "it's.wav";
    QTest::newRow("double quote") << "say \"hi\".wav";
    QTest::newRow("backslash") << "back\\slash.wav";
    QTest::newRow("line break") << "two\nlines.wav";
    QTest::newRow("carriage return and tab") << "a\rb\tc.wav";
    QTest::newRow("line separator")
        << QString("sep") + QChar(0x2028) + "arator" + QChar(0x2029) + ".wav";
    QTest::newRow("script end tag") << "</script><script>window.injected=1</script>.wav";
    QTest::newRow("breaking out of the literal") << "x'); window.injected = 1; ('.wav";
    QTest::newRow("escaped quote") << "x\\'); window.injected = 1; //.wav";
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xF0\x9F\x8E\xB5 song.wav");
}

void TestAudioEnhancerSetting::scriptTextReachesThePageUnchanged()
{
    QFETCH(QString, name);
    if (!m_pageDialog) {
        m_pageDialog = std::make_unique<Harness>(m_noisy, 3.5);
        QVERIFY(!m_pageDialog->openToResult().isEmpty());
    }
    Harness &h = *m_pageDialog;
    const QString path = m_dir.filePath("missing/") + name;
    const int before = h.count();
    h.dialog->loadAudio(path);
    const int error = h.waitFor("audioError", before, kPageMs);
    QVERIFY2(error >= 0, "no audioError");
    QCOMPARE(h.message(error).value("value").toString(), path);
    QCOMPARE(evaluate_in_page(*h.dialog->webView(), "typeof window.injected", kPageMs).toString(),
             QString("undefined"));
}

void TestAudioEnhancerSetting::wmaSourceIsShownThroughItsCachedCopy()
{
    const QString wma = m_media->tone("song.wma", 440.0, 2.0);
    QVERIFY2(!wma.isEmpty(), qPrintable(m_media->lastError()));
    const QString copy = AudioPreviewCopy().copyPath(wma);
    QFile::remove(copy);

    Harness first(wma, 2.0);
    QVERIFY(!first.openToResult().isEmpty());
    m_recorder->clear();
    first.button("closeEnhanced")->click();
    QVERIFY(first.waitShown(copy));
    const QList<QStringList> conversions = m_recorder->callsWith("libmp3lame");
    QCOMPARE(conversions.size(), 1);
    QCOMPARE(conversions.first().mid(0, 3), (QStringList {"-y", "-i", wma}));
    QVERIFY(FFProbe().run(copy, 3000));

    // Another dialog on the same file takes the cached copy.
    Harness second(wma, 2.0);
    QVERIFY(!second.openToResult().isEmpty());
    m_recorder->clear();
    second.button("closeEnhanced")->click();
    QVERIFY(second.waitShown(copy));
    QVERIFY(m_recorder->callsWith("libmp3lame").isEmpty());
}

void TestAudioEnhancerSetting::timeLabel_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("pos");
    QTest::addColumn<QString>("label");
    QTest::newRow("start of a 3 s file") << "3.7"
                                         << "0"
                                         << "00:00:00/00:00:03";
    QTest::newRow("12.9 s is 12 s") << "20"
                                    << "12.9"
                                    << "00:00:12/00:00:20";
    QTest::newRow("hours") << "7384.2"
                           << "3725"
                           << "01:02:05/02:03:04";
    QTest::newRow("just under a day") << "86399.5"
                                      << "0"
                                      << "00:00:00/23:59:59";
    QTest::newRow("a day or more has no duration text") << "86400"
                                                        << "61"
                                                        << "00:01:01/";
}

void TestAudioEnhancerSetting::timeLabel()
{
    QFETCH(QString, duration);
    QFETCH(QString, pos);
    QFETCH(QString, label);

    AudioEnhancerSetting dialog(m_noisy, nullptr);
    QVERIFY(dialog.isBusy());
    // A message that is no JSON object only ends the busy state.
    dialog.onWebCall("not json", -1, -1);
    QVERIFY(!dialog.isBusy());
    QCOMPARE(child<QLabel>(&dialog, "lab_time")->text(), QString("00:00:00/00:00:00"));

    dialog.onWebCall(QString(R"({"type":"audioReady","duration":%1})").arg(duration), -1, -1);
    dialog.onWebCall(QString(R"({"type":"curTime","pos":%1})").arg(pos), -1, -1);
    QCOMPARE(child<QLabel>(&dialog, "lab_time")->text(), label);
    QVERIFY(!child<QPushButton>(&dialog, "play_btn")->isHidden());
    QVERIFY(!child<QLabel>(&dialog, "lab_time")->isHidden());
}

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestAudioEnhancerSetting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_audio_enhancer_setting.moc"
