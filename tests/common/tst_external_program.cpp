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

    void imageToolOrder_data()
    {
        QTest::addColumn<QStringList>("appFolder");
        QTest::addColumn<QStringList>("searchPath");
        QTest::addColumn<QString>("found"); // "app/…" or "path/…", empty for none
        QTest::newRow("bundled copy first")
            << QStringList {"image_converter/bin/convert", "convert"}
            << QStringList {"convert-im6.q16", "convert"} << "app/image_converter/bin/convert";
        QTest::newRow("Debian's name before a bare convert")
            << QStringList {} << QStringList {"convert-im6.q16", "convert"}
            << "path/convert-im6.q16";
        QTest::newRow("bare name last")
            << QStringList {} << QStringList {"convert"} << "path/convert";
        QTest::newRow("none") << QStringList {} << QStringList {} << "";
    }

    void imageToolOrder()
    {
        QFETCH(QStringList, appFolder);
        QFETCH(QStringList, searchPath);
        QFETCH(QString, found);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto make = [&](const QString &place, const QString &name) {
            const QString path = dir.filePath(place + "/" + name);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 0\n");
            f.close();
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        };
        for (const QString &name : appFolder)
            make("app", name);
        for (const QString &name : searchPath)
            make("path", name);
        QDir().mkpath(dir.filePath("app"));
        QDir().mkpath(dir.filePath("path"));

        set_external_program_dir(dir.filePath("app"));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", dir.filePath("path").toLocal8Bit());
        const QString result = find_image_program("image_converter/bin/convert", "convert");
        qputenv("PATH", path);
        QCOMPARE(result, found.isEmpty() ? QString() : dir.filePath(found));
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
