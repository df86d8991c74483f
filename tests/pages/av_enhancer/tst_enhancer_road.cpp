// The enhancer's whole road inside the stand-in window, everything real (history database, ffmpeg
// and ffprobe, speexdsp and rnnoise, the waveform page): a noisy voice or a noisy stereo song
// added through the page, the mode and Auto Volume set in the export-all dialog, the format in
// the combo box (and an audio choice for the list), Export All or one row's settings dialog, and
// what lands: the output, its history record, the Finished tab's entry and the red dot, with the
// noise clearly lower; a song keeps its two channels and its band above 8 kHz.
// TONVEXA_TEST_NEEDS_DISPLAY (QtWebEngine does not run on the offscreen platform)

#include "pages/av_enhancer/av_enhancer_page.h"

#include "base/config.h"
#include "base/database.h"
#include "base/storage_path.h"
#include "enhancer/enhance_run.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_enhancer/audio_enhancer_setting.h"
#include "pages/av_enhancer/audio_export_all_setting.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/finished/finished_list_item_widget.h"
#include "pages/finished/finished_list_widget.h"
#include "platform/cef_view_widget.h"
#include "platform/qcef_view.h"
#include "widgets/std_button.h"
#include "widgets/std_icon_dropdown.h"

#include "enhancer_test_helpers.h"
#include "filing_test_helpers.h"
#include "history_test_helpers.h"
#include "main_window_test_helpers.h"
#include "media_factory.h"
#include "web_view_probe.h"
#include "webengine_test_setup.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include <QCheckBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using widget_test::child;

namespace {

constexpr int kRunMs = 90000;
constexpr double kSeconds = 3.0;
// The song: its music between two rests.
constexpr double kSongMusic = 1.0;
constexpr double kSongRest = 1.5;

// The file as mono 16-bit samples at `rate`, decoded by the real ffmpeg; `filter` picks a channel
// or a band (empty: the channels mixed).
QVector<qint16> decode(const QString &ffmpeg, const QString &file, int rate,
                       const QString &filter = QString())
{
    QStringList args {"-v", "error", "-i", file};
    if (filter.isEmpty())
        args << "-ac"
             << "1";
    else
        args << "-af" << filter;
    QProcess p;
    p.start(ffmpeg, args + QStringList {"-ar", QString::number(rate), "-f", "s16le", "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QByteArray data = p.readAllStandardOutput();
    QVector<qint16> samples(data.size() / 2);
    memcpy(samples.data(), data.constData(), size_t(samples.size()) * 2);
    return samples;
}

// Noise alone (before and after the voice) against the voice.
double noise_to_voice(const QVector<qint16> &s, int rate)
{
    const double noise =
        (rms(s, int(0.2 * rate), int(0.8 * rate)) + rms(s, int(2.2 * rate), int(2.8 * rate))) / 2;
    const double voice = rms(s, int(1.1 * rate), int(1.9 * rate));
    return voice > 0 ? noise / voice : 1.0;
}

double decibels(double ratio)
{
    return 20.0 * std::log10(qMax(ratio, 1e-9));
}

// Levels of one channel of a song: the music, its band above 8 kHz, and the noise alone in the
// rests before and after it (the first rest from 0.9 s, once the preprocessor has heard the noise).
struct SongLevels
{
    double music = 0;
    double bright = 0;
    double rests = 0;
};

SongLevels song_levels(const QString &ffmpeg, const QString &file, int channel, int rate)
{
    const QString pick = QString("pan=mono|c0=c%1").arg(channel);
    const QVector<qint16> all = decode(ffmpeg, file, rate, pick);
    const QVector<qint16> high =
        decode(ffmpeg, file, rate,
               pick + ",highpass=f=8000,highpass=f=8000,highpass=f=8000,highpass=f=8000");
    auto at = [rate](double seconds) { return int(seconds * rate); };
    const double musicEnd = kSongRest + kSongMusic;
    SongLevels levels;
    levels.music = rms(all, at(kSongRest + 0.1), at(musicEnd - 0.1));
    levels.bright = rms(high, at(kSongRest + 0.1), at(musicEnd - 0.1));
    levels.rests = (rms(all, at(0.9), at(kSongRest - 0.1))
                    + rms(all, at(musicEnd + 0.4), at(musicEnd + kSongRest - 0.1)))
                   / 2;
    return levels;
}

} // namespace

class TestEnhancerRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void exportLandsEverywhere_data();
    void exportLandsEverywhere();
    void atMostThreeJobsRunAtOnce();
    void manyRowsMakeNoBrowserView();
    void dialogExportBeforeResultMakesTheRowWork_data();
    void dialogExportBeforeResultMakesTheRowWork();
    void exportFinishingUnderOpenDialogKeepsIt();
    void tooShortResultFailsAndRecordsNothing_data();
    void tooShortResultFailsAndRecordsNothing();

private:
    template<class T = QWidget> T *part(const char *name) const { return child<T>(m_page, name); }
    AVEnhancerListWidget *list() const { return m_page->listWidget(); }
    bool add(const QStringList &files)
    {
        QSignalSpy done(m_page->addFileRunner(), &AddFileRunner::sActionFinished);
        m_page->doAddFileAsync(files);
        return done.wait(kRunMs);
    }
    // The mode and Auto Volume for the whole list, through the page's settings button.
    bool chooseForAll(bool music, bool autoVolume)
    {
        return widget_test::with_modal(
            [&](QWidget *modal) {
                auto *dialog = qobject_cast<AudioExportAllSetting *>(modal);
                QVERIFY(dialog);
                QTest::mouseClick(child<QRadioButton>(dialog, music ? "music_btn" : "voice_btn"),
                                  Qt::LeftButton);
                child<QCheckBox>(dialog, "loudnorChecked")->setChecked(autoVolume);
                QTest::mouseClick(child<QPushButton>(dialog, "ok_btn"), Qt::LeftButton);
            },
            [&] { QTest::mouseClick(part<QPushButton>("allSettingBtn"), Qt::LeftButton); });
    }

    // Opens the row's settings dialog with `open` and runs `act` on it once it is shown; false
    // when it did not show.
    bool withDialog(const std::function<void()> &open,
                    const std::function<void(AudioEnhancerSetting *)> &act)
    {
        bool acted = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<AudioEnhancerSetting *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            acted = true;
            act(dialog);
        });
        poll.start(20);
        open();
        return QTest::qWaitFor([&] { return acted && !QApplication::activeModalWidget(); }, kRunMs);
    }
    // The dialog has loaded `path` into its page and is no longer busy.
    static bool shows(AudioEnhancerSetting *dialog, const QString &path)
    {
        return QTest::qWaitFor(
            [&] {
                const QVariantMap state =
                    evaluate_in_page(*dialog->webView(), "window.waveformState()").toMap();
                return !dialog->isBusy() && state.value("ready").toBool()
                       && state.value("path").toString() == path;
            },
            kRunMs);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    StandInWindow *m_window = nullptr;
    AVEnhancerPage *m_page = nullptr;
    QString m_voice;
    QString m_song;
    QString m_out;
};

void TestEnhancerRoad::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString pages = QString::fromLocal8Bit(qgetenv("TONVEXA_BUILD_DIR")) + "/Resources/web";
    QVERIFY2(QFile::exists(pages + "/waveform.html"),
             "the waveform page is missing: build tonvexa_web");
    QCefView::setLocalPagesFolder(pages);
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    // A voice from 1 s to 2 s in pink noise, 3 s in all.
    const QString voice =
        "aevalsrc=(0.30*sin(2*PI*220*t)+0.15*sin(4*PI*220*t)+0.08*sin(6*PI*220*t))"
        "*(0.5-0.5*cos(2*PI*4*t)):s=48000:d=1,adelay=1000,apad=whole_dur=3[v];"
        "anoisesrc=c=pink:r=48000:d=3:a=0.05:s=3[n];"
        "[v][n]amix=inputs=2:normalize=0,pan=stereo|c0=c0|c1=c0[out]";
    m_voice = m_media->make("noisy voice.wav", {"-filter_complex", voice, "-map", "[out]"});
    QVERIFY2(!m_voice.isEmpty(), qPrintable(m_media->lastError()));
    m_song = m_media->song("noisy song.wav", kSongMusic, kSongRest, 44100);
    QVERIFY2(!m_song.isEmpty(), qPrintable(m_media->lastError()));
    Config::instance()->enableUltrafastConversion(false);

    m_window = &test_window();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_page = m_window->findChild<AVEnhancerPage *>("audioEnhancerPage");
    QVERIFY(m_page);
}

void TestEnhancerRoad::init()
{
    m_out = use_new_output_folder(m_dir.path());
    m_window->showPage(WindowPage::Enhancer);
    part<StdButton>("btnProcessing")->click();
}

void TestEnhancerRoad::cleanup()
{
    list()->removeAll();
    m_page->updateUI();
    QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
}

void TestEnhancerRoad::cleanupTestCase()
{
    widget_test::reject_visible_dialogs();
}

void TestEnhancerRoad::exportLandsEverywhere_data()
{
    QTest::addColumn<bool>("music");
    QTest::addColumn<bool>("autoVolume");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("fromDialog");   // compared on the waveform page and exported from there
    QTest::addColumn<QString>("audioRate"); // chosen for the list with the codec; empty: none

    QTest::newRow("voice to MP3") << false << false << "MP3"
                                  << "mp3" << false << "";
    QTest::newRow("voice, auto volume, to WAV") << false << true << "WAV"
                                                << "pcm_s16le" << false << "";
    QTest::newRow("music to FLAC") << true << false << "FLAC"
                                   << "flac" << false << "";
    QTest::newRow("music, auto volume, to MP3") << true << true << "MP3"
                                                << "mp3" << false << "";
    QTest::newRow("music to MP3 at 44100 Hz") << true << false << "MP3"
                                              << "mp3" << false << "44100";
    QTest::newRow("voice to FLAC from the settings dialog") << false << false << "FLAC"
                                                            << "flac" << true << "";
    QTest::newRow("music to WAV from the settings dialog") << true << false << "WAV"
                                                           << "pcm_s16le" << true << "";
}

void TestEnhancerRoad::exportLandsEverywhere()
{
    QFETCH(bool, music);
    QFETCH(bool, autoVolume);
    QFETCH(QString, format);
    QFETCH(QString, codec);
    QFETCH(bool, fromDialog);
    QFETCH(QString, audioRate);
    // The export keeps the added file's rate (the voice's 48 kHz, the song's 44.1 kHz), which the
    // row shows; a chosen rate is the export's.
    const int rate = audioRate.isEmpty() ? (music ? 44100 : 48000) : audioRate.toInt();
    const QString source = music ? m_song : m_voice;
    const double seconds = music ? kSongMusic + 2 * kSongRest : kSeconds;

    clear_history();
    QVERIFY(add({source}));
    QCOMPARE(list()->count(), 1);
    QVERIFY(chooseForAll(music, autoVolume));
    part<StdIconDropdown>("outputformat_cBox")->setCurrentText(format);
    if (!audioRate.isEmpty())
        m_page->onApplyAllAudioCodec(codec, audioRate, "2", true);
    QTest::mouseClick(part<StdButton>("btnFinished"), Qt::LeftButton);
    QTest::mouseClick(part<StdButton>("btnProcessing"), Qt::LeftButton);
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);

    if (fromDialog) {
        AVEnhancerListItemWidget *row = list()->rowAt(0);
        // The enhanced result is shown, then the unprocessed sound, then the result again.
        QVERIFY(withDialog([&] { child<QPushButton>(row, "btnOutputFormat")->click(); },
                           [&](AudioEnhancerSetting *dialog) {
                               const QString result =
                                   dialog->stem(music ? AudioEnhancerSetting::Music
                                                      : AudioEnhancerSetting::Voice)
                                   + ".out.wav";
                               QVERIFY(shows(dialog, result));
                               // The page reads the result's own rate and channels: it lasts as
                               // long as the source.
                               const double shownSeconds =
                                   evaluate_in_page(*dialog->webView(), "window.waveformState()")
                                       .toMap()
                                       .value("duration")
                                       .toDouble();
                               QVERIFY2(qAbs(shownSeconds - seconds) <= 0.1,
                                        qPrintable(QString::number(shownSeconds)));
                               child<QPushButton>(dialog, "closeEnhanced")->click();
                               QVERIFY(shows(dialog, source));
                               child<QPushButton>(dialog, "openEnhanced")->click();
                               QVERIFY(shows(dialog, result));
                               child<QPushButton>(dialog, "ok_btn")->click();
                           }));
    } else {
        QTest::mouseClick(part<QPushButton>("btnConvertAll"), Qt::LeftButton);
        QCOMPARE(part<QPushButton>("btnConvertAll")->text(), QString("Cancel All"));
    }
    QVERIFY(added.count() > 0 || added.wait(kRunMs));
    // The finished row leaves the list.
    QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, kRunMs);
    QCOMPARE(part<QPushButton>("btnConvertAll")->text(), QString("Export All"));

    const QVector<Database::ConvertHistoryItem> history =
        Database::instance()->getConvertHistoryItems(Database::Enhancer);
    QCOMPARE(history.size(), 1);
    const Database::ConvertHistoryItem &item = history.first();
    QCOMPARE(item.src_path, source);
    QCOMPARE(QFileInfo(item.dest_path).absolutePath(), QDir::cleanPath(m_out));
    QCOMPARE(QFileInfo(item.dest_path).suffix(), format.toLower());
    QCOMPARE(QFileInfo(item.dest_path).completeBaseName(), QFileInfo(source).completeBaseName());

    FFProbe probe;
    QVERIFY(probe.run(item.dest_path, 10000));
    const FFProbe::MediaInfo info = probe.getMediaInfo();
    QCOMPARE(info.audio.codec, codec);
    QCOMPARE(info.audio.channels, 2);
    QCOMPARE(info.audio.sampleRate, rate);
    QVERIFY2(qAbs(info.meta.duration - seconds) <= 0.1,
             qPrintable(QString::number(info.meta.duration)));

    // The Finished tab's new top entry, and the red dot.
    auto *finished = part<FinishedListWidget>("finishedListWidget");
    QVERIFY(finished->count() >= 1);
    auto *top = qobject_cast<FinishedListItemWidget *>(finished->itemWidget(finished->item(0)));
    QVERIFY(top);
    QCOMPARE(top->filePath(), item.dest_path);
    QVERIFY(part<StdButton>("btnFinished")->redPoint()->isVisible());

    if (!music) {
        // The noise alone is clearly lower against the voice than in the input.
        const double before = noise_to_voice(decode(m_media->ffmpegPath(), m_voice, rate), rate);
        const double after =
            noise_to_voice(decode(m_media->ffmpegPath(), item.dest_path, rate), rate);
        QVERIFY2(after < 0.7 * before,
                 qPrintable(QString("noise to voice %1 before, %2 after").arg(before).arg(after)));
        return;
    }
    // A song keeps its channels apart and its bright band, and loses much of its noise. Levels
    // are compared after taking out the change of the music's own level (Auto Volume's gain).
    SongLevels in[2], out[2];
    for (int c = 0; c < 2; ++c) {
        in[c] = song_levels(m_media->ffmpegPath(), m_song, c, rate);
        out[c] = song_levels(m_media->ffmpegPath(), item.dest_path, c, rate);
        const double gain = decibels(out[c].music / in[c].music);
        const double quieter = decibels(in[c].rests / out[c].rests) + gain;
        QVERIFY2(quieter >= 8.0,
                 qPrintable(QString("channel %1: noise %2 dB lower").arg(c).arg(quieter)));
        if (!autoVolume)
            QVERIFY2(qAbs(gain) <= 1.0,
                     qPrintable(QString("channel %1: music %2 dB").arg(c).arg(gain)));
    }
    // The hiss above 8 kHz is in the right channel only, and keeps its level there.
    const double bright =
        decibels(out[1].bright / in[1].bright) - decibels(out[1].music / in[1].music);
    QVERIFY2(qAbs(bright) <= 3.0, qPrintable(QString("above 8 kHz: %1 dB").arg(bright)));
    QVERIFY2(decibels(out[1].bright / out[0].bright) >= 15.0,
             qPrintable(QString("right against left above 8 kHz: %1 dB")
                            .arg(decibels(out[1].bright / out[0].bright))));
    // Each channel its own tone: the two differ as much as they do in the source.
    const QVector<qint16> left =
        decode(m_media->ffmpegPath(), item.dest_path, rate, "pan=mono|c0=c0");
    const QVector<qint16> right =
        decode(m_media->ffmpegPath(), item.dest_path, rate, "pan=mono|c0=c1");
    QCOMPARE(left.size(), right.size());
    QVector<qint16> difference(left.size());
    for (int i = 0; i < left.size(); ++i)
        difference[i] = qint16(qBound(-32768, (int(left[i]) - int(right[i])) / 2, 32767));
    const double apart =
        rms(difference, int((kSongRest + 0.1) * rate), int((kSongRest + kSongMusic - 0.1) * rate));
    QVERIFY2(apart > 0.3 * qMax(out[0].music, out[1].music),
             qPrintable(QString("channels differ by %1").arg(apart)));
}

void TestEnhancerRoad::atMostThreeJobsRunAtOnce()
{
    clear_history();
    QVERIFY(chooseForAll(false, false));
    QVERIFY(add({m_voice, m_voice, m_voice, m_voice, m_voice}));
    QCOMPARE(list()->count(), 5);
    int most = 0;
    QObject context;
    connect(JobManager::instance(), &JobManager::jobStateChanged, &context, [&] {
        int running = 0;
        for (AbstractJob *job : JobManager::instance()->jobs())
            running += job->getJobState() == AbstractJob::Running;
        most = qMax(most, running);
    });
    QTest::mouseClick(part<QPushButton>("btnConvertAll"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(
        Database::instance()->getConvertHistoryItems(Database::Enhancer).size(), 5, kRunMs);
    QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, kRunMs);
    QVERIFY(most >= 1);
    QVERIFY2(most <= 3, qPrintable(QString::number(most)));
}

void TestEnhancerRoad::manyRowsMakeNoBrowserView()
{
    QStringList files;
    for (int i = 0; i < 100; ++i)
        files << m_voice;
    QVERIFY(add(files));
    QCOMPARE(list()->count(), 100);
    QVERIFY(m_window->findChildren<CefViewWidget *>().isEmpty());
    QVERIFY(m_page->findChildren<CefViewWidget *>().isEmpty());
    // Nor a settings dialog: one is made when a row's is opened.
    QVERIFY(m_page->findChildren<AudioEnhancerSetting *>().isEmpty());
}

void TestEnhancerRoad::dialogExportBeforeResultMakesTheRowWork_data()
{
    QTest::addColumn<bool>(
        "cancel"); // else left to finish, with Export All reaching the row meanwhile
    QTest::newRow("cancelled") << true;
    QTest::newRow("Export All meanwhile") << false;
}

void TestEnhancerRoad::dialogExportBeforeResultMakesTheRowWork()
{
    QFETCH(bool, cancel);

    clear_history();
    QVERIFY(chooseForAll(false, false));
    QVERIFY(add({m_voice}));
    AVEnhancerListItemWidget *row = list()->rowAt(0);
    // Voice is shown; Music, picked in the unprocessed view, has no result when Export is pressed.
    QVERIFY(withDialog([&] { child<QPushButton>(row, "btnOutputFormat")->click(); },
                       [&](AudioEnhancerSetting *dialog) {
                           QVERIFY(shows(dialog,
                                         dialog->stem(AudioEnhancerSetting::Voice) + ".out.wav"));
                           child<QPushButton>(dialog, "closeEnhanced")->click();
                           QVERIFY(shows(dialog, m_voice));
                           child<QRadioButton>(dialog, "music_btn")->click();
                           child<QPushButton>(dialog, "ok_btn")->click();
                       }));
    // The dialog has gone; the row works on Music for the export, with Cancel.
    QTRY_VERIFY(!row->enhancerSetting());
    QVERIFY(row->isRunning());
    QCOMPARE(row->enhanceRun()->stage(), EnhanceRun::Stage::Denoising);
    QVERIFY(child<QWidget>(row, "widget_converting")->isVisible());
    QVERIFY(child<QPushButton>(row, "btnCancelConvert")->isVisible());
    QCOMPARE(part<QPushButton>("btnConvertAll")->text(), QString("Cancel All"));
    const QString music = row->enhanceRun()->stem(EnhanceRun::Music);
    QVERIFY(!music.isEmpty());

    if (cancel) {
        QTest::mouseClick(child<QPushButton>(row, "btnCancelConvert"), Qt::LeftButton);
        QVERIFY(!row->isRunning());
        QVERIFY(child<QWidget>(row, "widget_convert")->isVisible());
        QCOMPARE(part<QPushButton>("btnConvertAll")->text(), QString("Export All"));
        for (AbstractJob *job : JobManager::instance()->jobs())
            QVERIFY(job->getJobState() != AbstractJob::Waiting
                    && job->getJobState() != AbstractJob::Running);
        QTRY_VERIFY(JobManager::instance()->jobs().isEmpty());
        QTRY_VERIFY2(enhancer_run_files().isEmpty(), qPrintable(enhancer_run_files().join(' ')));
        QVERIFY(Database::instance()->getConvertHistoryItems(Database::Enhancer).isEmpty());
        return;
    }

    QStringList committed;
    QObject context;
    connect(row->enhanceRun(), &EnhanceRun::sCommitConverter, &context,
            [&committed](const QString &path) { committed << path; });
    // What Export All does to every row leaves this one as it is.
    list()->convertAll();
    QCOMPARE(row->enhanceRun()->stem(EnhanceRun::Music), music);
    QCOMPARE(row->enhanceRun()->runsUnderWay(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, kRunMs);
    const QVector<Database::ConvertHistoryItem> history =
        Database::instance()->getConvertHistoryItems(Database::Enhancer);
    QCOMPARE(history.size(), 1);
    FFProbe probe;
    QVERIFY(probe.run(history.first().dest_path, 10000));
    // The Music result, as chosen in the dialog, at Music's rate.
    QCOMPARE(committed, QStringList {music + ".out.wav"});
    QCOMPARE(probe.getMediaInfo().audio.sampleRate, 48000);
    QTRY_VERIFY2(enhancer_run_files().isEmpty(), qPrintable(enhancer_run_files().join(' ')));
}

void TestEnhancerRoad::exportFinishingUnderOpenDialogKeepsIt()
{
    clear_history();
    QVERIFY(chooseForAll(false, false));
    QVERIFY(add({m_voice}));
    QPointer<AVEnhancerListItemWidget> row = list()->rowAt(0);
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
    QTest::mouseClick(child<QPushButton>(row, "btnConvert"), Qt::LeftButton);
    QVERIFY(row->isRunning());

    // Opened from the play button while the row works; the export ends while it is open.
    widget_test::send_enter(row);
    QVERIFY(withDialog(
        [&] { QTest::mouseClick(child<QPushButton>(row, "btnPlayVideo"), Qt::LeftButton); },
        [&](AudioEnhancerSetting *dialog) {
            QPointer<AudioEnhancerSetting> open(dialog);
            QVERIFY(added.count() > 0 || added.wait(kRunMs));
            QTRY_VERIFY(!row->isRunning());
            // The dialog is still there and shows the row as it is now: its result, nothing more to
            // export.
            QVERIFY(open && open->isVisible());
            QVERIFY(shows(dialog, dialog->stem(AudioEnhancerSetting::Voice) + ".out.wav"));
            QVERIFY(!child<QPushButton>(dialog, "ok_btn")->isEnabled());
            QVERIFY(child<QPushButton>(dialog, "cancel_btn")->isEnabled());
            QCOMPARE(row->enhanceRun()->stage(), EnhanceRun::Stage::Finished);
            // The finished row waits in the list, finished, until the dialog is closed.
            QCOMPARE(list()->count(), 1);
            QVERIFY(child<QWidget>(row, "iconFinished")->isVisible());
            QVERIFY(child<QPushButton>(row, "btnOpen")->isVisible());
            child<QPushButton>(dialog, "cancel_btn")->click();
        }));
    QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, kRunMs);
    QTRY_VERIFY(!row);
    QCOMPARE(Database::instance()->getConvertHistoryItems(Database::Enhancer).size(), 1);
    QTRY_VERIFY2(enhancer_run_files().isEmpty(), qPrintable(enhancer_run_files().join(' ')));
}

void TestEnhancerRoad::tooShortResultFailsAndRecordsNothing_data()
{
    QTest::addColumn<bool>("music");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("exported");
    // Voice drops its first 10 ms frame and a partial last one; Music keeps every sample.
    QTest::newRow("voice, 15 ms") << false << 0.015 << false;
    QTest::newRow("voice, 35 ms") << false << 0.035 << true;
    QTest::newRow("music, 15 ms") << true << 0.015 << true;
}

void TestEnhancerRoad::tooShortResultFailsAndRecordsNothing()
{
    QFETCH(bool, music);
    QFETCH(double, seconds);
    QFETCH(bool, exported);

    clear_history();
    const QString file =
        m_media->tone(QString("brief %1.wav").arg(seconds * 1000), 440, seconds, 48000, 1);
    QVERIFY2(!file.isEmpty(), qPrintable(m_media->lastError()));
    QVERIFY(chooseForAll(music, false));
    part<StdIconDropdown>("outputformat_cBox")->setCurrentText("MP3");
    QVERIFY(add({file}));
    QPointer<AVEnhancerListItemWidget> row = list()->rowAt(0);
    if (!exported) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[enhancer\\] ffprobe cannot read"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[enhancer\\] export result .* refused: "));
    }
    QTest::mouseClick(part<QPushButton>("btnConvertAll"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!row || row->getJobState() == AbstractJob::Failed, kRunMs);
    const QVector<Database::ConvertHistoryItem> history =
        Database::instance()->getConvertHistoryItems(Database::Enhancer);
    if (exported) {
        QTRY_VERIFY(!row);
        QCOMPARE(history.size(), 1);
        QVERIFY(QFileInfo(history.first().dest_path).size() > 237);
        return;
    }
    // Failed, saying why; nothing is filed, kept or recorded.
    QVERIFY(row);
    QCOMPARE(list()->count(), 1);
    auto *line = child<QLabel>(row, "contactSupportTeam");
    QVERIFY(line->isVisible());
    QCOMPARE(line->toolTip(), QString("The result holds no sound; the file may be too short."));
    QVERIFY(history.isEmpty());
    QVERIFY(QDir(m_out).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(StoragePath::unfiledOutputPath()).entryList({"brief*"}, QDir::Files).isEmpty());
}

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestEnhancerRoad test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_enhancer_road.moc"
