#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "dialogs/custom_output_settings_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "format_dialog_test_helpers.h"
#include "media/output_format_recently.h"
#include "output_format_records.h"
#include "widget_test_helpers.h"

using namespace widget_test;

typedef QVector<AVOutputFormat> Formats;
typedef QVector<VideoFormat> Sizes;

namespace {

// A row of a tool page as the dialog sees it.
class RecordingRow : public IOutputFormatChangable
{
public:
    void setOutputFormat(const AVOutputFormat &format) override { received.append(format); }
    Formats received;
};

Formats recently_file_items()
{
    OutputFormatRecently reader;
    reader.readConfig();
    return reader.getItems();
}

void write_recently_file(const Formats &newestFirst)
{
    OutputFormatRecently writer;
    writer.clear();
    for (int i = newestFirst.size() - 1; i >= 0; --i)
        writer.addItem(newestFirst.at(i));
    writer.writeConfig();
}

const QStringList kCommonSizes = {"Same as Source", "HD 1080P", "HD 720P",
                                  "640P",           "SD 480P",  "4K Video"};

} // namespace

class TestOutputFormatDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void videoSuffixesAndSizes();
    void commonListStaysSixAcrossSuffixChanges();
    void audioSuffixesAndSteps_data();
    void audioSuffixesAndSteps();
    void devicePresets();
    void webVideoPresets();

    void pickGoesToTheRowOrOutAsSignal();
    void devicePicksAreMp4AndKeepTheVideoSuffix();
    void audioPicksAndDefaultMp3();
    void searchFiltersTheList();
    void returnInSearchFieldKeepsDialog();
    void tabsShowTheirPages();

    void addAndCancelCustomSize();
    void removeCustomSizeAfterDeviceVisit();

    void recentlyTabRowsAndPicks();
    void recentlyRemoveButtonRemovesThatEntry();
    void recentlyFollowsWritesElsewhere();

    void languageChangeRetranslatesTheFormOnly();

private:
    OutputFormatDialog *makeShownDialog();
    QScopedPointer<OutputFormatDialog> m_dialog;
};

void TestOutputFormatDialog::init()
{
    QDir(QFileInfo(CustomVideoOutputConfigManager::configFilePath()).absolutePath())
        .removeRecursively();
    QFile::remove(OutputFormatRecently::getConfigFilePath());
}

void TestOutputFormatDialog::cleanup()
{
    m_dialog.reset();
}

OutputFormatDialog *TestOutputFormatDialog::makeShownDialog()
{
    m_dialog.reset(new OutputFormatDialog);
    m_dialog->move(40, 40);
    m_dialog->show();
    if (!QTest::qWaitForWindowExposed(m_dialog.data()))
        qWarning("dialog not exposed");
    return m_dialog.data();
}

void TestOutputFormatDialog::videoSuffixesAndSizes()
{
    OutputFormatDialog *dialog = makeShownDialog();
    auto *list = child<QListWidget>(dialog, "listVideo");
    auto *table = child<QTableWidget>(dialog, "tableVideoFormat");
    const QStringList suffixes = {"MP4", "MKV",  "MOV", "WMV", "M4V", "AVI", "MPG",
                                  "VOB", "WEBM", "OGV", "3GP", "FLV", "F4V"};
    QCOMPARE(list_texts(list), suffixes);
    QCOMPARE(list->currentRow(), 0);

    for (const QString &suffix : suffixes) {
        click_list_item(list, suffix);
        if (suffix == "VOB") {
            QCOMPARE(column_texts(table, 1), (QStringList {"Same as Source", "480 DVD-Video"}));
            QCOMPARE(column_texts(table, 2), (QStringList {"Auto", "720*480"}));
        } else if (suffix == "3GP") {
            QCOMPARE(column_texts(table, 1), (QStringList {"3GP1", "3GP2"}));
            QCOMPARE(column_texts(table, 2), (QStringList {"176*144", "352*288"}));
        } else {
            QCOMPARE(column_texts(table, 1), kCommonSizes);
            QCOMPARE(column_texts(table, 2), (QStringList {"Auto", "1920*1080", "1280*720",
                                                           "960*640", "640*480", "4096*2160"}));
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->rowHeight(row), 48);
            QVERIFY(!remove_button(table, row, 3));
        }
    }
}

void TestOutputFormatDialog::commonListStaysSixAcrossSuffixChanges()
{
    CustomVideoOutputConfigManager::saveConfigurations("MP4",
                                                       {VideoFormat(1280, 720, "1280*720", true)});
    OutputFormatDialog *dialog = makeShownDialog();
    auto *list = child<QListWidget>(dialog, "listVideo");
    auto *table = child<QTableWidget>(dialog, "tableVideoFormat");

    for (int round = 0; round < 4; ++round) {
        click_list_item(list, "MKV");
        QCOMPARE(column_texts(table, 1), kCommonSizes);
        click_list_item(list, "MP4");
        QCOMPARE(column_texts(table, 1), kCommonSizes + QStringList {"1280*720"});
    }
    QVERIFY(remove_button(table, 6, 3));
    QCOMPARE(remove_button(table, 6, 3)->toolTip(), QStringLiteral("Remove"));
}

void TestOutputFormatDialog::audioSuffixesAndSteps_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QStringList>("bitRates");
    const QStringList steps = {"Same as source", "High Quality", "Medium Quality", "Low Quality"};
    const QStringList rates = {"Auto", "320kbps", "256kbps", "128kbps"};
    QTest::newRow("MP3") << "MP3" << steps << rates;
    QTest::newRow("OGG") << "OGG" << steps << rates;
    QTest::newRow("FLAC") << "FLAC" << QStringList {"Same as source"}
                          << QStringList {"Loseless Quality"};
}

void TestOutputFormatDialog::audioSuffixesAndSteps()
{
    QFETCH(QString, suffix);
    OutputFormatDialog *dialog = makeShownDialog();
    auto *list = child<QListWidget>(dialog, "listAudio");
    auto *table = child<QTableWidget>(dialog, "tableAudioFormat");
    QCOMPARE(list_texts(list),
             (QStringList {"MP3", "WAV", "M4A", "WMA", "AAC", "FLAC", "AC3", "M4R", "OGG"}));

    QTest::mouseClick(child<QPushButton>(dialog, "btnAudio"), Qt::LeftButton);
    click_list_item(list, "WAV");
    click_list_item(list, suffix);
    QTEST(column_texts(table, 1), "descriptions");
    QTEST(column_texts(table, 2), "bitRates");
}

void TestOutputFormatDialog::devicePresets()
{
    OutputFormatDialog *dialog = makeShownDialog();
    auto *list = child<QListWidget>(dialog, "listDevice");
    auto *table = child<QTableWidget>(dialog, "tableDeviceFormat");
    const QStringList brands = {"Apple", "Samsung", "Huawei", "Xiaomi", "Sony", "Andriod"};
    QCOMPARE(list_texts(list), brands);

    const QVector<int> counts = {31, 23, 24, 9, 6, 4};
    QHash<QString, QString> sizes;
    for (int i = 0; i < brands.size(); ++i) {
        click_list_item(list, brands.at(i));
        QCOMPARE(table->rowCount(), counts.at(i));
        for (int row = 0; row < table->rowCount(); ++row)
            sizes.insert(table->item(row, 1)->text(), table->item(row, 2)->text());
    }
    QCOMPARE(sizes.value("iPhone14"), QStringLiteral("2532*1170"));
    QCOMPARE(sizes.value("iPhone8"), QStringLiteral("1334*750"));
    QCOMPARE(sizes.value("iPhone7"), QStringLiteral("1344*750"));
    QCOMPARE(sizes.value("iPhone6 Plus"), QStringLiteral("1344*750"));
    QCOMPARE(sizes.value("Galaxy S20 FE"), QStringLiteral("1080*2400"));
    QCOMPARE(sizes.value("SONY Walkman"), QStringLiteral("320*320"));
    QCOMPARE(sizes.value("Android General"), QStringLiteral("Auto"));
    QCOMPARE(sizes.value("Android 480P"), QStringLiteral("720*480"));
}

void TestOutputFormatDialog::webVideoPresets()
{
    OutputFormatDialog *dialog = makeShownDialog();
    auto *list = child<QListWidget>(dialog, "listWebVideo");
    auto *table = child<QTableWidget>(dialog, "tableWebVideo");
    QCOMPARE(list_texts(list), (QStringList {"YouTube", "TikTok", "Facebook", "Instagram",
                                             "Twitter", "Likee", "Vimeo", "Amazon"}));

    int total = 0;
    for (const QString &site : list_texts(list)) {
        click_list_item(list, site);
        total += table->rowCount();
        if (site == "Instagram") {
            QCOMPARE(column_texts(table, 1),
                     (QStringList {"HD 1080P", "HD 720P", "SD 540P", "SD 360P"}));
            QCOMPARE(column_texts(table, 2),
                     (QStringList {"1080*1920", "720*1280", "480*854", "360*640"}));
        }
        if (site == "Facebook")
            QCOMPARE(column_texts(table, 2), (QStringList {"1280*720", "854*480", "640*360"}));
    }
    QCOMPARE(total, 30);
}

void TestOutputFormatDialog::pickGoesToTheRowOrOutAsSignal()
{
    OutputFormatDialog *dialog = makeShownDialog();
    QSignalSpy changed(dialog, &OutputFormatDialog::outputFormatChanged);
    auto *table = child<QTableWidget>(dialog, "tableVideoFormat");
    RecordingRow row;
    const AVOutputFormat mkv720 = make_video_output("MKV", VideoFormat(1280, 720, "HD 720P"));

    dialog->setItemToApplyOutput(&row);
    click_list_item(child<QListWidget>(dialog, "listVideo"), "MKV");
    click_cell(table, row_with_text(table, 1, "HD 720P"), 2);
    QCOMPARE(row.received, Formats {mkv720});
    QCOMPARE(row.received.first().mediaType, 1);
    QCOMPARE(row.received.first().videoFormat.width, 1280);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!dialog->isVisible());

    // The row stays the target for the next opening.
    dialog->show();
    click_cell(table, row_with_text(table, 1, "HD 1080P"), 0);
    QCOMPARE(row.received.size(), 2);
    QCOMPARE(row.received.last(), make_video_output("MKV", VideoFormat(1920, 1080, "HD 1080P")));
    QCOMPARE(changed.count(), 0);

    dialog->setItemToApplyOutput(nullptr);
    dialog->show();
    click_cell(table, row_with_text(table, 1, "HD 720P"), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<AVOutputFormat>(), mkv720);
    QCOMPARE(row.received.size(), 2);
    QVERIFY(!dialog->isVisible());
}

void TestOutputFormatDialog::devicePicksAreMp4AndKeepTheVideoSuffix()
{
    OutputFormatDialog *dialog = makeShownDialog();
    CustomVideoOutputConfigManager::saveConfigurations("MKV",
                                                       {VideoFormat(800, 600, "800*600", true)});
    RecordingRow row;
    dialog->setItemToApplyOutput(&row);
    click_list_item(child<QListWidget>(dialog, "listVideo"), "MKV");

    QTest::mouseClick(child<QPushButton>(dialog, "btnDevice"), Qt::LeftButton);
    click_list_item(child<QListWidget>(dialog, "listDevice"), "Andriod");
    auto *devices = child<QTableWidget>(dialog, "tableDeviceFormat");
    click_cell(devices, row_with_text(devices, 1, "Android General"), 1);
    QCOMPARE(row.received.size(), 1);
    const AVOutputFormat general = row.received.last();
    QCOMPARE(general.mediaType, 1);
    QCOMPARE(general.suffix, QStringLiteral("MP4"));
    QCOMPARE(general.videoFormat.deviceFlag, VideoFormat::DevicePreset);
    QCOMPARE(QSize(general.videoFormat.width, general.videoFormat.height), QSize(0, 0));
    QCOMPARE(general.getDescription(), QStringLiteral("Android General"));
    QCOMPARE(general.getResolution(), QStringLiteral("Auto"));

    dialog->show();
    QTest::mouseClick(child<QPushButton>(dialog, "btnWebVideo"), Qt::LeftButton);
    click_list_item(child<QListWidget>(dialog, "listWebVideo"), "TikTok");
    auto *sites = child<QTableWidget>(dialog, "tableWebVideo");
    click_cell(sites, row_with_text(sites, 1, "HD 720P"), 2);
    QCOMPARE(row.received.size(), 2);
    QCOMPARE(row.received.last(),
             make_video_output("MP4", VideoFormat(720, 1280, "HD 720P", QStringLiteral("TikTok"))));
    QCOMPARE(row.received.last().getDescription(), QStringLiteral("TikTok HD 720P"));

    // Back on the Video tab, MKV is still the suffix of a pick.
    dialog->show();
    QTest::mouseClick(child<QPushButton>(dialog, "btnVideo"), Qt::LeftButton);
    auto *sizes = child<QTableWidget>(dialog, "tableVideoFormat");
    QCOMPARE(column_texts(sizes, 1), kCommonSizes + QStringList {"800*600"});
    click_cell(sizes, row_with_text(sizes, 1, "800*600"), 1);
    QCOMPARE(row.received.last(), make_video_output("MKV", VideoFormat(800, 600, "800*600", true)));
}

void TestOutputFormatDialog::audioPicksAndDefaultMp3()
{
    OutputFormatDialog *dialog = makeShownDialog();
    QSignalSpy changed(dialog, &OutputFormatDialog::outputFormatChanged);
    auto *list = child<QListWidget>(dialog, "listAudio");
    auto *table = child<QTableWidget>(dialog, "tableAudioFormat");
    auto *stack = child<QStackedWidget>(dialog, "stackedWidget");

    QTest::mouseClick(child<QPushButton>(dialog, "btnAudio"), Qt::LeftButton);
    click_cell(table, 1, 2);
    QCOMPARE(changed.count(), 1);
    AVOutputFormat picked = changed.last().first().value<AVOutputFormat>();
    QCOMPARE(picked, make_audio_output("MP3", AudioFormat::HighQuality, "High Quality"));
    QCOMPARE(picked.getDescription(), QStringLiteral("MP3 High Quality"));
    QCOMPARE(picked.getResolution(), QStringLiteral("320kbps"));

    dialog->show();
    click_list_item(list, "FLAC");
    click_cell(table, 0, 1);
    QCOMPARE(changed.last().first().value<AVOutputFormat>(),
             make_audio_output("FLAC", AudioFormat::SameAsSource, "Same as source"));

    // The default pick shows the Audio tab and takes the first step of the current audio suffix.
    dialog->show();
    QTest::mouseClick(child<QPushButton>(dialog, "btnRecent"), Qt::LeftButton);
    click_list_item(list, "MP3");
    dialog->selectDefaultMp3();
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().first().value<AVOutputFormat>(),
             make_audio_output("MP3", AudioFormat::SameAsSource, "Same as source"));
    QVERIFY(child<QPushButton>(dialog, "btnAudio")->isChecked());
    QCOMPARE(stack->currentWidget(), child<QWidget>(dialog, "stackedWidgetAudio"));
    QVERIFY(!dialog->isVisible());
}

void TestOutputFormatDialog::searchFiltersTheList()
{
    OutputFormatDialog *dialog = makeShownDialog();
    auto *list = child<QListWidget>(dialog, "listVideo");
    auto *table = child<QTableWidget>(dialog, "tableVideoFormat");
    auto *search = child<QLineEdit>(dialog, "lineEditSearchVideo");

    for (const QString &typed : {QStringLiteral("mp"), QStringLiteral("MP")}) {
        search->clear();
        click_list_item(list, "3GP");
        QTest::keyClicks(search, typed);
        QCOMPARE(list_texts(list, true), (QStringList {"MP4", "MPG"}));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("MP4"));
        QCOMPARE(column_texts(table, 1), kCommonSizes);
    }

    // No match: every item is hidden, the current item and the table stay.
    search->clear();
    click_list_item(list, "3GP");
    QTest::keyClicks(search, "xyz");
    QCOMPARE(list_texts(list, true), QStringList());
    QCOMPARE(list->currentItem()->text(), QStringLiteral("3GP"));
    QCOMPARE(column_texts(table, 1), (QStringList {"3GP1", "3GP2"}));

    // Showing the dialog again empties the field, shows all items and selects the first.
    dialog->hide();
    dialog->show();
    QCOMPARE(search->text(), QString());
    QCOMPARE(list_texts(list, true).size(), 13);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(column_texts(table, 1), kCommonSizes);

    // The other tabs' fields filter their own lists the same way.
    QTest::keyClicks(child<QLineEdit>(dialog, "lineEditSearchDevice"), "sa");
    QCOMPARE(list_texts(child<QListWidget>(dialog, "listDevice"), true), QStringList {"Samsung"});
    QCOMPARE(child<QTableWidget>(dialog, "tableDeviceFormat")->rowCount(), 23);
    QTest::keyClicks(child<QLineEdit>(dialog, "lineEditSearchAudio"), "m4");
    QCOMPARE(list_texts(child<QListWidget>(dialog, "listAudio"), true),
             (QStringList {"M4A", "M4R"}));
    QTest::keyClicks(child<QLineEdit>(dialog, "lineEditSearchWebVideo"), "TOK");
    QCOMPARE(list_texts(child<QListWidget>(dialog, "listWebVideo"), true), QStringList {"TikTok"});
}

void TestOutputFormatDialog::returnInSearchFieldKeepsDialog()
{
    OutputFormatDialog *dialog = makeShownDialog();
    auto *stack = child<QStackedWidget>(dialog, "stackedWidget");
    for (const char *name : {"lineEditSearchVideo", "lineEditSearchAudio", "lineEditSearchDevice",
                             "lineEditSearchWebVideo"}) {
        auto *search = child<QLineEdit>(dialog, name);
        QWidget *page = search->parentWidget()->parentWidget()->parentWidget();
        stack->setCurrentWidget(page);
        search->setFocus();
        QTest::keyClicks(search, "m");
        QTest::keyClick(search, Qt::Key_Return);
        QTest::keyClick(search, Qt::Key_Enter);
        QVERIFY(dialog->isVisible());
        QCOMPARE(stack->currentWidget(), page);
    }
}

void TestOutputFormatDialog::tabsShowTheirPages()
{
    OutputFormatDialog *dialog = makeShownDialog();
    auto *stack = child<QStackedWidget>(dialog, "stackedWidget");
    QCOMPARE(dialog->size(), QSize(580, 440));
    QVERIFY(dialog->windowFlags() & Qt::Popup);
    QVERIFY(child<QPushButton>(dialog, "btnVideo")->isChecked());
    QCOMPARE(stack->currentWidget(), child<QWidget>(dialog, "stackedWidgetVideo"));

    const QVector<QPair<const char *, const char *>> tabs = {
        {"btnRecent", "stackedWidgetRecently"},
        {"btnAudio", "stackedWidgetAudio"},
        {"btnDevice", "stackedWidgetDevice"},
        {"btnWebVideo", "stackedWidgetWebVideo"},
        {"btnVideo", "stackedWidgetVideo"}};
    for (const auto &tab : tabs) {
        QTest::mouseClick(child<QPushButton>(dialog, tab.first), Qt::LeftButton);
        QCOMPARE(stack->currentWidget(), child<QWidget>(dialog, tab.second));
        int checked = 0;
        for (const auto &other : tabs)
            checked += child<QPushButton>(dialog, other.first)->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QVERIFY(child<QPushButton>(dialog, tab.first)->isChecked());
    }

    // The shown tab stays from one opening to the next.
    QTest::mouseClick(child<QPushButton>(dialog, "btnDevice"), Qt::LeftButton);
    dialog->hide();
    dialog->show();
    QCOMPARE(stack->currentWidget(), child<QWidget>(dialog, "stackedWidgetDevice"));
}

void TestOutputFormatDialog::addAndCancelCustomSize()
{
    OutputFormatDialog *dialog = makeShownDialog();
    auto *table = child<QTableWidget>(dialog, "tableVideoFormat");
    click_list_item(child<QListWidget>(dialog, "listVideo"), "MP4");

    add_custom_size(dialog, "btnAddVideoCustomSettings", "1280", "720", true);
    QVERIFY(dialog->isVisible());
    QCOMPARE(column_texts(table, 1), kCommonSizes + QStringList {"1280*720"});
    QVERIFY(remove_button(table, 6, 3));
    QCOMPARE(CustomVideoOutputConfigManager::loadConfigurations("MP4"),
             Sizes {VideoFormat(1280, 720, "1280*720", true)});

    // The same size again is a second row.
    add_custom_size(dialog, "btnAddVideoCustomSettings", "1280", "720", true);
    QCOMPARE(column_texts(table, 1), kCommonSizes + QStringList({"1280*720", "1280*720"}));
    QCOMPARE(CustomVideoOutputConfigManager::loadConfigurations("MP4").size(), 2);

    const QString before = QString::fromUtf8([] {
        QFile file(CustomVideoOutputConfigManager::configFilePath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }());
    add_custom_size(dialog, "btnAddVideoCustomSettings", "640", "360", false);
    QVERIFY(dialog->isVisible());
    QCOMPARE(column_texts(table, 1), kCommonSizes + QStringList({"1280*720", "1280*720"}));
    QFile file(CustomVideoOutputConfigManager::configFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), before);

    // A size typed below the limits is stored clamped.
    add_custom_size(dialog, "btnAddVideoCustomSettings", "100", "", true);
    QCOMPARE(column_texts(table, 1).last(), QStringLiteral("176*144"));
    QVERIFY(CustomVideoOutputConfigManager::loadConfigurations("MKV").isEmpty());
}

void TestOutputFormatDialog::removeCustomSizeAfterDeviceVisit()
{
    CustomVideoOutputConfigManager::saveConfigurations(
        "MKV", {VideoFormat(640, 360, "640*360", true), VideoFormat(800, 600, "800*600", true)});
    CustomVideoOutputConfigManager::saveConfigurations("MP4",
                                                       {VideoFormat(1280, 720, "1280*720", true)});
    OutputFormatDialog *dialog = makeShownDialog();
    auto *table = child<QTableWidget>(dialog, "tableVideoFormat");
    click_list_item(child<QListWidget>(dialog, "listVideo"), "MKV");
    QTest::mouseClick(child<QPushButton>(dialog, "btnDevice"), Qt::LeftButton);
    click_list_item(child<QListWidget>(dialog, "listDevice"), "Samsung");
    QTest::mouseClick(child<QPushButton>(dialog, "btnVideo"), Qt::LeftButton);

    QSignalSpy changed(dialog, &OutputFormatDialog::outputFormatChanged);
    QPushButton *first = remove_button(table, 6, 3);
    QVERIFY(first);
    table->scrollToBottom();
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(column_texts(table, 1), kCommonSizes + QStringList {"800*600"});
    QCOMPARE(CustomVideoOutputConfigManager::loadConfigurations("MKV"),
             Sizes {VideoFormat(800, 600, "800*600", true)});
    QCOMPARE(CustomVideoOutputConfigManager::loadConfigurations("MP4"),
             Sizes {VideoFormat(1280, 720, "1280*720", true)});
    QCOMPARE(changed.count(), 0);
    QVERIFY(dialog->isVisible());

    // The remaining button, now one row up, removes the last one.
    QTest::mouseClick(remove_button(table, 6, 3), Qt::LeftButton);
    QCOMPARE(column_texts(table, 1), kCommonSizes);
    QSettings settings(CustomVideoOutputConfigManager::configFilePath(), QSettings::IniFormat);
    QCOMPARE(settings.value("MKV/size").toInt(), 0);
}

void TestOutputFormatDialog::recentlyTabRowsAndPicks()
{
    const AVOutputFormat mkv = make_video_output("MKV", VideoFormat(1280, 720, "HD 720P"));
    const AVOutputFormat mp3 = make_audio_output("MP3", AudioFormat::HighQuality, "High Quality");
    const AVOutputFormat flac =
        make_audio_output("FLAC", AudioFormat::SameAsSource, "Same as source");
    const AVOutputFormat source = make_video_output("MP4", VideoFormat());
    write_recently_file({mkv, mp3, flac, source});

    OutputFormatDialog *dialog = makeShownDialog();
    auto *table = child<QTableWidget>(dialog, "tableRecently");
    QTest::mouseClick(child<QPushButton>(dialog, "btnRecent"), Qt::LeftButton);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(column_texts(table, 1), (QStringList {"MKV HD 720P", "MP3", "FLAC", "MP4"}));
    QCOMPARE(column_texts(table, 2),
             (QStringList {"1280*720", "MP3 High Quality", "FLAC", "Auto"}));
    QCOMPARE(column_texts(table, 3), (QStringList {"1280*720", "320kbps", "auto", "Auto"}));
    for (int row = 0; row < 4; ++row) {
        QVERIFY(remove_button(table, row, 4));
        QCOMPARE(table->rowHeight(row), 48);
    }

    QSignalSpy changed(dialog, &OutputFormatDialog::outputFormatChanged);
    for (int column = 0; column < 4; ++column) {
        dialog->show();
        click_cell(table, 1, column);
        QCOMPARE(changed.count(), column + 1);
        QCOMPARE(changed.last().first().value<AVOutputFormat>(), mp3);
        QVERIFY(!dialog->isVisible());
    }
}

void TestOutputFormatDialog::recentlyRemoveButtonRemovesThatEntry()
{
    const AVOutputFormat mkv = make_video_output("MKV", VideoFormat(1280, 720, "HD 720P"));
    const AVOutputFormat mp3 = make_audio_output("MP3", AudioFormat::HighQuality, "High Quality");
    const AVOutputFormat wav = make_audio_output("WAV", AudioFormat::LowQuality, "Low Quality");
    // An entry of another media type has no row of its own.
    AVOutputFormat other = mkv;
    other.mediaType = 2;
    write_recently_file({mkv, other, mp3, wav});

    OutputFormatDialog *dialog = makeShownDialog();
    auto *table = child<QTableWidget>(dialog, "tableRecently");
    QTest::mouseClick(child<QPushButton>(dialog, "btnRecent"), Qt::LeftButton);
    QCOMPARE(column_texts(table, 1), (QStringList {"MKV HD 720P", "MP3", "WAV"}));

    QSignalSpy changed(dialog, &OutputFormatDialog::outputFormatChanged);
    QTest::mouseClick(remove_button(table, 1, 4), Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
    QVERIFY(dialog->isVisible());
    QCOMPARE(recently_file_items().size(), 3);
    QCOMPARE(recently_file_items().at(2), wav);
    QCOMPARE(column_texts(table, 1), (QStringList {"MKV HD 720P", "WAV"}));

    QTest::mouseClick(remove_button(table, 0, 4), Qt::LeftButton);
    QCOMPARE(recently_file_items().size(), 2);
    QCOMPARE(recently_file_items().at(1), wav);
    QCOMPARE(column_texts(table, 1), QStringList {"WAV"});

    // A click in the remove column outside the button chooses nothing.
    emit table->cellClicked(0, 4);
    QCOMPARE(changed.count(), 0);
}

void TestOutputFormatDialog::recentlyFollowsWritesElsewhere()
{
    write_recently_file({make_audio_output("MP3", AudioFormat::HighQuality, "High Quality")});
    OutputFormatDialog *dialog = makeShownDialog();
    auto *table = child<QTableWidget>(dialog, "tableRecently");
    QCOMPARE(column_texts(table, 1), QStringList {"MP3"});

    // As a finished job's follow-up action records its format.
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->addItem(make_video_output("MP4", VideoFormat(1920, 1080, "HD 1080P")));
    recently->writeConfig();
    QCOMPARE(column_texts(table, 1), (QStringList {"MP4 HD 1080P", "MP3"}));
    QCOMPARE(table->rowHeight(0), 48);
}

void TestOutputFormatDialog::languageChangeRetranslatesTheFormOnly()
{
    TableTranslator built;
    built.add("OutputFormatDialog", "High Quality", "Hohe Qualit\u00e4t");
    built.add("OutputFormatDialog", "Video", "Videos");
    QCoreApplication::installTranslator(&built);
    OutputFormatDialog *dialog = makeShownDialog();
    QCoreApplication::removeTranslator(&built);
    auto *audioTable = child<QTableWidget>(dialog, "tableAudioFormat");
    QCOMPARE(audioTable->item(1, 1)->text(), QStringLiteral("Hohe Qualit\u00e4t"));
    QCOMPARE(child<QPushButton>(dialog, "btnVideo")->text(), QStringLiteral("Videos"));

    TableTranslator later;
    later.add("OutputFormatDialog", "High Quality", "Haute qualit\u00e9");
    later.add("OutputFormatDialog", "Audio", "Son");
    QCoreApplication::installTranslator(&later);
    QTRY_COMPARE_WITH_TIMEOUT(child<QPushButton>(dialog, "btnAudio")->text(), QStringLiteral("Son"),
                              2000);
    QCOMPARE(child<QPushButton>(dialog, "btnVideo")->text(), QStringLiteral("Video"));
    // The quality steps keep the language they were made in, in the table and in a pick.
    click_list_item(child<QListWidget>(dialog, "listAudio"), "WAV");
    QCOMPARE(audioTable->item(1, 1)->text(), QStringLiteral("Hohe Qualit\u00e4t"));
    QSignalSpy changed(dialog, &OutputFormatDialog::outputFormatChanged);
    click_cell(audioTable, 1, 1);
    QCoreApplication::removeTranslator(&later);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<AVOutputFormat>().audioFormat.description,
             QStringLiteral("Hohe Qualit\u00e4t"));
}

QTEST_MAIN(TestOutputFormatDialog)
#include "tst_output_format_dialog.moc"
