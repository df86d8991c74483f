// Quitting with enhancer settings dialogs open, in every stage of their rows' work, by every road:
// SIGTERM, the tray's Quit, the window's close while hidden and the update's quit. Each case runs
// the program (its own main() and libraries, with a robot inside: quit_driver.cpp) once per road
// at the same time, each with a home of its own and an ffmpeg in its tool folder that records
// its calls and holds the chosen step. Every program must end by itself with exit code 0, every
// process it started must have ended, and nothing of its work may stay behind: no temporary
// files, no unfiled or partial outputs.
// TONVEXA_TEST_NEEDS_DISPLAY
#include <QtTest>

#include <QDirIterator>
#include <QTemporaryDir>

#include "enhancer_test_helpers.h"
#include "media_factory.h"
#include "tonvexa_program.h"

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Long enough for five rows at work on a loaded machine; a program that is stuck says so sooner.
constexpr int kReadyMs = 240000;
constexpr int kEndMs = 60000;
const QStringList kRoads = {"signal", "tray", "close", "update"};

QString driven_program()
{
    return qEnvironmentVariable("TONVEXA_BUILD_DIR") + QStringLiteral("/tests/driven/bin/")
           + QStringLiteral("tonvexa_quit_driven");
}

// Processes that became this process's children when their parent ended (it is their
// subreaper), but those that ended already.
QList<qint64> orphans()
{
    QList<qint64> found;
    const QString me = QString::number(::getpid());
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(status.readAll());
        if (text.contains(QStringLiteral("\nPPid:\t%1\n").arg(me)) && !has_ended(pid))
            found << pid;
    }
    return found;
}

QString command_of(qint64 pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return cmdline.open(QIODevice::ReadOnly)
               ? QString::fromLocal8Bit(cmdline.readAll().replace('\0', ' ')).trimmed()
               : QString();
}

// What a program's work leaves when it does not clean up: the temporary outputs and stems, and
// partial or unfiled outputs.
QStringList leftovers(const ProgramHome &home)
{
    QStringList found;
    QDirIterator it(home.path(QString()), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.startsWith(".pending_") || name.startsWith(".voice_") || name.startsWith(".music_")
            || name.endsWith(".part") || path.startsWith(home.unfiledFolder()))
            found << path;
    }
    return found;
}

// One program of a case, quitting by one road.
struct Program
{
    QString road;
    ProgramHome home;
    std::unique_ptr<FfmpegRecorder> recorder;
    QProcess process;
    QByteArray out;
    QByteArray err;

    void read()
    {
        out += process.readAllStandardOutput();
        err += process.readAllStandardError();
    }
    bool said(const char *line)
    {
        read();
        return out.contains(QByteArray("[driver] ") + line + '\n');
    }
    // The robot's steps and the program's last tagged log lines, for a failure message.
    QString story()
    {
        read();
        QStringList tagged;
        for (const QString &line : QString::fromLocal8Bit(err).split('\n'))
            if (line.startsWith('[') || line.startsWith('Q'))
                tagged << line;
        return QStringLiteral("%1: exit %2 (%3)\n%4...\n%5")
            .arg(road)
            .arg(process.exitCode())
            .arg(process.exitStatus() == QProcess::NormalExit ? "normal" : "crashed")
            .arg(QString::fromLocal8Bit(out), tagged.mid(tagged.size() - 30).join('\n'));
    }
};

} // namespace

class TestMainWindowQuitWithDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    QStringList m_files;
    std::vector<std::unique_ptr<Program>> m_programs;

    // Ends whatever a failed case left running: the programs, their ffmpeg calls, their orphans.
    void endEverything()
    {
        for (const auto &program : m_programs) {
            if (program->process.state() != QProcess::NotRunning) {
                program->process.kill();
                program->process.waitForFinished(5000);
            }
            if (program->recorder)
                for (qint64 pid : program->recorder->pids())
                    ::kill(pid_t(pid), SIGKILL);
        }
        for (qint64 pid : orphans())
            ::kill(pid_t(pid), SIGKILL);
        reapOrphans();
        m_programs.clear();
    }
    static void reapOrphans()
    {
        // Only the orphans: QProcess reaps the programs itself.
        const QString me = QString::number(::getpid());
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile status(QStringLiteral("/proc/%1/status").arg(entry));
            if (status.open(QIODevice::ReadOnly)
                && QString::fromLatin1(status.readAll())
                       .contains(QStringLiteral("\nPPid:\t%1\n").arg(me))
                && has_ended(entry.toLongLong()))
                ::waitpid(pid_t(entry.toLongLong()), nullptr, WNOHANG);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(driven_program()).isExecutable(), qPrintable(driven_program()));
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on the X display of scripts/test");
        // What the programs leave running when they end comes to this process.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        QVERIFY(m_dir.isValid());
        m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
        for (int i = 0; i < 5; ++i) {
            m_files << m_media->toneInNoise(QString("voice %1.wav").arg(i), 220.0 + 20 * i, 1.5,
                                            48000, 1, 0.05);
            QVERIFY2(!m_files.last().isEmpty(), qPrintable(m_media->lastError()));
        }
    }

    void cleanup() { endEverything(); }

    void quitEndsEverything_data()
    {
        QTest::addColumn<QString>("stage");
        // The rows' own work (or their dialogs' runs) in that stage, two dialogs open over it.
        QTest::newRow("idle, results shown") << "idle";
        QTest::newRow("decoding") << "decoding";
        QTest::newRow("denoising (WAV conversion)") << "denoising";
        QTest::newRow("loudness step") << "loudness";
        QTest::newRow("jobs waiting behind three exports") << "waiting";
        QTest::newRow("exporting") << "exporting";
        QTest::newRow("finished while the dialogs were open") << "finished";
        QTest::newRow("failed") << "failed";
    }

    void quitEndsEverything()
    {
        QFETCH(QString, stage);
        const int rows = stage == "waiting" ? 5 : 2;
        for (const QString &road : kRoads) {
            auto program = std::make_unique<Program>();
            program->road = road;
            QVERIFY(program->home.isValid());
            const QString tools = program->home.path("tools");
            program->recorder = std::make_unique<FfmpegRecorder>(tools, m_media->ffmpegPath());
            if (stage == "decoding")
                program->recorder->setPcmHang();
            else if (stage == "denoising")
                program->recorder->setWavHang();
            else if (stage == "loudness")
                program->recorder->setLoudnessHang();
            else if (stage == "waiting" || stage == "exporting")
                program->recorder->setExportHang();
            else if (stage == "failed")
                program->recorder->setWavExit(1);
            QProcessEnvironment env = program->home.environment();
            env.insert("TONVEXA_QUIT_DRIVER", stage + ' ' + road);
            env.insert("TONVEXA_QUIT_DRIVER_FILES", m_files.mid(0, rows).join('\n'));
            env.insert("TONVEXA_QUIT_DRIVER_TOOLS", tools);
            program->process.setProcessEnvironment(env);
            program->process.start(driven_program(), QStringList());
            QVERIFY2(program->process.waitForStarted(10000), qPrintable(road));
            m_programs.push_back(std::move(program));
        }

        // Each gets its rows into the stage with their dialogs open; one that ends or is stuck
        // before that fails the case at once.
        const auto settled = [this] {
            for (const auto &program : m_programs)
                if (!program->said("ready") && program->process.state() == QProcess::Running)
                    return false;
            return true;
        };
        QVERIFY(QTest::qWaitFor(settled, kReadyMs));
        for (const auto &program : m_programs)
            QVERIFY2(program->said("ready"), qPrintable(program->story()));

        // The signal comes from outside; the other roads are taken by the robot.
        for (const auto &program : m_programs)
            if (program->road == "signal")
                QCOMPARE(::kill(pid_t(program->process.processId()), SIGTERM), 0);
        for (const auto &program : m_programs) {
            if (program->process.state() != QProcess::NotRunning)
                QVERIFY2(program->process.waitForFinished(kEndMs), qPrintable(program->story()));
            QVERIFY2(program->process.exitStatus() == QProcess::NormalExit
                         && program->process.exitCode() == 0,
                     qPrintable(program->story()));
        }

        // Every process they started has ended: the recorded ffmpeg calls and whatever else.
        for (const auto &program : m_programs)
            for (qint64 pid : program->recorder->pids())
                QTRY_VERIFY2_WITH_TIMEOUT(
                    has_ended(pid), qPrintable(program->road + " left " + command_of(pid)), 10000);
        QVERIFY2(QTest::qWaitFor([] { return orphans().isEmpty(); }, 30000),
                 qPrintable(command_of(orphans().value(0))));
        for (const auto &program : m_programs)
            QVERIFY2(leftovers(program->home).isEmpty(),
                     qPrintable(program->road + " left " + leftovers(program->home).join(", ")));
    }
};

QTEST_MAIN(TestMainWindowQuitWithDialogs)
#include "tst_main_window_quit_with_dialogs.moc"
