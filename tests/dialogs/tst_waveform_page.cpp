// The waveform page in the real browser view: loading and drawing files, playback positions, the
// range handles and effect messages, bad messages and paths, early scripts, resizes and its look.
// TONVEXA_TEST_NEEDS_DISPLAY (QtWebEngine does not run on the offscreen platform)
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "common/web_page_script.h"
#include "media_factory.h"
#include "platform/cef_view_widget.h"
#include "platform/qcef_setting.h"
#include "web_view_probe.h"
#include "webengine_test_setup.h"

namespace {
constexpr int kWaitMs = 20000;

QString pagesFolder()
{
    return QString::fromLocal8Bit(qgetenv("TONVEXA_BUILD_DIR")) + QStringLiteral("/Resources/web");
}

QString pagePath()
{
    return pagesFolder() + QStringLiteral("/waveform.html");
}

// The script the dialogs run.
QString callScript(const QJsonObject &message)
{
    return web_call_script(message);
}

// Counts pixels close to the accent colour #7419E3 within `area`.
int accentPixels(const QImage &image, const QRect &area)
{
    const QColor accent(0x74, 0x19, 0xE3);
    int count = 0;
    const QRect box = area.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - accent.red()) < 24 && qAbs(c.green() - accent.green()) < 24
                && qAbs(c.blue() - accent.blue()) < 24)
                ++count;
        }
    }
    return count;
}

// One waveform page in a shown view, with every message it sent.
class Page
{
public:
    explicit Page(const QSize &size = QSize(548, 78))
    {
        QCefSetting setting;
        setting.setWindowlessFrameRate(60);
        view = new CefViewWidget(QUrl::fromLocalFile(pagePath()).toString(), &setting, -1, nullptr);
        calls = new QSignalSpy(view, &CefViewWidget::sWebCall);
        loaded = new QSignalSpy(view, &CefViewWidget::sLoadFinished);
        view->resize(size);
        view->show();
    }
    ~Page()
    {
        delete calls;
        delete loaded;
        delete view;
    }

    bool waitLoaded() { return !loaded->isEmpty() || loaded->wait(kWaitMs); }

    void send(const QJsonObject &message) { view->runJavaScript(callScript(message)); }
    void sendRaw(const QString &script) { view->runJavaScript(script); }

    QJsonObject message(int index) const
    {
        return QJsonDocument::fromJson(calls->at(index).at(0).toString().toUtf8()).object();
    }

    // Waits for the first message of `type` at or after `from`; returns its index, or -1.
    int waitFor(const QString &type, int from = 0, int timeoutMs = kWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            for (int i = from; i < calls->size(); ++i) {
                if (message(i).value(QStringLiteral("type")).toString() == type)
                    return i;
            }
            const int left = timeoutMs - int(timer.elapsed());
            if (left <= 0 || !calls->wait(left))
                return -1;
        }
    }

    QList<QJsonObject> messagesOf(const QString &type, int from = 0) const
    {
        QList<QJsonObject> found;
        for (int i = from; i < calls->size(); ++i) {
            if (message(i).value(QStringLiteral("type")).toString() == type)
                found << message(i);
        }
        return found;
    }

    // Runs an expression in the page and waits for its value.
    QVariant evaluate(const QString &code) { return evaluate_in_page(*view, code, kWaitMs); }

    QVariantMap state() { return evaluate(QStringLiteral("window.waveformState()")).toMap(); }

    // Loads `path` and waits for the answer; returns the index of "audioReady" or -1.
    int load(const QString &path)
    {
        const int from = calls->size();
        send(QJsonObject {{"type", "loadAudio"}, {"value", path}});
        return waitFor(QStringLiteral("audioReady"), from);
    }

    bool waitDrawn()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kWaitMs) {
            if (state().value(QStringLiteral("filled")).toDouble() >= 1.0)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    CefViewWidget *view = nullptr;
    QSignalSpy *calls = nullptr;
    QSignalSpy *loaded = nullptr;
};
} // namespace

class TestWaveformPage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    MediaFactory *m_media = nullptr;

    // A file of `seconds` whose first half is a tone and second half silence.
    QString halfTone(const QString &name, double seconds, const QStringList &codec)
    {
        const QString path = m_dir.filePath(name);
        QProcess ffmpeg;
        QStringList args {
            "-hide_banner",
            "-loglevel",
            "error",
            "-y",
            "-f",
            "lavfi",
            "-i",
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
            "-af",
            QStringLiteral("volume=4,volume=enable='gte(t,%1)':volume=0").arg(seconds / 2),
            "-ac",
            "2"};
        args << codec << path;
        ffmpeg.start(m_media->ffmpegPath(), args);
        if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
            qWarning() << ffmpeg.readAllStandardError();
            return QString();
        }
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFile::exists(pagePath()),
                 qPrintable(pagePath() + " is missing: build tonvexa_web"));
        QCefView::setLocalPagesFolder(pagesFolder());
        m_media = new MediaFactory(m_dir.path());
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    }

    void cleanupTestCase() { delete m_media; }

    void loadReportsDurationThenStartPosition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codec");
        QTest::addColumn<double>("tolerance");

        QTest::newRow("16-bit wav") << "tone.wav" << QStringList() << 0.05;
        QTest::newRow("blanks, hash, quotes, percent")
            << "it's a \"take\" #2 ?50% back\\slash \u00e9t\u00e9.wav" << QStringList() << 0.05;
        QTest::newRow("float wav") << "float.wav" << QStringList {"-c:a", "pcm_f32le"} << 0.05;
        QTest::newRow("mp3") << "tone.mp3" << QStringList() << 0.15;
    }

    void loadReportsDurationThenStartPosition()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, codec);
        QFETCH(double, tolerance);

        const QString path = m_media->tone(name, 440, 3.0, 44100, 2, codec);
        QVERIFY2(!path.isEmpty(), qPrintable(m_media->lastError()));
        Page page;
        QVERIFY(page.waitLoaded());
        const int ready = page.load(path);
        QVERIFY2(ready >= 0, "no audioReady");
        QVERIFY(page.messagesOf("audioError").isEmpty());
        const double duration = page.message(ready).value("duration").toDouble();
        QVERIFY2(qAbs(duration - 3.0) <= tolerance, qPrintable(QString::number(duration)));
        QVERIFY(page.waitFor("curTime", ready + 1) == ready + 1 || page.calls->size() > ready + 1);
        const QJsonObject first = page.message(ready + 1);
        QCOMPARE(first.value("type").toString(), QString("curTime"));
        QCOMPARE(first.value("pos").toDouble(), 0.0);
        // Then the handles at both ends, as a trimmer's range.
        const int handles = page.waitFor("handleMove", ready + 2);
        QCOMPARE(handles, ready + 2);
        QCOMPARE(page.message(handles).value("leftTime").toString(), QString("00:00:00"));
        QCOMPARE(page.message(handles).value("rightTime").toString(), QString("00:00:03"));
        QVERIFY(page.waitDrawn());
    }

    void unloadableFileReportsError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("text named wav") << "text";
        QTest::newRow("empty path") << "empty";
    }

    void unloadableFileReportsError()
    {
        QFETCH(QString, kind);

        QString path;
        if (kind == "missing") {
            path = m_dir.filePath("nowhere/gone #1.wav");
        } else if (kind == "text") {
            path = m_dir.filePath("notes.wav");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        Page page;
        QVERIFY(page.waitLoaded());
        page.send(QJsonObject {{"type", "loadAudio"}, {"value", path}});
        const int error = page.waitFor("audioError");
        QVERIFY2(error >= 0, "no audioError");
        QCOMPARE(page.message(error).value("value").toString(), path);
        QVERIFY(page.messagesOf("audioReady").isEmpty());

        // The page still takes the next file, and the failed one was reported once.
        const QString good = m_media->tone("after-error.wav", 440, 1.0);
        QVERIFY(page.load(good) >= 0);
        QCOMPARE(page.messagesOf("audioError").size(), 1);
    }

    void playReportsRisingPositionsAndPauseStopsThem()
    {
        const QString path = m_media->tone("play.wav", 440, 3.0);
        Page page;
        QVERIFY(page.waitLoaded());
        QVERIFY(page.load(path) >= 0);

        const int start = page.calls->size();
        page.send(QJsonObject {{"type", "play"}, {"value", true}});
        QTRY_VERIFY_WITH_TIMEOUT(page.messagesOf("curTime", start).size() >= 3, kWaitMs);
        const QList<QJsonObject> times = page.messagesOf("curTime", start);
        for (int i = 1; i < times.size(); ++i)
            QVERIFY(times.at(i).value("pos").toDouble() > times.at(i - 1).value("pos").toDouble());
        QVERIFY(times.last().value("pos").toDouble() > 0.0);

        page.send(QJsonObject {{"type", "play"}, {"value", false}});
        QTRY_VERIFY_WITH_TIMEOUT(!page.state().value("playing").toBool(), kWaitMs);
        const int paused = page.calls->size();
        const double at = page.state().value("pos").toDouble();
        QVERIFY(!page.calls->wait(1000));
        QCOMPARE(page.calls->size(), paused);

        // Playing again goes on from where it paused.
        page.send(QJsonObject {{"type", "play"}, {"value", true}});
        const int resumed = page.waitFor("curTime", paused);
        QVERIFY(resumed >= 0);
        QVERIFY(page.message(resumed).value("pos").toDouble() >= at);
        page.send(QJsonObject {{"type", "play"}, {"value", false}});
    }

    void playToTheEndStopsAtTheStart()
    {
        const QString path = m_media->tone("short.wav", 440, 1.0);
        Page page;
        QVERIFY(page.waitLoaded());
        QVERIFY(page.load(path) >= 0);
        const int start = page.calls->size();
        page.send(QJsonObject {{"type", "play"}, {"value", true}});
        QTRY_VERIFY_WITH_TIMEOUT(!page.state().value("playing").toBool(), kWaitMs);
        const QList<QJsonObject> times = page.messagesOf("curTime", start);
        QVERIFY(times.size() >= 2);
        QCOMPARE(times.last().value("pos").toDouble(), 0.0);
        QCOMPARE(page.state().value("pos").toDouble(), 0.0);
    }

    void peaksFollowTheSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codec");
        QTest::addColumn<bool>("pcm");

        // 20 s of 16-bit stereo is several read steps.
        QTest::newRow("16-bit, several reads") << "long16.wav" << QStringList() << true;
        QTest::newRow("24-bit") << "pcm24.wav" << QStringList {"-c:a", "pcm_s24le"} << true;
        QTest::newRow("8-bit") << "pcm8.wav" << QStringList {"-c:a", "pcm_u8"} << true;
        QTest::newRow("32-bit") << "pcm32.wav" << QStringList {"-c:a", "pcm_s32le"} << true;
        QTest::newRow("mp3") << "half.mp3" << QStringList() << false;
    }

    void peaksFollowTheSound()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, codec);
        QFETCH(bool, pcm);

        const QString path = halfTone(name, 20.0, codec);
        QVERIFY(!path.isEmpty());
        Page page;
        QVERIFY(page.waitLoaded());
        QVERIFY(page.load(path) >= 0);
        QVERIFY(page.waitDrawn());
        QCOMPARE(page.state().value("wav").toBool(), pcm);
        // PCM is read in steps, never as a whole file.
        if (pcm)
            QVERIFY(!page.state().value("wholeFileRead").toBool());
        // Loudest sample of each tenth of the file.
        const QVariantList tenths = page.evaluate("window.waveformLevels(10)").toList();
        QCOMPARE(tenths.size(), 10);
        for (int i = 0; i < 10; ++i) {
            const double level = tenths.at(i).toDouble();
            if (i < 5)
                QVERIFY2(level > 0.3, qPrintable(QString("tenth %1: %2").arg(i).arg(level)));
            else if (i > 5)
                QVERIFY2(level < 0.02, qPrintable(QString("tenth %1: %2").arg(i).arg(level)));
        }
    }

    void trimmerMessagesShapePlayback()
    {
        const QString path = m_media->tone("trim.wav", 440, 4.0);
        Page page(QSize(546, 100));
        QVERIFY(page.waitLoaded());
        QVERIFY(page.load(path) >= 0);
        QVERIFY(page.waitDrawn());

        const int sent = page.calls->size();
        page.send(QJsonObject {{"type", "handleMove"}, {"leftTime", 1}, {"rightTime", 3}});
        page.send(QJsonObject {{"type", "fadeIn"}, {"value", 2}, {"isOpen", true}});
        page.send(QJsonObject {{"type", "fadeOut"}, {"value", 3}, {"isOpen", false}});
        page.send(QJsonObject {{"type", "speed"}, {"value", 1.5}});
        page.send(QJsonObject {{"type", "volume"}, {"value", 50}});
        QVariantMap s = page.state();
        QCOMPARE(s.value("left").toDouble(), 1.0);
        QCOMPARE(s.value("right").toDouble(), 3.0);
        QCOMPARE(s.value("fadeIn").toDouble(), 2.0);
        QCOMPARE(s.value("fadeOut").toDouble(), 0.0);
        QCOMPARE(s.value("speed").toDouble(), 1.5);
        QCOMPARE(s.value("rate").toDouble(), 1.5);
        QCOMPARE(s.value("volume").toDouble(), 1.5);
        // The page never echoes the program's own handle positions.
        QVERIFY(page.messagesOf("handleMove", sent).isEmpty());

        // Forwards: playback starts at the left handle and stops at the right one.
        int from = page.calls->size();
        page.send(QJsonObject {{"type", "play"}, {"value", true}});
        QTRY_VERIFY_WITH_TIMEOUT(page.messagesOf("curTime", from).size() >= 2, kWaitMs);
        QVERIFY(page.messagesOf("curTime", from).first().value("pos").toDouble() >= 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!page.state().value("playing").toBool(), kWaitMs);
        QList<QJsonObject> times = page.messagesOf("curTime", from);
        for (int i = 0; i + 1 < times.size(); ++i)
            QVERIFY(times.at(i).value("pos").toDouble() <= 3.0);
        QCOMPARE(times.last().value("pos").toDouble(), 1.0);

        // Reversed: from the right handle down to the left one.
        page.send(QJsonObject {{"type", "reverse"}, {"value", true}});
        QVERIFY(page.state().value("reverse").toBool());
        from = page.calls->size();
        page.send(QJsonObject {{"type", "play"}, {"value", true}});
        QTRY_VERIFY_WITH_TIMEOUT(page.messagesOf("curTime", from).size() >= 2, kWaitMs);
        QVERIFY(page.state().value("reversing").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!page.state().value("playing").toBool(), kWaitMs);
        times = page.messagesOf("curTime", from);
        QVERIFY(times.size() >= 3);
        for (int i = 1; i + 1 < times.size(); ++i)
            QVERIFY(times.at(i).value("pos").toDouble() < times.at(i - 1).value("pos").toDouble());
        QVERIFY(times.first().value("pos").toDouble() <= 3.0);
        QCOMPARE(times.last().value("pos").toDouble(), 1.0);
    }

    void volumeAndReversalReachWhatPlays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("volume");
        QTest::addColumn<double>("level");

        // The tone's own level is 0.5.
        QTest::newRow("double volume") << "level.wav" << false << 100 << 1.0;
        QTest::newRow("reversed, full volume") << "level.wav" << true << 0 << 0.5;
        QTest::newRow("reversed, half volume") << "level.wav" << true << -50 << 0.25;
        QTest::newRow("reversed mp3, half volume") << "level.mp3" << true << -50 << 0.25;
    }

    void volumeAndReversalReachWhatPlays()
    {
        QFETCH(QString, name);
        QFETCH(bool, reverse);
        QFETCH(int, volume);
        QFETCH(double, level);

        const QString path = m_media->tone(name, 440, 6.0);
        Page page(QSize(546, 100));
        QVERIFY(page.waitLoaded());
        QVERIFY(page.load(path) >= 0);
        page.send(QJsonObject {{"type", "reverse"}, {"value", reverse}});
        page.send(QJsonObject {{"type", "volume"}, {"value", volume}});
        page.send(QJsonObject {{"type", "play"}, {"value", true}});
        const auto heard = [&page]() {
            return page.evaluate("window.waveformOutputLevel()").toDouble();
        };
        QTRY_VERIFY_WITH_TIMEOUT(heard() > 0.05, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(heard() - level) < 0.05, kWaitMs);
        QCOMPARE(page.state().value("reversing").toBool(), reverse);
        page.send(QJsonObject {{"type", "play"}, {"value", false}});
    }

    void draggingAHandleReportsTimeTexts_data()
    {
        QTest::addColumn<QString>("handle");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("leftTime");
        QTest::addColumn<QString>("rightTime");

        QTest::newRow("right to the middle") << "handleRight" << 0.5 << "00:00:00"
                                             << "00:00:05";
        QTest::newRow("left to a quarter") << "handleLeft" << 0.25 << "00:00:02"
                                           << "00:00:10";
        QTest::newRow("left past the right end") << "handleLeft" << 1.5 << "00:00:09"
                                                 << "00:00:10";
        QTest::newRow("right before the start") << "handleRight" << -1.0 << "00:00:00"
                                                << "00:00:01";
    }

    void draggingAHandleReportsTimeTexts()
    {
        QFETCH(QString, handle);
        QFETCH(double, fraction);
        QFETCH(QString, leftTime);
        QFETCH(QString, rightTime);

        const QString path = m_media->tone("drag.wav", 440, 10.0, 8000, 1);
        Page page(QSize(546, 100));
        QVERIFY(page.waitLoaded());
        QVERIFY(page.load(path) >= 0);
        QVERIFY(page.waitFor("handleMove") >= 0);
        const int from = page.calls->size();
        // Mouse events as the engine delivers them: press on the handle, move over the window,
        // release.
        const QString drag =
            QStringLiteral(
                "(function () {"
                "  var h = document.getElementById('%1'), box = "
                "document.getElementById('wave').getBoundingClientRect();"
                "  var r = h.getBoundingClientRect(), x = box.left + box.width * %2;"
                "  h.querySelector('.grip').dispatchEvent(new MouseEvent('mousedown', {bubbles: "
                "true, button: 0,"
                "      clientX: r.left + r.width / 2, clientY: r.top + r.height / 2}));"
                "  window.dispatchEvent(new MouseEvent('mousemove', {clientX: x, clientY: 10}));"
                "  window.dispatchEvent(new MouseEvent('mouseup', {clientX: x, clientY: 10}));"
                "  return true;"
                "})()")
                .arg(handle)
                .arg(fraction);
        QVERIFY(page.evaluate(drag).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!page.messagesOf("handleMove", from).isEmpty(), kWaitMs);
        const QJsonObject last = page.messagesOf("handleMove", from).last();
        QCOMPARE(last.value("leftTime").toString(), leftTime);
        QCOMPARE(last.value("rightTime").toString(), rightTime);
    }

    void badMessagesAreIgnored_data()
    {
        QTest::addColumn<QString>("script");

        QTest::newRow("not json") << "window.cToJs ('{oops');";
        QTest::newRow("array") << "window.cToJs ('[1,2]');";
        QTest::newRow("null") << "window.cToJs ('null');";
        QTest::newRow("no argument") << "window.cToJs ();";
        QTest::newRow("unknown type") << callScript(QJsonObject {{"type", "explode"}});
        QTest::newRow("play with text")
            << callScript(QJsonObject {{"type", "play"}, {"value", "yes"}});
        QTest::newRow("handles as words")
            << callScript(QJsonObject {{"type", "handleMove"}, {"leftTime", "x"}});
        QTest::newRow("speed zero") << callScript(QJsonObject {{"type", "speed"}, {"value", 0}});
        QTest::newRow("volume missing") << callScript(QJsonObject {{"type", "volume"}});
        QTest::newRow("load a number")
            << callScript(QJsonObject {{"type", "loadAudio"}, {"value", 5}});
    }

    void badMessagesAreIgnored()
    {
        QFETCH(QString, script);

        const QString path = m_media->tone("steady.wav", 440, 2.0);
        Page page;
        QVERIFY(page.waitLoaded());
        QVERIFY(page.load(path) >= 0);
        const QVariantMap before = page.state();
        const QString guarded =
            QStringLiteral(
                "(function () { try { %1 return 'quiet'; } catch (e) { return 'threw'; } })()")
                .arg(script);
        QCOMPARE(page.evaluate(guarded).toString(), QString("quiet"));
        const QVariantMap after = page.state();
        for (const char *key : {"speed", "volume", "left", "right", "playing"})
            QCOMPARE(after.value(key), before.value(key));
        QVERIFY(page.load(path) >= 0);
    }

    void scriptSentBeforeThePageLoadedArrives()
    {
        const QString path = m_media->tone("early.wav", 440, 2.0);
        Page page;
        page.send(QJsonObject {{"type", "loadAudio"}, {"value", path}});
        QVERIFY(page.waitLoaded());
        // The view holds the script until the page exists.
        QVERIFY(page.waitFor("audioReady") >= 0);
    }

    void drawsTheWaveformInsideItsAreaAndSurvivesResizes()
    {
        const QString path = m_media->toneInNoise("look.wav", 220, 3.0, 44100, 2, 0.05);
        Page page(QSize(546, 100));
        QVERIFY(page.waitLoaded());
        QVERIFY(page.load(path) >= 0);
        QVERIFY(page.waitDrawn());

        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT(
            (shot = page.view->grab().toImage(), accentPixels(shot, QRect(0, 0, 546, 78)) > 2000),
            kWaitMs);
        // The strip under the waveform stays free for the dialog's play button and time.
        QCOMPARE(accentPixels(shot, QRect(0, 80, 546, 20)), 0);
        const QString shotPath = QDir(QString::fromLocal8Bit(qgetenv("TONVEXA_BUILD_DIR")))
                                     .filePath("tests/waveform_page.png");
        shot.save(shotPath);

        // The view's resize script runs on each resize; the page redraws for the new width and
        // still answers.
        page.view->resize(548, 78);
        QTRY_COMPARE_WITH_TIMEOUT(page.evaluate("document.getElementById('peaks').width").toInt(),
                                  548, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            page.evaluate("document.getElementsByTagName('style').length").toInt() >= 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            (shot = page.view->grab().toImage(), accentPixels(shot, QRect(0, 0, 548, 78)) > 2000),
            kWaitMs);
        QVERIFY(page.load(path) >= 0);
    }
};

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestWaveformPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_waveform_page.moc"
