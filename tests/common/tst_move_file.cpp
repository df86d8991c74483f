// Moving a file within and across file systems (the test folder and /dev/shm, or a small tmpfs
// mounted for the test), with the faults that matter: an existing target, a target that appears
// while the copy runs, a full file system, a mover killed half-way.
#include <QtTest>

#include <QFileSystemWatcher>

#include "common/move_file.h"
#include "filing_test_helpers.h"

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A sparse file of `bytes` bytes with a few marks in it, so that a copy is checked by content.
bool make_large(const QString &path, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !f.resize(bytes))
        return false;
    for (qint64 at : {qint64(0), bytes / 2, bytes - 8}) {
        if (!f.seek(at) || f.write("TONVEXA!") != 8)
            return false;
    }
    return true;
}

// Starts this program as a child that moves `from` to `to`; with `limit` > 0 the kernel kills it
// (SIGXFSZ) once a file it writes reaches that size.
void start_mover(QProcess &child, const QString &from, const QString &to, qint64 limit = 0)
{
    child.start(QCoreApplication::applicationFilePath(),
                {"--move", from, to, QString::number(limit)});
}

int run_mover(char **argv)
{
    const qint64 limit = QByteArray(argv[4]).toLongLong();
    if (limit > 0) {
        const rlimit size {rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_FSIZE, &size);
    }
    QString error;
    const bool moved = move_file(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]), &error);
    if (!moved)
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return moved ? 0 : 1;
}

} // namespace

class TestMoveFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_otherFolder;
    QString m_other;

    QString target(bool otherFileSystem, const QString &name)
    {
        return (otherFileSystem ? m_other : m_dir.path()) + "/" + name;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_otherFolder = folder_on_other_file_system(m_dir.path());
        if (m_otherFolder)
            m_other = m_otherFolder->path();
    }

    void init()
    {
        if (QByteArray(QTest::currentDataTag()).contains("other") && m_other.isEmpty())
            QSKIP("no second file system to move onto");
    }

    void cleanup()
    {
        for (const QString &folder : {m_dir.path(), m_other}) {
            if (folder.isEmpty())
                continue;
            QDir dir(folder);
            for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
                dir.remove(name);
        }
    }

    void movesTheFile_data()
    {
        QTest::addColumn<bool>("otherFileSystem");
        QTest::newRow("same file system") << false;
        QTest::newRow("other file system") << true;
    }

    void movesTheFile()
    {
        QFETCH(bool, otherFileSystem);
        const QString from = m_dir.filePath("source.bin");
        QVERIFY(make_large(from, 3 * 1024 * 1024 + 17));
        const QByteArray content = read_all(from);
        const QString to = target(otherFileSystem, "Filed name.bin");

        QString error;
        QVERIFY2(move_file(from, to, &error), qPrintable(error));
        QVERIFY(!QFile::exists(from));
        QCOMPARE(read_all(to), content);
        QCOMPARE(hidden_files_in(QFileInfo(to).absolutePath()), QStringList());
    }

    void failuresLeaveBothSidesAlone_data()
    {
        QTest::addColumn<bool>("otherFileSystem");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("same file system, target exists") << false << "target exists"
                                                         << "exists already";
        QTest::newRow("other file system, target exists") << true << "target exists"
                                                          << "exists already";
        QTest::newRow("same file system, no source") << false << "no source"
                                                     << "does not exist";
        QTest::newRow("other file system, cancelled") << true << "cancelled"
                                                      << "cancelled";
        QTest::newRow("same file system, no target folder") << false << "no folder"
                                                            << "cannot move";
        QTest::newRow("other file system, no target folder") << true << "no folder"
                                                             << "cannot move";
    }

    void failuresLeaveBothSidesAlone()
    {
        QFETCH(bool, otherFileSystem);
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const QString from = m_dir.filePath("source.bin");
        QVERIFY(write_all(from, "the result"));
        QString to = target(otherFileSystem, "taken.bin");
        if (fault == "target exists")
            QVERIFY(write_all(to, "older"));
        else if (fault == "no source")
            QVERIFY(QFile::remove(from));
        else if (fault == "no folder")
            to = target(otherFileSystem, "missing/taken.bin");
        const std::atomic_bool cancel {fault == "cancelled"};

        QString error;
        QVERIFY(!move_file(from, to, &error, &cancel));
        QVERIFY2(error.contains(reason), qPrintable(error));
        if (fault != "no source")
            QCOMPARE(read_all(from), QByteArray("the result"));
        QCOMPARE(read_all(to), fault == "target exists" ? QByteArray("older") : QByteArray());
        QCOMPARE(hidden_files_in(QFileInfo(to).absolutePath()), QStringList());
    }

    // The name is checked once more when the copy is in place: a file that took it meanwhile stays.
    void targetAppearingDuringTheCopyIsKept()
    {
        if (m_other.isEmpty())
            QSKIP("no second file system to move onto");
        const QString from = m_dir.filePath("large.bin");
        QVERIFY(make_large(from, qint64(512) << 20));
        const QString to = m_other + "/taken later.bin";

        QString partial;
        QProcess child;
        for (int attempt = 0; attempt < 3 && partial.isEmpty(); ++attempt) {
            QFileSystemWatcher watcher({m_other});
            bool stopped = false;
            connect(&watcher, &QFileSystemWatcher::directoryChanged, &child, [&] {
                if (!stopped && child.processId() > 0)
                    stopped = ::kill(pid_t(child.processId()), SIGSTOP) == 0;
            });
            start_mover(child, from, to);
            QTRY_VERIFY_WITH_TIMEOUT(stopped || child.state() == QProcess::NotRunning, 20000);
            QTRY_VERIFY(
                QFileInfo(QDir(m_other).filePath(hidden_files_in(m_other).value(0))).isFile()
                || child.state() == QProcess::NotRunning);
            const QStringList hidden = hidden_files_in(m_other);
            if (child.state() != QProcess::NotRunning && hidden.size() == 1
                && QFileInfo(m_other + "/" + hidden.first()).size() < QFileInfo(from).size())
                partial = hidden.first();
            if (partial.isEmpty()) {
                // The copy was done before it could be stopped: start again.
                ::kill(pid_t(child.processId()), SIGCONT);
                QVERIFY(child.waitForFinished(30000));
                if (QFile::exists(to))
                    QVERIFY(move_file(to, from));
            }
        }
        QVERIFY2(!partial.isEmpty(), "the mover could not be stopped half-way");

        QVERIFY(write_all(to, "someone else's"));
        ::kill(pid_t(child.processId()), SIGCONT);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 1);
        QVERIFY2(child.readAllStandardError().contains("exists already"), "the reason is given");
        QCOMPARE(read_all(to), QByteArray("someone else's"));
        QCOMPARE(QFileInfo(from).size(), qint64(512) << 20);
        QCOMPARE(hidden_files_in(m_other), QStringList());
    }

    // The kernel kills the mover when its copy reaches 64 MB of 256 MB.
    void moverKilledHalfWayLeavesNoFileUnderTheName()
    {
        if (m_other.isEmpty())
            QSKIP("no second file system to move onto");
        const qint64 size = qint64(256) << 20, limit = qint64(64) << 20;
        const QString from = m_dir.filePath("large.bin");
        QVERIFY(make_large(from, size));
        const QString to = m_other + "/result.bin";

        QProcess child;
        start_mover(child, from, to, limit);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QVERIFY(!QFile::exists(to));
        QCOMPARE(QFileInfo(from).size(), size);
        // What the copy got to lies under a hidden name; the user's folder shows nothing.
        const QStringList hidden = hidden_files_in(m_other);
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(QFileInfo(m_other + "/" + hidden.first()).size(), limit);
        QCOMPARE(QDir(m_other).entryList(QDir::Files), QStringList());
    }

    void fullFileSystem()
    {
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        const QByteArray point = QFile::encodeName(mountPoint.path());
        if (::mount("tmpfs", point.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m") != 0)
            QSKIP("cannot mount a small file system here (needs root)");
        const auto unmount = qScopeGuard([&] { ::umount2(point.constData(), MNT_DETACH); });

        const QString from = m_dir.filePath("too large.bin");
        QVERIFY(make_large(from, 8 << 20));
        const QString to = mountPoint.filePath("too large.bin");
        QString error;
        QVERIFY(!move_file(from, to, &error));
        QVERIFY2(error.startsWith("cannot write " + to), qPrintable(error));
        QVERIFY(!QFile::exists(to));
        QCOMPARE(hidden_files_in(mountPoint.path()), QStringList());
        QCOMPARE(QFileInfo(from).size(), qint64(8 << 20));

        // The space is there again for a file that fits.
        QVERIFY(make_large(from, 1 << 20));
        QVERIFY2(move_file(from, to, &error), qPrintable(error));
        QCOMPARE(QFileInfo(to).size(), qint64(1 << 20));
    }
};

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--move") == 0)
        return run_mover(argv);
    QCoreApplication app(argc, argv);
    TestMoveFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_move_file.moc"
