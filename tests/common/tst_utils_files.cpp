#include <QtTest>

#include <QDesktopServices>

#include "common/utils_file.h"

namespace {

void touch(const QString &path, const QByteArray &content = QByteArray("x"))
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

} // namespace

// Records what the open functions hand to the desktop services instead of starting a viewer.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void catchUrl(const QUrl &url) { urls.append(url); }
};

class TestUtilsFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "catchUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "catchUrl");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    void init() { m_catcher.urls.clear(); }

    void fileHelpers()
    {
        QCOMPARE(file_seperator(), QStringLiteral("/"));
        QCOMPARE(file_dir("/a/b/c.mp4"), QStringLiteral("/a/b"));
        QCOMPARE(file_dir("c.mp4"), QStringLiteral("."));
        QTemporaryDir dir;
        QVERIFY(file_exists(dir.path()));
        QVERIFY(!file_exists(dir.filePath("missing")));
        touch(dir.filePath("f"));
        QVERIFY(file_exists(dir.filePath("f")));
    }

    void checkAndMakedir()
    {
        QTemporaryDir dir;
        const QString deep = dir.filePath("a/b/c");
        QCOMPARE(check_and_makedir(deep), deep);
        QVERIFY(QFileInfo(deep).isDir());
        // A regular file in the way: nothing is created, the path still comes back.
        touch(dir.filePath("file"));
        const QString blocked = dir.filePath("file/sub");
        QCOMPARE(check_and_makedir(blocked), blocked);
        QVERIFY(!QFileInfo::exists(blocked));
    }

    void notDuplicationFilename_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList() << "a.mp4"
                              << "a.mp4";
        QTest::newRow("taken once") << QStringList {"a.mp4"} << "a.mp4"
                                    << "a(1).mp4";
        QTest::newRow("taken twice") << QStringList {"a.mp4", "a(1).mp4"} << "a.mp4"
                                     << "a(2).mp4";
        QTest::newRow("gap is reused") << QStringList {"a.mp4", "a(2).mp4"} << "a.mp4"
                                       << "a(1).mp4";
        QTest::newRow("before first dot") << QStringList {"movie.part.mp4"} << "movie.part.mp4"
                                          << "movie(1).part.mp4";
        QTest::newRow("no suffix free") << QStringList() << "notes"
                                        << "notes.";
        QTest::newRow("no suffix taken") << QStringList {"notes."} << "notes"
                                         << "notes(1).";
        QTest::newRow("folder counts") << QStringList {"clip.mp4/"} << "clip.mp4"
                                       << "clip(1).mp4";
        QTest::newRow("empty base name") << QStringList() << ".mp4"
                                         << "unknown.mp4";
        QTest::newRow("spaces and hash") << QStringList {"my #1 song.mp3"} << "my #1 song.mp3"
                                         << "my #1 song(1).mp3";
        // Names near the file system's 255 bytes keep room for the count and the suffix.
        const QString cjk = QString::fromUtf8("\xe5\xa4\x9c");  // 3 bytes
        const QString emoji = QString::fromUcs4(U"\U0001F600"); // 4 bytes
        QTest::newRow("249-byte name")
            << QStringList() << cjk.repeated(83) + ".mp3" << cjk.repeated(81) + ".mp3";
        QTest::newRow("249-byte name taken")
            << QStringList {cjk.repeated(81) + ".mp3"} << cjk.repeated(83) + ".mp3"
            << cjk.repeated(81) + "(1).mp3";
        QTest::newRow("long name, new suffix")
            << QStringList() << QString(251, 'a') + ".flac" << QString(242, 'a') + ".flac";
        QTest::newRow("emoji never halved") << QStringList() << "x" + emoji.repeated(70) + ".wav"
                                            << "x" + emoji.repeated(60) + ".wav";
        QTest::newRow("long part after the first dot")
            << QStringList {"a." + cjk.repeated(80) + ".mp3"} << "a." + cjk.repeated(90) + ".mp3"
            << "a." + cjk.repeated(80) + "(1).mp3";
    }
    void notDuplicationFilename()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, wanted);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &name : existing) {
            if (name.endsWith('/'))
                QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
            else
                touch(dir.filePath(name));
        }
        const QString root = QFileInfo(dir.path()).canonicalFilePath();
        const QString free = generate_not_duplication_filename(root + "/" + wanted);
        QCOMPARE(free, root + "/" + expected);
        touch(free);
    }

    void notDuplicationFilenameMakesAbsolute()
    {
        QTemporaryDir dir;
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        touch("a.mp4");
        const QString result = generate_not_duplication_filename("sub/../a.mp4");
        QDir::setCurrent(saved);
        QCOMPARE(result, QDir::cleanPath(QFileInfo(dir.path()).absoluteFilePath() + "/a(1).mp4"));
    }

    void directoryEmpty()
    {
        QTemporaryDir dir;
        QVERIFY(is_directory_empty(dir.path()));
        touch(dir.filePath(".hidden"));
        QVERIFY(is_directory_empty(dir.path()));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QVERIFY(!is_directory_empty(dir.path()));

        QTemporaryDir other;
        touch(other.filePath("one"));
        QVERIFY(!is_directory_empty(other.path()));

        const QString missing = dir.filePath("missing");
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Directory does not exist: " + missing));
        QVERIFY(is_directory_empty(missing));
    }

    void fileForDelete()
    {
        QTemporaryDir dir;
        touch(dir.filePath("a.log"));
        touch(dir.filePath("b.txt"));
        touch(dir.filePath("noext"));
        touch(dir.filePath("c.LOG"));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        touch(dir.filePath("sub/old.log"));
        touch(dir.filePath("sub/bare"));
        if (!QFileInfo(dir.filePath("a.log")).birthTime().isValid())
            QSKIP("this file system does not report birth times");

        // Young files stay.
        QVERIFY(find_file_for_delete(dir.path(), "log"));
        QVERIFY(QFileInfo::exists(dir.filePath("a.log")));
        QVERIFY(QFileInfo::exists(dir.filePath("noext")));
        QVERIFY(QFileInfo::exists(dir.filePath("sub/bare")));

        // 89 days on, still young.
        QVERIFY(find_file_for_delete(dir.path(), "log", QDateTime::currentDateTime().addDays(89)));
        QVERIFY(QFileInfo::exists(dir.filePath("a.log")));

        // 91 days on, everything made above is old.
        QVERIFY(find_file_for_delete(dir.path(), "log", QDateTime::currentDateTime().addDays(91)));
        QVERIFY(!QFileInfo::exists(dir.filePath("a.log")));
        QVERIFY(!QFileInfo::exists(dir.filePath("noext")));
        QVERIFY(QFileInfo::exists(dir.filePath("b.txt")));
        QVERIFY2(QFileInfo::exists(dir.filePath("c.LOG")), "the suffix test is case-sensitive");
        QVERIFY2(QFileInfo::exists(dir.filePath("sub/old.log")),
                 "in sub-folders only files without suffix go");
        QVERIFY(!QFileInfo::exists(dir.filePath("sub/bare")));
        QVERIFY(QFileInfo(dir.filePath("sub")).isDir());

        QVERIFY(!find_file_for_delete(dir.filePath("missing"), "log"));
    }

    void openUsesExactLocalPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "plain";
        QTest::newRow("hash") << "take #2";
        QTest::newRow("percent") << "100% done";
        QTest::newRow("percent escape look-alike") << "a%20b";
        QTest::newRow("question mark") << "what?";
        QTest::newRow("non-ascii") << QStringLiteral("m\u00fcsic \u97f3\u697d");
    }
    void openUsesExactLocalPath()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString folder = dir.filePath(name);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + "/clip " + name + ".mp4";
        touch(file);

        QCOMPARE(local_file_url(file).toLocalFile(), file);

        open_file_folder(folder);
        QVERIFY(open_file(file));
        open_file_folder_and_select_file(file);
        QCOMPARE(m_catcher.urls.size(), 3);
        QCOMPARE(m_catcher.urls.at(0).toLocalFile(), folder);
        QCOMPARE(m_catcher.urls.at(1).toLocalFile(), file);
        QCOMPARE(m_catcher.urls.at(2).toLocalFile(), folder);
        for (const QUrl &url : qAsConst(m_catcher.urls))
            QVERIFY(url.isLocalFile());
    }

    void openSelectFileMakesPathAbsolute()
    {
        QTemporaryDir dir;
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        open_file_folder_and_select_file("x.mp4");
        QDir::setCurrent(saved);
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first().toLocalFile(), QFileInfo(dir.path()).absoluteFilePath());
    }

    void openUrlLenient()
    {
        open_url("https://example.com/a b?q=1#x");
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first().host(), QStringLiteral("example.com"));
        QCOMPARE(m_catcher.urls.first().path(), QStringLiteral("/a b"));
        QCOMPARE(m_catcher.urls.first().fragment(), QStringLiteral("x"));
    }

private:
    UrlCatcher m_catcher;
};

QTEST_MAIN(TestUtilsFiles)
#include "tst_utils_files.moc"
