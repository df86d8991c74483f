// The program after trouble it did not make: a damaged main database at start, and a kill -9 while
// its jobs run. Each case starts the real program as a child process, with a home of its own; a
// failed check ends the case at once (its programs are killed in cleanup()).
// TONVEXA_TEST_NEEDS_DISPLAY
#include <QtTest>

#include "base/config.h"
#include "base/database.h"

#include "job_test_helpers.h"
#include "sqlite_test_helpers.h"
#include "tonvexa_program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <vector>

namespace {

QByteArray read_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_bytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The analytics client id the program stored in its settings at start.
QString stored_client_id(const ProgramHome &home)
{
    return sqlite(home.database(), "SELECT value FROM config WHERE param = 'gaClientID'");
}

// The damaged files put aside beside the database.
QStringList damaged_files(const ProgramHome &home)
{
    return QDir(home.databaseFolder())
        .entryList({".ormel.db.damaged-*"}, QDir::Files | QDir::Hidden);
}

int s_connection = 0;

} // namespace

class TestTonvexaRecovery : public QObject
{
    Q_OBJECT

    QList<qint64> m_stubPids;
    std::vector<std::unique_ptr<Tonvexa>> m_programs;

    // A program of the case, ended at once in cleanup() if it still runs then.
    Tonvexa &program(const ProgramHome &home, const QString &path = tonvexaPath())
    {
        m_programs.push_back(std::make_unique<Tonvexa>(path));
        m_programs.back()->setEnvironment(home.environment());
        return *m_programs.back();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(tonvexaPath()).isExecutable(), qPrintable(tonvexaPath()));
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on the X display of scripts/test");
    }

    // A failed check ends its case at once: nothing it started is waited for.
    void cleanup()
    {
        for (const auto &tonvexa : m_programs)
            tonvexa->kill();
        m_programs.clear();
        for (qint64 pid : qAsConst(m_stubPids))
            ::kill(pid_t(pid), SIGKILL);
        m_stubPids.clear();
    }

    void damagedDatabaseIsPutAsideOnce_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "text";
        QTest::newRow("a page overwritten") << "page";
    }

    void damagedDatabaseIsPutAsideOnce()
    {
        QFETCH(QString, damage);
        ProgramHome home;
        QVERIFY(home.isValid());
        if (damage == "text") {
            QVERIFY(write_bytes(home.database(),
                                QByteArray("settings of another kind\n").repeated(100)));
        } else {
            {
                Database db(home.database(), QString("setup %1").arg(++s_connection));
                for (int i = 0; i < 40; ++i)
                    db.upsertConfig(QString("key %1").arg(i), QString(200, 'v'));
            }
            QFile file(home.database());
            QVERIFY(file.open(QIODevice::ReadWrite) && file.size() > 3 * 4096);
            file.seek(2 * 4096);
            file.write(QByteArray(4096, '\x5a'));
        }
        const QByteArray damaged = read_bytes(home.database());

        // (Looks that run other programs are timed by the clock, not counted as QTRY does.)
        Tonvexa &first = program(home);
        QVERIFY(first.start({}));
        // The database is opened before the window shows; over the window, the message says so.
        QVERIFY(QTest::qWaitFor([&] { return mainWindowOf(first.process().processId()).viewable; },
                                60000));
        QVERIFY2(first.standardError().contains("is damaged"), qPrintable(first.standardError()));
        QVERIFY(QTest::qWaitFor([&] { return windowsOf(first.process().processId()).size() >= 2; },
                                30000));

        // The damaged file lies beside the new one under a dated name, as it was.
        const QStringList aside = damaged_files(home);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(read_bytes(home.databaseFolder() + aside.first()), damaged);
        // The new one works: the start has stored its settings in it.
        QCOMPARE(sqlite(home.database(), "PRAGMA quick_check"), QString("ok"));
        QString clientId;
        QVERIFY(
            QTest::qWaitFor([&] { return !(clientId = stored_client_id(home)).isEmpty(); }, 10000));
        first.stop();

        // The next start reads them back and has nothing to tell.
        Tonvexa &second = program(home);
        QVERIFY(second.start({}));
        QVERIFY(QTest::qWaitFor([&] { return mainWindowOf(second.process().processId()).viewable; },
                                60000));
        QVERIFY2(!second.standardError().contains("is damaged"),
                 qPrintable(second.standardError()));
        QCOMPARE(stored_client_id(home), clientId);
        QCOMPARE(damaged_files(home), aside);
    }

    void killedProgramLeavesNothingBehind()
    {
        ProgramHome home;
        QVERIFY(home.isValid());
        const QString out = home.path("Music/out/");
        QVERIFY(QDir().mkpath(out));
        // The program in a folder of its own, beside an ffmpeg that records its pid and then waits
        // for ever (the encoder list and the hardware test start it on worker threads).
        const QString program = home.path("app/bin/Tonvexa");
        QVERIFY(QDir().mkpath(home.path("app/bin")));
        QVERIFY(QFile::copy(tonvexaPath(), program));
        const QString pids = home.path("ffmpeg-pids");
        QVERIFY(!write_stub(home.path("app/bin"), "ffmpeg",
                            "echo $$ >> '" + pids.toUtf8() + "'\nexec sleep 300\n")
                     .isEmpty());
        {
            Database db(home.database(), QString("setup %1").arg(++s_connection));
            Config config(&db);
            config.setSettingStoragePath(out);
            config.enableHardwareAcceleration(true);
        }

        Tonvexa &killed = this->program(home, program);
        QVERIFY(killed.start({}));
        QVERIFY(QTest::qWaitFor([&] { return mainWindowOf(killed.process().processId()).viewable; },
                                60000));
        QTRY_VERIFY_WITH_TIMEOUT(!read_bytes(pids).isEmpty(), 30000);

        // What a killed program leaves: its temporary files, and a copy cut short in the output
        // folder and in the folder of unfiled outputs. Beside them, what is not ours.
        const QStringList ours = {
            home.tempFolder() + ".pending_6f1c2a9e-0d1b-4c47-9a51-3c3f1e0e8b21.mp3",
            home.tempFolder() + ".voice_0b6c5d1e-8a55-4c1d-b1e4-0f2a7d3c9e10.pcm.out.wav",
            out + ".voice take.mp3.1kx2mz.part", home.unfiledFolder() + ".lecture.flac.9z.part"};
        const QStringList foreign = {home.hiddenFolder() + "foreign/notes.txt",
                                     out + "holiday.mp4.part", out + ".notes.part",
                                     out + "voice take.mp3"};
        for (const QString &file : ours + foreign)
            QVERIFY(write_bytes(file, "left"));

        QVERIFY(killed.process().processId() > 0);
        QCOMPARE(::kill(pid_t(killed.process().processId()), SIGKILL), 0);
        QVERIFY(killed.process().waitForFinished(10000));
        // Its children end with it.
        for (const QByteArray &line : read_bytes(pids).split('\n')) {
            if (!line.isEmpty())
                m_stubPids << line.toLongLong();
        }
        QVERIFY(!m_stubPids.isEmpty());
        for (qint64 pid : qAsConst(m_stubPids))
            QTRY_VERIFY2_WITH_TIMEOUT(has_ended(pid),
                                      qPrintable(QString("ffmpeg %1 runs on").arg(pid)), 10000);

        // The next start removes our leftovers and nothing else, before it shows its window.
        Tonvexa &next = this->program(home, program);
        QVERIFY(next.start({}));
        QVERIFY(QTest::qWaitFor([&] { return mainWindowOf(next.process().processId()).viewable; },
                                60000));
        for (const QString &file : ours)
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        for (const QString &file : foreign)
            QCOMPARE(read_bytes(file), QByteArray("left"));

        // A start while that one runs leaves at once and removes nothing.
        const QString late = out + ".late.mp3.zz.part";
        QVERIFY(write_bytes(late, "running"));
        Tonvexa &another = this->program(home, program);
        QVERIFY(another.start({}));
        QVERIFY(another.process().waitForFinished(30000));
        // Its work, bringing the first one to the front, is done.
        QCOMPARE(another.process().exitCode(), 0);
        QCOMPARE(read_bytes(late), QByteArray("running"));
    }
};

QTEST_MAIN(TestTonvexaRecovery)
#include "tst_tonvexa_recovery.moc"
