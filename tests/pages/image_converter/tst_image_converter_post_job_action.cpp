#include <QtTest>

#include "filing_test_helpers.h"
#include "image_job_test_helpers.h"
#include "job_test_helpers.h"
#include "media_factory.h"
#include "output_format_records.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/image_converter_post_job_action.h"
#include "pages/image_converter/output_format/image_output_format_recently.h"

#include <QDate>
#include <QRegularExpression>
#include <memory>

namespace {

QPixmap filled(const QColor &colour)
{
    QPixmap p(130, 84);
    p.fill(colour);
    return p;
}

QVector<Database::ConvertHistoryItem> history()
{
    return Database::instance()->getConvertHistoryItems(Database::ImageConverter);
}

} // namespace

// The filing of converted images, through real conversions in the process-wide job queue.
class TestImageConverterPostJobAction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QTemporaryDir m_stubs;
    QString m_photo; // 64x48 PNG
    QString m_vga;   // 640x480 PNG
    QString m_svga;  // 800x600 PNG
    QString m_anim;  // GIF of two frames
    QString m_jpg;   // a converted JPEG

    static QString temp() { return StoragePath::defaultTempPath(); }

    // A record of `source` bound for `format`.
    static std::unique_ptr<ImageConverterListWidgetItem> record(const QString &source,
                                                                const ImageOutputFormat &format,
                                                                const QSize &size = QSize(64, 48))
    {
        auto item = std::make_unique<ImageConverterListWidgetItem>();
        item->setFileName(source);
        item->setImageSize(size);
        item->setImageOutputFormat(format);
        item->setThumbnail(filled(Qt::darkMagenta));
        return item;
    }

    // Queues the conversion of the record as its row does, in the process-wide queue; the job id.
    static int queue(ImageConverterListWidgetItem *item)
    {
        auto *job = new ImageConvertJob;
        JobManager::instance()->addJob(job);
        const QString output =
            temp() + job->getTempFileName() + "." + item->imageOutputFormat().suffix().toLower();
        job->setObjectName(output);
        job->setArguments(ImageConverterListItemWidget::conversionArguments(*item, output));
        job->setPostJobAction(new ImageConverterPostJobAction(output, item, QString()));
        job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
        // The row stores what the job reports.
        QObject::connect(job, &AbstractJob::sFilingReported, job,
                         [item](int, const FilingOutcome &outcome) {
                             item->record().storeFilingOutcome(outcome);
                         });
        job->waitToStart();
        JobManager::instance()->startNewJob();
        return job->getJobId();
    }

    static AbstractJob::JobState stateOf(int jobId)
    {
        return JobManager::instance()->getJob(jobId)->getJobState();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid() && m_stubs.isValid());
        MediaFactory media(m_work.filePath("fixtures"));
        m_photo = media.image("photo.png", QSize(64, 48));
        m_vga = media.image("vga.png", QSize(640, 480));
        m_svga = media.image("svga.png", QSize(800, 600));
        m_anim =
            media.picture("anim.gif", {"-size", "100x50", "xc:red", "-size", "100x50", "xc:blue"});
        m_jpg = media.image("converted.jpg", QSize(64, 48));
        QVERIFY2(!m_photo.isEmpty() && !m_vga.isEmpty() && !m_svga.isEmpty() && !m_anim.isEmpty()
                     && !m_jpg.isEmpty(),
                 qPrintable(media.lastError()));
        // The tool the conversions run here: ImageMagick's, with its SVG coder and potrace.
        QVERIFY(!ImageConvertJob::convertProgram().isEmpty());
    }

    void init()
    {
        set_external_program_dir(QString());
        use_new_output_folder(m_work.path());
    }

    void filingNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("outputSuffix");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("filed");

        QTest::newRow("source base name") << "/in/photo.png"
                                          << ""
                                          << "" << QStringList() << "photo.jpg";
        QTest::newRow("taken: numbered") << "/in/photo.png"
                                         << ""
                                         << "" << QStringList {"photo.jpg"} << "photo(1).jpg";
        QTest::newRow("numbered until free")
            << "/in/photo.png"
            << ""
            << "" << QStringList {"photo.jpg", "photo(1).jpg"} << "photo(2).jpg";
        QTest::newRow("typed name, colon becomes a blank")
            << "/in/photo.png"
            << "holiday:best"
            << "" << QStringList() << "holiday best.jpg";
        QTest::newRow("dots in the source name") << "/in/trip.2024.png"
                                                 << ""
                                                 << "" << QStringList() << "trip.2024.jpg";
        QTest::newRow("suffix given") << "/in/photo.png"
                                      << ""
                                      << "jpeg" << QStringList() << "photo.jpeg";
    }

    void filingNames()
    {
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(QString, outputSuffix);
        QFETCH(QStringList, taken);
        QFETCH(QString, filed);

        const QString out = StoragePath::storagePath();
        for (const QString &name : taken)
            QVERIFY(write_all(out + name, "older"));
        const QString pending =
            temp() + ".pending{" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "}.jpg";
        QVERIFY(QFile::copy(m_jpg, pending));

        auto item = record(source, make_image_format("JPG"));
        item->setOutputFileName(typed);
        ImageConverterPostJobAction action(pending, item.get(), outputSuffix);
        QVERIFY(action.doAction());
        item->record().storeFilingOutcome(action.outcome());

        QCOMPARE(item->outputFileName(), QDir(out).absoluteFilePath(filed));
        QCOMPARE(read_all(item->outputFileName()), read_all(m_jpg));
        QVERIFY(!QFile::exists(pending));
        for (const QString &name : taken)
            QCOMPARE(read_all(out + name), QByteArray("older"));
    }

    // Two conversions of one source at the same time: neither output takes the other's name.
    void sameSourceTwice()
    {
        const QString out = StoragePath::storagePath();
        const ImageOutputFormat jpg = make_image_format("JPG");
        auto first = record(m_photo, jpg);
        auto second = record(m_photo, jpg);
        const int before = history().size();
        const int a = queue(first.get());
        const int b = queue(second.get());
        QVERIFY(wait_for_queued_end(a) && wait_for_queued_end(b));
        QCOMPARE(stateOf(a), AbstractJob::Finished);
        QCOMPARE(stateOf(b), AbstractJob::Finished);

        QCOMPARE(QSet<QString>({first->outputFileName(), second->outputFileName()}),
                 QSet<QString>({out + "photo.jpg", out + "photo(1).jpg"}));
        QCOMPARE(identify_image(out + "photo.jpg"), QStringLiteral("JPEG 64x48"));
        QCOMPARE(identify_image(out + "photo(1).jpg"), QStringLiteral("JPEG 64x48"));
        QCOMPARE(history().size(), before + 2);
        const QVector<ImageOutputFormat> recent = ImageOutputFormatRecently::instance()->getItems();
        QCOMPARE(recent.count(jpg), 1);
        QCOMPARE(recent.first(), jpg);
    }

    void historyRecordAndOutput_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<ImageOutputFormat>("format");
        QTest::addColumn<QString>("filedName");
        QTest::addColumn<QString>("identified");
        QTest::addColumn<QString>("resolution");

        // Resized to fit, keeping the aspect ratio: the record holds the real size.
        QTest::newRow("640x480 into 1920x1080")
            << "vga" << QSize(640, 480) << make_image_format("JPG", 1920, 1080) << "vga.jpg"
            << "JPEG 1440x1080"
            << "1440*1080";
        QTest::newRow("source size kept")
            << "svga" << QSize(800, 600) << make_image_format("PNG") << "svga.png"
            << "PNG 800x600"
            << "800*600";
        QTest::newRow("GIF to icon")
            << "anim" << QSize(100, 50) << make_image_format("ICO", 128, 128) << "anim.ico"
            << "ICO 128x128"
            << "128*128";
        QTest::newRow("PNG to SVG")
            << "photo" << QSize(64, 48) << make_image_format("SVG") << "photo.svg"
            << "SVG 64x48"
            << "64*48";
        QTest::newRow("HEIC") << "photo" << QSize(64, 48) << make_image_format("HEIC")
                              << "photo.heic"
                              << "HEIC 64x48"
                              << "64*48";
    }

    void historyRecordAndOutput()
    {
        QFETCH(QString, source);
        QFETCH(QSize, sourceSize);
        QFETCH(ImageOutputFormat, format);
        QFETCH(QString, filedName);
        QFETCH(QString, identified);
        QFETCH(QString, resolution);
        const QMap<QString, QString> sources = {
            {"vga", m_vga}, {"svga", m_svga}, {"anim", m_anim}, {"photo", m_photo}};

        auto item = record(sources.value(source), format, sourceSize);
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        QSignalSpy recentChanged(ImageOutputFormatRecently::instance(),
                                 &ImageOutputFormatRecently::dataChanged);
        const int id = queue(item.get());
        QVERIFY(wait_for_queued_end(id));
        QCOMPARE(stateOf(id), AbstractJob::Finished);

        const QString filed = StoragePath::storagePath() + filedName;
        QCOMPARE(item->outputFileName(), filed);
        QCOMPARE(identify_image(filed), identified);
        if (format.suffix() == "SVG")
            QVERIFY(read_all(filed).contains("<svg"));

        QCOMPARE(added.count(), 1);
        const auto stored = history().first();
        QCOMPARE(stored.dest_path, filed);
        QCOMPARE(stored.src_path, sources.value(source));
        QCOMPARE(stored.convertType, Database::ImageConverter);
        QCOMPARE(stored.duration, qint64(0));
        QCOMPARE(stored.resolution, resolution);
        QCOMPARE(stored.date, QDate::currentDate().toString("yyyy-MM-dd"));
        QCOMPARE(stored.thumbnail.toImage().pixelColor(10, 10), QColor(Qt::darkMagenta));

        QVERIFY(recentChanged.count() >= 1);
        ImageOutputFormatRecently reader;
        reader.readConfig();
        QCOMPARE(reader.getItems().first(), format);
    }

    // The tool ended well but left nothing to file, or the output folder does not take it: the job
    // fails and nothing is recorded.
    void notFiled_data()
    {
        QTest::addColumn<QByteArray>("stub"); // the convert to run; empty: the real one
        QTest::addColumn<bool>("folderTakesIt");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("nothing written")
            << QByteArray("exit 0\n") << true << "Output not filed: the conversion wrote no file";
        QTest::newRow("empty file written")
            << QByteArray("for a; do out=$a; done; : > \"$out\"; exit 0\n") << true
            << "Output not filed: the conversion wrote an empty file";
        QTest::newRow("folder not writable")
            << QByteArray() << false << "Output not filed: .*/proc/photo.png";
    }

    void notFiled()
    {
        QFETCH(QByteArray, stub);
        QFETCH(bool, folderTakesIt);
        QFETCH(QString, logLine);
        if (!stub.isEmpty()) {
            QVERIFY(!write_stub(m_stubs.path(), "image_converter/bin/convert", stub).isEmpty());
            set_external_program_dir(m_stubs.path());
        }
        if (!folderTakesIt)
            StoragePath::setStoragePath("/proc");

        auto item = record(m_photo, make_image_format("PNG"));
        item->setOutputFileName("");
        ImageOutputFormatRecently::instance()->readConfig();
        const QVector<ImageOutputFormat> recentBefore =
            ImageOutputFormatRecently::instance()->getItems();
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        const int before = history().size();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[filing\\] output not filed"));
        if (!folderTakesIt)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^\\[filing\\] unfiled output kept"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[job\\] post-job action failed"));
        const int id = queue(item.get());
        QVERIFY(wait_for_queued_end(id));
        const AbstractJob *job = JobManager::instance()->getJob(id);
        QCOMPARE(job->getJobState(), AbstractJob::Failed);
        QVERIFY2(job->log().contains(QRegularExpression(logLine)), qPrintable(job->log()));
        QVERIFY(!QFile::exists(job->objectName()));

        QVERIFY(item->outputFileName().isEmpty());
        QCOMPARE(added.count(), 0);
        QCOMPARE(history().size(), before);
        ImageOutputFormatRecently reader;
        reader.readConfig();
        QCOMPARE(reader.getItems(), recentBefore);
        if (!folderTakesIt) {
            // A real result is kept where neither the job's clean-up nor quitting removes it.
            const QString kept = StoragePath::unfiledOutputPath() + "photo.png";
            QCOMPARE(identify_image(kept), QStringLiteral("PNG 64x48"));
            QVERIFY(job->log().contains("the result is kept as " + kept));
            QFile::remove(kept);
        }
        JobManager::instance()->removeAndDeleteJob(id);
    }
};

QTEST_MAIN(TestImageConverterPostJobAction)
#include "tst_image_converter_post_job_action.moc"
