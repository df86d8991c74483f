#include <QtTest>

#include "add_file_test_helpers.h"
#include "filing_test_helpers.h"
#include "job_test_helpers.h"
#include "media_factory.h"

#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/file_filter.h"
#include "network/ga_events.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/image_converter/image_file_parse_worker.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>

namespace {

using Progress = ParseProgress;
using Run = ParseRun<ImageFileParseWorker::ImageFileInfo>;

Run run_worker(ImageFileParseWorker &worker,
               const std::function<void(const Progress &)> &onProgress = {})
{
    return run_parse_worker<ImageFileParseWorker::ImageFileInfo>(worker, onProgress);
}

QStringList temp_pictures()
{
    return QDir(StoragePath::defaultTempPath())
        .entryList({"*_thumbnail.png"}, QDir::Files | QDir::Hidden);
}

// A 130x84 picture on white with the image drawn in its middle.
void verify_thumbnail(const QPixmap &thumbnail, bool whiteSides)
{
    const QImage image = thumbnail.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(130, 84));
    QVERIFY2(image.pixel(65, 42) != qRgb(255, 255, 255), "no picture in the middle");
    if (whiteSides)
        QCOMPARE(image.pixel(0, 42), qRgb(255, 255, 255));
}

} // namespace

class TestImageFileParseWorker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_files; // single files of every kind

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // No bundled tools beside the test: ImageMagick of the system.
        set_external_program_dir(m_work.filePath("no-bundle"));
        m_files = m_work.filePath("files");
        MediaFactory media(m_files);
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        QVERIFY(!media.image("big.png", QSize(320, 240)).isEmpty());
        QVERIFY(QFile::rename(m_files + "/big.png", m_files + "/BIG.PNG"));
        QVERIFY(!media.image("-dash.jpg", QSize(96, 64)).isEmpty());
        QVERIFY(
            !media.picture("anim.gif", {"-size", "100x50", "xc:red", "-size", "30x20", "xc:blue"})
                 .isEmpty());
        QVERIFY(!media.corrupt("broken.png").isEmpty());
        QVERIFY(touch_file(m_files + "/notes.txt", "not a picture\n"));
        QVERIFY(QFile::link(m_files + "/BIG.PNG", m_files + "/link.png"));
    }

    void init()
    {
        for (const QString &name : temp_pictures())
            QFile::remove(StoragePath::defaultTempPath() + name);
    }

    void oneFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outcome"); // added, unsupported, cantParse
        QTest::addColumn<QSize>("size");
        QTest::newRow("suffix in capitals") << "BIG.PNG"
                                            << "added" << QSize(320, 240);
        QTest::newRow("animated gif") << "anim.gif"
                                      << "added" << QSize(100, 50);
        QTest::newRow("name like an option") << "-dash.jpg"
                                             << "added" << QSize(96, 64);
        QTest::newRow("link given directly") << "link.png"
                                             << "added" << QSize(320, 240);
        QTest::newRow("not an image") << "broken.png"
                                      << "cantParse" << QSize();
        QTest::newRow("unsupported suffix") << "notes.txt"
                                            << "unsupported" << QSize();
    }

    void oneFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, outcome);
        QFETCH(QSize, size);

        const QString absolute = QDir(m_files).absoluteFilePath(name);
        ImageFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::imageSuffixList());
        const int eventsBefore = queued_event_names().size();
        const Run run =
            run_on_relative_name<ImageFileParseWorker::ImageFileInfo>(worker, m_files, name);
        verify_one_file_run(run, m_files, name, outcome);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(temp_pictures(), QStringList());

        QStringList events {ga_import_file_suffix_event(QFileInfo(name).suffix().toLower()),
                            ga_import_file_size_event(QFileInfo(absolute).size())};
        if (outcome == "added")
            events << "G_import_files";
        QCOMPARE(events_since(eventsBefore), events);
        if (outcome != "added")
            return;

        const ImageFileParseWorker::ImageFileInfo info = run.added.first();
        QCOMPARE(info.path, name);
        QCOMPARE(info.metaInfo.size, size);
        verify_thumbnail(info.thumbnail, true);
    }

    void folderIsCountedThenParsed()
    {
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        QVERIFY(!media.image("sub/a.png", QSize(64, 48)).isEmpty());
        QVERIFY(!media.image("sub/b.jpg", QSize(80, 60)).isEmpty());
        QVERIFY(!media.image("sub/deeper/c.webp", QSize(40, 30)).isEmpty());
        QVERIFY(!media.image("sub/.hidden.png", QSize(64, 48)).isEmpty());
        QVERIFY(QFile::link(dir.filePath("sub/a.png"), dir.filePath("sub/link.png")));
        QVERIFY(QFile::link(dir.filePath("sub/deeper"), dir.filePath("linked-folder")));
        const QString folder = dir.path();

        ImageFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::imageSuffixList());
        worker.setFolderOrFileList({dir.filePath("missing"), QString(), folder});
        const Run run = run_worker(worker);

        QCOMPARE(run.progress.size(), 6);
        const QString countText = QString("Count the number of files for %1").arg(folder);
        QStringList parsed;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(run.progress[i].text, countText);
            QCOMPARE(run.progress[i].current, 0);
            QCOMPARE(run.progress[i].total, i + 1);
            QCOMPARE(run.progress[3 + i].current, i + 1);
            QCOMPARE(run.progress[3 + i].total, 3);
            parsed << run.progress[3 + i].text;
        }
        QStringList expected {folder + "/sub/a.png", folder + "/sub/b.jpg",
                              folder + "/sub/deeper/c.webp"};
        parsed.sort();
        QCOMPARE(parsed, expected);

        QCOMPARE(run.added.size(), 3);
        QMap<QString, QSize> sizes;
        for (const ImageFileParseWorker::ImageFileInfo &info : run.added) {
            sizes.insert(info.path, info.metaInfo.size);
            verify_thumbnail(info.thumbnail, false);
        }
        QCOMPARE(sizes.keys(), expected);
        QCOMPARE(sizes.value(expected[1]), QSize(80, 60));
        QCOMPARE(run.unsupported, QStringList());
        // The path that names nothing is refused; the empty one is passed over.
        QCOMPARE(run.cantParse, QStringList {dir.filePath("missing")});
        QCOMPARE(run.cantParseReasons, QStringList {"The file does not exist."});
        QCOMPARE(run.finishedCount, 1);
        QCOMPARE(temp_pictures(), QStringList());
    }

    void bothFailureListsInOrder()
    {
        ImageFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::imageSuffixList());
        worker.setFolderOrFileList({m_files + "/broken.png", m_files + "/notes.txt",
                                    m_files + "/BIG.PNG", m_files + "/../files/notes.txt"});
        const Run run = run_worker(worker);
        QCOMPARE(run.added.size(), 1);
        QCOMPARE(run.unsupported, (QStringList {m_files + "/notes.txt", m_files + "/notes.txt"}));
        QCOMPARE(run.cantParse, QStringList {m_files + "/broken.png"});
    }

    void canceledWhileCounting_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("unsupported");
        QTest::addColumn<QStringList>("cantParse");
        QTest::newRow("folder first") << "" << QStringList() << QStringList();
        QTest::newRow("text file first")
            << "notes.txt" << QStringList {"notes.txt"} << QStringList();
        QTest::newRow("broken image first")
            << "broken.png" << QStringList() << QStringList {"broken.png"};
        QTest::newRow("image first") << "BIG.PNG" << QStringList() << QStringList();
    }

    // The parse phase still looks at the first entry; nothing is added.
    void canceledWhileCounting()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, unsupported);
        QFETCH(QStringList, cantParse);
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        QVERIFY(!media.image("a.png").isEmpty());
        QVERIFY(!media.image("b.png").isEmpty());

        ImageFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::imageSuffixList());
        const QStringList entries = first.isEmpty()
                                        ? QStringList {dir.path(), m_files + "/BIG.PNG"}
                                        : QStringList {m_files + "/" + first, dir.path()};
        worker.setFolderOrFileList(entries);
        const Run run = run_worker(worker, [&](const Progress &) { worker.setCanceled(); });

        QVERIFY(worker.isCanceled());
        QCOMPARE(run.progress.size(), first.isEmpty() ? 1 : 2);
        QCOMPARE(run.progress[0].current, 0);
        QCOMPARE(run.added.size(), 0);
        QCOMPARE(run.finishedCount, 1);
        const auto absolute = [this](QStringList names) {
            for (QString &n : names)
                n = m_files + "/" + n;
            return names;
        };
        QCOMPARE(run.unsupported, absolute(unsupported));
        QCOMPARE(run.cantParse, absolute(cantParse));
        QCOMPARE(temp_pictures(), QStringList());
    }

    void canceledWhileParsingKeepsEarlierResults()
    {
        ImageFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::imageSuffixList());
        worker.setFolderOrFileList(
            {m_files + "/anim.gif", m_files + "/BIG.PNG", m_files + "/notes.txt"});
        const Run run = run_worker(worker, [&](const Progress &p) {
            if (p.current == 2)
                worker.setCanceled();
        });
        QCOMPARE(run.progress.size(), 2);
        QCOMPARE(run.added.size(), 1);
        QCOMPARE(run.added[0].path, m_files + "/anim.gif");
        QCOMPARE(run.unsupported, QStringList());
        QCOMPARE(run.finishedCount, 1);
    }

    // On its own thread through the page's add-action runner: every report reaches the GUI
    // thread as a queued call, the record copied whole.
    void reportsArriveOnTheGuiThread()
    {
        QVERIFY(QMetaType::type("ImageFileInfo") != QMetaType::UnknownType);
        QCOMPARE(QMetaType::type("ImageFileInfo"),
                 qMetaTypeId<ImageFileParseWorker::ImageFileInfo>());

        QWidget page;
        AddFileRunner runner(&page);
        auto *worker = new ImageFileParseWorker;
        worker->setSupportedFileSuffixList(FileFilter::imageSuffixList());
        worker->setFolderOrFileList({m_files + "/BIG.PNG", m_files + "/anim.gif"});
        QList<ImageFileParseWorker::ImageFileInfo> added;
        QList<QThread *> threads;
        connect(worker, &ImageFileParseWorker::sFileAdded, &page,
                [&](const ImageFileParseWorker::ImageFileInfo &info) {
                    added << info;
                    threads << QThread::currentThread();
                });
        connect(worker, &ImageFileParseWorker::sProgressUpdated, &page,
                [&] { threads << QThread::currentThread(); });
        QSignalSpy finished(&runner, &AddFileRunner::sActionFinished);
        runner.start(worker);
        QVERIFY(finished.wait(60000));

        QCOMPARE(added.size(), 2);
        QCOMPARE(added[0].path, m_files + "/BIG.PNG");
        QCOMPARE(added[0].metaInfo.size, QSize(320, 240));
        verify_thumbnail(added[0].thumbnail, true);
        QCOMPARE(added[1].metaInfo.size, QSize(100, 50));
        QCOMPARE(threads.size(), 4);
        for (QThread *thread : threads)
            QCOMPARE(thread, QThread::currentThread());
        QCOMPARE(finished.at(0).at(0).toStringList(), QStringList());
    }
};

QTEST_MAIN(TestImageFileParseWorker)
#include "tst_image_file_parse_worker.moc"
