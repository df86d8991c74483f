#include <QtTest>

#include "common/child_process.h"
#include "common/file_name_codec.h"
#include "common/utils_format.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTextCodec>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The names in one folder as the file system holds them.
QList<QByteArray> raw_names(const QString &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    while (dir) {
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    if (dir)
        ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// A file made by its raw name, holding the name itself.
bool make_raw_file(const QString &folder, const QByteArray &name)
{
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::write(fd, name.constData(), size_t(name.size())) == name.size();
    if (fd >= 0)
        ::close(fd);
    return ok;
}

} // namespace

class TestFileNameCodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program does at start; the tests run in a UTF-8 locale.
        QVERIFY(install_file_name_codec());
        QVERIFY(install_file_name_codec());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");   // valid UTF-8: decoded as Qt's UTF-8 decodes it
        QTest::addColumn<int>("heldBack"); // bytes a stream decoder keeps for a next piece

        QTest::newRow("broken") << QByteArray("bad\xff\xfe.wav") << false << 0;
        QTest::newRow("latin-1") << QByteArray("caf\xe9.wav") << false << 0;
        QTest::newRow("utf-8") << QByteArray(
            "na\xc3\xafve \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80.wav")
                               << true << 0;
        QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << false << 0;
        QTest::newRow("cut sequence at the end") << QByteArray("a\xe6\x97") << false << 2;
        QTest::newRow("cut sequence inside") << QByteArray("a\xe6\x97z") << false << 0;
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xafz") << false << 0;
        QTest::newRow("encoded surrogate") << QByteArray("a\xed\xa0\x80z") << false << 0;
        QTest::newRow("highest code point") << QByteArray("a\xf4\x8f\xbf\xbfz") << true << 0;
        QTest::newRow("above the highest") << QByteArray("a\xf4\x90\x80\x80z") << false << 0;
        QTest::newRow("escape look-alike in valid UTF-8")
            << QByteArray("\xf0\x90\x82\x80") << true << 0;
    }

    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(int, heldBack);
        const QString name = QFile::decodeName(bytes);
        QCOMPARE(QFile::encodeName(name), bytes);
        QCOMPARE(name.toLocal8Bit(), bytes);
        QCOMPARE(has_undecodable_bytes(name), !valid);
        if (valid)
            QCOMPARE(name, QString::fromUtf8(bytes));

        // Fed in pieces of one byte, as a stream decoder does.
        QTextDecoder decoder(QTextCodec::codecForLocale());
        QString pieces;
        for (char c : bytes)
            pieces += decoder.toUnicode(&c, 1);
        QCOMPARE(QFile::encodeName(pieces), bytes.left(bytes.size() - heldBack));
    }

    // A folder listing holds the names, and each leads back to its file; child processes get the
    // same bytes.
    void namesLeadBackToTheirFiles()
    {
        QTemporaryDir dir;
        const QList<QByteArray> names {"bad\xff\xfe.wav", "caf\xe9.wav", "plain.wav"};
        for (const QByteArray &name : names)
            QVERIFY(make_raw_file(dir.path(), name));
        QCOMPARE(raw_names(dir.path()).size(), 3);

        QList<QByteArray> listed;
        QDirIterator it(dir.path(), QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            listed << file.readAll();
            QCOMPARE(QFile::encodeName(it.fileName()), listed.last());

            ChildProcess cat;
            QVERIFY(cat.start("cat", {path}));
            QVERIFY(cat.waitForFinished(10000));
            QCOMPARE(cat.readAllStandardOutput(), listed.last());
        }
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, raw_names(dir.path()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);

        // A new name made from such a name is valid UTF-8, its bytes read as Latin-1.
        QCOMPARE(format_path_name_string(QFile::decodeName("caf\xe9")),
                 QString::fromUtf8("caf\xc3\xa9"));
        QCOMPARE(format_path_name_string(QFile::decodeName("bad\xff\xfe")),
                 QString::fromUtf8("bad\xc3\xbf\xc3\xbe"));
    }
};

QTEST_GUILESS_MAIN(TestFileNameCodec)
#include "tst_file_name_codec.moc"
