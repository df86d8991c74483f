// The real program on the offscreen platform with no display at all (so no OpenGL): started with
// a home of its own and its event loop up, it ends with status 0 when told to (SIGTERM), its
// window deleted once and the temporary folder's files gone with it.
#include <QtTest>

#include "tonvexa_program.h"

#include <QDir>
#include <QFile>

class TestTonvexaWithoutDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(tonvexaPath()).isExecutable(), qPrintable(tonvexaPath()));
    }

    void endsCleanlyWhenTold()
    {
        ProgramHome home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = home.environment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        Tonvexa tonvexa;
        tonvexa.setEnvironment(env);
        QVERIFY(tonvexa.start({}));
        // The deferred start-up has run: the pages, the Products page's browser view among them,
        // exist, and the accounts library was asked to log in.
        QTRY_VERIFY2_WITH_TIMEOUT(tonvexa.standardError().contains(QLatin1String("[tryLogin]")),
                                  qPrintable(tonvexa.standardError()), 60000);
        QVERIFY(QDir().mkpath(home.tempFolder()));
        QVERIFY(QFile(home.tempFolder() + "left.txt").open(QIODevice::WriteOnly));

        tonvexa.process().terminate();
        QVERIFY2(tonvexa.process().waitForFinished(30000), qPrintable(tonvexa.standardError()));
        const QString log = tonvexa.standardError();
        QVERIFY2(tonvexa.process().exitStatus() == QProcess::NormalExit
                     && tonvexa.process().exitCode() == 0,
                 qPrintable(QStringLiteral("status %1, code %2\n%3")
                                .arg(tonvexa.process().exitStatus())
                                .arg(tonvexa.process().exitCode())
                                .arg(log)));
        QCOMPARE(log.count(QLatin1String("Clean Temp Dir:")), 1);
        QVERIFY(!QFile::exists(home.tempFolder() + "left.txt"));
    }
};

QTEST_GUILESS_MAIN(TestTonvexaWithoutDisplay)
#include "tst_tonvexa_without_display.moc"
