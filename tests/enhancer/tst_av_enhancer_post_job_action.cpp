#include <QtTest>

#include "filing_test_helpers.h"
#include "media_factory.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "enhancer/av_enhancer_post_job_action.h"
#include "media/media_row_record.h"

#include <QRegularExpression>

namespace {

AVOutputFormat audio_format(const QString &suffix)
{
    AVOutputFormat f;
    f.mediaType = 0;
    f.suffix = suffix;
    return f;
}

} // namespace

class TestAVEnhancerPostJobAction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_mp3;       // 2 s tone at 128 kbit/s
    QString m_m4a;       // 1 s AAC, as a ringtone job writes it
    QString m_wav;       // 2 s, as the denoise run writes it
    QString m_short;     // 0.3 s MP3
    QString m_silentMp3; // an MP3 without a frame, as the encoder makes of an empty WAV

    QString useNewOutputFolder() { return use_new_output_folder(m_work.path()); }

    static QString temp() { return StoragePath::defaultTempPath(); }

    // The picture of the rows, which the history record shows.
    static QPixmap thumbnail()
    {
        QPixmap thumb(130, 84);
        thumb.fill(Qt::darkCyan);
        return thumb;
    }

    // An enhancer row as the page makes it for an added file, with its enhanced WAV committed.
    static void fillRow(MediaRowRecord &row, const QString &added)
    {
        row.setFileName(added);
        row.setSourceFileName(temp() + ".voice_x.pcm.out.wav");
        FFProbe::MediaInfo info;
        info.clear();
        info.meta.duration = 61.7;
        info.audio.hasAudio = true;
        row.setMediaInfo(info);
        row.setOutputFormat(audio_format("MP3"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        MediaFactory media(m_work.filePath("fixtures"));
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_mp3 = media.tone("tone.mp3", 440, 2.0, 44100, 2, {"-b:a", "128k"});
        m_m4a = media.tone("ring.m4a", 660, 1.0);
        QVERIFY2(!m_mp3.isEmpty() && !m_m4a.isEmpty(), qPrintable(media.lastError()));
        m_wav = media.tone("enhanced.wav", 440, 2.0, 48000, 2);
        m_short = media.tone("short.mp3", 440, 0.3, 48000, 2);
        const QString empty =
            media.make("empty.wav", {"-f", "s16le", "-ar", "48000", "-ac", "2", "-i", "/dev/null"});
        m_silentMp3 = empty.isEmpty() ? QString() : media.make("silent.mp3", {"-i", empty});
        QVERIFY2(!m_wav.isEmpty() && !m_short.isEmpty() && !m_silentMp3.isEmpty(),
                 qPrintable(media.lastError()));
    }

    void recordOfTheEnhancer()
    {
        MediaRowRecord row(Database::Enhancer);
        QVERIFY(row.getSourceFileName().isEmpty());
        QCOMPARE(row.getConvertType(), Database::Enhancer);

        // A 4K video source gets its unset size capped, never divided by ten.
        row.setFileName("/in/talk.mp4");
        FFProbe::MediaInfo info;
        info.clear();
        info.video.hasVideo = true;
        info.video.width = 4096;
        info.video.height = 2160;
        row.setMediaInfo(info);
        row.adjustOutputFormatFor4K();
        QCOMPARE(row.getOutputFormat().videoFormat.width, 1920);
        QCOMPARE(row.getOutputFormat().videoFormat.height, 1080);
        QCOMPARE(row.getVideoCutInfo().sourceWidth, 4096);
    }

    void historyNamesTheAddedFile()
    {
        const QString out = useNewOutputFolder();
        const QString pending = make_pending(temp(), "mp3", m_mp3);
        MediaRowRecord row(Database::Enhancer);
        fillRow(row, "/in/my_voice:take.wav");
        const int before = Database::instance()->getConvertHistoryItems(Database::Enhancer).size();
        const int eventsBefore = queued_event_names().size();
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);

        AVEnhancerPostJobAction action(pending, row, QString(), false, thumbnail());
        QVERIFY(action.doAction());
        row.storeFilingOutcome(action.outcome());

        QCOMPARE(row.getOutputFileName(), out + "/my voice take.mp3");
        QVERIFY(!QFile::exists(pending));
        QCOMPARE(added.count(), 1);
        const QVector<Database::ConvertHistoryItem> items =
            Database::instance()->getConvertHistoryItems(Database::Enhancer);
        QCOMPARE(items.size(), before + 1);
        const Database::ConvertHistoryItem stored = items.first();
        QCOMPARE(stored.convertType, Database::Enhancer);
        QCOMPARE(stored.src_path, QString("/in/my_voice:take.wav"));
        QCOMPARE(stored.dest_path, out + "/my voice take.mp3");
        QCOMPARE(stored.resolution, QString("128kbps"));
        QCOMPARE(stored.duration, qint64(2));
        QCOMPARE(stored.date, QDate::currentDate().toString("yyyy-MM-dd"));
        QCOMPARE(stored.thumbnail.toImage().convertToFormat(QImage::Format_RGB32),
                 thumbnail().toImage().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(events_since(eventsBefore),
                 QStringList({"export_files_resolution_Same_as_source", "export_files_MP3"}));
        // The enhanced WAV the export read is not touched or recorded.
        QCOMPARE(row.getSourceFileName(), temp() + ".voice_x.pcm.out.wav");
    }

    void takenNamesAreNumbered_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("filed");
        QTest::newRow("free") << "" << 0 << "lecture.mp3";
        QTest::newRow("one taken") << "" << 1 << "lecture(1).mp3";
        QTest::newRow("three taken") << "" << 3 << "lecture(3).mp3";
        QTest::newRow("new name") << "Lecture clean" << 0 << "Lecture clean.mp3";
    }

    void takenNamesAreNumbered()
    {
        QFETCH(QString, newName);
        QFETCH(int, taken);
        const QString out = useNewOutputFolder();
        if (taken > 0)
            QVERIFY(write_all(out + "/lecture.mp3", "older"));
        for (int i = 1; i < taken; ++i)
            QVERIFY(write_all(out + QString("/lecture(%1).mp3").arg(i), "older"));

        MediaRowRecord row(Database::Enhancer);
        fillRow(row, "/in/lecture.flac");
        row.setNewFileName(newName);
        AVEnhancerPostJobAction action(make_pending(temp(), "mp3", m_mp3), row, QString(), false,
                                       thumbnail());
        QVERIFY(action.doAction());
        row.storeFilingOutcome(action.outcome());
        QTEST(QFileInfo(row.getOutputFileName()).fileName(), "filed");
        QCOMPARE(read_all(row.getOutputFileName()), read_all(m_mp3));
        if (taken > 0)
            QCOMPARE(read_all(out + "/lecture.mp3"), QByteArray("older"));
    }

    void ringtoneFiledAsM4r()
    {
        const QString out = useNewOutputFolder();
        MediaRowRecord row(Database::Enhancer);
        fillRow(row, "/in/bell.wav");
        AVEnhancerPostJobAction action(make_pending(temp(), "m4a", m_m4a), row, "m4r", false,
                                       thumbnail());
        QVERIFY(action.doAction());
        row.storeFilingOutcome(action.outcome());
        QCOMPARE(row.getOutputFileName(), out + "/bell.m4r");
        QCOMPARE(read_all(row.getOutputFileName()), read_all(m_m4a));
    }

    void exportIntoFolderThatCannotTakeItFails()
    {
        StoragePath::setStoragePath("/proc");
        const QString pending = make_pending(temp(), "mp3", m_mp3);
        MediaRowRecord row(Database::Enhancer);
        fillRow(row, "/in/podcast.wav");
        const int before = Database::instance()->getConvertHistoryItems(Database::Enhancer).size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[filing\\] output not filed"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[filing\\] unfiled output kept"));
        AVEnhancerPostJobAction action(pending, row, QString(), false, thumbnail());
        QVERIFY(!action.doAction());
        row.storeFilingOutcome(action.outcome());
        QVERIFY(row.getOutputFileName().isEmpty());
        QCOMPARE(Database::instance()->getConvertHistoryItems(Database::Enhancer).size(), before);
        QCOMPARE(read_all(StoragePath::unfiledOutputPath() + "podcast.mp3"), read_all(m_mp3));
    }

    // A result without sound, or far shorter than the enhanced file the export read, is refused
    // before filing, as the job runs the action and at once: nothing filed, kept or recorded; the
    // temporary output stays for the job's failure action; the reason goes to the log and the row.
    void refusedResultFilesNothing_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("reason");
        const QString none = "^The result holds no sound";
        const QString shorter = "^The result is shorter than the file";
        QTest::newRow("no sound, as the job runs it") << "silent" << true << none;
        QTest::newRow("no sound, at once") << "silent" << false << none;
        QTest::newRow("cut short, as the job runs it") << "short" << true << shorter;
        QTest::newRow("cut short, at once") << "short" << false << shorter;
    }

    void refusedResultFilesNothing()
    {
        QFETCH(QString, result);
        QFETCH(bool, started);
        QFETCH(QString, reason);
        const QString out = useNewOutputFolder();
        const QString pending =
            make_pending(temp(), "mp3", result == "silent" ? m_silentMp3 : m_short);
        MediaRowRecord row(Database::Enhancer);
        // The added file is still as it was: the result is checked against the enhanced WAV.
        fillRow(row, m_wav);
        row.setSourceFileName(m_wav);
        const int before = Database::instance()->getConvertHistoryItems(Database::Enhancer).size();
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        if (result == "silent")
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^\\[enhancer\\] ffprobe cannot read"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[enhancer\\] export result .* refused: "));

        AVEnhancerPostJobAction action(pending, row, QString(), false, thumbnail());
        QStringList told;
        action.setRefusedHandler([&told](const EnhancerFailure &why) { told << why.detail; });
        bool ok = true;
        QString logLine;
        if (started) {
            bool done = false;
            action.startAction([&](bool filed, const QString &line) {
                done = true;
                ok = filed;
                logLine = line;
            });
            QVERIFY(!done);
            QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        } else {
            ok = action.doAction();
        }
        row.storeFilingOutcome(action.outcome());
        QVERIFY(!ok);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QRegularExpression(reason)), qPrintable(told.first()));
        if (started)
            QCOMPARE(logLine, "Result refused: " + told.first());
        QVERIFY(QFile::exists(pending));
        QVERIFY(QFile::remove(pending));
        QVERIFY(QDir(out).entryList(QDir::Files).isEmpty());
        QVERIFY(
            QDir(StoragePath::unfiledOutputPath()).entryList({"brief*"}, QDir::Files).isEmpty());
        QVERIFY(row.getOutputFileName().isEmpty());
        QCOMPARE(added.count(), 0);
        QCOMPARE(Database::instance()->getConvertHistoryItems(Database::Enhancer).size(), before);
    }

    void pcmActionLeavesThePcm()
    {
        useNewOutputFolder();
        const QString pcm = make_pending(temp(), "pcm", QString(), QByteArray(3200, '\1'));
        MediaRowRecord row(Database::Enhancer);
        fillRow(row, "/in/noisy.wav");
        const int before = Database::instance()->getConvertHistoryItems(Database::Enhancer).size();
        AVPcmPostJobAction action(pcm, row, QString(), false);
        QVERIFY(action.doAction());
        row.storeFilingOutcome(action.outcome());
        QCOMPARE(read_all(pcm), QByteArray(3200, '\1'));
        QVERIFY(row.getOutputFileName().isEmpty());
        QCOMPARE(Database::instance()->getConvertHistoryItems(Database::Enhancer).size(), before);
        QCOMPARE(QDir(StoragePath::storagePath()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestAVEnhancerPostJobAction)
#include "tst_av_enhancer_post_job_action.moc"
