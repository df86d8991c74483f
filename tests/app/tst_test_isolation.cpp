// Test programs started by hand (an IDE, a shell), without CTest and run_isolated.sh, while HOME
// holds the user's own files.
#include <QtTest>

#include <QDirIterator>
#include <QProcess>

namespace {

QStringList listing(const QString &dir)
{
    QStringList found;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(dir).relativeFilePath(it.next());
    found.sort();
    return found;
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestTestIsolation : public QObject
{
    Q_OBJECT

private slots:
    void runByHandLeavesTheHomeAlone_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // Its init() removes ~/Music and ~/Videos.
        QTest::newRow("storage paths")
            << "tst_storage_path" << QStringList {"userFoldersOnThisPlatform"};
        // Writes the accounts library's user.db into the application data folder.
        QTest::newRow("accounts store") << "tst_ormel_user_store" << QStringList();
    }

    // The program passes in a home of its own: the given HOME is left as it was, and its own
    // folders under TMPDIR go away with it.
    void runByHandLeavesTheHomeAlone()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        QTemporaryDir tmp;
        QVERIFY(home.isValid() && tmp.isValid());
        QVERIFY(write_file(home.filePath("Music/keep.txt"), "mine"));
        QVERIFY(write_file(home.filePath("Videos/keep.txt"), "mine"));
        QVERIFY(write_file(home.filePath(".local/share/keep.txt"), "mine"));
        const QStringList before = listing(home.path());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"TONVEXA_TEST_ROOT", "TONVEXA_BUILD_DIR", "TONVEXA_SOURCE_DIR", "XDG_CONFIG_HOME",
              "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert("HOME", home.path());
        env.insert("TMPDIR", tmp.path());
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(qEnvironmentVariable("TONVEXA_BUILD_DIR") + "/tests/bin/" + program, arguments);
        QVERIFY2(run.waitForFinished(120000), qPrintable(run.errorString()));
        const QByteArray output = run.readAll();
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == 0, output.constData());

        QCOMPARE(listing(home.path()), before);
        QFile keep(home.filePath("Music/keep.txt"));
        QVERIFY(keep.open(QIODevice::ReadOnly));
        QCOMPARE(keep.readAll(), QByteArray("mine"));
        QCOMPARE(listing(tmp.path()), QStringList());
    }
};

QTEST_MAIN(TestTestIsolation)
#include "tst_test_isolation.moc"
