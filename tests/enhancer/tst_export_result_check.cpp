// The check of an export's result against the file the export read, with the real ffprobe on
// small files the real ffmpeg makes: a result without sound frames, one cut short beyond the
// tolerance, and the results the tolerance lets through.

#include "enhancer/export_result_check.h"

#include "common/external_program.h"

#include "media_factory.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestExportResultCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    QString m_ffprobe;

    QString file(const QString &kind)
    {
        if (kind.isEmpty())
            return m_dir.filePath("gone.wav");
        const QString path = m_media->dir() + "/" + kind;
        if (QFileInfo::exists(path))
            return path;
        if (kind == "empty.wav")
            return m_media->make(kind,
                                 {"-f", "s16le", "-ar", "48000", "-ac", "2", "-i", "/dev/null"});
        if (kind == "empty.mp3")
            return m_media->make(kind, {"-i", file("empty.wav")});
        if (kind == "text.mp3") {
            QFile text(path);
            if (!text.open(QIODevice::WriteOnly) || text.write("no sound here\n") < 0)
                return QString();
            return path;
        }
        // "<seconds>s.<suffix>": a tone of that length.
        const double seconds = kind.section('s', 0, 0).toDouble();
        return m_media->tone(kind, 440, seconds, 48000, 2);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
        m_ffprobe = find_external_program("ffprobe");
        QVERIFY(!m_ffprobe.isEmpty());
    }

    void resultAgainstInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("problem"); // a pattern; empty for none

        const QString none = "^The result holds no sound";
        QTest::newRow("MP3 of an empty WAV") << "empty.wav"
                                             << "empty.mp3" << none;
        QTest::newRow("WAV without samples") << "2s.wav"
                                             << "empty.wav" << none;
        QTest::newRow("not a media file") << "2s.wav"
                                          << "text.mp3" << none;
        QTest::newRow("no sound, input gone") << ""
                                              << "empty.mp3" << none;
        QTest::newRow("as long") << "2s.wav"
                                 << "2s.mp3"
                                 << "";
        QTest::newRow("20 ms less") << "2s.wav"
                                    << "1.98s.mp3"
                                    << "";
        QTest::newRow("within 250 ms") << "2s.wav"
                                       << "1.8s.mp3"
                                       << "";
        QTest::newRow("cut short")
            << "2s.wav"
            << "0.3s.mp3"
            << "^The result is shorter than the file \\(0\\.[34] s of 2\\.0 s\\)\\.$";
        QTest::newRow("within 5 % of 20 s") << "20s.wav"
                                            << "19.2s.flac"
                                            << "";
        QTest::newRow("6 % short of 20 s") << "20s.wav"
                                           << "18.8s.flac"
                                           << "^The result is shorter";
        QTest::newRow("short, input gone") << ""
                                           << "0.3s.mp3"
                                           << "";
    }

    void resultAgainstInput()
    {
        QFETCH(QString, input);
        QFETCH(QString, result);
        QFETCH(QString, problem);
        const QString inputPath = file(input);
        const QString resultPath = file(result);
        QVERIFY2(!inputPath.isEmpty() && !resultPath.isEmpty(), qPrintable(m_media->lastError()));
        if (result == "text.mp3")
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^\\[enhancer\\] ffprobe cannot read"));
        if (result == "empty.mp3")
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^\\[enhancer\\] ffprobe cannot read"));
        ExportSource source;
        source.wav = inputPath;
        const QString found = check_export_result(m_ffprobe, source, resultPath).detail;
        if (problem.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.contains(QRegularExpression(problem)), qPrintable(found));
    }

    void missingProgramFindsNoSound()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[enhancer\\] no ffprobe"));
        const ExportResultSound sound = read_export_result_sound(QString(), file("2s.mp3"));
        QVERIFY(!sound.read);
        QVERIFY(export_result_problem(sound, 2.0).isKnown());
    }
};

QTEST_MAIN(TestExportResultCheck)
#include "tst_export_result_check.moc"
