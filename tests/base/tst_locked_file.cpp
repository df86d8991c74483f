// The advisory whole-file lock, within this process and against a helper process holding it.
#include <QtTest>

#include "base/qt_locked_file.h"
#include "probe_process.h"

namespace {
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}
} // namespace

class TestLockedFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("guard.lock")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        g_previousHandler = qInstallMessageHandler(collectWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void init()
    {
        g_warnings.clear();
        QFile::remove(path());
    }

    void truncateIsRefused()
    {
        QFile plain(path());
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("kept");
        plain.close();

        QtLockedFile file(path());
        QTest::ignoreMessage(QtWarningMsg, "QtLockedFile::open(): Truncate mode not allowed.");
        QVERIFY(!file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QVERIFY(!file.isOpen());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }

    void closedFileCannotBeLocked()
    {
        QtLockedFile file(path());
        QTest::ignoreMessage(QtWarningMsg, "QtLockedFile::lock(): file is not opened");
        QVERIFY(!file.lock(QtLockedFile::WriteLock, false));
        QTest::ignoreMessage(QtWarningMsg, "QtLockedFile::unlock(): file is not opened");
        QVERIFY(!file.unlock());
        QVERIFY(!file.isLocked());
    }

    void modesChangeInPlace()
    {
        QtLockedFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.lockMode(), QtLockedFile::NoLock);
        QVERIFY(file.unlock()); // nothing to release
        QVERIFY(file.lock(QtLockedFile::ReadLock, false));
        QCOMPARE(file.lockMode(), QtLockedFile::ReadLock);
        QVERIFY(file.lock(QtLockedFile::ReadLock, false));
        QVERIFY(file.lock(QtLockedFile::WriteLock, false));
        QCOMPARE(file.lockMode(), QtLockedFile::WriteLock);
        QVERIFY(file.isLocked());
        QVERIFY(file.lock(QtLockedFile::NoLock, false));
        QVERIFY(!file.isLocked());
    }

    void locksAgainstAnotherProcess_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<bool>("granted");
        QTest::newRow("read beside read") << "read" << int(QtLockedFile::ReadLock) << true;
        QTest::newRow("write beside read") << "read" << int(QtLockedFile::WriteLock) << false;
        QTest::newRow("read beside write") << "write" << int(QtLockedFile::ReadLock) << false;
        QTest::newRow("write beside write") << "write" << int(QtLockedFile::WriteLock) << false;
    }

    void locksAgainstAnotherProcess()
    {
        QFETCH(QString, held);
        QFETCH(int, wanted);
        QFETCH(bool, granted);

        ProbeProcess holder;
        QVERIFY(holder.start({"lock", path(), held}));
        QCOMPARE(holder.nextLine(), QByteArray("locked 1"));

        QtLockedFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.lock(QtLockedFile::LockMode(wanted), false), granted);
        QCOMPARE(file.isLocked(), granted);
        QVERIFY2(g_warnings.isEmpty(),
                 qPrintable(g_warnings.join('\n'))); // busy is an answer, not a fault

        // The lock goes with its holder.
        QVERIFY(holder.finish());
        QVERIFY(file.lock(QtLockedFile::WriteLock, false));
    }

    void lockGoesWithTheFileObject()
    {
        {
            QtLockedFile file(path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.lock(QtLockedFile::WriteLock, false));
            ProbeProcess other;
            QVERIFY(other.start({"lock", path(), "read"}));
            QCOMPARE(other.nextLine(), QByteArray("locked 0"));
        }
        ProbeProcess other;
        QVERIFY(other.start({"lock", path(), "write"}));
        QCOMPARE(other.nextLine(), QByteArray("locked 1"));
    }
};

QTEST_GUILESS_MAIN(TestLockedFile)
#include "tst_locked_file.moc"
