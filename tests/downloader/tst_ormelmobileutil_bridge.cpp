// The bridge over the download library, with the real library and the test server on 127.0.0.1:
// its callbacks as signals on the GUI thread, its tables, the batch helpers and the high-speed set.
#include "downloader/hight_speed_manage.h"
#include "downloader/ormelmobileutil.h"
#include "test_http_server.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

QByteArray payload(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) % 251);
    return bytes;
}

// A route that answers only after the test is over: its download never begins meanwhile.
TestHttpServer::Reply slowReply()
{
    TestHttpServer::Reply reply(200, "late");
    reply.delayMs = 20000;
    return reply;
}

// The arguments of every emission of one signal, taken on the GUI thread (queued from the
// library's threads, at once from this one).
class GuiSpy : public QObject
{
public:
    template<typename Object, typename... Args>
    GuiSpy(Object *sender, void (Object::*signal)(Args...))
    {
        connect(sender, signal, this,
                [this](Args... args) { calls << QVariantList {QVariant::fromValue(args)...}; });
    }
    int count() const { return calls.size(); }
    bool isEmpty() const { return calls.isEmpty(); }
    const QVariantList &at(int i) const { return calls.at(i); }

    QList<QVariantList> calls;
};

} // namespace

class TestOrmelmobileutilBridge : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        m_server.clearRequests();
        m_bridge = new Ormelmobileutil();
    }
    void cleanup()
    {
        delete m_bridge;
        m_server.stop();
    }

    void threadBitsOfProgressReports_data()
    {
        QTest::addColumn<int>("threadIdx");
        QTest::addColumn<int>("bits");
        QTest::newRow("whole download") << -1 << 0;
        QTest::newRow("thread 0") << 0 << 0;
        QTest::newRow("thread 3") << 3 << 8;
        QTest::newRow("thread 31") << 31 << int(1u << 31);
        QTest::newRow("thread 32") << 32 << 0;
        QTest::newRow("thread 40") << 40 << 0;
    }
    void threadBitsOfProgressReports()
    {
        QFETCH(int, threadIdx);
        QFETCH(int, bits);
        QSignalSpy spy(m_bridge, &Ormelmobileutil::sDownloading);
        m_bridge->onDownloading(9, threadIdx, 100, 50, 25, 10);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), bits);
        QCOMPARE(spy.at(0).at(2).toInt(), threadIdx);
        QCOMPARE(spy.at(0).at(5).toLongLong(), qint64(25));
    }

    void beginAndDoneReportsKeepOrDropHighSpeed_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("kept");
        QTest::newRow("live 206") << false << 10206 << 206 << true << false;
        QTest::newRow("200") << false << 200 << 200 << false << true;
        QTest::newRow("10000") << false << 10000 << 10000 << false << false;
        QTest::newRow("404") << false << 404 << 404 << false << false;
        QTest::newRow("live 200") << false << 10200 << 200 << true << true;
        QTest::newRow("segment done") << true << 0 << 0 << false << true;
        QTest::newRow("whole done") << true << -1 << 0 << false << false;
    }
    void beginAndDoneReportsKeepOrDropHighSpeed()
    {
        QFETCH(bool, done);
        QFETCH(int, code);
        QFETCH(int, httpCode);
        QFETCH(bool, live);
        QFETCH(bool, kept);
        HightSpeedManage *manage = HightSpeedManage::Instance(m_bridge);
        manage->insertDownloadId(77);
        QSignalSpy begins(m_bridge, &Ormelmobileutil::sDownloadBegin);
        QSignalSpy dones(m_bridge, &Ormelmobileutil::sDownloadDone);
        if (done) {
            m_bridge->onDownloadDone(77, code);
            QCOMPARE(dones.count(), 1);
            QCOMPARE(dones.at(0).at(1).toInt(), code);
        } else {
            m_bridge->onDownloadBegin(77, code, 1234);
            QCOMPARE(begins.count(), 1);
            QCOMPARE(begins.at(0).at(1).toInt(), httpCode);
            QCOMPARE(begins.at(0).at(2).toLongLong(), qint64(1234));
            QCOMPARE(begins.at(0).at(3).toBool(), live);
        }
        QCOMPARE(manage->contains(77), kept);
    }

    void qualitySuffixIsCutAtItsLastPlace_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("twice") << "https://a.example/v?x=1&kestrov_quality=720&kestrov_quality=128"
                               << "https://a.example/v?x=1&kestrov_quality=720";
        QTest::newRow("once") << "https://a.example/a&kestrov_quality=128"
                              << "https://a.example/a";
        QTest::newRow("at the start") << "&kestrov_quality=128"
                                      << "&kestrov_quality=128";
        QTest::newRow("other case") << "https://a.example/a&KESTROV_QUALITY=1"
                                    << "https://a.example/a&KESTROV_QUALITY=1";
        QTest::newRow("none") << "https://a.example/a"
                              << "https://a.example/a";
    }
    void qualitySuffixIsCutAtItsLastPlace()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(Ormelmobileutil::addressWithoutQuality(url), expected);
    }

    // A real download: the library gets the address without the quality suffix, the file lands,
    // every report reaches a receiver on the GUI thread, begin first and the whole done last.
    void downloadReportsArriveOnTheGuiThreadInOrder()
    {
        const QByteArray body = payload(300 * 1024);
        m_server.serveFile("/media/clip.bin", body);
        const QString target = m_dir.filePath("clip.bin");

        QStringList events;
        QList<QThread *> threads;
        QObject receiver;
        connect(m_bridge, &Ormelmobileutil::sDownloadBegin, &receiver,
                [&](int, int code, qint64, bool) {
                    events << QStringLiteral("begin %1").arg(code);
                    threads << QThread::currentThread();
                });
        connect(m_bridge, &Ormelmobileutil::sDownloading, &receiver,
                [&](int, int, int idx, qint64, qint64, qint64, int) {
                    events << QStringLiteral("progress %1").arg(idx);
                    threads << QThread::currentThread();
                });
        connect(m_bridge, &Ormelmobileutil::sDownloadDone, &receiver, [&](int, int idx) {
            events << QStringLiteral("done %1").arg(idx);
            threads << QThread::currentThread();
        });

        const QString url =
            m_server.url(QStringLiteral("/media/clip.bin?k=1&kestrov_quality=720")).toString();
        const int id = m_bridge->DownloadFile(url, target, QString(), false, 0, 720);
        QVERIFY(id > 0);
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("done -1")), 30000);

        QCOMPARE(events.first(), QStringLiteral("begin 200"));
        QCOMPARE(events.last(), QStringLiteral("done -1"));
        for (QThread *thread : threads)
            QCOMPARE(thread, QThread::currentThread());
        QCOMPARE(m_server.requestsFor("/media/clip.bin").first().query, QByteArray("k=1"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), body);
    }

    void highSpeedRegistrationByFlagsAndSuffix_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("registered");
        QTest::newRow("video") << 2 << "v.mp4" << true;
        QTest::newRow("music") << 1 << "a.mp3" << true;
        QTest::newRow(".json") << 2 << "list.json" << false;
        QTest::newRow(".JSON") << 2 << "list.JSON" << true;
        QTest::newRow(".exe") << 2 << "setup.exe" << false;
        QTest::newRow("0x42") << 0x42 << "v.mp4" << false;
        QTest::newRow("plain file") << 0 << "v.mp4" << false;
    }
    void highSpeedRegistrationByFlagsAndSuffix()
    {
        QFETCH(int, flags);
        QFETCH(QString, name);
        QFETCH(bool, registered);
        m_server.setReply("GET", "/slow", slowReply());
        const int id =
            m_bridge->DownloadFile(m_server.url(QStringLiteral("/slow")).toString(),
                                   m_dir.filePath(name), QString(), flags != 0, flags, 0);
        QVERIFY(id > 0);
        QCOMPARE(HightSpeedManage::Instance(m_bridge)->contains(id), registered);
        Ormelmobileutil::CancelDownoad(id);
        QVERIFY(!HightSpeedManage::Instance(m_bridge)->contains(id));
    }

    void tooLongSavePathStartsNothing()
    {
        const int id = m_bridge->DownloadFile(m_server.url(QStringLiteral("/x")).toString(),
                                              m_dir.filePath(QString(2200, QLatin1Char('a'))),
                                              QString(), true, 2, 0);
        QCOMPARE(id, -1);
        QCOMPARE(m_server.requestCount(), 0);
    }

    void batchParametersAreAppendedAndRemovedLiterally()
    {
        const QString url = QStringLiteral("https://a.example/watch%2Fthis?v=%41b&t=1");
        const QString batch = Ormelmobileutil::make_batch_parse_param_for_url(
            url, QStringLiteral("720"), QStringLiteral("video"), QStringLiteral("en"));
        QCOMPARE(batch, url + QStringLiteral("\"quality*720\"type*video\"subtitleLan*en\"param*"));
        QCOMPARE(Ormelmobileutil::remove_batch_parse_param_in_url(batch + QStringLiteral("12")),
                 url);
        QCOMPARE(Ormelmobileutil::remove_batch_parse_param_in_url(url), url);
        QCOMPARE(
            Ormelmobileutil::remove_batch_parse_param_in_url(QStringLiteral("a\"b\"quality*1")),
            QStringLiteral("a\"b"));
    }

    void parsedPagesYieldTheirStandbyAddresses()
    {
        const QString page = QStringLiteral("https://a.example/page");
        m_bridge->pushUrlParseInfo(
            page,
            QString::fromUtf8(
                "{\"code\":{\"error\":\"0000\"},\"data\":{\"videos\":["
                "{\"formatNote\":\"720p\",\"standby_items\":[{\"url\":\"https://s1/"
                "720\"},{\"url\":\"https://s2/720\"}]},"
                "{\"formatNote\":\"480p\",\"standby_items\":[{\"url\":\"https://s1/480\"}]},"
                "{\"formatNote\":\"best\",\"standby_items\":[{\"url\":\"https://s1/best\"}]}]}}"));
        QCOMPARE(m_bridge->getParseUrl(Ormelmobileutil::PAGE_VIDEO, page, 720),
                 QStringLiteral("https://s1/720;https://s2/720"));
        QCOMPARE(m_bridge->getParseUrl(Ormelmobileutil::PAGE_VIDEO, page, 480),
                 QStringLiteral("https://s1/480"));
        QCOMPARE(m_bridge->getParseUrl(Ormelmobileutil::PAGE_VIDEO, page, 0),
                 QStringLiteral("https://s1/best"));
        QCOMPARE(m_bridge->getParseUrl(Ormelmobileutil::PAGE_VIDEO, page, 1080), QString());
        QCOMPARE(m_bridge->getParseUrl(Ormelmobileutil::PAGE_AUDIO, page, 0), QString());
        QCOMPARE(m_bridge->getParseUrl(Ormelmobileutil::PAGE_VIDEO,
                                       QStringLiteral("https://b.example/"), 720),
                 QString());

        // Answers that are no success keep the earlier record.
        for (const QString &failure :
             {QString::fromUtf8("{\"code\":{\"error\":\"3008\"},\"data\":{\"videos\":[]}}"),
              QString::fromUtf8("{\"code\":{\"error\":0},\"data\":{\"videos\":[]}}"),
              QStringLiteral("[1]"), QStringLiteral("not json")}) {
            m_bridge->pushUrlParseInfo(page, failure);
            QCOMPARE(m_bridge->getParseUrl(Ormelmobileutil::PAGE_VIDEO, page, 480),
                     QStringLiteral("https://s1/480"));
        }
    }

    // The library answers at once; the record is there before the answer is looked up, and a
    // second answer for the same id is dropped.
    void pageParseAnswerIsDeliveredOnce()
    {
        GuiSpy spy(m_bridge, &Ormelmobileutil::sParseUtubedlUrl);
        const int id =
            m_bridge->ParseUtubedlUrl(QStringLiteral("https://a.example/list"), 3, 5, false);
        QVERIFY(id > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), 10000);
        QCOMPARE(spy.at(0).at(0).toInt(), id);
        QCOMPARE(spy.at(0).at(1).toInt(), 200);
        QCOMPARE(spy.at(0).at(3).toInt(), 3);
        QCOMPARE(spy.at(0).at(4).toInt(), 5);

        m_bridge->onParseUtubedlUrl(id, 200, QString::fromUtf8("{\"code\":{\"error\":\"0000\"}}"));
        QCOMPARE(spy.count(), 1);
    }

    void searchIndexIdsCountFromOne()
    {
        GuiSpy spy(m_bridge, &Ormelmobileutil::sSearchResult);
        QCOMPARE(m_bridge->Search(QStringLiteral("https://a.example/s?q=a"), 7, 100), 1);
        QCOMPARE(
            m_bridge->Search(QStringLiteral("https://a.example/s?q=b&BrivaneSearch=1"), 8, 200), 2);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
        QMap<int, QPair<int, int>> byIndex;
        for (const QVariantList &args : spy.calls)
            byIndex.insert(args.at(0).toInt(), qMakePair(args.at(1).toInt(), args.at(2).toInt()));
        QCOMPARE(byIndex.value(1), qMakePair(100, 7));
        QCOMPARE(byIndex.value(2), qMakePair(200, 8));
    }

    // A repeat after a login: operation 4 needs its seven fields; six do nothing.
    void repeatedOperationsNeedTheirFieldCount()
    {
        m_server.setReply("GET", "/gone", TestHttpServer::Reply(404, "no"));
        const QString url = m_server.url(QStringLiteral("/gone")).toString();
        GuiSpy answers(m_bridge, &Ormelmobileutil::sRequestFromRemoteWwebServer);
        QSignalSpy reparse(m_bridge, &Ormelmobileutil::sReparseDownloadItem);
        GuiSpy pages(m_bridge, &Ormelmobileutil::sParseUtubedlUrl);

        m_bridge->onToOrmelMobileOpearate(url, QString(), 4,
                                          QStringLiteral("2;720;vtt;en;/tmp/x;0"));
        m_bridge->onToOrmelMobileOpearate(url, QString(), 9,
                                          QStringLiteral("2;720;vtt;en;/tmp/x;0;11"));
        m_bridge->onToOrmelMobileOpearate(url, QString(), 4,
                                          QStringLiteral("2;720;vtt;en;/tmp/x;0;12"));
        QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), 10000);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.at(0).at(1).toInt(), 404);
        QCOMPARE(answers.at(0).at(2).toString(), QStringLiteral("12"));
        QCOMPARE(m_server.requestCount("/gone"), 1);

        m_bridge->onToOrmelMobileOpearate(url, QString(), 16, QStringLiteral("31"));
        QCOMPARE(reparse.count(), 1);
        QCOMPARE(reparse.at(0).at(0).toInt(), 31);

        m_bridge->onToOrmelMobileOpearate(url, QString(), 2, QStringLiteral("1;2;3"));
        m_bridge->onToOrmelMobileOpearate(url, QString(), 8, QStringLiteral("4;6"));
        QTRY_VERIFY_WITH_TIMEOUT(!pages.isEmpty(), 10000);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(3).toInt(), 4);
        QCOMPARE(pages.at(0).at(4).toInt(), 6);
    }

    // Deleting the bridge ends the library's requests (their partial files stay): no callback
    // reaches it afterwards.
    void deletedBridgeEndsEveryRequest()
    {
        TestHttpServer::Reply trickle(200, payload(64 * 1024));
        trickle.pieceSize = 1024;
        trickle.pieceIntervalMs = 50;
        m_server.setReply("GET", "/trickle", trickle);
        const QString target = m_dir.filePath("trickle.bin");
        GuiSpy progress(m_bridge, &Ormelmobileutil::sDownloading);
        const int id = m_bridge->DownloadFile(m_server.url(QStringLiteral("/trickle")).toString(),
                                              target, QString(), true, 2, 0);
        QVERIFY(id > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 10000);

        delete m_bridge;
        m_bridge = nullptr;
        QCOMPARE(Ormelmobileutil::Instance(), static_cast<Ormelmobileutil *>(nullptr));
        // What arrived stays for a later run; nothing more is written.
        const qint64 kept = QFileInfo(target).size();
        QVERIFY2(kept > 0 && kept < 64 * 1024, qPrintable(QString::number(kept)));
        m_bridge = new Ormelmobileutil();
        QCOMPARE(Ormelmobileutil::Instance(), m_bridge);
    }

private:
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
};

QTEST_MAIN(TestOrmelmobileutilBridge)
#include "tst_ormelmobileutil_bridge.moc"
