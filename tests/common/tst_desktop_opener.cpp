// Opening through xdg-open: a stub xdg-open in the application folder records what it was given
// and ends as told; an address it could not open reaches the open-failure handler, one it opened
// does not.
#include <QtTest>

#include <QDesktopServices>

#include "common/desktop_opener.h"
#include "common/external_program.h"
#include "common/utils_file.h"
#include "job_test_helpers.h"

class TestDesktopOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        set_external_program_dir(m_dir.path());
        m_arguments = m_dir.filePath("arguments.txt");
        set_open_failure_handler([this](const QUrl &url) { m_failed << url; });
    }

    void cleanupTestCase()
    {
        set_open_failure_handler(nullptr);
        set_external_program_dir(QString());
        for (const char *scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    void init()
    {
        m_failed.clear();
        QFile::remove(m_arguments);
    }

    void opensThroughXdgOpen_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("failed");
        const QString folder = m_dir.filePath("take one");
        QTest::newRow("folder opened") << QUrl::fromLocalFile(folder) << folder << 0 << false;
        QTest::newRow("web page opened") << QUrl("https://www.example.org/guide/?a=1&b=2")
                                         << "https://www.example.org/guide/?a=1&b=2" << 0 << false;
        // xdg-open's answer when no program opens the address, and when the one it ran failed.
        QTest::newRow("no program for the mail")
            << QUrl("mailto:support@example.org?subject=Tonvexa%20Feedback")
            << "mailto:support@example.org?subject=Tonvexa%20Feedback" << 3 << true;
        QTest::newRow("opener failed") << QUrl::fromLocalFile(folder) << folder << 4 << true;
    }

    void opensThroughXdgOpen()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, argument);
        QFETCH(int, exitCode);
        QFETCH(bool, failed);
        QVERIFY(
            !write_stub(m_dir.path(), "xdg-open",
                        QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n"
                                       "exit %2\n")
                            .arg(m_arguments)
                            .arg(exitCode)
                            .toUtf8())
                 .isEmpty());
        DesktopOpener *opener = DesktopOpener::install();
        QVERIFY(opener);
        QSignalSpy ended(opener, &DesktopOpener::sOpened);

        // Handed over at once; the answer comes when xdg-open ends.
        QVERIFY(open_with_desktop(url));
        QVERIFY(ended.wait(10000));
        QCOMPARE(ended.first(), QVariantList({url, !failed}));
        QCOMPARE(QString::fromUtf8(read_file(m_arguments)), argument + QLatin1Char('\n'));
        QCOMPARE(m_failed, failed ? QList<QUrl> {url} : QList<QUrl>());
    }

    // An xdg-open that cannot run is reported as well.
    void openerThatDoesNotStart()
    {
        const QString stub = write_stub(m_dir.path(), "xdg-open", "exit 0\n");
        DesktopOpener *opener = DesktopOpener::install();
        QVERIFY(opener);
        QSignalSpy ended(opener, &DesktopOpener::sOpened);
        QVERIFY(QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner));
        const QUrl url("https://www.example.org/");
        open_with_desktop(url);
        QVERIFY(ended.count() == 1 || ended.wait(10000));
        QCOMPARE(ended.first(), QVariantList({url, false}));
        QCOMPARE(m_failed, QList<QUrl> {url});
    }

private:
    static QByteArray read_file(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_arguments;
    QList<QUrl> m_failed;
};

QTEST_MAIN(TestDesktopOpener)
#include "tst_desktop_opener.moc"
