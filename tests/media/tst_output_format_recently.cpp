#include <QtTest>

#include "media/output_format_recently.h"
#include "output_format_records.h"

#include <QSettings>

typedef QVector<AVOutputFormat> Formats;

namespace {

AVOutputFormat video(const QString &suffix, int width, int height, const QString &description)
{
    return make_video_output(suffix, VideoFormat(width, height, description));
}

const AVOutputFormat kMp4 = video("MP4", 1920, 1080, "HD 1080P");
const AVOutputFormat kMkv = video("MKV", 1280, 720, "HD 720P");
const AVOutputFormat kMp3 = make_audio_output("MP3", AudioFormat::HighQuality, "High Quality");

Formats written_and_read(const Formats &formats)
{
    OutputFormatRecently writer;
    writer.clear();
    for (int i = formats.size() - 1; i >= 0; --i)
        writer.addItem(formats.at(i));
    writer.writeConfig();
    OutputFormatRecently reader;
    reader.readConfig();
    return reader.getItems();
}

} // namespace

class TestOutputFormatRecently : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(OutputFormatRecently::getConfigFilePath()); }

    void addItem_data()
    {
        QTest::addColumn<Formats>("list");
        QTest::addColumn<AVOutputFormat>("added");
        QTest::addColumn<Formats>("result");
        QTest::newRow("new goes first")
            << Formats {kMp4, kMp3} << kMkv << Formats {kMkv, kMp4, kMp3};
        QTest::newRow("equal to newest") << Formats {kMp4, kMp3} << kMp4 << Formats {kMp4, kMp3};
        QTest::newRow("equal to older stays put")
            << Formats {kMp4, kMp3} << kMp3 << Formats {kMp4, kMp3};
        QTest::newRow("into empty") << Formats {} << kMp3 << Formats {kMp3};
    }

    void addItem()
    {
        QFETCH(Formats, list);
        QFETCH(AVOutputFormat, added);
        OutputFormatRecently recently;
        recently.clear();
        for (int i = list.size() - 1; i >= 0; --i)
            recently.addItem(list.at(i));
        recently.addItem(added);
        QTEST(recently.getItems(), "result");
        QCOMPARE(recently.hasItem(added), true);
        QVERIFY(!QFile::exists(OutputFormatRecently::getConfigFilePath()));
    }

    void customSizeIsItsOwnEntry()
    {
        OutputFormatRecently recently;
        recently.clear();
        AVOutputFormat custom = kMkv;
        custom.suffix = "MP4";
        custom.videoFormat = VideoFormat(1280, 720, "1280x720", true);
        AVOutputFormat catalogue = kMkv;
        catalogue.suffix = "MP4";
        recently.addItem(catalogue);
        recently.addItem(custom);
        QCOMPARE(recently.getItems().size(), 2);
    }

    void roundTrip()
    {
        AVOutputFormat device = video("MP4", 1170, 2532, "iPhone14");
        device.videoFormat.deviceFlag = VideoFormat::DevicePreset;
        AVOutputFormat web = video("MP4", 1280, 720, "YouTube 720P");
        web.videoFormat.website = "YouTube";
        AVOutputFormat tuned = kMp3;
        tuned.disableAudio = true;
        tuned.audioFormat.customAudio = true;
        tuned.audioFormat.codec = "libmp3lame";
        tuned.audioFormat.sampleRate = "48000";
        tuned.audioFormat.channels = "1";

        const Formats back = written_and_read({tuned, device, web, kMkv});
        QCOMPARE(back.size(), 4);
        QCOMPARE(back.at(0), kMp3);
        QCOMPARE(back.at(0).audioFormat.quality, AudioFormat::HighQuality);
        QCOMPARE(back.at(0).getDescription(), kMp3.getDescription());
        QCOMPARE(back.at(0).disableAudio, false);
        QCOMPARE(back.at(0).audioFormat.customAudio, false);
        QVERIFY(back.at(0).audioFormat.codec.isEmpty()
                && back.at(0).audioFormat.channels.isEmpty());
        QCOMPARE(back.at(1), device);
        QCOMPARE(back.at(1).videoFormat.deviceFlag, VideoFormat::NoDevice);
        QVERIFY(back.at(2) != web);
        QVERIFY(back.at(2).videoFormat.website.isEmpty());
        QCOMPARE(back.at(3), kMkv);

        QSettings file(OutputFormatRecently::getConfigFilePath(), QSettings::IniFormat);
        QCOMPARE(file.value("HistoryList/size").toInt(), 4);
        QCOMPARE(file.value("HistoryList/1/quality").toInt(), 1);
        QVERIFY(!file.contains("HistoryList/1/videoWidth"));
        QCOMPARE(file.value("HistoryList/4/videoHeight").toInt(), 720);
        QVERIFY(!file.contains("HistoryList/4/quality"));
    }

    void removeItem_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Formats>("result");
        QTest::newRow("before the start") << -1 << Formats {kMp4, kMp3};
        QTest::newRow("past the end") << 2 << Formats {kMp4, kMp3};
        QTest::newRow("first") << 0 << Formats {kMp3};
        QTest::newRow("last") << 1 << Formats {kMp4};
    }

    void removeItem()
    {
        QFETCH(int, index);
        OutputFormatRecently recently;
        recently.clear();
        recently.addItem(kMp3);
        recently.addItem(kMp4);
        recently.removeItem(index);
        QTEST(recently.getItems(), "result");
    }

    void emptyOrMissingFileGivesNothing()
    {
        OutputFormatRecently missing;
        missing.readConfig();
        QVERIFY(missing.getItems().isEmpty());

        QSettings file(OutputFormatRecently::getConfigFilePath(), QSettings::IniFormat);
        file.beginWriteArray("HistoryList", 0);
        file.endArray();
        file.sync();
        OutputFormatRecently empty;
        empty.readConfig();
        QVERIFY(empty.getItems().isEmpty());
    }

    // Filing a result before anything read the list keeps what the file held.
    void firstWriteKeepsOlderEntries()
    {
        written_and_read({kMp4, kMp3});
        OutputFormatRecently fresh;
        fresh.addItem(kMkv);
        fresh.writeConfig();
        OutputFormatRecently reader;
        reader.readConfig();
        QCOMPARE(reader.getItems(), (Formats {kMkv, kMp4, kMp3}));
    }

    void writeIsVisibleWhenAnnounced()
    {
        written_and_read({kMp4});
        OutputFormatRecently recently;
        recently.readConfig();
        recently.removeItem(0);
        recently.addItem(kMp3);
        Formats seen;
        connect(&recently, &OutputFormatRecently::dataChanged, this, [&seen] {
            OutputFormatRecently reader;
            reader.readConfig();
            seen = reader.getItems();
        });
        QSignalSpy changed(&recently, &OutputFormatRecently::dataChanged);
        recently.writeConfig();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(seen, Formats {kMp3});

        recently.clear();
        recently.writeConfig();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(seen, Formats {});
    }
};

QTEST_GUILESS_MAIN(TestOutputFormatRecently)
#include "tst_output_format_recently.moc"
