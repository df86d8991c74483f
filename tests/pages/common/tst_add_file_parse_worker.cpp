// The probes of an add action on a busy machine, through the media worker and a stand-in ffprobe
// in the application folder: it records how nice it runs and, where told to, sleeps while it runs
// nicer than this program, as a process starved by a loaded machine would; otherwise it hands
// over to the real ffprobe. A probe runs nicer than the window; one that runs out of time is tried
// again at the window's priority before the file is given up, with its own reason.

#include "pages/common/add_file_parse_worker.h"

#include "common/external_program.h"
#include "media/file_filter.h"
#include "pages/common/av_file_parse_worker.h"

#include "add_file_test_helpers.h"
#include "filing_test_helpers.h"
#include "job_test_helpers.h"
#include "media_factory.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/resource.h>

class TestAddFileParseWorker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    QString m_file;
    QString m_stubDir;

    // How nice each call of the stand-in ran, in order.
    QList<int> recordedNiceness() const
    {
        QList<int> values;
        for (const QByteArray &line : read_all(m_stubDir + "/niceness").split('\n')) {
            if (!line.trimmed().isEmpty())
                values << line.trimmed().toInt();
        }
        return values;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
        m_file = m_media->tone("take.wav", 440, 1.0);
        QVERIFY(!m_file.isEmpty());
        const QString ffprobe = find_external_program("ffprobe");
        QVERIFY(!ffprobe.isEmpty());
        m_stubDir = m_dir.filePath("app");
        const QByteArray d = QFile::encodeName(m_stubDir);
        // clang-format off
        QVERIFY(!write_stub(m_stubDir, "ffprobe",
                            "d='" + d + "'\n"
                            "ni=$(cut -d' ' -f19 /proc/$$/stat)\n"
                            "echo \"$ni\" >> \"$d/niceness\"\n"
                            "case \"$(cat \"$d/mode\")\" in\n"
                            "  starved) exec sleep 600 ;;\n"
                            "  starved-when-nice) [ \"$ni\" -gt \"$(cat \"$d/base\")\" ] && exec sleep 600 ;;\n"
                            "esac\n"
                            "exec '" + QFile::encodeName(ffprobe) + "' \"$@\"\n").isEmpty());
        // clang-format on
        QVERIFY(
            touch_file(m_stubDir + "/base", QByteArray::number(::getpriority(PRIO_PROCESS, 0))));
    }

    void init()
    {
        QFile::remove(m_stubDir + "/niceness");
        set_external_program_dir(m_stubDir);
    }

    void cleanup() { set_external_program_dir(QString()); }

    void slowProbeIsTriedAgainAtNormalPriority_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("firstMs"); // the limits of the two tries
        QTest::addColumn<int>("retryMs");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("reason"); // empty when the file is added

        QTest::newRow("quiet: one probe, nicer than the window")
            << "quiet" << int(AddFileParseWorker::ProbeTimeoutMs)
            << int(AddFileParseWorker::ProbeRetryTimeoutMs) << 1 << QString();
        QTest::newRow("busy: added by the second try")
            << "starved-when-nice" << 300 << 30000 << 2 << QString();
        QTest::newRow("too slow even then: its own reason")
            << "starved" << 300 << 300 << 2 << "The file took too long to read";
    }

    void slowProbeIsTriedAgainAtNormalPriority()
    {
        QFETCH(QString, machine);
        QFETCH(int, firstMs);
        QFETCH(int, retryMs);
        QFETCH(int, tries);
        QFETCH(QString, reason);
        QVERIFY(replace_file(m_stubDir + "/mode", machine.toUtf8()));
        if (tries > 1)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ran out of time; trying again"));
        if (!reason.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ran out of time again"));

        AVFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::audioSuffixList());
        worker.setProbeTimeouts(firstMs, retryMs);
        worker.setFolderOrFileList({m_file});
        const auto run = run_parse_worker<AVFileParseWorker::AVFileInfo>(worker);

        QCOMPARE(run.finishedCount, 1);
        QCOMPARE(run.added.size(), reason.isEmpty() ? 1 : 0);
        QCOMPARE(run.cantParseReasons, reason.isEmpty() ? QStringList() : QStringList {reason});
        if (reason.isEmpty())
            QCOMPARE(run.added.first().mediaInfo.meta.duration, 1.0);
        // The first try nicer than this program, the second one as nice as it.
        const int base = ::getpriority(PRIO_PROCESS, 0);
        const int nicer = qMin(19, base + AddFileParseWorker::ProbeNiceness);
        QVERIFY(nicer > base);
        QList<int> expected {nicer};
        if (tries > 1)
            expected << base;
        QCOMPARE(recordedNiceness(), expected);
    }
};

QTEST_MAIN(TestAddFileParseWorker)
#include "tst_add_file_parse_worker.moc"
