#include <QtTest>

#include "common/external_program.h"

class TestExternalProgram : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { set_external_program_dir(QString()); }

    void applicationFolderComesFirst()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString stub = dir.filePath("ffmpeg");
        QFile f(stub);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);

        set_external_program_dir(dir.path());
        QCOMPARE(find_external_program("ffmpeg"), QFileInfo(stub).absoluteFilePath());
    }

    void fallsBackToSearchPath()
    {
        QTemporaryDir dir;
        set_external_program_dir(dir.path());
        const QString found = find_external_program("ffprobe");
        QVERIFY2(!found.isEmpty(), "ffprobe must be on the search path");
        QVERIFY(!found.startsWith(dir.path()));
    }

    void notExecutableIsSkippedAndMissingIsEmpty()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("no-such-tool-xyz"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        set_external_program_dir(dir.path());
        QCOMPARE(find_external_program("no-such-tool-xyz"), QString());
    }
};

QTEST_GUILESS_MAIN(TestExternalProgram)
#include "tst_external_program.moc"
