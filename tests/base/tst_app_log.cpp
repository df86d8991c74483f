#include <QtTest>

#include <cstdio>
#include <unistd.h>

#include "base/app_log.h"

namespace {

QtMessageHandler currentHandler()
{
    QtMessageHandler handler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(handler);
    return handler;
}

bool englishDayNames()
{
    const QLocale::Language language = QLocale::system().language();
    return language == QLocale::C || language == QLocale::English;
}

QString todaysFile(const QString &prefix)
{
    return AppLog::getLogPath() + prefix + "_" + QDate::currentDate().toString("yyyy-MM-dd")
           + ".log";
}

} // namespace

class TestAppLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setApplicationName(QStringLiteral("TonvexaLogTest"));
        m_dataHome = qgetenv("XDG_DATA_HOME");
    }
    void cleanup() { qputenv("XDG_DATA_HOME", m_dataHome); }

    void logPath()
    {
        QCOMPARE(AppLog::getLogPath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/logs/");
    }

    void lineFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tag");
        QTest::newRow("debug") << int(QtDebugMsg) << "Debug   ";
        QTest::newRow("warning") << int(QtWarningMsg) << "Warning ";
        QTest::newRow("critical") << int(QtCriticalMsg) << "Critical";
        QTest::newRow("fatal") << int(QtFatalMsg) << "Fatal   ";
        QTest::newRow("info") << int(QtInfoMsg) << "Info    ";
    }
    void lineFormat()
    {
        QFETCH(int, type);
        QFETCH(QString, tag);
        const QMessageLogContext context("main", 12, "f", "default");
        const QDateTime time(QDate(2026, 6, 1), QTime(9, 5, 1, 7));
        const QString line = AppLog::formatLine(QtMsgType(type), context, "x", time);
        const QString day = englishDayNames() ? QStringLiteral("Mon")
                                              : QLocale::system().dayName(1, QLocale::ShortFormat);
        QCOMPARE(line, tag + " | 2026-06-01 09:05:01:007 " + day + " | main:12, f | x\n");
    }

    void lineWithoutSourceAndWithPercent()
    {
        const QMessageLogContext none;
        const QDateTime time(QDate(2026, 6, 1), QTime(9, 5, 1, 7));
        const QString line = AppLog::formatLine(QtDebugMsg, none, "50% %1 done", time);
        QVERIFY2(line.startsWith("Debug    | 2026-06-01 09:05:01:007 "), qPrintable(line));
        QVERIFY2(line.endsWith(" | :0,  | 50% %1 done\n"), qPrintable(line));
    }

    void standardErrorWithoutFile()
    {
        QTemporaryDir dir;
        const QString capture = dir.filePath("stderr.txt");
        fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        FILE *f = fopen(QFile::encodeName(capture).constData(), "w");
        QVERIFY(f);
        dup2(fileno(f), STDERR_FILENO);

        QFile *savedFile = gFileLog;
        gFileLog = nullptr;
        messageOutput(QtWarningMsg, QMessageLogContext("main.cpp", 7, "void g()", "default"),
                      "hello");
        messageOutput(QtInfoMsg, QMessageLogContext(), "bare");
        gFileLog = savedFile;

        fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        fclose(f);

        QFile in(capture);
        QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromLocal8Bit(in.readAll()).split('\n');
        QCOMPARE(lines.size(), 3);
        const QRegularExpression first(
            R"(^Warning  \| \d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3} \S+ \| main\.cpp:7, void g\(\) \| hello$)");
        QVERIFY2(first.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith("Info     | ") && lines.at(1).endsWith(" | :0,  | bare"),
                 qPrintable(lines.at(1)));
    }

    void fileHandlerAppendsPerPrefixAndDay()
    {
        const QtMessageHandler testHandler = currentHandler();
        const QString path = todaysFile("tonvexa");
        QFile::remove(path);

        AppLog::initLogToAppLogDir("tonvexa");
        QVERIFY(currentHandler() == messageOutput);
        // Release builds leave the source position out of qWarning(); give it explicitly.
        QMessageLogger("src/main.cpp", 12, "int main(int, char**)").warning("first line");
        AppLog::initLogToAppLogDir("tonvexa");
        qDebug() << "second" << 2;
        qInstallMessageHandler(testHandler);

        QFile in(path);
        QVERIFY2(in.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        const QStringList lines = QString::fromUtf8(in.readAll()).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(0).startsWith("Warning  | "), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).endsWith(" | src/main.cpp:12, int main(int, char**) | first line"),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith("Debug    | ") && lines.at(1).endsWith(" | second 2"),
                 qPrintable(lines.at(1)));
        QCOMPARE(lines.at(2), QString());
    }

    void folderThatCannotBeMadeKeepsHandler()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("plain"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("plain/data")));
        QVERIFY(AppLog::getLogPath().startsWith(dir.filePath("plain/data")));

        QFile *before = gFileLog;
        const QtMessageHandler testHandler = currentHandler();
        AppLog::initLogToAppLogDir("blocked");
        QVERIFY(currentHandler() == testHandler);
        QCOMPARE(gFileLog, before);
        QVERIFY(!QFileInfo::exists(AppLog::getLogPath()));
    }

private:
    QByteArray m_dataHome;
};

QTEST_GUILESS_MAIN(TestAppLog)
#include "tst_app_log.moc"
