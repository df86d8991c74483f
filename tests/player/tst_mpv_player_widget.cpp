// The player paints through OpenGL: TONVEXA_TEST_NEEDS_DISPLAY.
#include <QtTest>

#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <clocale>
#include <cstdio>
#include <memory>

#include "media_factory.h"
#include "player/mpv_player_widget.h"

namespace {
const QSize kClipSize(640, 360);

std::unique_ptr<MpvPlayerWidget> make_player(QWidget *parent = nullptr)
{
    auto player = std::make_unique<MpvPlayerWidget>(parent);
    player->setOption(QStringLiteral("ao"), QStringLiteral("null"));
    player->setOption(QStringLiteral("hwdec"), QStringLiteral("no"));
    player->resize(kClipSize);
    return player;
}

bool show_and_wait(QWidget *w)
{
    w->show();
    return QTest::qWaitForWindowExposed(w);
}

// Mean difference per colour channel (0..255) of two pictures compared at the size of `b`.
double mean_difference(const QImage &a, const QImage &b)
{
    const QImage x = a.scaled(b.size()).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < y.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < y.width(); ++col)
            sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col]))
                   + qAbs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * y.width() * y.height());
}

bool near(qint64 ms, qint64 expected, qint64 tolerance = 100)
{
    return qAbs(ms - expected) <= tolerance;
}

// True while this process holds `path` open.
bool holds_open(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd :
         fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == target)
            return true;
    }
    return false;
}

int thread_count()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

qint64 last_ms(const QSignalSpy &spy)
{
    return spy.isEmpty() ? -1 : spy.last().at(0).toLongLong();
}
} // namespace

class TestMpvPlayerWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_video;
    QString m_audio;
    QString m_silentVideo;
    QString m_corrupt;
    QMap<int, QImage> m_frames; // pictures of the clip by time in ms, made by ffmpeg

    bool showsFrame(MpvPlayerWidget *player, int ms) const
    {
        return mean_difference(player->grab().toImage(), m_frames.value(ms)) < 12;
    }

    // Loads `path` into a shown player and waits until it is open.
    bool openShown(MpvPlayerWidget *player, const QString &path)
    {
        QSignalSpy duration(player, &MpvPlayerWidget::sDurationChanged);
        if (!player->isVisible() && !show_and_wait(player))
            return false;
        player->load(path);
        return QTest::qWaitFor([&] { return last_ms(duration) > 0; }, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_video = media.video(QStringLiteral("clip.mp4"), kClipSize, 25, 3.0, true);
        m_audio = media.tone(QStringLiteral("tone.m4a"), 440, 2.0);
        m_silentVideo = media.video(QStringLiteral("silent.mp4"), kClipSize, 25, 3.0, false);
        m_corrupt = media.corrupt(QStringLiteral("broken.mp4"));
        QVERIFY2(!m_video.isEmpty() && !m_audio.isEmpty() && !m_silentVideo.isEmpty()
                     && !m_corrupt.isEmpty(),
                 qPrintable(media.lastError()));
        QImage black(kClipSize, QImage::Format_RGB32);
        black.fill(Qt::black);
        for (int ms : {0, 1000, 1500}) {
            const QString frame = media.make(QStringLiteral("frame%1.png").arg(ms),
                                             {QStringLiteral("-ss"), QString::number(ms / 1000.0),
                                              QStringLiteral("-i"), m_video},
                                             {QStringLiteral("-frames:v"), QStringLiteral("1")});
            QVERIFY2(!frame.isEmpty(), qPrintable(media.lastError()));
            QVERIFY(m_frames[ms].load(frame));
            // The picture checks mean something only when the pattern is far from blank.
            QVERIFY(mean_difference(black, m_frames[ms]) > 40);
        }
    }

    void videoOpensPausedAndShowsItsPicture()
    {
        auto player = make_player();
        QSignalSpy size(player.get(), &MpvPlayerWidget::sVideoSizeChanged);
        QSignalSpy paused(player.get(), &MpvPlayerWidget::sPauseChanged);
        QSignalSpy failed(player.get(), &MpvPlayerWidget::sLoadFailed);
        QVERIFY(openShown(player.get(), m_video));

        QVERIFY2(near(player->duration(), 3000), qPrintable(QString::number(player->duration())));
        QTRY_COMPARE_WITH_TIMEOUT(player->videoSize(), kClipSize, 10000);
        QCOMPARE(size.last().at(0).toSize(), kClipSize);
        QVERIFY(player->isPaused());
        QVERIFY(paused.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(showsFrame(player.get(), 0), 10000);
        QVERIFY(failed.isEmpty());
    }

    void playPauseAndSeek()
    {
        auto player = make_player();
        QVERIFY(openShown(player.get(), m_video));
        QSignalSpy position(player.get(), &MpvPlayerWidget::sPositionChanged);
        QSignalSpy paused(player.get(), &MpvPlayerWidget::sPauseChanged);

        player->play();
        QVERIFY(!player->isPaused());
        QTRY_VERIFY_WITH_TIMEOUT(last_ms(position) >= 500, 10000);
        QCOMPARE(paused.first().at(0).toBool(), false);

        player->pause();
        QVERIFY(player->isPaused());
        QTRY_COMPARE_WITH_TIMEOUT(paused.last().at(0).toBool(), true, 5000);
        const qint64 held = player->position();
        position.clear();
        position.wait(600);
        QCOMPARE(player->position(), held);

        player->seek(2000);
        QTRY_VERIFY_WITH_TIMEOUT(near(last_ms(position), 2000), 10000);
        QVERIFY2(near(player->position(), 2000), qPrintable(QString::number(player->position())));
        QVERIFY(player->isPaused());
    }

    // The sound of an audio file plays in a player that was never shown.
    void audioPlaysToTheEndWithoutPicture_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("never shown") << false;
    }

    void audioPlaysToTheEndWithoutPicture()
    {
        QFETCH(bool, shown);
        auto player = make_player();
        if (shown)
            QVERIFY(show_and_wait(player.get()));
        QSignalSpy duration(player.get(), &MpvPlayerWidget::sDurationChanged);
        QSignalSpy size(player.get(), &MpvPlayerWidget::sVideoSizeChanged);
        QSignalSpy end(player.get(), &MpvPlayerWidget::sEndReached);
        QSignalSpy paused(player.get(), &MpvPlayerWidget::sPauseChanged);
        player->load(m_audio);
        QVERIFY(duration.wait(10000));
        QVERIFY2(near(player->duration(), 2000), qPrintable(QString::number(player->duration())));

        player->play();
        QVERIFY(end.wait(15000));
        QVERIFY(size.isEmpty());
        QCOMPARE(player->videoSize(), QSize(0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!paused.isEmpty() && paused.last().at(0).toBool(), 5000);
        QVERIFY(player->isPaused());

        // Play after the end starts again from the beginning.
        QSignalSpy position(player.get(), &MpvPlayerWidget::sPositionChanged);
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(!position.isEmpty() && last_ms(position) < 1500, 10000);
        QVERIFY(!player->isPaused());
    }

    // A file loaded before the window shows (a dialog fills its player, then opens): the
    // picture and an early seek arrive once it is shown.
    void fileLoadedBeforeShowingGetsItsPicture_data()
    {
        QTest::addColumn<bool>("withSound");
        QTest::newRow("video with sound") << true;
        QTest::newRow("video without sound") << false;
    }

    void fileLoadedBeforeShowingGetsItsPicture()
    {
        QFETCH(bool, withSound);
        auto player = make_player();
        QSignalSpy failed(player.get(), &MpvPlayerWidget::sLoadFailed);
        QSignalSpy position(player.get(), &MpvPlayerWidget::sPositionChanged);
        QSignalSpy duration(player.get(), &MpvPlayerWidget::sDurationChanged);
        player->load(withSound ? m_video : m_silentVideo);
        player->seek(1500);
        // A file with sound opens at once (one without opens only once a picture can be shown).
        if (withSound)
            QVERIFY(duration.wait(10000));
        QVERIFY(show_and_wait(player.get()));

        QTRY_COMPARE_WITH_TIMEOUT(player->videoSize(), kClipSize, 10000);
        QVERIFY2(near(player->duration(), 3000), qPrintable(QString::number(player->duration())));
        QTRY_VERIFY_WITH_TIMEOUT(near(last_ms(position), 1500), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(showsFrame(player.get(), 1500), 10000);
        QVERIFY(player->isPaused());
        QVERIFY(failed.isEmpty());
    }

    void unplayableFilesFail_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("corrupt") << m_corrupt;
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("gone.mp4"));
        QTest::newRow("folder") << m_dir.path();
        QTest::newRow("empty name") << QString();
        // A name mpv would otherwise read as its own source of pictures.
        QTest::newRow("protocol name") << QStringLiteral("av://lavfi:testsrc");
    }

    void unplayableFilesFail()
    {
        QFETCH(QString, path);
        auto player = make_player();
        QVERIFY(openShown(player.get(), m_video));
        QSignalSpy failed(player.get(), &MpvPlayerWidget::sLoadFailed);
        QSignalSpy duration(player.get(), &MpvPlayerWidget::sDurationChanged);
        player->load(path);
        QVERIFY(failed.wait(10000));
        QVERIFY(!failed.first().at(0).toString().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(player->duration(), qint64(0), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!holds_open(m_video), 5000);

        // The player still works.
        QVERIFY(openShown(player.get(), m_video));
        QVERIFY(near(player->duration(), 3000));
        QCOMPARE(failed.size(), 1);
    }

    // A real file named by a relative path that reads like one of mpv's own sources plays as the
    // file, not as that source.
    void relativeNameLikeAProtocolOpensTheFile()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("av:")));
        const QString file = m_dir.filePath(QStringLiteral("av:/lavfi:testsrc"));
        QVERIFY(QFile::exists(file) || QFile::copy(m_video, file));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        auto player = make_player();
        QSignalSpy failed(player.get(), &MpvPlayerWidget::sLoadFailed);
        const bool opened = openShown(player.get(), QStringLiteral("av://lavfi:testsrc"));
        QDir::setCurrent(previous);
        QVERIFY(opened);
        QVERIFY2(near(player->duration(), 3000), qPrintable(QString::number(player->duration())));
        QTRY_VERIFY_WITH_TIMEOUT(showsFrame(player.get(), 0), 10000);
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(holds_open(file), 5000);
        QVERIFY(failed.isEmpty());
    }

    void stopReleasesTheFile()
    {
        auto player = make_player();
        QVERIFY(openShown(player.get(), m_video));
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(holds_open(m_video), 5000);
        QSignalSpy duration(player.get(), &MpvPlayerWidget::sDurationChanged);
        player->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!holds_open(m_video), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(last_ms(duration), qint64(0), 5000);
        QCOMPARE(player->position(), qint64(0));
        QTRY_COMPARE_WITH_TIMEOUT(player->videoSize(), QSize(0, 0), 5000);
    }

    // Moving the player into another window gives it a new OpenGL context.
    void pictureSurvivesANewWindow()
    {
        auto first = std::make_unique<QWidget>();
        auto second = std::make_unique<QWidget>();
        first->resize(kClipSize);
        second->resize(kClipSize);
        MpvPlayerWidget *player = make_player(first.get()).release();
        QSignalSpy failed(player, &MpvPlayerWidget::sLoadFailed);
        QVERIFY(show_and_wait(first.get()));
        QVERIFY(openShown(player, m_silentVideo));
        player->seek(1000);
        QTRY_VERIFY_WITH_TIMEOUT(near(player->position(), 1000), 10000);

        player->setParent(second.get());
        player->show();
        QVERIFY(show_and_wait(second.get()));
        QTRY_VERIFY_WITH_TIMEOUT(player->videoSize() == kClipSize && near(player->position(), 1000),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(showsFrame(player, 1000), 10000);
        QVERIFY(failed.isEmpty());
    }

    // Qt sets the user's locale at start; under a German one libmpv would not start.
    void startsUnderAGermanLocale()
    {
        QTemporaryDir locales;
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("de_DE.UTF-8"))});
        QVERIFY(localedef.waitForFinished(60000));
        QCOMPARE(localedef.exitCode(), 0);

        const QByteArray oldLocale = std::setlocale(LC_ALL, nullptr);
        qputenv("LOCPATH", QFile::encodeName(locales.path()));
        const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        char number[16];
        std::snprintf(number, sizeof number, "%.1f", 1.5);
        const QByteArray written(number);

        std::unique_ptr<MpvPlayerWidget> player;
        try {
            player = make_player();
        } catch (const std::exception &e) {
            qWarning() << e.what();
        }
        const bool opened = player && openShown(player.get(), m_video);
        const qint64 duration = player ? player->duration() : 0;
        player.reset();
        std::setlocale(LC_ALL, oldLocale.constData());
        qunsetenv("LOCPATH");

        QVERIFY(german);
        QCOMPARE(written, QByteArray("1,5"));
        QVERIFY(opened);
        QVERIFY2(near(duration, 3000), qPrintable(QString::number(duration)));
    }

    // mpv refuses OpenGL older than 2.1; the child runs with a driver that claims 1.4.
    void renderContextFailureIsReported()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MESA_GL_VERSION_OVERRIDE"), QStringLiteral("1.4"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--old-gl-child"), m_video});
        QVERIFY(child.waitForFinished(60000));
        const QString output =
            QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("failed: no video output")), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("[player] render context failed")),
                 qPrintable(output));
    }

    void tenPlayersDestroyedWhilePlaying()
    {
        {
            auto warmUp = make_player();
            QVERIFY(openShown(warmUp.get(), m_video));
        }
        QTRY_VERIFY_WITH_TIMEOUT(thread_count() > 0, 1000);
        const int threadsBefore = thread_count();

        auto window = std::make_unique<QWidget>();
        auto *grid = new QGridLayout(window.get());
        QList<MpvPlayerWidget *> players;
        for (int i = 0; i < 10; ++i) {
            MpvPlayerWidget *player = make_player().release();
            player->setMinimumSize(160, 90);
            grid->addWidget(player, i / 5, i % 5);
            players << player;
        }
        QVERIFY(show_and_wait(window.get()));
        QList<std::shared_ptr<QSignalSpy>> positions;
        for (MpvPlayerWidget *player : players) {
            positions << std::make_shared<QSignalSpy>(player, &MpvPlayerWidget::sPositionChanged);
            player->load(m_video);
            player->play();
        }
        for (const auto &spy : positions)
            QTRY_VERIFY_WITH_TIMEOUT(last_ms(*spy) > 200, 20000);

        window.reset();
        QCoreApplication::sendPostedEvents();
        // mpv's threads are gone with the players: nothing is left to call back.
        QTRY_COMPARE_WITH_TIMEOUT(thread_count(), threadsBefore, 10000);
    }
};

// "--old-gl-child <file>": a shown player whose render context cannot be made; prints its failures.
static int oldGlChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto player = make_player();
    QObject::connect(player.get(), &MpvPlayerWidget::sLoadFailed, [](const QString &reason) {
        std::printf("failed: %s\n", qPrintable(reason));
        std::fflush(stdout);
    });
    player->load(QString::fromLocal8Bit(argv[2]));
    player->show();
    QSignalSpy failed(player.get(), &MpvPlayerWidget::sLoadFailed);
    if (!failed.wait(20000))
        return 1;
    // The widget keeps painting (black) and the program keeps running.
    player->update();
    return QTest::qWaitForWindowExposed(player.get()) && !player->grab().isNull() ? 0 : 2;
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--old-gl-child") == 0)
        return oldGlChild(argc, argv);
    QApplication app(argc, argv);
    TestMpvPlayerWidget test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mpv_player_widget.moc"
