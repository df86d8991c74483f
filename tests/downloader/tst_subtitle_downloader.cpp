// The subtitle downloader with the real download library, the test server on 127.0.0.1 and a
// real downloader database: when a subtitle is recorded, and where its file goes with its media.
#include "downloader/downloader_database.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/subtitle_downloader.h"
#include "test_http_server.h"

#include <QDir>
#include <QFile>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kVtt =
    "WEBVTT\n\n00:00:01.000 --> 00:00:02.500\nHello there\n\n00:00:03.000 --> 00:00:04.000\nBye\n";

void write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int s_connection = 0;

} // namespace

class TestSubtitleDownloader : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir());
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(downloading()));
        QVERIFY(QDir().mkpath(movies()));
        QVERIFY(m_server.start());
        TestHttpServer::FileOptions text;
        text.contentType = "text/vtt";
        m_server.serveFile("/subs/en.vtt", kVtt, text);
        TestHttpServer::Reply late(200, kVtt);
        late.delayMs = 20000;
        m_server.setReply("GET", "/slow.vtt", late);
        m_server.setReply("GET", "/missing.vtt", TestHttpServer::Reply(404, "no"));
        m_server.setHandler("GET", "/trickled.vtt", [](const TestHttpServer::Request &request) {
            TestHttpServer::Reply reply = TestHttpServer::fileReply(request, kVtt.repeated(20));
            reply.pieceSize = 128;
            reply.pieceIntervalMs = 20;
            return reply;
        });
        m_bridge = new Ormelmobileutil();
        m_db = new DownloaderDatabase(m_dir->filePath("d.db"),
                                      QStringLiteral("tst_subtitles_%1").arg(++s_connection));
        QVERIFY(m_db->isOpen());
        m_subtitles = new SubtitleDownloader(m_db);
    }
    void cleanup()
    {
        delete m_subtitles;
        delete m_bridge;
        delete m_db;
        m_server.stop();
    }

    // Reports for a tracked subtitle, given straight to the slots while its download waits.
    void whenASubtitleIsRecorded_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("reports");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("vtt, thread reports") << "vtt"
                                             << "d0 d2" << false;
        QTest::newRow("vtt, whole download") << "vtt"
                                             << "d0 d-1" << true;
        QTest::newRow("lrc, whole download") << "lrc"
                                             << "d-1" << false;
        QTest::newRow("lrc, lyrics report") << "lrc"
                                            << "d-1 L" << true;
        QTest::newRow("VTT in capitals waits for lyrics") << "VTT"
                                                          << "d-1" << false;
        QTest::newRow("vtt, failed download") << "vtt"
                                              << "F d-1" << false;
    }
    void whenASubtitleIsRecorded()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, reports);
        QFETCH(bool, recorded);
        const QString path = downloading() + QStringLiteral("{1234}.") + suffix;
        const int id =
            m_subtitles->download(5, m_server.url(QStringLiteral("/slow.vtt")).toString(), path);
        QVERIFY(id > 0);
        QVERIFY(m_subtitles->hasPendingDownloads());
        for (const QString &report : reports.split(QLatin1Char(' '))) {
            if (report == QLatin1String("L"))
                m_subtitles->onConvertSubtitleToLyric(id, QStringLiteral("/elsewhere/other.lrc"));
            else if (report == QLatin1String("F"))
                m_subtitles->onDownloadBegin(id, 404, 0, false);
            else
                m_subtitles->onDownloadDone(id, report.mid(1).toInt());
        }
        QCOMPARE(m_db->getDownloadedSubtitles(5), recorded ? QStringList {path} : QStringList());
        QCOMPARE(m_subtitles->hasPendingDownloads(),
                 !recorded && !reports.contains(QLatin1Char('F')));
        Ormelmobileutil::CancelDownoad(id);
    }

    // The real library: a VTT lands and is recorded; an LRC is made from it and recorded after
    // the lyrics report; a missing subtitle leaves nothing pending and no row.
    void realDownloadsAreRecorded()
    {
        const QString vtt = downloading() + QStringLiteral("a.vtt");
        const QString lrc = downloading() + QStringLiteral("b.lrc");
        m_subtitles->download(1, m_server.url(QStringLiteral("/subs/en.vtt")).toString(), vtt);
        m_subtitles->download(2, m_server.url(QStringLiteral("/subs/en.vtt")).toString(), lrc);
        m_subtitles->download(3, m_server.url(QStringLiteral("/missing.vtt")).toString(),
                              downloading() + "c.vtt");
        QTRY_VERIFY_WITH_TIMEOUT(!m_subtitles->hasPendingDownloads(), 30000);
        QCOMPARE(m_db->getDownloadedSubtitles(1), QStringList {vtt});
        QCOMPARE(read_file(vtt), kVtt);
        QCOMPARE(m_db->getDownloadedSubtitles(2), QStringList {lrc});
        QVERIFY(read_file(lrc).contains("] Hello there"));
        QCOMPARE(m_db->getDownloadedSubtitles(3), QStringList());
    }

    void subtitlesMoveBesideTheirMedia_data()
    {
        QTest::addColumn<QString>("media");
        QTest::addColumn<QStringList>("subtitles");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("name with brackets")
            << "Clip (2).mp4" << QStringList {"{9f}.vtt"} << QStringList {"Clip (2).vtt"};
        QTest::newRow("name with a dot")
            << "a.b.mp4" << QStringList {"{9f}.vtt"} << QStringList {"a.b.vtt"};
        QTest::newRow("subtitle and lyrics") << "Song.mp4" << QStringList {"{1}.vtt", "{2}.lrc"}
                                             << QStringList {"Song.vtt", "Song.lrc"};
        QTest::newRow("two subtitles of one kind")
            << "Clip.mp4" << QStringList {"{1}.vtt", "{2}.vtt"}
            << QStringList {"Clip.vtt", "Clip(1).vtt"};
    }
    void subtitlesMoveBesideTheirMedia()
    {
        QFETCH(QString, media);
        QFETCH(QStringList, subtitles);
        QFETCH(QStringList, expected);
        const QString mediaPath = movies() + media;
        write_file(mediaPath, "media");
        for (const QString &name : subtitles) {
            write_file(downloading() + name, name.toUtf8());
            m_db->insertDownloadedSubtitles(4, downloading() + name);
        }
        m_subtitles->moveSubtitlesAfterMediaDownloaded(4, mediaPath);

        QStringList targets;
        for (int i = 0; i < expected.size(); ++i) {
            targets << movies() + expected.at(i);
            QCOMPARE(read_file(targets.last()), subtitles.at(i).toUtf8());
            QVERIFY(!QFile::exists(downloading() + subtitles.at(i)));
        }
        QStringList rows = m_db->getDownloadedSubtitles(4);
        rows.sort();
        targets.sort();
        QCOMPARE(rows, targets);

        // Filed again: the files are beside their media already and stay.
        m_subtitles->moveSubtitlesAfterMediaDownloaded(4, mediaPath);
        rows = m_db->getDownloadedSubtitles(4);
        rows.sort();
        QCOMPARE(rows, targets);
    }

    void subtitleCompletedAfterItsMediaFollowsIt()
    {
        const QString mediaPath = movies() + QStringLiteral("Late.mp4");
        write_file(mediaPath, "media");
        const QString path = downloading() + QStringLiteral("{7}.vtt");
        const int id =
            m_subtitles->download(6, m_server.url(QStringLiteral("/slow.vtt")).toString(), path);
        m_subtitles->moveSubtitlesAfterMediaDownloaded(6, mediaPath);
        write_file(path, kVtt);
        m_subtitles->onDownloadDone(id, -1);
        QCOMPARE(m_db->getDownloadedSubtitles(6),
                 QStringList {movies() + QStringLiteral("Late.vtt")});
        QCOMPARE(read_file(movies() + QStringLiteral("Late.vtt")), kVtt);
        Ormelmobileutil::CancelDownoad(id);
    }

    // A task removed while its subtitle arrives: the download ends, and neither a file nor a row
    // of it appears, also not once a subtitle started with it is complete.
    void removedTasksSubtitleLeavesNothing_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("subtitle") << "vtt";
        QTest::newRow("lyrics") << "lrc";
    }
    void removedTasksSubtitleLeavesNothing()
    {
        QFETCH(QString, suffix);
        const QString url = m_server.url(QStringLiteral("/trickled.vtt")).toString();
        const QString removed = downloading() + QStringLiteral("removed.") + suffix;
        const QString kept = downloading() + QStringLiteral("kept.") + suffix;
        m_subtitles->download(11, url, removed);
        m_subtitles->download(12, url, kept);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/trickled.vtt"), 2, 10000);
        m_subtitles->removeSubtitleOrLrc(11);
        QTRY_VERIFY_WITH_TIMEOUT(!m_subtitles->hasPendingDownloads(), 30000);
        QCOMPARE(m_db->getDownloadedSubtitles(12), QStringList {kept});
        QVERIFY(!QFile::exists(removed));
        QCOMPARE(m_db->getDownloadedSubtitles(11), QStringList());
    }

    void removingATasksSubtitles()
    {
        const QString a = downloading() + QStringLiteral("x.vtt");
        const QString b = downloading() + QStringLiteral("y.vtt");
        write_file(a, "a");
        write_file(b, "b");
        m_db->insertDownloadedSubtitles(8, a);
        m_db->insertDownloadedSubtitles(9, b);
        m_subtitles->removeSubtitleOrLrc(8);
        m_subtitles->removeSubtitleOrLrc(10);
        QVERIFY(!QFile::exists(a));
        QVERIFY(QFile::exists(b));
        QCOMPARE(m_db->getDownloadedSubtitles(8), QStringList());
        QCOMPARE(m_db->getDownloadedSubtitles(9), QStringList {b});
        // Forgotten: the row goes, the file stays.
        m_subtitles->forgetSubtitles(9);
        QVERIFY(QFile::exists(b));
        QCOMPARE(m_db->getDownloadedSubtitles(9), QStringList());
    }

private:
    QString downloading() const { return m_dir->filePath("downloading") + QLatin1Char('/'); }
    QString movies() const { return m_dir->filePath("movies") + QLatin1Char('/'); }

    QScopedPointer<QTemporaryDir> m_dir;
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
    DownloaderDatabase *m_db = nullptr;
    SubtitleDownloader *m_subtitles = nullptr;
};

QTEST_MAIN(TestSubtitleDownloader)
#include "tst_subtitle_downloader.moc"
