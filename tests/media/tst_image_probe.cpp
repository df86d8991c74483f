#include <QtTest>

#include "common/external_program.h"
#include "job_test_helpers.h"
#include "media/image_probe.h"
#include "media_factory.h"

#include <QSignalSpy>

namespace {

// What the stub wrote: each argument followed by a line break.
QString read_text(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString last_argument(const QString &calls)
{
    return read_text(calls).section('\n', -2, -2);
}

} // namespace

class TestImageProbe : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QTemporaryDir m_stubs;
    QString m_calls;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid() && m_stubs.isValid());
        MediaFactory media(m_work.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        QVERIFY(!media.image("still.png", QSize(64, 48)).isEmpty());
        QVERIFY(!media.image("photo.jpg", QSize(320, 240)).isEmpty());
        QVERIFY(!media.corrupt("broken.png").isEmpty());
        QVERIFY2(!media.picture("layers.psd", {"-size", "70x40", "xc:green"}).isEmpty(),
                 qPrintable(media.lastError()));
        QVERIFY2(!media.picture("phone.heic", {"-size", "40x30", "xc:red"}).isEmpty(),
                 qPrintable(media.lastError()));
        // The first frame is larger than the second.
        QVERIFY(
            !media.picture("anim.gif", {"-size", "100x50", "xc:red", "-size", "30x20", "xc:blue"})
                 .isEmpty());
        QVERIFY(touch_file(m_work.filePath("notes.txt"), "not a picture\n"));

        // The stub records its arguments; the file name says what it prints and how it ends.
        m_calls = m_stubs.filePath("calls");
        write_stub(m_stubs.path(), "identify",
                   "for a; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/calls\"\n"
                   "case $3 in\n"
                   "  *exit1*) printf '640\\n480\\n'; exit 1 ;;\n"
                   "  *exit2*) printf '640\\n480\\n'; exit 2 ;;\n"
                   "  *zeros*) printf '0\\n0\\n' ;;\n"
                   "  *silent*) ;;\n"
                   "  *unended*) printf '640\\n480' ;;\n"
                   "  *words*) printf 'wide\\n480\\n' ;;\n"
                   "  *wait*) while [ ! -e \"$3.go\" ]; do sleep 0.02; done; printf '9\\n8\\n' ;;\n"
                   "  *) printf '12\\n34\\n' ;;\n"
                   "esac\n");
    }

    void cleanup() { set_external_program_dir(QString()); }

    void realImages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("png") << "still.png" << QSize(64, 48);
        QTest::newRow("jpg") << "photo.jpg" << QSize(320, 240);
        QTest::newRow("psd") << "layers.psd" << QSize(70, 40);
        QTest::newRow("heic") << "phone.heic" << QSize(40, 30);
        QTest::newRow("animated gif: first frame") << "anim.gif" << QSize(100, 50);
        // The tool ends with 1 and prints nothing: a run that succeeds without a size.
        QTest::newRow("random bytes") << "broken.png" << QSize(0, 0);
        QTest::newRow("text file") << "notes.txt" << QSize(0, 0);
        QTest::newRow("missing file") << "missing.png" << QSize(0, 0);
    }

    void realImages()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QTemporaryDir empty;
        set_external_program_dir(empty.path()); // no bundle: ImageMagick of the system
        ImageProbe probe;
        QSignalSpy finished(&probe, &ImageProbe::process_finished);
        QVERIFY(probe.run(m_work.filePath(name), 10000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!probe.error());
        QCOMPARE(probe.getMetaInfo().size, size);
        QCOMPARE(probe.getMetaInfo().isValidImage(), !size.isEmpty());
    }

    void toolOutput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QSize>("size");
        QTest::newRow("exit 0") << "plain.png" << true << QSize(12, 34);
        QTest::newRow("exit 1 counts as success") << "exit1.png" << true << QSize(640, 480);
        QTest::newRow("exit 2 fails whatever it printed") << "exit2.png" << false << QSize(0, 0);
        QTest::newRow("zero size") << "zeros.png" << true << QSize(0, 0);
        QTest::newRow("no output") << "silent.png" << true << QSize(0, 0);
        QTest::newRow("second line not ended") << "unended.png" << true << QSize(0, 0);
        QTest::newRow("not a number") << "words.png" << true << QSize(0, 480);
    }

    void toolOutput()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QFETCH(QSize, size);
        set_external_program_dir(m_stubs.path());
        QCOMPARE(ImageProbe::identifyProgram(), QDir(m_stubs.path()).absoluteFilePath("identify"));
        const QString path = m_work.filePath(name);
        ImageProbe probe;
        QCOMPARE(probe.run(path, 10000), ok);
        QCOMPARE(probe.error(), !ok);
        QCOMPARE(probe.getMetaInfo().size, size);
        QCOMPARE(read_text(m_calls), QString("-format\n%w\n%h\n\n" + path + "\n"));
    }

    void failedRunKeepsTheEarlierSize()
    {
        set_external_program_dir(m_stubs.path());
        ImageProbe probe;
        QVERIFY(probe.run(m_work.filePath("exit1.png"), 10000));
        QVERIFY(!probe.run(m_work.filePath("exit2.png"), 10000));
        QVERIFY(probe.error());
        QCOMPARE(probe.getMetaInfo().size, QSize(640, 480));
        // A good run clears the error again.
        QVERIFY(probe.run(m_work.filePath("plain.png"), 10000));
        QVERIFY(!probe.error());
        QCOMPARE(probe.getMetaInfo().size, QSize(12, 34));
    }

    // The tool would take "-verbose.png" for an option.
    void relativeNameReachesTheToolAsAbsolutePath()
    {
        set_external_program_dir(m_stubs.path());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_work.path()));
        ImageProbe probe;
        const bool ok = probe.run("-verbose.png", 10000);
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(ok);
        QCOMPARE(last_argument(m_calls), m_work.filePath("-verbose.png"));
    }

    void secondStartWhileRunning()
    {
        set_external_program_dir(m_stubs.path());
        const QString path = m_work.filePath("wait.png");
        ImageProbe probe;
        QSignalSpy finished(&probe, &ImageProbe::process_finished);
        QVERIFY(probe.start(path));
        QVERIFY(!probe.start(m_work.filePath("plain.png")));
        QVERIFY(touch_file(path + ".go"));
        QVERIFY(probe.wait(10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(probe.getMetaInfo().size, QSize(9, 8));
        QCOMPARE(last_argument(m_calls), path);
        QVERIFY(!probe.wait(100)); // nothing runs any more
        QVERIFY(QFile::remove(path + ".go"));
    }

    void stopEndsTheRun()
    {
        set_external_program_dir(m_stubs.path());
        QFile::remove(m_work.filePath("wait.png.go"));
        ImageProbe probe;
        QVERIFY(probe.start(m_work.filePath("wait.png")));
        QVERIFY(!probe.wait(200)); // still waiting for its go
        probe.stop();
        QVERIFY(!probe.wait(100));
        // A new run can start at once.
        QVERIFY(probe.run(m_work.filePath("plain.png"), 10000));
        QCOMPARE(probe.getMetaInfo().size, QSize(12, 34));
    }

    void missingToolFails()
    {
        QTemporaryDir empty;
        set_external_program_dir(empty.path());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", empty.path().toLocal8Bit());
        ImageProbe probe;
        const QString program = ImageProbe::identifyProgram();
        const bool started = probe.start(m_work.filePath("still.png"));
        const bool ran = probe.run(m_work.filePath("still.png"), 1000);
        qputenv("PATH", path);
        QCOMPARE(program, QString());
        QVERIFY(!started);
        QVERIFY(!ran);
        QVERIFY(!probe.getMetaInfo().isValidImage());
    }
};

QTEST_GUILESS_MAIN(TestImageProbe)
#include "tst_image_probe.moc"
