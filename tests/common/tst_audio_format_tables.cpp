#include <QtTest>

#include "common/audio_format_tables.h"

class TestAudioFormatTables : public QObject
{
    Q_OBJECT

private slots:
    void codecsPerFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("codecs");
        QTest::newRow("MP4") << "MP4" << QStringList {"AAC", "MP3"};
        QTest::newRow("AVI") << "AVI" << QStringList {"MP3", "WMA", "VORBIS"};
        QTest::newRow("MKV") << "MKV" << QStringList {"AAC", "MP3", "OPUS", "ALAC", "VORBIS"};
        QTest::newRow("MOV") << "MOV" << QStringList {"AAC", "ALAC", "MP3"};
        QTest::newRow("WMV") << "WMV" << QStringList {"WMA", "MP3"};
        QTest::newRow("ASF") << "ASF" << QStringList {"WMA", "MP3"};
        QTest::newRow("FLV") << "FLV" << QStringList {"AAC", "MP3"};
        QTest::newRow("F4V") << "F4V" << QStringList {"AAC", "MP3"};
        QTest::newRow("WEBM") << "WEBM" << QStringList {"OPUS", "VORBIS"};
        QTest::newRow("M4V") << "M4V" << QStringList {"AAC", "ALAC"};
        QTest::newRow("MPG") << "MPG" << QStringList {"MP2"};
        QTest::newRow("VOB") << "VOB" << QStringList {"PCM", "AC3", "MP2"};
        QTest::newRow("OGV offers VORBIS first") << "OGV" << QStringList {"VORBIS", "OPUS"};
        QTest::newRow("3GP") << "3GP" << QStringList {"AAC"};
        QTest::newRow("MP3") << "MP3" << QStringList {"MP3"};
        QTest::newRow("WAV") << "WAV" << QStringList {"WAV"};
        QTest::newRow("M4A") << "M4A" << QStringList {"AAC", "ALAC"};
        QTest::newRow("WMA") << "WMA" << QStringList {"WMA"};
        QTest::newRow("AAC") << "AAC" << QStringList {"AAC"};
        QTest::newRow("FLAC") << "FLAC" << QStringList {"FLAC"};
        QTest::newRow("AC3") << "AC3" << QStringList {"AC3"};
        QTest::newRow("M4R") << "M4R" << QStringList {"AAC"};
        QTest::newRow("OGG") << "OGG" << QStringList {"VORBIS", "OPUS"};
    }
    void codecsPerFormat()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, codecs);
        QCOMPARE(audioCodecMap.value(format), codecs);
        QVERIFY(!audioCodecMap.contains(format.toLower()));
    }

    void ratesPerCodec_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QList<int>>("rates");
        const QList<int> common {22050, 32000, 44100, 48000};
        const QList<int> withHigh {22050, 32000, 44100, 48000, 96000};
        const QList<int> fromThirtyTwo {32000, 44100, 48000};
        QTest::newRow("MP3") << "MP3" << common;
        QTest::newRow("AAC") << "AAC" << common;
        QTest::newRow("WAV") << "WAV"
                             << QList<int> {8000, 16000, 22050, 32000, 44100, 48000, 96000};
        QTest::newRow("FLAC") << "FLAC" << withHigh;
        QTest::newRow("M4A") << "M4A" << common;
        QTest::newRow("M4R") << "M4R" << common;
        QTest::newRow("WMA") << "WMA" << common;
        QTest::newRow("AC3") << "AC3" << fromThirtyTwo;
        QTest::newRow("OGG") << "OGG" << common;
        QTest::newRow("OPUS") << "OPUS" << QList<int> {8000, 12000, 16000, 24000, 48000};
        QTest::newRow("ALAC") << "ALAC" << withHigh;
        QTest::newRow("MP2") << "MP2" << fromThirtyTwo;
        QTest::newRow("PCM") << "PCM" << QList<int> {32000, 44100, 48000, 96000};
        QTest::newRow("VORBIS") << "VORBIS" << common;
    }
    void ratesPerCodec()
    {
        QFETCH(QString, codec);
        QFETCH(QList<int>, rates);
        QCOMPARE(m_audioSampleRates.value(codec), rates);
    }

    void tablesAreComplete()
    {
        QCOMPARE(audioCodecMap.size(), 23);
        QCOMPARE(m_audioSampleRates.size(), 14);
        // Every codec a format offers has its sample rates.
        for (auto it = audioCodecMap.cbegin(); it != audioCodecMap.cend(); ++it)
            for (const QString &codec : it.value())
                QVERIFY2(m_audioSampleRates.contains(codec), qPrintable(it.key() + " " + codec));
        QVERIFY(!m_audioSampleRates.value("OPUS").contains(44100));
        for (auto it = m_audioSampleRates.cbegin(); it != m_audioSampleRates.cend(); ++it) {
            const bool lowAndHigh = it.value().contains(8000) && it.value().contains(16000)
                                    && it.value().contains(96000);
            QCOMPARE(lowAndHigh, it.key() == QLatin1String("WAV"));
        }
    }
};

QTEST_GUILESS_MAIN(TestAudioFormatTables)
#include "tst_audio_format_tables.moc"
