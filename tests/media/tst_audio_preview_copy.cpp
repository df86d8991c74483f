// MP3 copies for the waveform page: which sources need one, the names the cache keeps them under,
// and copies made, failed, cut short and asked for twice, with the real ffmpeg behind a wrapper
// that records its calls.

#include "common/external_program.h"
#include "media/audio_preview_copy.h"

#include "enhancer_test_helpers.h"
#include "media_factory.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
constexpr int kCopyMs = 30000;
}

class TestAudioPreviewCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
        QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
        m_recorder = std::make_unique<FfmpegRecorder>(m_dir.filePath("app"), m_media->ffmpegPath());
        m_wma = m_media->tone("song.wma", 440.0, 1.0);
        QVERIFY2(!m_wma.isEmpty(), qPrintable(m_media->lastError()));
    }

    void init()
    {
        m_recorder->clear();
        set_external_program_dir(m_dir.filePath("app"));
        m_cache = std::make_unique<QTemporaryDir>();
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    void needsCopy_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("needed");
        QTest::newRow("wma") << "/music/a.wma" << true;
        QTest::newRow("WMA in capitals") << "/music/A.WMA" << true;
        QTest::newRow("ac3, mixed case") << "/music/film.Ac3" << true;
        QTest::newRow("m4a") << "/music/a.m4a" << false;
        QTest::newRow("mp3") << "/music/a.mp3" << false;
        QTest::newRow("wma before the last suffix") << "/music/a.wma.mp3" << false;
        QTest::newRow("named wma, no suffix") << "/music/wma" << false;
    }

    void needsCopy()
    {
        QFETCH(QString, path);
        QFETCH(bool, needed);
        QCOMPARE(AudioPreviewCopy::needsCopy(path), needed);
    }

    void copiesAreKeptPerFile()
    {
        AudioPreviewCopy copies(m_cache->path());
        QDir().mkpath(m_dir.filePath("other"));
        const QString twin = m_dir.filePath("other/song.wma");
        QVERIFY(QFile::copy(m_wma, twin));

        const QString path = copies.copyPath(m_wma);
        QVERIFY(path.startsWith(m_cache->path() + "/song."));
        QVERIFY(path.endsWith(".mp3"));
        QCOMPARE(copies.copyPath(m_wma), path);
        // Same name in another folder: a copy of its own.
        QVERIFY(copies.copyPath(twin) != path);
        // The same file changed: a new copy.
        const QString before = copies.copyPath(twin);
        QFile file(twin);
        QVERIFY(file.open(QIODevice::Append));
        file.write("x");
        file.close();
        QVERIFY(copies.copyPath(twin) != before);
        const QString sized = copies.copyPath(twin);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(copies.copyPath(twin) != sized);
        // A very long name still gives a short one.
        QVERIFY(QFileInfo(copies.copyPath("/x/" + QString(300, 'a') + ".wma")).fileName().size()
                < 80);
    }

    void copyIsMadeOnceAndThenCached()
    {
        AudioPreviewCopy copies(m_cache->path());
        QSignalSpy finished(&copies, &AudioPreviewCopy::sFinished);
        QVERIFY(copies.cachedCopy(m_wma).isEmpty());
        copies.start(m_wma);
        // Asked again while it is being made: still one ffmpeg and one answer.
        copies.start(m_wma);
        QVERIFY(copies.isRunning(m_wma));
        QVERIFY(finished.wait(kCopyMs));
        QCOMPARE(finished.size(), 1);
        const QString copy = copies.copyPath(m_wma);
        QCOMPARE(finished.at(0), (QVariantList {m_wma, copy, true}));
        QVERIFY(QFileInfo(copy).size() > 0);
        QCOMPARE(copies.cachedCopy(m_wma), copy);
        QCOMPARE(QDir(m_cache->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList {QFileInfo(copy).fileName()});

        const QList<QStringList> calls = m_recorder->callsWith("libmp3lame");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().mid(0, 5),
                 (QStringList {"-y", "-i", m_wma, "-acodec", "libmp3lame"}));
        // ffmpeg wrote another name, renamed once it had succeeded.
        QVERIFY(calls.first().last() != copy);
    }

    void failedCopiesLeaveNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("ffmpeg fails after writing") << "fails";
        QTest::newRow("ffmpeg cannot be started") << "unstartable";
        QTest::newRow("cut short by destruction") << "destroyed";
    }

    void failedCopiesLeaveNothing()
    {
        QFETCH(QString, kind);
        const QString stubDir = m_dir.filePath("stub_" + kind);
        if (kind == "unstartable") {
            QVERIFY(!write_unstartable_ffmpeg(stubDir).isEmpty());
        } else {
            const QByteArray end = kind == "fails" ? "exit 1\n" : "exec sleep 600\n";
            QVERIFY(!write_stub(stubDir, "ffmpeg",
                                "for last; do :; done; printf junk > \"$last\"\n" + end)
                         .isEmpty());
        }
        set_external_program_dir(stubDir);

        auto copies = std::make_unique<AudioPreviewCopy>(m_cache->path());
        QSignalSpy finished(copies.get(), &AudioPreviewCopy::sFinished);
        copies->start(m_wma);
        if (kind == "destroyed") {
            QTRY_VERIFY_WITH_TIMEOUT(
                !QDir(m_cache->path()).entryList(QDir::Files | QDir::Hidden).isEmpty(), kCopyMs);
            copies.reset();
            QVERIFY(finished.isEmpty());
        } else {
            QVERIFY(finished.wait(kCopyMs));
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.at(0), (QVariantList {m_wma, QString(), false}));
            QVERIFY(copies->cachedCopy(m_wma).isEmpty());
        }
        QCOMPARE(QDir(m_cache->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    std::unique_ptr<FfmpegRecorder> m_recorder;
    std::unique_ptr<QTemporaryDir> m_cache;
    QString m_wma;
};

QTEST_GUILESS_MAIN(TestAudioPreviewCopy)
#include "tst_audio_preview_copy.moc"
