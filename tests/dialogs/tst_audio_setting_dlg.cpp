#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "common/external_program.h"
#include "dialogs/audio_setting_dlg.h"
#include "filing_test_helpers.h"
#include "job_test_helpers.h"
#include "media_factory.h"
#include "widget_test_helpers.h"
#include "widgets/arrow_tip_widget.h"
#include "widgets/custom_combos.h"
#include "widgets/std_button.h"

using namespace widget_test;

namespace {

AVOutputFormat format_for(const QString &suffix)
{
    AVOutputFormat format;
    format.suffix = suffix;
    return format;
}

QStringList entries(QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// What getFormat reports, as one comparable line: "codec rate channels differs applyAll".
QString chosen(AudioSettingDlg &dlg)
{
    QString codec, rate, channels;
    bool differs = false, applyAll = false;
    dlg.getFormat(codec, rate, channels, differs, applyAll);
    return QStringLiteral("%1 %2 %3 %4 %5").arg(codec, rate, channels).arg(differs).arg(applyAll);
}

QString shown(AudioSettingDlg &dlg)
{
    return QStringLiteral("%1 %2 %3")
        .arg(child<CustomCombos>(&dlg, "com_codex")->currentText(),
             child<CustomCombos>(&dlg, "com_sample_rate")->currentText(),
             child<CustomCombos>(&dlg, "com_channels")->currentText());
}

} // namespace

class TestAudioSettingDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QTemporaryDir m_stubs;
    QHash<QString, QString> m_media;

    QString media(const QString &key) const { return m_media.value(key); }

private slots:
    void initTestCase();
    void cleanup();

    void probe_data();
    void probe();
    void probeTakesApplicationFolderCopy_data();
    void probeTakesApplicationFolderCopy();

    void formAsBuilt();
    void preselection_data();
    void preselection();
    void newFormatRefillsKeptDialog();
    void reselectStoredChoice_data();
    void reselectStoredChoice();
    void changeEventsOnlyForChanges();
    void getFormatClearsApplyToAll();
    void cancelRestoresSource_data();
    void cancelRestoresSource();
    void escapeRejectsWithoutReset();
    void languageChangeRelabelsChannels();
};

void TestAudioSettingDlg::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(m_stubs.isValid());
    MediaFactory factory(m_work.path());
    QVERIFY2(factory.isValid(), qPrintable(factory.lastError()));
    m_media = {
        {"mp3", factory.tone("tone.mp3")},
        {"aac44", factory.tone("aac44.m4a", 440, 0.5, 44100, 2)},
        {"aacMono", factory.tone("mono.m4a", 440, 0.5, 44100, 1)},
        {"vorbis", factory.tone("vorbis.ogg", 440, 0.5, 44100, 2, {"-c:a", "libvorbis"})},
        {"ac3Six", factory.tone("six.ac3", 440, 0.5, 48000, 6)},
        {"noAudio", factory.video("silent.mp4", QSize(64, 48), 25, 0.5, false)},
        {"corrupt", factory.corrupt("broken.mp4")},
    };
    for (auto it = m_media.cbegin(); it != m_media.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key() + ": " + factory.lastError()));
}

void TestAudioSettingDlg::cleanup()
{
    set_external_program_dir(QString());
}

void TestAudioSettingDlg::probe_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("values");

    QTest::newRow("aac stereo") << "aac44" << true << "aac 44100 2";
    QTest::newRow("mp3") << "mp3" << true << "mp3 44100 2";
    QTest::newRow("vorbis") << "vorbis" << true << "vorbis 44100 2";
    QTest::newRow("ac3 six channels") << "ac3Six" << true << "ac3 48000 6";
    QTest::newRow("no audio stream") << "noAudio" << false << "old old old";
    QTest::newRow("no media") << "corrupt" << false << "old old old";
    QTest::newRow("missing file") << "" << false << "old old old";
}

void TestAudioSettingDlg::probe()
{
    QFETCH(QString, file);
    QFETCH(bool, ok);
    QFETCH(QString, values);

    QString codec = "old", rate = "old", channels = "old";
    const QString path = file.isEmpty() ? m_work.filePath("nothing-here.mp4") : media(file);
    QCOMPARE(getAudioInfo(path, codec, rate, channels), ok);
    QCOMPARE(QStringList({codec, rate, channels}).join(' '), values);
}

void TestAudioSettingDlg::probeTakesApplicationFolderCopy_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("values");

    QTest::newRow("answers") << QByteArray("echo \"$*\" > \"$(dirname \"$0\")/args\"\n"
                                           "printf ' stubcodec \\n\\n8000\\n1\\nextra\\n'\n")
                             << true << "stubcodec 8000 1";
    QTest::newRow("two values") << QByteArray("printf 'aac\\n44100\\n'\n") << false
                                << "old old old";
    // A shell that does not exist: the program cannot start.
    QTest::newRow("cannot start") << QByteArray() << false << "old old old";
    QTest::newRow("never ends") << QByteArray("exec sleep 30\n") << false << "old old old";
}

// The probe runs the application folder's ffprobe, not a bare name left to the search path.
void TestAudioSettingDlg::probeTakesApplicationFolderCopy()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, ok);
    QFETCH(QString, values);

    const QString folder = m_stubs.filePath(QTest::currentDataTag());
    const QString stub = write_stub(folder, "ffprobe", script);
    QVERIFY(!stub.isEmpty());
    if (script.isEmpty()) {
        QFile f(stub);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/nonexistent/shell\n");
    }
    set_external_program_dir(folder);

    QString codec = "old", rate = "old", channels = "old";
    QCOMPARE(getAudioInfo(media("aac44"), codec, rate, channels), ok);
    QCOMPARE(QStringList({codec, rate, channels}).join(' '), values);
    if (QFile::exists(folder + "/args")) {
        QCOMPARE(
            QString::fromUtf8(read_all(folder + "/args")).trimmed(),
            "-v error -select_streams a:0 -show_entries stream=codec_name,sample_rate,channels "
            "-of default=noprint_wrappers=1:nokey=1 "
                + media("aac44"));
    }
}

void TestAudioSettingDlg::formAsBuilt()
{
    QWidget window;
    window.setGeometry(40, 30, 900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AudioSettingDlg dlg(&window);

    QCOMPARE(dlg.size(), QSize(400, 322));
    QCOMPARE(dlg.pos(),
             window.mapToGlobal(QPoint(0, 0)) + QPoint((900 - 400) / 2, (700 - 322) / 2));
    QVERIFY(dlg.hasShadowMargins());
    QVERIFY(!dlg.isCaptionShown());
    QVERIFY(dlg.isNeedESC());
    QCOMPARE(dlg.contentFrame()->size(), QSize(360, 282));
    QCOMPARE(child<QLabel>(&dlg, "label")->text(), QStringLiteral("Audio Settings"));
    QCOMPARE(child<QCheckBox>(&dlg, "check_apply_all")->text(),
             QStringLiteral("Apply to entire list"));
    auto *help = child<StdButton>(&dlg, "help");
    QVERIFY(help->customTip());
    QCOMPARE(help->customTip()->text(),
             QStringLiteral(" These settings will be applied to all files in the list."));
    QVERIFY(!help->icon().isNull());

    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(child<QWidget>(&dlg, "title")->height(), 36);
    QCOMPARE(child<QWidget>(&dlg, "widget_3")->height(), 60);
    QCOMPARE(child<QPushButton>(&dlg, "ok_btn")->size().height(), 40);
    QVERIFY(child<QPushButton>(&dlg, "ok_btn")->isDefault());
    for (const char *name : {"com_codex", "com_sample_rate", "com_channels"}) {
        QCOMPARE(child<CustomCombos>(&dlg, name)->height(), 24);
        QVERIFY(child<CustomCombos>(&dlg, name)->width() >= 85);
    }
}

void TestAudioSettingDlg::preselection_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("codecs");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QString>("shownChoice");
    QTest::addColumn<QString>("accepted");

    const QStringList both = {"Mono", "Stereo"};
    QTest::newRow("MP4, mp3 source: AAC wins")
        << "mp4"
        << "mp3" << QStringList {"AAC", "MP3"} << both << "AAC 44100 Stereo"
        << "aac 44100 2 1 0";
    QTest::newRow("AVI, vorbis source")
        << "AVI"
        << "vorbis" << QStringList {"MP3", "WMA", "VORBIS"} << both << "VORBIS 44100 Stereo"
        << "vorbis 44100 2 0 0";
    QTest::newRow("WEBM, AAC 44100: first codec, highest rate")
        << "webm"
        << "aac44" << QStringList {"OPUS", "VORBIS"} << both << "OPUS 48000 Stereo"
        << "opus 48000 2 1 0";
    QTest::newRow("OGG, mono source: stereo only")
        << "ogg"
        << "aacMono" << QStringList {"VORBIS", "OPUS"} << QStringList {"Stereo"}
        << "VORBIS 44100 Stereo"
        << "vorbis 44100 2 1 0";
    QTest::newRow("six channels: stereo, always differs")
        << "VOB"
        << "ac3Six" << QStringList {"PCM", "AC3", "MP2"} << both << "AC3 48000 Stereo"
        << "ac3 48000 2 1 0";
    QTest::newRow("AAC 44100 stereo into MP4: unchanged")
        << "MP4"
        << "aac44" << QStringList {"AAC", "MP3"} << both << "AAC 44100 Stereo"
        << "aac 44100 2 0 0";
    QTest::newRow("mono source") << "M4A"
                                 << "aacMono" << QStringList {"AAC", "ALAC"} << both
                                 << "AAC 44100 Mono"
                                 << "aac 44100 1 0 0";
    QTest::newRow("no audio: fallbacks, differs")
        << "MP4"
        << "noAudio" << QStringList {"AAC", "MP3"} << both << "AAC 48000 Stereo"
        << "aac 48000 2 1 0";
    QTest::newRow("container not in the table")
        << "xyz"
        << "aac44" << QStringList {"Original"} << both << "Original 48000 Stereo"
        << "original 48000 2 1 0";
}

void TestAudioSettingDlg::preselection()
{
    QFETCH(QString, container);
    QFETCH(QString, source);
    QFETCH(QStringList, codecs);
    QFETCH(QStringList, channels);
    QFETCH(QString, shownChoice);
    QFETCH(QString, accepted);

    AudioSettingDlg dlg(nullptr);
    const int before = queued_event_names().size();
    dlg.setFormat(format_for(container), media(source));
    QCOMPARE(entries(child<CustomCombos>(&dlg, "com_codex")), codecs);
    QCOMPARE(entries(child<CustomCombos>(&dlg, "com_channels")), channels);
    QCOMPARE(shown(dlg), shownChoice);
    QCOMPARE(chosen(dlg), accepted);
    QCOMPARE(events_since(before), QStringList());
}

// A kept dialog given a new container offers that container's lists; the source is probed again.
void TestAudioSettingDlg::newFormatRefillsKeptDialog()
{
    AudioSettingDlg dlg(nullptr);
    dlg.setFormat(format_for("MKV"), media("vorbis"));
    QCOMPARE(entries(child<CustomCombos>(&dlg, "com_codex")),
             QStringList({"AAC", "MP3", "OPUS", "ALAC", "VORBIS"}));
    dlg.setFormat(format_for("OGG"), media("vorbis"));
    QCOMPARE(entries(child<CustomCombos>(&dlg, "com_codex")), QStringList({"VORBIS", "OPUS"}));
    QCOMPARE(entries(child<CustomCombos>(&dlg, "com_sample_rate")),
             QStringList({"22050", "32000", "44100", "48000"}));
    QCOMPARE(chosen(dlg), QStringLiteral("vorbis 44100 2 0 0"));

    // A probe that fails later keeps the values of the last good one.
    dlg.setFormat(format_for("AVI"), media("noAudio"));
    QCOMPARE(chosen(dlg), QStringLiteral("vorbis 44100 2 0 0"));
}

void TestAudioSettingDlg::reselectStoredChoice_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("shownChoice");

    // The dialog starts at the mono source's own values: AAC 44100 Mono.
    QTest::newRow("aac 44100 Stereo")
        << QStringList {"aac", "44100", "Stereo"} << "AAC 44100 Stereo";
    QTest::newRow("any case") << QStringList {"Mp3", "32000", "MONO"} << "MP3 32000 Mono";
    QTest::newRow("codec not offered: nothing applied")
        << QStringList {"flac", "22050", "Stereo"} << "AAC 44100 Mono";
    QTest::newRow("first use: all empty") << QStringList {"", "", ""} << "AAC 44100 Mono";
    QTest::newRow("rate not offered: highest of the codec")
        << QStringList {"mp3", "96000", "Stereo"} << "MP3 48000 Stereo";
}

void TestAudioSettingDlg::reselectStoredChoice()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, shownChoice);

    AudioSettingDlg dlg(nullptr);
    dlg.setFormat(format_for("MP4"), media("aacMono"));
    dlg.setFormatByApplyList(stored.at(0), stored.at(1), stored.at(2));
    QCOMPARE(shown(dlg), shownChoice);
}

void TestAudioSettingDlg::changeEventsOnlyForChanges()
{
    AudioSettingDlg dlg(nullptr);
    auto *codec = child<CustomCombos>(&dlg, "com_codex");
    auto *rate = child<CustomCombos>(&dlg, "com_sample_rate");
    auto *channels = child<CustomCombos>(&dlg, "com_channels");
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    int before = queued_event_names().size();
    dlg.setFormat(format_for("MP4"), media("aac44"));
    dlg.setFormat(format_for("MP4"), media("aac44"));
    QCOMPARE(events_since(before), QStringList());

    // The user picks MP3: one codec event, one sample-rate event per step of the refill.
    QTest::keyClick(codec, Qt::Key_Down);
    QCOMPARE(codec->currentText(), QStringLiteral("MP3"));
    QCOMPARE(rate->currentText(), QStringLiteral("48000"));
    QStringList events = events_since(before);
    QCOMPARE(events.count("Converter_audio_setting_codec"), 1);
    QVERIFY(events.count("Converter_audio_setting_samplerate") >= 1);
    QVERIFY(events.count("Converter_audio_setting_samplerate") <= 3);
    QCOMPARE(events.last(), QStringLiteral("Converter_audio_setting_codec"));
    QCOMPARE(events.size(), 1 + events.count("Converter_audio_setting_samplerate"));

    before = queued_event_names().size();
    QTest::keyClick(rate, Qt::Key_Up);
    QTest::keyClick(channels, Qt::Key_Up);
    QTest::mouseClick(child<QCheckBox>(&dlg, "check_apply_all"), Qt::LeftButton);
    QCOMPARE(events_since(before),
             QStringList({"Converter_audio_setting_samplerate", "Converter_audio_setting_channel",
                          "Converter_audio_setting_apply_all"}));

    // Handlers are attached once, however often the format is set.
    dlg.setFormat(format_for("MP4"), media("aac44"));
    before = queued_event_names().size();
    QTest::keyClick(codec, Qt::Key_Down);
    QCOMPARE(events_since(before).count("Converter_audio_setting_codec"), 1);
}

void TestAudioSettingDlg::getFormatClearsApplyToAll()
{
    AudioSettingDlg dlg(nullptr);
    dlg.setFormat(format_for("MP4"), media("aac44"));
    auto *applyAll = child<QCheckBox>(&dlg, "check_apply_all");
    applyAll->setChecked(true);
    const int before = queued_event_names().size();
    QCOMPARE(chosen(dlg), QStringLiteral("aac 44100 2 0 1"));
    QVERIFY(!applyAll->isChecked());
    QCOMPARE(events_since(before), QStringList({"Converter_audio_setting_apply_all"}));
    QCOMPARE(chosen(dlg), QStringLiteral("aac 44100 2 0 0"));
}

void TestAudioSettingDlg::cancelRestoresSource_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("restored");

    QTest::newRow("cancel") << "cancel_btn"
                            << "aacMono"
                            << "AAC 44100 Mono";
    QTest::newRow("close") << "close_btn"
                           << "aac44"
                           << "AAC 44100 Stereo";
    // The source codec is not offered for MP4: the codec stays as chosen.
    QTest::newRow("cancel, vorbis source") << "cancel_btn"
                                           << "vorbis"
                                           << "MP3 44100 Stereo";
}

void TestAudioSettingDlg::cancelRestoresSource()
{
    QFETCH(QString, button);
    QFETCH(QString, source);
    QFETCH(QString, restored);

    AudioSettingDlg dlg(nullptr);
    dlg.setFormat(format_for("MP4"), media(source));
    const int result = exec_with(&dlg, [&] {
        dlg.setFormatByApplyList("mp3", "22050", "Stereo");
        child<QCheckBox>(&dlg, "check_apply_all")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(&dlg, qPrintable(button)), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dlg.isVisible());
    QCOMPARE(shown(dlg), restored);
    QVERIFY(!child<QCheckBox>(&dlg, "check_apply_all")->isChecked());
}

void TestAudioSettingDlg::escapeRejectsWithoutReset()
{
    AudioSettingDlg dlg(nullptr);
    dlg.setFormat(format_for("MP4"), media("aac44"));
    const int result = exec_with(&dlg, [&] {
        dlg.setFormatByApplyList("mp3", "22050", "Mono");
        child<QCheckBox>(&dlg, "check_apply_all")->setChecked(true);
        key_click(&dlg, Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(shown(dlg), QStringLiteral("MP3 22050 Mono"));
    QVERIFY(child<QCheckBox>(&dlg, "check_apply_all")->isChecked());

    // OK accepts and leaves the choice for getFormat.
    QCOMPARE(
        exec_with(&dlg,
                  [&] { QTest::mouseClick(child<QPushButton>(&dlg, "ok_btn"), Qt::LeftButton); }),
        int(QDialog::Accepted));
    QCOMPARE(chosen(dlg), QStringLiteral("mp3 22050 1 1 1"));
}

void TestAudioSettingDlg::languageChangeRelabelsChannels()
{
    AudioSettingDlg ogg(nullptr);
    ogg.setFormat(format_for("OGG"), media("aacMono"));
    AudioSettingDlg mp4(nullptr);
    mp4.setFormat(format_for("MP4"), media("aacMono"));

    TableTranslator translator;
    translator.add("AudioSettingDlg", "Mono", "Einkanal");
    translator.add("AudioSettingDlg", "Stereo", "Zweikanal");
    translator.add("AudioSettingDlg", " These settings will be applied to all files in the list.",
                   "Für alle");
    translator.add("audio_setting_dlgClass", "Codec:", "Kodek:");
    QCoreApplication::installTranslator(&translator);

    QTRY_COMPARE_WITH_TIMEOUT(entries(child<CustomCombos>(&ogg, "com_channels")),
                              QStringList({"Zweikanal"}), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(entries(child<CustomCombos>(&mp4, "com_channels")),
                              QStringList({"Einkanal", "Zweikanal"}), 2000);
    QCOMPARE(child<QLabel>(&mp4, "label_2")->text(), QStringLiteral("Kodek:"));
    QCOMPARE(child<StdButton>(&mp4, "help")->customTip()->text(), QStringLiteral("Für alle"));
    QCOMPARE(shown(mp4), QStringLiteral("AAC 44100 Einkanal"));
    QCOMPARE(chosen(ogg), QStringLiteral("vorbis 44100 2 1 0"));
    QCOMPARE(chosen(mp4), QStringLiteral("aac 44100 1 0 0"));

    // A row's stored English channel word still finds its translated entry.
    mp4.setFormatByApplyList("aac", "44100", "Stereo");
    QCOMPARE(shown(mp4), QStringLiteral("AAC 44100 Zweikanal"));
    mp4.setFormatByApplyList("aac", "44100", "Mono");
    QCOMPARE(shown(mp4), QStringLiteral("AAC 44100 Einkanal"));

    // A new fill after the change takes the translated words too.
    mp4.setFormat(format_for("MP4"), media("aac44"));
    QCOMPARE(shown(mp4), QStringLiteral("AAC 44100 Zweikanal"));

    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(entries(child<CustomCombos>(&mp4, "com_channels")),
                              QStringList({"Mono", "Stereo"}), 2000);
}

QTEST_MAIN(TestAudioSettingDlg)
#include "tst_audio_setting_dlg.moc"
