#include <QtTest>

#include "filing_test_helpers.h"
#include "job_test_helpers.h"
#include "media_factory.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "common/utils_file.h"
#include "media/av_converter_post_job_action.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "media/media_row_record.h"
#include "media/output_format_recently.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

Q_DECLARE_METATYPE(Database::ConvertType)
Q_DECLARE_METATYPE(FilingOutcome::State)

namespace {

AVOutputFormat video_format(const QString &suffix, int width = 0, int height = 0)
{
    AVOutputFormat f;
    f.mediaType = 1;
    f.suffix = suffix;
    f.videoFormat.width = width;
    f.videoFormat.height = height;
    f.videoFormat.description = QString("%1x%2").arg(width).arg(height);
    return f;
}

AVOutputFormat audio_format(const QString &suffix)
{
    AVOutputFormat f;
    f.mediaType = 0;
    f.suffix = suffix;
    f.audioFormat = AudioFormat(AudioFormat::MediumQuality, "Medium Quality");
    return f;
}

QPixmap filled(const QColor &colour, const QSize &size = QSize(130, 84))
{
    QPixmap p(size);
    p.fill(colour);
    return p;
}

QImage rgb(const QPixmap &p)
{
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestAVConverterPostJobAction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_fixtures;
    QString m_mp3;     // 2 s tone at 128 kbit/s
    QString m_mp4;     // 2 s 160x120 with sound
    QString m_gif;     // 1 s 96x64
    QString m_corrupt; // no media at all

    QString useNewOutputFolder() { return use_new_output_folder(m_work.path()); }

    QTemporaryDir m_stubs;
    std::unique_ptr<QTemporaryDir> m_otherDisk;

    // A new output folder on another file system than the temporary folder, or empty.
    QString otherDiskOutputFolder()
    {
        m_otherDisk = folder_on_other_file_system(temp());
        if (!m_otherDisk)
            return QString();
        StoragePath::setStoragePath(m_otherDisk->path());
        return m_otherDisk->path();
    }

    // A job whose run (a stub ffmpeg that exits 0) leaves a large temporary output, filed by
    // its success action into `folder`.
    struct LargeFiling
    {
        // A type of its own: its records go once their files are removed with their folder.
        LargeFiling(qint64 size, const QString &folder)
            : size(size)
            , folder(folder)
            , row(Database::ImageConverter)
        {
            row.setFileName("/in/big result.mov");
        }
        ~LargeFiling() { set_external_program_dir(QString()); }

        bool start(const QString &stubs, AbstractJob *queued = nullptr)
        {
            auto *ffmpegJob = static_cast<FfmpegJob *>(queued ? queued : job.get());
            pending = temp() + ffmpegJob->getTempFileName() + ".mp4";
            QFile out(pending);
            if (!out.open(QIODevice::WriteOnly) || !out.resize(size))
                return false;
            out.close();
            set_external_program_dir(stubs);
            ffmpegJob->setObjectName(pending);
            ffmpegJob->setArguments({"-i", "/in/big result.mov", pending});
            ffmpegJob->setPostJobAction(
                new AVConverterPostJobAction(pending, row, QString(), false, QPixmap()));
            ffmpegJob->setPostJobFailedAction(new ConvertPostJobFailedAction(pending));
            // The row's list stores what the job reports.
            QObject::connect(
                ffmpegJob, &AbstractJob::sFilingReported, ffmpegJob,
                [this](int, const FilingOutcome &outcome) { row.storeFilingOutcome(outcome); });
            ffmpegJob->start();
            return true;
        }

        // A part of the copy lies in the output folder and the job still runs.
        bool copyUnderWay() const { return !hidden_files_in(folder).isEmpty(); }

        qint64 size;
        QString folder;
        MediaRowRecord row;
        std::unique_ptr<AbstractJob> job = std::make_unique<FfmpegJob>();
        QString pending;
    };

    // Keeps the history from being written while it lives: "locked" (another connection holds the
    // write lock) or "read-only" (the program's connection may only read); anything else does
    // nothing.
    class HistoryTrouble
    {
    public:
        explicit HistoryTrouble(const QString &kind)
        {
            if (kind == "locked") {
                m_lock = std::make_unique<HistoryLock>();
                m_on = m_lock->isHeld();
            } else if (kind == "read-only") {
                m_readOnly = true;
                m_on = QSqlQuery(QSqlDatabase::database()).exec("PRAGMA query_only = 1");
            }
        }
        ~HistoryTrouble() { release(); }
        bool isOn() const { return m_on || (!m_lock && !m_readOnly); }

        void release()
        {
            m_lock.reset();
            if (m_readOnly)
                QSqlQuery(QSqlDatabase::database()).exec("PRAGMA query_only = 0");
            m_readOnly = false;
        }

    private:
        std::unique_ptr<HistoryLock> m_lock;
        bool m_readOnly = false;
        bool m_on = false;
    };

    // A history record names the file.
    static bool recorded(const QString &path)
    {
        const auto items = Database::instance()->getConvertHistoryItems(Database::ImageConverter);
        return std::any_of(items.begin(), items.end(),
                           [&](const auto &item) { return item.dest_path == path; });
    }

    static QString temp() { return StoragePath::defaultTempPath(); }

    static int historyCount(Database::ConvertType type)
    {
        return Database::instance()->getConvertHistoryItems(type).size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(m_stubs.isValid());
        QVERIFY(!write_stub(m_stubs.path(), "ffmpeg", "exit 0\n").isEmpty());
        // An older list in the recently used file, written before anything reads it.
        QSettings old(OutputFormatRecently::getConfigFilePath(), QSettings::IniFormat);
        old.beginWriteArray("HistoryList");
        old.setArrayIndex(0);
        old.setValue("mediaType", 1);
        old.setValue("suffix", "MKV");
        old.setValue("videoWidth", 1234);
        old.setValue("videoHeight", 567);
        old.setValue("description", "older entry");
        old.endArray();
        old.sync();
        QCOMPARE(old.status(), QSettings::NoError);

        m_fixtures = m_work.filePath("fixtures");
        MediaFactory media(m_fixtures);
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_mp3 = media.tone("tone.mp3", 440, 2.0, 44100, 2, {"-b:a", "128k"});
        m_mp4 = media.video("clip.mp4", QSize(160, 120), 25, 2.0, true);
        m_gif = media.video("anim.gif", QSize(96, 64), 10, 1.0, false);
        m_corrupt = media.corrupt("corrupt.bin");
        QVERIFY2(!m_mp3.isEmpty() && !m_mp4.isEmpty() && !m_gif.isEmpty() && !m_corrupt.isEmpty(),
                 qPrintable(media.lastError()));
    }

    void filingNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("tempSuffix");
        QTest::addColumn<QString>("override");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("filed");

        const QString long140(140, QChar('a'));
        QTest::newRow("source base name") << "/in/holiday.clip.mov"
                                          << ""
                                          << "mp4"
                                          << "" << QStringList() << "holiday.clip.mp4";
        QTest::newRow("taken name numbered")
            << "/in/holiday.clip.mov"
            << ""
            << "mp3"
            << "" << QStringList {"holiday.clip.mp3"} << "holiday(1).clip.mp3";
        QTest::newRow("numbered until free")
            << "/in/holiday.clip.mov"
            << ""
            << "mp3"
            << "" << QStringList {"holiday.clip.mp3", "holiday(1).clip.mp3"}
            << "holiday(2).clip.mp3";
        QTest::newRow("colon and underscore become blanks")
            << "/in/x.mov"
            << "my:new_name"
            << "mp4"
            << "" << QStringList() << "my new name.mp4";
        QTest::newRow("long name cut to 128") << "/in/x.mov" << long140 << "mp4"
                                              << "" << QStringList() << long140.left(128) + ".mp4";
        QTest::newRow("typed name keeps its dots") << "/in/x.mov"
                                                   << "Mr. Smith v2"
                                                   << "mp3"
                                                   << "" << QStringList() << "Mr. Smith v2.mp3";
        QTest::newRow("ringtone override") << "/in/song.mp3"
                                           << ""
                                           << "m4a"
                                           << "m4r" << QStringList() << "song.m4r";
        QTest::newRow("suffix kept as written") << "/in/Song.WAV"
                                                << ""
                                                << "MP3"
                                                << "" << QStringList() << "Song.MP3";
    }

    void filingNames()
    {
        QFETCH(QString, source);
        QFETCH(QString, newName);
        QFETCH(QString, tempSuffix);
        QFETCH(QString, override);
        QFETCH(QStringList, taken);
        QFETCH(QString, filed);

        const QString out = useNewOutputFolder();
        for (const QString &name : taken)
            QVERIFY(write_all(out + "/" + name, "older"));
        const QString pending = make_pending(temp(), tempSuffix, QString(), "result");
        QVERIFY(!pending.isEmpty());

        MediaRowRecord row(Database::Convert);
        row.setFileName(source);
        row.setNewFileName(newName);
        AVConverterPostJobAction action(pending, row, override, false, QPixmap());
        QVERIFY(action.doAction());
        row.storeFilingOutcome(action.outcome());

        QCOMPARE(row.getOutputFileName(), out + "/" + filed);
        QCOMPARE(read_all(row.getOutputFileName()), QByteArray("result"));
        QVERIFY(!QFile::exists(pending));
        for (const QString &name : taken)
            QCOMPARE(read_all(out + "/" + name), QByteArray("older"));
    }

    void historyRecord_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("tempSuffix");
        QTest::addColumn<Database::ConvertType>("type");
        QTest::addColumn<AVOutputFormat>("format");
        QTest::addColumn<QString>("cutStart");
        QTest::addColumn<QString>("cutEnd");
        QTest::addColumn<double>("sourceSeconds");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("audio output probed")
            << "mp3"
            << "mp3" << Database::Convert << audio_format("MP3") << ""
            << "" << 30.0 << "128kbps" << qint64(2)
            << QStringList {"export_files_resolution_Same_as_source", "export_files_MP3"};
        QTest::newRow("video output probed, probe beats the cut")
            << "mp4"
            << "mp4" << Database::Compressor << video_format("MP4", 640, 360) << "00:00:00.000"
            << "00:00:01.000" << 30.0 << "160*120" << qint64(2)
            << QStringList {"export_files_resolution_Same_as_source", "export_files_MP4"};
        QTest::newRow("trimmed, probe fails")
            << ""
            << "mp4" << Database::Trim << video_format("MP4", 640, 360) << "00:00:10.000"
            << "00:00:25.500" << 30.0 << "640*360" << qint64(15)
            << QStringList {"export_files_MP4"};
        QTest::newRow("whole file, probe fails")
            << ""
            << "flac" << Database::Convert << audio_format("FLAC") << ""
            << "" << 42.9 << QObject::tr("None") << qint64(42) << QStringList();
    }

    void historyRecord()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, tempSuffix);
        QFETCH(Database::ConvertType, type);
        QFETCH(AVOutputFormat, format);
        QFETCH(QString, cutStart);
        QFETCH(QString, cutEnd);
        QFETCH(double, sourceSeconds);

        useNewOutputFolder();
        const QString pending = make_pending(temp(), tempSuffix,
                                             fixture == "mp3"   ? m_mp3
                                             : fixture == "mp4" ? m_mp4
                                                                : m_corrupt);
        QVERIFY(!pending.isEmpty());

        MediaRowRecord row(type);
        row.setFileName("/in/source file.mov");
        const QPixmap thumbnail = filled(Qt::red);
        FFProbe::MediaInfo info;
        info.clear();
        info.meta.duration = sourceSeconds;
        info.video.hasVideo = true;
        info.video.width = 1280;
        info.video.height = 720;
        row.setMediaInfo(info);
        AVCutInfo cut = row.getVideoCutInfo();
        cut.startTime = cutStart;
        cut.endTime = cutEnd;
        row.setVideoCutInfo(cut);
        row.setOutputFormat(format);

        const int before = historyCount(type);
        const int eventsBefore = queued_event_names().size();
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        AVConverterPostJobAction action(pending, row, QString(), false, thumbnail);
        QVERIFY(action.doAction());
        row.storeFilingOutcome(action.outcome());

        QCOMPARE(added.count(), 1);
        const auto announced = added.first().first().value<Database::ConvertHistoryItem>();
        const QVector<Database::ConvertHistoryItem> items =
            Database::instance()->getConvertHistoryItems(type);
        QCOMPARE(items.size(), before + 1);
        const Database::ConvertHistoryItem stored = items.first();
        QVERIFY(stored.id > 0);
        QCOMPARE(announced.id, stored.id);
        QCOMPARE(stored.date, QDate::currentDate().toString("yyyy-MM-dd"));
        QCOMPARE(stored.src_path, QString("/in/source file.mov"));
        QCOMPARE(stored.dest_path, row.getOutputFileName());
        QVERIFY(QFileInfo(stored.dest_path).isAbsolute());
        QVERIFY(QFile::exists(stored.dest_path));
        QCOMPARE(stored.convertType, type);
        QTEST(stored.resolution, "resolution");
        QTEST(stored.duration, "duration");
        QCOMPARE(rgb(stored.thumbnail), rgb(thumbnail));
        QTEST(events_since(eventsBefore), "events");
    }

    // A relative output folder and temporary path still reach the probe as absolute paths.
    void relativePathsBecomeAbsolute()
    {
        const QString cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_work.path()));
        StoragePath::setStoragePath("relative-out");
        QDir().mkpath("relative-temp");
        const QString pending = "relative-temp/-rel.mp3";
        QVERIFY(write_all(pending, read_all(m_mp3)));

        MediaRowRecord row(Database::Convert);
        row.setFileName("/in/-dash.wav");
        row.setOutputFormat(audio_format("MP3"));
        AVConverterPostJobAction action(pending, row, QString(), false, QPixmap());
        const bool filed = action.doAction();
        row.storeFilingOutcome(action.outcome());
        QDir::setCurrent(cwd);
        QVERIFY(filed);

        QCOMPARE(row.getOutputFileName(), m_work.filePath("relative-out/-dash.mp3"));
        const Database::ConvertHistoryItem stored =
            Database::instance()->getConvertHistoryItems(Database::Convert).first();
        QCOMPARE(stored.dest_path, row.getOutputFileName());
        QCOMPARE(stored.resolution, QString("128kbps"));
        QCOMPARE(stored.duration, qint64(2));
    }

    void gifOutputGetsItsOwnThumbnail()
    {
        useNewOutputFolder();
        const QString pending = make_pending(temp(), "gif", m_gif);
        MediaRowRecord row(Database::ToGif);
        row.setFileName("/in/party.mp4");
        const QPixmap thumbnail = filled(Qt::red);
        AVConverterPostJobAction action(pending, row, "gif", false, thumbnail);
        QVERIFY(action.doAction());
        row.storeFilingOutcome(action.outcome());

        QCOMPARE(QFileInfo(row.getOutputFileName()).fileName(), QString("party.gif"));
        // The picture the thumbnail was made from does not stay behind.
        QCOMPARE(QDir(temp()).entryList({"*_thumbnail.png"}), QStringList());
        const Database::ConvertHistoryItem stored =
            Database::instance()->getConvertHistoryItems(Database::ToGif).first();
        const QImage thumb = rgb(stored.thumbnail);
        QCOMPARE(thumb.size(), QSize(130, 84));
        QVERIFY(thumb != rgb(thumbnail));
        // The first frame (96x64 test pattern) sits in the middle of a white canvas.
        QCOMPARE(QColor(thumb.pixel(0, 0)), QColor(Qt::white));
        int coloured = 0;
        for (int y = 10; y < 74; ++y)
            for (int x = 17; x < 113; ++x)
                if (QColor(thumb.pixel(x, y)) != QColor(Qt::white)
                    && QColor(thumb.pixel(x, y)) != QColor(Qt::red))
                    ++coloured;
        QVERIFY2(coloured > 96 * 64 / 2, qPrintable(QString::number(coloured)));
    }

    void recentlyUsedFormatsHoldEachOnce()
    {
        // Formats no other test files, so that their places show the order of filing.
        const AVOutputFormat ogg = audio_format("OGG");
        const AVOutputFormat webm = video_format("WEBM", 320, 240);
        for (const AVOutputFormat &format : {ogg, ogg, webm}) {
            useNewOutputFolder();
            MediaRowRecord row(Database::Convert);
            row.setFileName("/in/a.wav");
            row.setOutputFormat(format);
            AVConverterPostJobAction action(make_pending(temp(), "mp3"), row, QString(), false,
                                            QPixmap());
            QVERIFY(action.doAction());
            row.storeFilingOutcome(action.outcome());
        }

        OutputFormatRecently reread;
        reread.readConfig();
        const QVector<AVOutputFormat> items = reread.getItems();
        QVERIFY(items.size() >= 3);
        QCOMPARE(items.at(0), webm);
        QCOMPARE(items.at(1), ogg);
        for (const AVOutputFormat &format : items)
            QCOMPARE(items.count(format), 1);
        // What the file held before the first filing is still there.
        QCOMPARE(items.last().suffix, QString("MKV"));
        QCOMPARE(items.last().videoFormat.width, 1234);
        QCOMPARE(items.last().videoFormat.description, QString("older entry"));
    }

    void moveIntoFolderThatCannotTakeIt_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("system folder") << "/proc";
        QTest::newRow("read-only folder") << "read-only";
    }

    void moveIntoFolderThatCannotTakeIt()
    {
        QFETCH(QString, folder);
        if (folder == "read-only") {
            folder = m_work.filePath("read-only");
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            if (can_create_in(folder))
                QSKIP("this user can write into read-only folders");
        }
        StoragePath::setStoragePath(folder);
        QCOMPARE(StoragePath::storagePath(), folder + "/");

        const QString pending = make_pending(temp(), "mp3", m_mp3);
        const QStringList keptBefore = unfiled_outputs();
        const int before = historyCount(Database::Enhancer) + historyCount(Database::Convert);
        const int eventsBefore = queued_event_names().size();
        const QByteArray recentlyBefore = read_all(OutputFormatRecently::getConfigFilePath());
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);

        MediaRowRecord row(Database::Convert);
        row.setFileName("/in/interview.wav");
        row.setOutputFormat(audio_format("AAC"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[filing\\] output not filed"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[filing\\] unfiled output kept"));
        AVConverterPostJobAction action(pending, row, QString(), false, QPixmap());
        QVERIFY(!action.doAction());
        row.storeFilingOutcome(action.outcome());

        QVERIFY(row.getOutputFileName().isEmpty());
        QCOMPARE(added.count(), 0);
        QCOMPARE(historyCount(Database::Enhancer) + historyCount(Database::Convert), before);
        QVERIFY(!QFile::exists(folder + "/interview.mp3"));
        QCOMPARE(events_since(eventsBefore), QStringList());
        QCOMPARE(read_all(OutputFormatRecently::getConfigFilePath()), recentlyBefore);

        // The result is kept where neither the job's clean-up nor quitting removes it.
        const QStringList kept = unfiled_outputs();
        QCOMPARE(kept.size(), keptBefore.size() + 1);
        QVERIFY(!QFile::exists(pending));
        QVERIFY(kept.contains("interview.mp3"));
        QVERIFY(!StoragePath::unfiledOutputPath().startsWith(temp()));
        QCOMPARE(read_all(StoragePath::unfiledOutputPath() + "interview.mp3"), read_all(m_mp3));
        QFile::remove(StoragePath::unfiledOutputPath() + "interview.mp3");
        if (folder != "/proc")
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void moveAcrossFileSystems()
    {
        const QString other = otherDiskOutputFolder();
        if (other.isEmpty())
            QSKIP("no second file system to move onto");

        const QString pending = make_pending(temp(), "mp4", m_mp4);
        MediaRowRecord row(Database::Merge);
        row.setFileName("/in/joined.mov");
        AVConverterPostJobAction action(pending, row, QString(), true, QPixmap());
        QVERIFY(action.doAction());
        row.storeFilingOutcome(action.outcome());

        QCOMPARE(row.getOutputFileName(), other + "/joined.mp4");
        QCOMPARE(read_all(row.getOutputFileName()), read_all(m_mp4));
        QVERIFY(!QFile::exists(pending));
        QCOMPARE(Database::instance()->getConvertHistoryItems(Database::Merge).first().resolution,
                 QString("160*120"));
    }

    // A 1 GB result filed onto another disk by a job: the copy runs while the event loop goes on
    // (a 10 ms timer is never held up), and the job finishes once the file is in place.
    void largeOutputOntoAnotherDisk()
    {
        const QString other = otherDiskOutputFolder();
        if (other.isEmpty())
            QSKIP("no second file system to file onto");
        const qint64 size = qint64(1) << 30;
        LargeFiling filing(size, other);
        QVERIFY(filing.start(m_stubs.path()));

        QElapsedTimer clock;
        clock.start();
        qint64 worstLateness = 0;
        int ticksWhileCopying = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        connect(&tick, &QTimer::timeout, [&] {
            worstLateness = qMax(worstLateness, clock.restart() - 10);
            if (filing.copyUnderWay())
                ++ticksWhileCopying;
        });
        bool completeWhenFinished = false;
        connect(filing.job.get(), &AbstractJob::jobStateChanged,
                [&](int, AbstractJob::JobState state) {
                    if (state == AbstractJob::Finished)
                        completeWhenFinished = QFileInfo(other + "/big result.mp4").size() == size
                                               && hidden_files_in(other).isEmpty();
                });
        tick.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(filing.job->getJobState() != AbstractJob::Running, 120000);
        tick.stop();

        QCOMPARE(filing.job->getJobState(), AbstractJob::Finished);
        QVERIFY(completeWhenFinished);
        QVERIFY2(ticksWhileCopying > 0, "the event loop ran while the copy was under way");
        // A copy on the GUI thread would tick no timer while it runs (above); this bound catches a
        // long stall and leaves room for a machine loaded by a parallel suite.
        QVERIFY2(worstLateness < 3000,
                 qPrintable(QString("a 10 ms timer was %1 ms late").arg(worstLateness)));
        QCOMPARE(filing.row.getOutputFileName(), other + "/big result.mp4");
        QVERIFY(!QFile::exists(filing.pending));
        QVERIFY(recorded(other + "/big result.mp4"));
    }

    // A job stopped or removed while its output is copied: the copy stops, nothing is filed.
    void jobEndedWhileFiling_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("stopped") << false;
        QTest::newRow("removed") << true;
    }

    void jobEndedWhileFiling()
    {
        QFETCH(bool, removed);
        const QString other = otherDiskOutputFolder();
        if (other.isEmpty())
            QSKIP("no second file system to file onto");
        LargeFiling filing(qint64(1) << 30, other);
        JobManager queue;
        AbstractJob *job = filing.job.release();
        queue.addJob(job);
        QVERIFY(filing.start(m_stubs.path(), job));
        QTRY_VERIFY_WITH_TIMEOUT(filing.copyUnderWay(), 60000);

        if (removed)
            queue.removeAndDeleteJob(job->getJobId());
        else
            queue.stopJob(job->getJobId());
        QCOMPARE(job->getJobState(), AbstractJob::Stopped);
        // The copy gives up within a block or two and cleans up after itself.
        QTRY_VERIFY_WITH_TIMEOUT(hidden_files_in(other).isEmpty(), 5000);
        QVERIFY(!QFile::exists(other + "/big result.mp4"));
        QVERIFY(!QFile::exists(filing.pending));
        QVERIFY(filing.row.getOutputFileName().isEmpty());
        QVERIFY(!recorded(other + "/big result.mp4"));
        if (!removed)
            QTRY_VERIFY_WITH_TIMEOUT(job->log().contains("Stopped by user at"), 5000);
    }

    // Through a real ffmpeg run: the job finishes only when its output was filed, a result is
    // never lost, and the row's filing outcome says where it is.
    void jobEndsByFilingResult_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("name");
        QTest::addColumn<AbstractJob::JobState>("state");
        QTest::addColumn<FilingOutcome::State>("outcome");
        const QString cjk = QString::fromUtf8("\xe5\xa4\x9c");
        QTest::newRow("filed") << ""
                               << "beep" << AbstractJob::Finished << FilingOutcome::Filed;
        QTest::newRow("250-byte name filed twice")
            << "taken" << cjk.repeated(83) << AbstractJob::Finished << FilingOutcome::Filed;
        QTest::newRow("output folder refuses: kept")
            << "folder"
            << "beep" << AbstractJob::Failed << FilingOutcome::Kept;
        QTest::newRow("250-byte name kept")
            << "folder" << cjk.repeated(83) << AbstractJob::Failed << FilingOutcome::Kept;
        QTest::newRow("unfiled refuses too: left in place")
            << "unfiled"
            << "beep" << AbstractJob::Failed << FilingOutcome::LeftInPlace;
        QTest::newRow("history locked by another writer")
            << "locked"
            << "beep" << AbstractJob::Finished << FilingOutcome::NotRecorded;
        QTest::newRow("history read-only")
            << "read-only"
            << "beep" << AbstractJob::Finished << FilingOutcome::NotRecorded;
    }

    void jobEndsByFilingResult()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, name);
        QFETCH(AbstractJob::JobState, state);
        QFETCH(FilingOutcome::State, outcome);
        const bool refused = trouble == "folder" || trouble == "unfiled";
        const QString out = refused ? QString("/proc") : useNewOutputFolder();
        StoragePath::setStoragePath(out);
        const QString wanted = fit_file_base_name(name, "mp3") + ".mp3";
        if (trouble == "taken")
            QVERIFY(write_all(out + "/" + wanted, "older"));

        // The folder of unfiled outputs cannot be made: a file has its name.
        const QString unfiled = StoragePath::unfiledOutputPath();
        const QString unfiledAside = m_work.filePath("unfiled-aside");
        if (trouble == "unfiled") {
            QVERIFY(QDir().rename(unfiled, unfiledAside));
            QVERIFY(write_all(QDir::cleanPath(unfiled), "not a folder"));
        }
        auto restoreUnfiled = qScopeGuard([&] {
            if (trouble == "unfiled" && QFile::remove(QDir::cleanPath(unfiled)))
                QDir().rename(unfiledAside, unfiled);
        });

        // The history cannot be written: another connection holds the write lock, or ours may
        // only read.
        HistoryTrouble history(trouble);
        QVERIFY(history.isOn());

        MediaRowRecord row(Database::Convert);
        row.setFileName("/in/" + name + ".wav");
        row.setOutputFormat(audio_format("MP3"));
        const int before = historyCount(Database::Convert);
        QString log;
        QString pending;
        {
            FfmpegJob job;
            pending = temp() + job.getTempFileName() + ".mp3";
            job.setObjectName(pending);
            job.setArguments(
                {"-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=0.5", pending});
            job.setPostJobAction(
                new AVConverterPostJobAction(pending, row, QString(), false, QPixmap()));
            job.setPostJobFailedAction(new ConvertPostJobFailedAction(pending));
            connect(&job, &AbstractJob::sFilingReported, &job,
                    [&row](int, const FilingOutcome &outcome) { row.storeFilingOutcome(outcome); });
            if (refused) {
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^\\[filing\\] output not filed"));
                QTest::ignoreMessage(
                    QtWarningMsg, QRegularExpression("^\\[filing\\] unfiled output (kept|cannot)"));
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^\\[job\\] post-job action failed"));
            } else if (outcome == FilingOutcome::NotRecorded) {
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^\\[db\\] history row not stored"));
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^\\[filing\\] filed .* but no history"));
            }
            job.start();
            QVERIFY(wait_for_end(job));
            QCOMPARE(job.getJobState(), state);
            log = job.log();
        }
        history.release();

        const FilingOutcome said = row.filingOutcome();
        QCOMPARE(said.state, outcome);
        // The result is where the outcome says, whole, and its name fits the file system.
        QVERIFY2(QFileInfo(said.path).size() > 0, qPrintable(said.path));
        QVERIFY(QFileInfo(said.path).fileName().toUtf8().size() <= 255);
        QCOMPARE(historyCount(Database::Convert),
                 before + (outcome == FilingOutcome::Filed ? 1 : 0));
        switch (outcome) {
        case FilingOutcome::Filed:
            QCOMPARE(row.getOutputFileName(), said.path);
            QCOMPARE(said.path,
                     out + "/"
                         + (trouble == "taken" ? QFileInfo(wanted).completeBaseName() + "(1).mp3"
                                               : wanted));
            QVERIFY(said.userText().isEmpty());
            break;
        case FilingOutcome::NotRecorded:
            QCOMPARE(said.path, out + "/" + wanted);
            QVERIFY(said.userText().contains(said.path));
            QVERIFY(log.contains("but no history record written"));
            break;
        case FilingOutcome::Kept:
            QVERIFY(row.getOutputFileName().isEmpty());
            QCOMPARE(said.path, StoragePath::unfiledOutputPath() + wanted);
            QVERIFY(said.userText().contains(said.path));
            // The job's log says why and where the result is.
            QVERIFY2(log.contains(
                         QRegularExpression("Output not filed: .*/proc/.*; the result is kept as "
                                            + QRegularExpression::escape(said.path) + "\n")),
                     qPrintable(log));
            QFile::remove(said.path);
            break;
        default:
            // Neither the job's clean-up nor its end deleted it.
            QCOMPARE(said.path, pending);
            QVERIFY(said.userText().contains(said.path));
            QVERIFY(log.contains("the result is left as " + pending));
            QFile::remove(said.path);
            break;
        }
    }

    // The action files for the record as the job was built, holds nothing of the row's, and the
    // outcome reaches whoever keeps the row through the job's reports: before the job's end state,
    // and again as Filed once a record that a lock kept out is written.
    void outcomeComesWithTheJobsReports()
    {
        const QString out = useNewOutputFolder();
        MediaRowRecord row(Database::Convert);
        row.setFileName("/in/held back.wav");
        row.setOutputFormat(audio_format("MP3"));
        const int before = historyCount(Database::Convert);

        JobManager queue;
        auto *job = new FfmpegJob;
        queue.addJob(job);
        const QString pending = temp() + job->getTempFileName() + ".mp3";
        job->setObjectName(pending);
        job->setArguments({"-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=0.5", pending});
        job->setPostJobAction(
            new AVConverterPostJobAction(pending, row, QString(), false, QPixmap()));
        job->setPostJobFailedAction(new ConvertPostJobFailedAction(pending));
        // Changed in the list after the job was built: the filing does not see it.
        row.setNewFileName("renamed later");

        QStringList reports;
        connect(&queue, &JobManager::sFilingReported, this,
                [&](int id, const FilingOutcome &outcome) {
                    QCOMPARE(id, job->getJobId());
                    reports << QString("filing %1").arg(outcome.state);
                    row.storeFilingOutcome(outcome);
                });
        connect(&queue, &JobManager::jobStateChanged, this, [&](int, AbstractJob::JobState state) {
            if (state == AbstractJob::Finished)
                reports << "finished";
        });

        auto lock = std::make_unique<HistoryLock>();
        QVERIFY(lock->isHeld());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[db\\] history row not stored"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[filing\\] filed .* but no history"));
        job->start();
        QVERIFY(wait_for_end(*job));
        QCOMPARE(job->getJobState(), AbstractJob::Finished);
        const QString filed = out + "/held back.mp3";
        QCOMPARE(reports,
                 QStringList({QString("filing %1").arg(FilingOutcome::NotRecorded), "finished"}));
        QCOMPARE(job->filingOutcome().state, FilingOutcome::NotRecorded);
        QCOMPARE(row.filingOutcome().state, FilingOutcome::NotRecorded);
        QCOMPARE(row.getOutputFileName(), filed);
        QCOMPARE(historyCount(Database::Convert), before);

        QSignalSpy late(&queue, &JobManager::sFilingReported);
        lock.reset();
        QVERIFY(late.wait(30000));
        QCOMPARE(late.count(), 1);
        QCOMPARE(row.filingOutcome().state, FilingOutcome::Filed);
        QCOMPARE(row.filingOutcome().path, filed);
        QCOMPARE(job->filingOutcome().state, FilingOutcome::Filed);
        // (Records that earlier cases left waiting are written with it.)
        const auto items = Database::instance()->getConvertHistoryItems(Database::Convert);
        QVERIFY(std::any_of(items.begin(), items.end(),
                            [&](const auto &item) { return item.dest_path == filed; }));
    }
};

QTEST_MAIN(TestAVConverterPostJobAction)
#include "tst_av_converter_post_job_action.moc"
