#include <QtTest>

#include "output_format_records.h"
#include "pages/image_converter/output_format/image_output_format_recently.h"

#include <QSettings>

typedef QVector<ImageOutputFormat> Formats;

namespace {

const ImageOutputFormat kPngHd = make_image_format("PNG", 1920, 1080);
const ImageOutputFormat kJpgSource = make_image_format("JPG");
const ImageOutputFormat kIcoCustom = make_image_format("ICO", 256, 256, true);

// Writes the list (first entry first) through a recently list of its own.
void write_list(const Formats &formats)
{
    ImageOutputFormatRecently writer;
    writer.clearItems();
    for (int i = formats.size() - 1; i >= 0; --i)
        writer.addItem(formats.at(i));
    writer.writeConfig();
}

Formats read_list()
{
    ImageOutputFormatRecently reader;
    reader.readConfig();
    return reader.getItems();
}

} // namespace

class TestImageOutputFormatRecently : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(ImageOutputFormatRecently::getConfigFilePath()); }

    void filePath()
    {
        QVERIFY(ImageOutputFormatRecently::getConfigFilePath().endsWith(
            "/data/image_output_format_recently.ini"));
        QCOMPARE(ImageOutputFormatRecently::instance(), ImageOutputFormatRecently::instance());
    }

    void addItem_data()
    {
        QTest::addColumn<Formats>("added"); // in the order of the calls
        QTest::addColumn<Formats>("result");
        QTest::newRow("twice is once") << Formats {kPngHd, kPngHd} << Formats {kPngHd};
        QTest::newRow("newest first")
            << Formats {kPngHd, kJpgSource} << Formats {kJpgSource, kPngHd};
        QTest::newRow("older one added again stays put")
            << Formats {kPngHd, kJpgSource, kPngHd} << Formats {kJpgSource, kPngHd};
        QTest::newRow("letter case makes two")
            << Formats {kPngHd, make_image_format("png", 1920, 1080)}
            << Formats {make_image_format("png", 1920, 1080), kPngHd};
        QTest::newRow("custom makes two")
            << Formats {kPngHd, make_image_format("PNG", 1920, 1080, true)}
            << Formats {make_image_format("PNG", 1920, 1080, true), kPngHd};
    }

    void addItem()
    {
        QFETCH(Formats, added);
        ImageOutputFormatRecently recently;
        QSignalSpy changed(&recently, &ImageOutputFormatRecently::dataChanged);
        for (const ImageOutputFormat &f : added)
            recently.addItem(f);
        QTEST(recently.getItems(), "result");
        for (const ImageOutputFormat &f : added)
            QVERIFY(recently.hasItem(f));
        QVERIFY(!recently.hasItem(make_image_format("BMP")));
        // Nothing is written before writeConfig.
        QVERIFY(!QFile::exists(ImageOutputFormatRecently::getConfigFilePath()));
        QCOMPARE(changed.count(), 0);
    }

    void fileHoldsTheArrayAlone()
    {
        write_list({kIcoCustom, kPngHd, kJpgSource});
        QSettings file(ImageOutputFormatRecently::getConfigFilePath(), QSettings::IniFormat);
        QStringList keys = file.allKeys();
        keys.sort();
        QStringList expected {"ImageHistoryList/size"};
        for (int i = 1; i <= 3; ++i)
            for (const char *key : {"custom", "height", "suffix", "width"})
                expected << QString("ImageHistoryList/%1/%2").arg(i).arg(key);
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(file.value("ImageHistoryList/size").toInt(), 3);
        QCOMPARE(file.value("ImageHistoryList/1/suffix").toString(), QString("ICO"));
        QCOMPARE(file.value("ImageHistoryList/1/custom").toBool(), true);
        QCOMPARE(file.value("ImageHistoryList/2/width").toInt(), 1920);
        QCOMPARE(file.value("ImageHistoryList/2/height").toInt(), 1080);
        QCOMPARE(file.value("ImageHistoryList/3/suffix").toString(), QString("JPG"));
        QCOMPARE(file.value("ImageHistoryList/3/width").toInt(), 0);

        QCOMPARE(read_list(), (Formats {kIcoCustom, kPngHd, kJpgSource}));
    }

    void missingKeysGiveDefaults()
    {
        {
            QDir().mkpath(QFileInfo(ImageOutputFormatRecently::getConfigFilePath()).absolutePath());
            QSettings file(ImageOutputFormatRecently::getConfigFilePath(), QSettings::IniFormat);
            file.setValue("ImageHistoryList/size", 1);
            file.setValue("ImageHistoryList/1/suffix", "GIF");
        }
        QCOMPARE(read_list(), Formats {make_image_format("GIF")});
    }

    void missingFileGivesNothing()
    {
        ImageOutputFormatRecently recently;
        QSignalSpy changed(&recently, &ImageOutputFormatRecently::dataChanged);
        recently.readConfig();
        QVERIFY(recently.getItems().isEmpty());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QFile::exists(ImageOutputFormatRecently::getConfigFilePath()));

        recently.addItem(kPngHd);
        recently.writeConfig();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(read_list(), Formats {kPngHd});
    }

    // A format filed before anything read the list extends the stored one.
    void firstWriteKeepsStoredEntries()
    {
        write_list({kPngHd, kJpgSource});
        ImageOutputFormatRecently fresh;
        fresh.addItem(kIcoCustom);
        fresh.writeConfig();
        QCOMPARE(read_list(), (Formats {kIcoCustom, kPngHd, kJpgSource}));
    }

    void removedEntryIsGoneWhenAnnounced()
    {
        write_list({kIcoCustom, kPngHd, kJpgSource});
        ImageOutputFormatRecently recently;
        recently.readConfig();
        recently.removeItem(0);
        recently.removeItem(5); // outside the list: nothing
        Formats seen;
        connect(&recently, &ImageOutputFormatRecently::dataChanged, this,
                [&seen] { seen = read_list(); });
        recently.writeConfig();
        QCOMPARE(seen, (Formats {kPngHd, kJpgSource}));
    }

    void clearedListLeavesAnEmptyArray()
    {
        write_list({kPngHd, kJpgSource});
        ImageOutputFormatRecently recently;
        recently.clearItems();
        QVERIFY(recently.getItems().isEmpty());
        QCOMPARE(read_list().size(), 2); // not written yet
        recently.writeConfig();
        QSettings file(ImageOutputFormatRecently::getConfigFilePath(), QSettings::IniFormat);
        QCOMPARE(file.allKeys(), QStringList {"ImageHistoryList/size"});
        QCOMPARE(file.value("ImageHistoryList/size").toInt(), 0);
        QVERIFY(read_list().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestImageOutputFormatRecently)
#include "tst_image_output_format_recently.moc"
