// The dialog's player paints through OpenGL: TONVEXA_TEST_NEEDS_DISPLAY.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

#include "dialogs/video_preview_dialog.h"
#include "media_factory.h"
#include "player/mpv_player_widget.h"
#include "player/player_panel.h"
#include "player_test_helpers.h"
#include "widget_test_helpers.h"
#include "widgets/video_slider.h"

using namespace widget_test;

namespace {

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

// Log lines of the player, collected while a test runs.
QStringList g_playerLog;
QtMessageHandler g_previousHandler = nullptr;

void collect_player_log(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("[player]")))
        g_playerLog << message;
    g_previousHandler(type, context, message);
}

} // namespace

class TestVideoPreviewDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_video;
    QString m_audio;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PlayerPanel::setPlayerFactory(&quiet_player);
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_video = media.video(QStringLiteral("clip.mp4"), QSize(640, 360), 25, 3.0, true);
        m_audio = media.tone(QStringLiteral("tone.m4a"), 440, 3.0);
        QVERIFY2(!m_video.isEmpty() && !m_audio.isEmpty(), qPrintable(media.lastError()));
        g_previousHandler = qInstallMessageHandler(&collect_player_log);
    }

    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void title_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "clip.mp4" << false;
        QTest::newRow("long") << QStringLiteral(
            "holiday in the mountains with the whole family and friends, summer 2023, "
            "second week, the long walk to the lake - final cut.mp4")
                              << true;
    }

    void title()
    {
        QFETCH(QString, title);
        QFETCH(bool, elided);
        VideoPreviewDialog dialog(nullptr);
        dialog.setTitle(title);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *label = child<QLabel>(&dialog, "lblTitle");
        QCOMPARE(label->toolTip(), title);
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        if (!elided) {
            QCOMPARE(label->text(), title);
            return;
        }
        // Both ends stay readable: the name's start and its suffix.
        const QString shown = label->text();
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY(shown.startsWith(QStringLiteral("holiday in")));
        QVERIFY(shown.endsWith(QStringLiteral("final cut.mp4")));
    }

    void pictureArea_data()
    {
        QTest::addColumn<bool>("audioOnly");
        QTest::newRow("video") << false;
        QTest::newRow("m4a") << true;
    }

    // Opened before it shows, as its callers do: the file plays once the dialog is up.
    void pictureArea()
    {
        QFETCH(bool, audioOnly);
        VideoPreviewDialog dialog(nullptr);
        MpvPlayerWidget *player = dialog.playerPanel()->player();
        QVERIFY(player);
        QSignalSpy duration(player, &MpvPlayerWidget::sDurationChanged);
        dialog.playVideoFile(audioOnly ? m_audio : m_video);
        dialog.setTitle(QStringLiteral("preview"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(dialog.playerPanel()->videoArea()->isVisible(), !audioOnly);
        QCOMPARE(dialog.height() < 300, audioOnly);
        QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty() && duration.last().at(0).toLongLong() > 2500,
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!player->isPaused() && player->position() > 0, 10000);
        QVERIFY(dialog.playerPanel()->message().isEmpty());
    }

    void controls()
    {
        VideoPreviewDialog dialog(nullptr);
        MpvPlayerWidget *player = dialog.playerPanel()->player();
        dialog.playVideoFile(m_video);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY_WITH_TIMEOUT(!player->isPaused(), 10000);

        auto *play = child<QPushButton>(&dialog, "btnPlay");
        QTest::mouseClick(play, Qt::LeftButton);
        QTRY_VERIFY(player->isPaused());
        QTRY_COMPARE(play->toolTip(), QStringLiteral("Play"));

        // A press on the seek slider's middle goes to the middle of the file.
        VideoSlider *slider = dialog.playerPanel()->positionSlider();
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier,
                          QPoint(slider->width() / 2, slider->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(player->position() - 1500) < 200, 10000);
        QTest::mouseClick(play, Qt::LeftButton);
        QTRY_VERIFY(!player->isPaused());
        QTRY_COMPARE(play->toolTip(), QStringLiteral("Pause"));
    }

    void closingReleasesTheFile_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Esc") << true;
    }

    void closingReleasesTheFile()
    {
        QFETCH(bool, escape);
        const QString copy = m_dir.filePath(QStringLiteral("preview.mp4"));
        QFile::remove(copy);
        QVERIFY(QFile::copy(m_video, copy));

        auto *dialog = new VideoPreviewDialog(nullptr);
        MpvPlayerWidget *player = dialog->playerPanel()->player();
        QSignalSpy failed(player, &MpvPlayerWidget::sLoadFailed);
        QSignalSpy duration(player, &MpvPlayerWidget::sDurationChanged);
        dialog->playVideoFile(copy);
        bool playing = false;
        const int result = exec_with(dialog, [&] {
            // Loaded, not only opened: a stop while mpv still reads the file reports no length.
            playing = QTest::qWaitFor(
                [&] {
                    return holds_open(copy) && !player->isPaused() && !duration.isEmpty()
                           && duration.last().at(0).toLongLong() > 0;
                },
                10000);
            if (escape)
                key_click(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(child<QPushButton>(dialog, "btnClose"), Qt::LeftButton);
        });
        QVERIFY(playing);
        QCOMPARE(result, int(QDialog::Rejected));
        QTRY_VERIFY_WITH_TIMEOUT(!holds_open(copy), 10000);

        // The creator removes the file and the dialog; the player has nothing to say about it.
        g_playerLog.clear();
        QVERIFY(QFile::remove(copy));
        QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty() && duration.last().at(0).toLongLong() == 0,
                                 10000);
        delete dialog;
        QCOMPARE(failed.count(), 0);
        QVERIFY2(g_playerLog.isEmpty(), qPrintable(g_playerLog.join('\n')));
    }

    void playerThatCannotStart()
    {
        PlayerPanel::setPlayerFactory(
            [](QWidget *) -> MpvPlayerWidget * { throw std::runtime_error("no mpv"); });
        VideoPreviewDialog dialog(nullptr);
        PlayerPanel::setPlayerFactory(&quiet_player);
        QVERIFY(!dialog.playerPanel()->player());
        dialog.playVideoFile(m_audio);
        bool messageShown = false;
        bool playEnabled = true;
        QString message;
        const int result = exec_with(&dialog, [&] {
            messageShown = child<QLabel>(&dialog, "lblPlayerMessage")->isVisible();
            message = dialog.playerPanel()->message();
            playEnabled = child<QPushButton>(&dialog, "btnPlay")->isEnabled();
            QTest::mouseClick(child<QPushButton>(&dialog, "btnClose"), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(messageShown);
        QCOMPARE(message, QStringLiteral("The player could not be started."));
        QVERIFY(!playEnabled);
    }
};

QTEST_MAIN(TestVideoPreviewDialog)
#include "tst_video_preview_dialog.moc"
