// The embedded browser view on a real engine: the page bridge and who may use it, scripts into the
// page (also those sent before it has loaded), load signals, favicons from a local server, file
// access, pop-ups, downloads and cookies.
// TONVEXA_TEST_NEEDS_DISPLAY (QtWebEngine does not run on the offscreen platform)
#include <QtTest>

#include <memory>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineDownloadItem>
#include <QWebEngineProfile>

#include "platform/cef_view_widget.h"
#include "platform/qcef_context.h"
#include "test_http_server.h"
#include "web_view_probe.h"
#include "webengine_test_setup.h"

namespace {
constexpr int kWaitMs = 20000;

// Debug lines of the process, so a test can wait for what the view logs.
QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

bool logContains(const QString &text)
{
    QMutexLocker lock(&g_logMutex);
    for (const QString &line : qAsConst(g_log)) {
        if (line.contains(text))
            return true;
    }
    return false;
}

void clearLog()
{
    QMutexLocker lock(&g_logMutex);
    g_log.clear();
}

QByteArray html(const QByteArray &head, const QByteArray &script = QByteArray(),
                const QByteArray &body = QByteArray())
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">" + head + "</head><body>" + body
           + "<script>" + script + "</script></body></html>";
}

TestHttpServer::Reply htmlReply(const QByteArray &content)
{
    TestHttpServer::Reply reply(200, content);
    reply.header("Content-Type", "text/html; charset=utf-8");
    return reply;
}

QByteArray pngBytes()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(116, 25, 227));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A view that remembers what the engine's hooks told it.
class RecordingView : public CefViewWidget
{
public:
    using CefViewWidget::CefViewWidget;

    QStringList popups;
    QStringList newBrowsers;
    QStringList downloads;

protected:
    bool onNewPopup(const QString &sourceFrameId, const QString &targetUrl,
                    QString &targetFrameName, QCefView::CefWindowOpenDisposition targetDisposition,
                    QRect &rect, QCefSetting &settings, bool &disableJavascriptAccess) override
    {
        popups << targetUrl;
        return CefViewWidget::onNewPopup(sourceFrameId, targetUrl, targetFrameName,
                                         targetDisposition, rect, settings,
                                         disableJavascriptAccess);
    }
    void onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                      QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                      QCefSetting &settings) override
    {
        newBrowsers << url;
        CefViewWidget::onNewBrowser(sourceFrameId, url, name, targetDisposition, rect, settings);
    }
    void onNewDownloadItem(QWebEngineDownloadItem *item, const QString &suggestedName) override
    {
        downloads << suggestedName;
        CefViewWidget::onNewDownloadItem(item, suggestedName);
    }
};
} // namespace

class TestCefViewWidget : public QObject
{
    Q_OBJECT

private:
    enum PagePlace { LocalPage, LocalPageByDottedPath, Site, MovedSite };
    enum EarlyScripts { EarlyLocalPage, EarlySlowSite, EarlySecondRequest, EarlyNextPage };

    QTemporaryDir m_dir;
    TestHttpServer m_site;  // the configured product site
    TestHttpServer m_other; // any other origin

    QString pagesFolder() const { return m_dir.filePath(QStringLiteral("web")); }
    QString otherFolder() const { return m_dir.filePath(QStringLiteral("elsewhere")); }

    QString writePage(const QString &folder, const QString &name, const QByteArray &content)
    {
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return QUrl::fromLocalFile(file.fileName()).toString();
    }

    // Waits for the page's script to answer, through the layer's own result signal.
    QVariant evaluate(CefViewWidget &view, const QString &code)
    {
        return evaluate_in_page(view, code, kWaitMs);
    }

    static bool serveChannelLibrary(TestHttpServer &server)
    {
        QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        if (!library.open(QIODevice::ReadOnly))
            return false;
        TestHttpServer::Reply script(200, library.readAll());
        script.header("Content-Type", "application/javascript");
        server.setReply("GET", "/qwebchannel.js", script);
        return true;
    }

    // A page script that moves on once the page has loaded.
    static QByteArray leave(const QString &url)
    {
        return "window.addEventListener('load', function () { setTimeout(function () { "
               "location.href = '"
               + url.toUtf8() + "'; }, 0); });";
    }

    static QStringList callsOf(const QSignalSpy &spy)
    {
        QStringList calls;
        for (const QList<QVariant> &args : spy)
            calls << args.at(0).toString();
        return calls;
    }

    // An address on a port nobody listens on.
    static QString deadAddress()
    {
        TestHttpServer gone;
        if (!gone.start())
            return QString();
        const QString url = gone.url("/products").toString();
        gone.stop();
        return url;
    }

    // The value reported for the script sent with `context`, if it has come.
    static QVariant resultOf(const QSignalSpy &results, const QString &context)
    {
        for (const QList<QVariant> &args : results) {
            if (args.at(2).toString() == context)
                return args.at(3);
        }
        return QVariant();
    }

    static QSignalSpy *webCalls(CefViewWidget &view)
    {
        return new QSignalSpy(&view, &CefViewWidget::sWebCall);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_site.start());
        QVERIFY(m_other.start());
        QCefView::setLocalPagesFolder(pagesFolder());
        // After the test library's own handler, which it installs when the tests start.
        g_previousHandler = qInstallMessageHandler(captureMessage);
    }

    void init() { clearLog(); }

    void bridgeDeliversOnePageCallWithTheViewsIds_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<int>("customPageId");
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QString>("data");

        QTest::newRow("waveform page")
            << int(LocalPage) << -1
            << QByteArray("CefViewClient.invoke('{\"type\":\"audioReady\",\"duration\":2.5}');")
            << QString("{\"type\":\"audioReady\",\"duration\":2.5}");
        QTest::newRow("further arguments dropped")
            << int(LocalPage) << -1
            << QByteArray("CefViewClient.invoke('{\"type\":\"curTime\"}', 1, 'two', {three: 3});")
            << QString("{\"type\":\"curTime\"}");
        // As the program names it: "<application folder>/../Resources/web/waveform.html".
        QTest::newRow("waveform page by a path with ..")
            << int(LocalPageByDottedPath) << -1 << QByteArray("CefViewClient.invoke('dotted');")
            << QString("dotted");
        QTest::newRow("product site")
            << int(Site) << 32769
            << QByteArray("CefViewClient.invoke('{\"key\":\"open-outside-browser\"}');")
            << QString("{\"key\":\"open-outside-browser\"}");
        QTest::newRow("product site moved by its server")
            << int(MovedSite) << 32769 << QByteArray("CefViewClient.invoke('moved');")
            << QString("moved");
    }

    void bridgeDeliversOnePageCallWithTheViewsIds()
    {
        QFETCH(int, where);
        QFETCH(int, customPageId);
        QFETCH(QByteArray, call);
        QFETCH(QString, data);

        // Called while the document is still being parsed: queued until the bridge is connected.
        const QByteArray page = html("<title>bridge</title>", call);
        QString url;
        if (where == Site) {
            m_site.setReply("GET", "/products", htmlReply(page));
            url = m_site.url("/products").toString();
        } else if (where == MovedSite) {
            m_other.setReply("GET", "/landing", htmlReply(page));
            TestHttpServer::Reply moved(302);
            moved.header("Location", m_other.url("/landing").toString().toUtf8());
            m_site.setReply("GET", "/moved", moved);
            url = m_site.url("/moved").toString();
        } else {
            url = writePage(pagesFolder(), QStringLiteral("waveform.html"), page);
            if (where == LocalPageByDottedPath)
                url = QUrl::fromLocalFile(pagesFolder() + QStringLiteral("/../web/waveform.html"))
                          .toString();
        }

        QCefSetting setting;
        setting.setWindowlessFrameRate(60);
        CefViewWidget view(url, &setting, customPageId);
        QScopedPointer<QSignalSpy> spy(webCalls(view));
        view.show();
        QVERIFY(spy->wait(kWaitMs));

        // A second call after the first one proves nothing else was on its way.
        view.runJavaScript(QStringLiteral("CefViewClient.invoke('end');"));
        QTRY_COMPARE_WITH_TIMEOUT(spy->count(), 2, kWaitMs);
        QCOMPARE(spy->at(0).at(0).toString(), data);
        QCOMPARE(spy->at(0).at(1).toInt(), customPageId);
        QCOMPARE(spy->at(0).at(2).toInt(), -1);
        QCOMPARE(spy->at(1).at(0).toString(), QStringLiteral("end"));
    }

    void runJavaScriptReachesThePage()
    {
        const QString url = writePage(pagesFolder(), QStringLiteral("echo.html"), html("", R"JS(
            window.cToJs = function (text) {
              CefViewClient.invoke(JSON.stringify({type: 'echo', got: JSON.parse(text)}));
            };
            window.languageChange = function (code) {
              CefViewClient.invoke(JSON.stringify({type: 'language', code: code}));
            };
        )JS"));
        CefViewWidget view(url, nullptr, -1);
        QSignalSpy loaded(&view, &CefViewWidget::sLoadFinished);
        QScopedPointer<QSignalSpy> spy(webCalls(view));
        view.show();
        QVERIFY(loaded.wait(kWaitMs));

        const QString json = QStringLiteral("{\"type\":\"load\",\"path\":\"/tmp/a b.wav\"}");
        view.runJavaScript(QStringLiteral("window.cToJs ('%1');").arg(json));
        view.runJavaScript(
            QStringLiteral("window.languageChange ('%1');").arg(QStringLiteral("de")));
        QTRY_COMPARE_WITH_TIMEOUT(spy->count(), 2, kWaitMs);

        const QJsonObject echo =
            QJsonDocument::fromJson(spy->at(0).at(0).toString().toUtf8()).object();
        QCOMPARE(echo.value("type").toString(), QStringLiteral("echo"));
        QCOMPARE(echo.value("got").toObject().value("path").toString(),
                 QStringLiteral("/tmp/a b.wav"));
        QCOMPARE(spy->at(1).at(0).toString(),
                 QStringLiteral("{\"type\":\"language\",\"code\":\"de\"}"));
    }

    // Views made and destroyed one after another beside one that stays (rows that each keep a
    // dialog with its view): every new page gets its own bridge and its calls arrive.
    void viewsMadeOneAfterAnotherEachGetTheirCalls()
    {
        const QString url = writePage(pagesFolder(), QStringLiteral("hello.html"),
                                      html("", "CefViewClient.invoke('hello');"));
        CefViewWidget kept(url, nullptr, -1);
        QScopedPointer<QSignalSpy> keptCalls(webCalls(kept));
        kept.show();
        QVERIFY(keptCalls->wait(kWaitMs));
        QCefSetting setting;
        setting.setWindowlessFrameRate(60);
        for (int i = 0; i < 6; ++i) {
            auto holder = std::make_unique<QWidget>();
            auto *view = new CefViewWidget(url, &setting, -1, holder.get());
            view->hide();
            connect(view, &CefViewWidget::sLoadFinished, view, &QWidget::show);
            QScopedPointer<QSignalSpy> calls(webCalls(*view));
            QVERIFY2(calls->wait(kWaitMs), qPrintable(QString("view %1").arg(i + 1)));
            QCOMPARE(calls->at(0).at(0).toString(), QStringLiteral("hello"));
        }
        // No bridge of an earlier view was set up in a later page.
        QVERIFY(!logContains("Cannot redefine property"));
        QVERIFY(!logContains("bridge call dropped"));
        kept.runJavaScript(QStringLiteral("CefViewClient.invoke('still');"));
        QTRY_COMPARE_WITH_TIMEOUT(keptCalls->count(), 2, kWaitMs);
    }

    void scriptsSentBeforeThePageLoadedRunInItInOrder_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("local page") << int(EarlyLocalPage);
        QTest::newRow("slow site") << int(EarlySlowSite);
        QTest::newRow("another page asked for while the first loads") << int(EarlySecondRequest);
        QTest::newRow("next page asked for while one is shown") << int(EarlyNextPage);
    }

    void scriptsSentBeforeThePageLoadedRunInItInOrder()
    {
        QFETCH(int, how);

        const QByteArray target = html("<title>target</title>", R"JS(
            window.cToJs = function (text) { CefViewClient.invoke(text); };
        )JS");
        const QByteArray first = html("<title>first</title>", R"JS(
            window.cToJs = function (text) { CefViewClient.invoke('first page: ' + text); };
        )JS");
        TestHttpServer::Reply slow = htmlReply(target);
        slow.delayMs = 300;
        m_site.setReply("GET", "/slow-target", slow);
        TestHttpServer::Reply slowFirst = htmlReply(first);
        slowFirst.delayMs = 300;
        m_site.setReply("GET", "/slow-first", slowFirst);
        const QString local = writePage(pagesFolder(), QStringLiteral("early.html"), target);
        const QString slowTarget = m_site.url("/slow-target").toString();

        QScopedPointer<CefViewWidget> view;
        if (how == EarlyLocalPage) {
            view.reset(new CefViewWidget(local, nullptr, -1));
        } else if (how == EarlySlowSite) {
            view.reset(new CefViewWidget(slowTarget, nullptr, 32769));
        } else if (how == EarlySecondRequest) {
            view.reset(new CefViewWidget(m_site.url("/slow-first").toString(), nullptr, 32769));
            view->navigateToUrl(slowTarget);
        } else {
            view.reset(new CefViewWidget(
                writePage(pagesFolder(), QStringLiteral("first.html"), first), nullptr, -1));
            QSignalSpy loaded(view.data(), &CefViewWidget::sLoadFinished);
            view->show();
            QVERIFY(loaded.wait(kWaitMs));
            view->navigateToUrl(slowTarget);
        }
        QScopedPointer<QSignalSpy> spy(webCalls(*view));
        QSignalSpy results(view.data(), &QCefView::reportJavascriptResult);
        view->runJavaScript(QStringLiteral("window.cToJs ('one');"));
        QVERIFY(view->executeJavascriptWithResult(QCefView::MainFrameID,
                                                  QStringLiteral("document.title"), QString(),
                                                  QStringLiteral("title")));
        view->runJavaScript(QStringLiteral("window.cToJs ('two');"));
        view->show();

        QTRY_COMPARE_WITH_TIMEOUT(spy->count(), 2, kWaitMs);
        QCOMPARE(callsOf(*spy), (QStringList {"one", "two"}));
        QTRY_COMPARE_WITH_TIMEOUT(resultOf(results, QStringLiteral("title")),
                                  QVariant(QStringLiteral("target")), kWaitMs);

        // Once the page is there, a script runs at once.
        view->runJavaScript(QStringLiteral("window.cToJs ('three');"));
        QTRY_COMPARE_WITH_TIMEOUT(spy->count(), 3, kWaitMs);
        QCOMPARE(callsOf(*spy).last(), QStringLiteral("three"));
    }

    void scriptsForAPageThatFailsToLoadAreDropped()
    {
        const QString url = deadAddress();
        QVERIFY(!url.isEmpty());
        CefViewWidget view(url, nullptr, 32769);
        QSignalSpy results(&view, &QCefView::reportJavascriptResult);
        view.runJavaScript(QStringLiteral("window.early = true;"));
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(
            logContains(QStringLiteral("[cef] 1 script(s) dropped, the page did not load: ") + url),
            kWaitMs);

        // The next page asked for gets only what was sent for it.
        const QString next = writePage(pagesFolder(), QStringLiteral("after-failure.html"),
                                       html("<title>next</title>"));
        view.navigateToUrl(next);
        QVERIFY(view.executeJavascriptWithResult(
            QCefView::MainFrameID, QStringLiteral("document.title + ':' + (window.early === true)"),
            QString(), QStringLiteral("after")));
        QTRY_COMPARE_WITH_TIMEOUT(resultOf(results, QStringLiteral("after")),
                                  QVariant(QStringLiteral("next:false")), kWaitMs);
    }

    void callsFromAnotherPageAreDropped_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::newRow("site navigates to another origin") << true;
        QTest::newRow("local page navigates to another file") << false;
    }

    void callsFromAnotherPageAreDropped()
    {
        QFETCH(bool, remote);

        const QByteArray caller = html("", "CefViewClient.invoke('from elsewhere');");
        QString start;
        QString elsewhere;
        if (remote) {
            m_other.setReply("GET", "/other", htmlReply(caller));
            elsewhere = m_other.url("/other").toString();
            m_site.setReply("GET", "/start", htmlReply(html("", leave(elsewhere))));
            start = m_site.url("/start").toString();
        } else {
            // Even a file beside the requested page is not the requested page.
            elsewhere = writePage(pagesFolder(), QStringLiteral("sibling.html"), caller);
            start =
                writePage(pagesFolder(), QStringLiteral("start.html"), html("", leave(elsewhere)));
        }

        CefViewWidget view(start, nullptr, 32769);
        QScopedPointer<QSignalSpy> spy(webCalls(view));
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(
            logContains(QStringLiteral("[cef] bridge call dropped from ") + elsewhere), kWaitMs);
        QCOMPARE(spy->count(), 0);
        QCOMPARE(view.getUrl(), elsewhere);
    }

    void callsWithoutTheViewsTokenAreDropped()
    {
        // Even on the requested page, a script that talks to the channel itself is not the bridge.
        QVERIFY(serveChannelLibrary(m_site));
        m_site.setReply("GET", "/forged",
                        htmlReply(html("<script src=\"/qwebchannel.js\"></script>", R"JS(
            window.addEventListener('load', function () {
              new QWebChannel(qt.webChannelTransport, function (channel) {
                channel.objects.CefViewClient.invoke('not the token', 'forged', []);
              });
            });
        )JS")));
        const QString url = m_site.url("/forged").toString();
        CefViewWidget view(url, nullptr, 32769);
        QScopedPointer<QSignalSpy> spy(webCalls(view));
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(
            logContains(QStringLiteral("[cef] bridge call dropped from ") + url), kWaitMs);
        QCOMPARE(spy->count(), 0);
    }

    void framesOfAnotherOriginCannotUseTheBridge()
    {
        // The frame speaks the channel's own protocol with the library, without the view's token,
        // and also asks for the bridge object to be deleted.
        QVERIFY(serveChannelLibrary(m_other));
        m_other.setReply("GET", "/frame",
                         htmlReply(html("<script src=\"/qwebchannel.js\"></script>", R"JS(
            var done = function (how) { parent.postMessage(how, '*'); };
            window.addEventListener('load', function () {
              try { parent.CefViewClient.invoke('through parent'); } catch (e) {}
              if (window.qt && qt.webChannelTransport) {
                new QWebChannel(qt.webChannelTransport, function (channel) {
                  var bridge = channel.objects.CefViewClient;
                  bridge.invoke('guess', 'from frame', []);
                  bridge.query('guess', 'from frame', 1);
                  bridge.deleteLater();
                  done('channel');
                });
              } else {
                done('no channel');
              }
            });
        )JS")));
        m_site.setReply("GET", "/host",
                        htmlReply(html("", R"JS(
            window.addEventListener('message', function (event) {
              CefViewClient.invoke('frame finished: ' + event.data);
            });
        )JS",
                                       "<iframe src=\"" + m_other.url("/frame").toString().toUtf8()
                                           + "\"></iframe>")));

        CefViewWidget view(m_site.url("/host").toString(), nullptr, 32769);
        QScopedPointer<QSignalSpy> spy(webCalls(view));
        QSignalSpy queries(&view, &QCefView::cefQueryRequest);
        view.show();
        QVERIFY(spy->wait(kWaitMs));
        // The bridge still works after the frame's attempts, and only the host's calls arrived.
        view.runJavaScript(QStringLiteral("CefViewClient.invoke('end');"));
        QTRY_COMPARE_WITH_TIMEOUT(spy->count(), 2, kWaitMs);
        QVERIFY2(callsOf(*spy).first().startsWith(QLatin1String("frame finished: ")),
                 qPrintable(callsOf(*spy).join('|')));
        QCOMPARE(callsOf(*spy).last(), QStringLiteral("end"));
        QCOMPARE(queries.count(), 0);
    }

    void loadSignalsAndProgress()
    {
        const QString url = writePage(pagesFolder(), QStringLiteral("plain.html"),
                                      html("<title>Plain page</title>"));
        CefViewWidget view(url, nullptr, -1);
        QSignalSpy started(&view, &CefViewWidget::sLoadStarted);
        QSignalSpy progress(&view, &CefViewWidget::sLoadProgress);
        QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
        QSignalSpy urls(&view, &CefViewWidget::sUrlChanged);
        QSignalSpy titles(&view, &CefViewWidget::sTitleChanged);
        QVERIFY(!view.isLoadFinished());
        view.show();

        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(view.isLoadFinished());
        QVERIFY(started.count() >= 1);
        QVERIFY(!progress.isEmpty());
        int last = 0;
        for (const QList<QVariant> &args : qAsConst(progress)) {
            QVERIFY(args.first().toInt() >= 0 && args.first().toInt() <= 100);
            last = args.first().toInt();
        }
        QCOMPARE(last, 100);
        QCOMPARE(urls.last().first().toUrl(), QUrl(url));
        QCOMPARE(view.getUrl(), url);
        QTRY_COMPARE_WITH_TIMEOUT(view.getTitle(), QStringLiteral("Plain page"), kWaitMs);
        QCOMPARE(titles.last().first().toString(), QStringLiteral("Plain page"));

        // A new load clears the flag until it ends.
        view.navigateToUrl(url);
        QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 2, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, kWaitMs);
        QVERIFY(view.isLoadFinished());
    }

    void failedLoadIsOnlyLogged()
    {
        const QString url = deadAddress();
        QVERIFY(!url.isEmpty());
        CefViewWidget view(url, nullptr, 32769);
        QSignalSpy started(&view, &CefViewWidget::sLoadStarted);
        QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(logContains(QStringLiteral("CefViewWidget onLoadError:")),
                                 kWaitMs);
        QVERIFY(started.count() >= 1);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!view.isLoadFinished());
    }

    void progressInWholePercent_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("percent");
        QTest::newRow("start") << 0.0 << 0;
        QTest::newRow("truncated") << 0.999 << 99;
        QTest::newRow("not rounded down by the binary fraction") << 0.29 << 29;
        QTest::newRow("done") << 1.0 << 100;
    }

    void progressInWholePercent()
    {
        QFETCH(double, fraction);
        QFETCH(int, percent);
        CefViewWidget view;
        QSignalSpy progress(&view, &CefViewWidget::sLoadProgress);
        emit view.loadingProgressChanged(fraction);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.first().first().toInt(), percent);
    }

    void resizeAfterLoadNudgesThePage()
    {
        const QString url = writePage(pagesFolder(), QStringLiteral("resize.html"), html(""));
        CefViewWidget view(url, nullptr, -1);
        QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
        view.resize(300, 200);
        view.show();
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(
            evaluate(view, QStringLiteral("document.querySelectorAll('style').length")).toInt(), 0);

        view.resize(320, 220);
        view.resize(340, 240);
        QCOMPARE(
            evaluate(view, QStringLiteral("document.querySelectorAll('style').length")).toInt(), 2);
        QCOMPARE(
            evaluate(view, QStringLiteral("!!document.getElementById('customLoader')")).toBool(),
            true);
        // The helper element goes away again after half a second.
        QTRY_VERIFY_WITH_TIMEOUT(
            !evaluate(view, QStringLiteral("!!document.getElementById('customLoader')")).toBool(),
            kWaitMs);
    }

    void faviconEndsInOneIconSignal_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("expectIcon");

        QTest::newRow("404") << QByteArray("/icon.png") << 404 << QByteArray("missing") << false;
        QTest::newRow("no image") << QByteArray("/icon.png") << 200
                                  << QByteArray("<html>not an image</html>") << false;
        QTest::newRow("image") << QByteArray("/icon.png") << 200 << pngBytes() << true;
        QTest::newRow("default address answering 404")
            << QByteArray() << 404 << QByteArray() << false;
        // Only web addresses are fetched.
        QTest::newRow("data address")
            << ("data:image/png;base64," + pngBytes().toBase64()) << 0 << QByteArray() << false;
    }

    void faviconEndsInOneIconSignal()
    {
        QFETCH(QByteArray, link);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, expectIcon);

        m_site.setReply("GET", link.isEmpty() ? "/favicon.ico" : "/icon.png",
                        TestHttpServer::Reply(status, body));
        const QByteArray head =
            link.isEmpty() ? QByteArray() : "<link rel=\"icon\" href=\"" + link + "\">";
        m_site.setReply("GET", "/iconpage", htmlReply(html(head)));

        CefViewWidget view(m_site.url("/iconpage").toString(), nullptr, 32769);
        QSignalSpy icons(&view, &CefViewWidget::sIconChanged);
        view.show();
        QVERIFY(icons.wait(kWaitMs));
        QCOMPARE(icons.first().first().value<QIcon>().isNull(), !expectIcon);
        evaluate(view, QStringLiteral("1"));
        QCOMPARE(icons.count(), 1);
        m_site.removeRoute("GET", "/favicon.ico");
        m_site.removeRoute("GET", "/icon.png");
    }

    void faviconFetchIsBoundedAndOutlivedByNothing()
    {
        // A server that never finishes: the fetch gives up and reports an empty icon.
        TestHttpServer::Reply stall(200, pngBytes());
        stall.drop = TestHttpServer::StallMidBody;
        stall.dropAfterBytes = 4;
        m_other.setReply("GET", "/stall.png", stall);
        {
            CefViewWidget view;
            view.setFaviconTimeout(300);
            QSignalSpy icons(&view, &CefViewWidget::sIconChanged);
            view.onFaviconURLChanged({m_other.url("/stall.png").toString()});
            QVERIFY(icons.wait(kWaitMs));
            QVERIFY(icons.first().first().value<QIcon>().isNull());
        }

        // The view goes away while its fetch runs; nothing of it is left to run afterwards.
        TestHttpServer::Reply slow(200, pngBytes());
        slow.delayMs = 300;
        m_other.setReply("GET", "/slow.png", slow);
        m_other.clearRequests();
        auto *doomed = new CefViewWidget;
        QSignalSpy doomedIcons(doomed, &CefViewWidget::sIconChanged);
        doomed->onFaviconURLChanged({m_other.url("/slow.png").toString()});
        QVERIFY(m_other.waitForRequests(1, kWaitMs));
        delete doomed;

        m_other.serveFile("/fast.png", pngBytes());
        CefViewWidget next;
        QSignalSpy icons(&next, &CefViewWidget::sIconChanged);
        next.onFaviconURLChanged({m_other.url("/fast.png").toString()});
        QVERIFY(icons.wait(kWaitMs));
        QVERIFY(!icons.first().first().value<QIcon>().isNull());
        QCOMPARE(doomedIcons.count(), 0);
    }

    void fileAccessOnlyForOwnLocalPages_data()
    {
        QTest::addColumn<bool>("ownFolder");
        QTest::addColumn<bool>("remoteTarget");
        QTest::addColumn<bool>("readable");

        QTest::newRow("own page reads a file") << true << false << true;
        QTest::newRow("other local page reads a file") << false << false << false;
        QTest::newRow("own page reads a remote address") << true << true << false;
    }

    void fileAccessOnlyForOwnLocalPages()
    {
        QFETCH(bool, ownFolder);
        QFETCH(bool, remoteTarget);
        QFETCH(bool, readable);

        const QString folder = ownFolder ? pagesFolder() : otherFolder();
        m_site.setReply("GET", "/data.txt", TestHttpServer::Reply(200, "secret"));
        const QString target = remoteTarget
                                   ? m_site.url("/data.txt").toString()
                                   : writePage(otherFolder(), QStringLiteral("data.txt"), "secret");
        const QString url = writePage(folder, QStringLiteral("reader.html"), html("", R"JS(
            var report = function (ok) { CefViewClient.invoke(ok ? 'read' : 'refused'); };
            try {
              var xhr = new XMLHttpRequest();
              xhr.onload = function () { report(xhr.responseText === 'secret'); };
              xhr.onerror = function () { report(false); };
              xhr.open('GET', ')JS" + target.toUtf8() + R"JS(');
              xhr.send();
            } catch (e) { report(false); }
        )JS"));

        CefViewWidget view(url, nullptr, -1);
        QScopedPointer<QSignalSpy> spy(webCalls(view));
        view.show();
        QVERIFY(spy->wait(kWaitMs));
        QCOMPARE(spy->first().first().toString(),
                 readable ? QStringLiteral("read") : QStringLiteral("refused"));
    }

    void mediaPlaysWithoutAGestureAsConfigured()
    {
        // A quarter second of silence as 8 kHz 8-bit mono WAV.
        QByteArray wav;
        const int samples = 2000;
        QDataStream out(&wav, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000)
            << quint16(1) << quint16(8);
        out.writeRawData("data", 4);
        out << quint32(samples);
        wav.append(QByteArray(samples, char(0x80)));
        QVERIFY(!writePage(pagesFolder(), QStringLiteral("silence.wav"), wav).isEmpty());

        const QString url = writePage(pagesFolder(), QStringLiteral("audio.html"), html("", R"JS(
            var audio = new Audio('silence.wav');
            audio.play().then(function () { CefViewClient.invoke('played'); },
                              function (e) { CefViewClient.invoke(e.name); });
        )JS"));
        CefViewWidget view(url, nullptr, -1);
        QScopedPointer<QSignalSpy> spy(webCalls(view));
        view.show();
        QVERIFY(spy->wait(kWaitMs));
        QCOMPARE(spy->first().first().toString(), QStringLiteral("played"));
    }

    void popupsOpenNoWindowAndDownloadsAreRefused()
    {
        m_site.setReply("GET", "/popup", htmlReply(html("<title>popup</title>")));
        TestHttpServer::Reply attachment(200, "file body");
        attachment.header("Content-Type", "application/octet-stream");
        attachment.header("Content-Disposition", "attachment; filename=\"report.bin\"");
        m_site.setReply("GET", "/download", attachment);
        m_site.setReply("GET", "/opener", htmlReply(html("", R"JS(
            window.open('/popup?a', 'first', 'width=200,height=100');
            window.open('/popup?b', 'second', 'width=200,height=100');
            window.open('/popup?tab');
        )JS")));
        m_site.clearRequests();

        QList<QPointer<QWebEngineDownloadItem>> items;
        QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
        const QMetaObject::Connection watch =
            connect(profile, &QWebEngineProfile::downloadRequested, this,
                    [&items](QWebEngineDownloadItem *item) { items << item; });
        RecordingView view(m_site.url("/opener").toString(), nullptr, 32769);
        const int windowsBefore = QApplication::topLevelWidgets().size();
        view.show();
        QTRY_COMPARE_WITH_TIMEOUT(view.popups.size(), 2, kWaitMs);
        QCOMPARE(view.popups.at(0), m_site.url("/popup?a").toString());
        QCOMPARE(view.popups.at(1), m_site.url("/popup?b").toString());
        QTRY_COMPARE_WITH_TIMEOUT(view.newBrowsers,
                                  QStringList {m_site.url("/popup?tab").toString()}, kWaitMs);
        QCOMPARE(m_site.requestCount("/popup"), 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);

        view.runJavaScript(QStringLiteral("location.href = '/download';"));
        QTRY_COMPARE_WITH_TIMEOUT(view.downloads.size(), 1, kWaitMs);
        QCOMPARE(view.downloads.first(), QStringLiteral("report.bin"));
        QCOMPARE(items.size(), 1);
        QVERIFY(items.first());
        QCOMPARE(items.first()->state(), QWebEngineDownloadItem::DownloadCancelled);
        disconnect(watch);
        QVERIFY(!QFileInfo::exists(profile->downloadPath() + QStringLiteral("/report.bin")));
    }

    void builtinSchemeAndCloseRequestsAreReported()
    {
        const QString url = writePage(pagesFolder(), QStringLiteral("scheme.html"), html(""));
        CefViewWidget view(url, nullptr, -1);
        QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
        QSignalSpy requests(&view, &QCefView::cefUrlRequest);
        QSignalSpy closing(&view, &CefViewWidget::sWindowCloseRequested);
        view.show();
        QVERIFY(finished.wait(kWaitMs));

        view.runJavaScript(QStringLiteral("location.href = 'CefView://app/action?x=1';"));
        QVERIFY(requests.wait(kWaitMs));
        QCOMPARE(requests.first().at(2).toString(), QStringLiteral("cefview://app/action?x=1"));
        QCOMPARE(view.getUrl(), url);

        view.runJavaScript(QStringLiteral("window.close();"));
        QVERIFY(closing.wait(kWaitMs));
    }

    void cookiesOfTheLoadedPage()
    {
        TestHttpServer::Reply page = htmlReply(html(""));
        page.header("Set-Cookie", "flavour=plain; Path=/");
        m_site.setReply("GET", "/cookies", page);
        const QString url = m_site.url("/cookies").toString();

        QCefContext *context = QCefContext::instance();
        QSignalSpy cookies(context, &QCefContext::sGetUrlCookiesComplete);
        CefViewWidget view(url, nullptr, 32769);
        QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
        view.show();
        QVERIFY(finished.wait(kWaitMs));
        // The view asks for the page's cookies at the end of each load.
        QTRY_VERIFY_WITH_TIMEOUT(!cookies.isEmpty(), kWaitMs);
        QCOMPARE(cookies.first().first().toString(), url);

        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                cookies.clear();
                context->VisitUrlCookies(url);
                return cookies.wait(1000)
                       && cookies.last().at(1).toString() == QLatin1String("flavour=plain");
            }(),
            kWaitMs);
        context->VisitUrlCookies(m_other.url("/").toString().replace("127.0.0.1", "localhost"));
        QVERIFY(cookies.wait(kWaitMs));
        QCOMPARE(cookies.last().at(1).toString(), QString());
    }
};

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestCefViewWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cef_view_widget.moc"
