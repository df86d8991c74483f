// A parse answer of the download library read into the task it asks for, without the library, the
// database or a task: media addresses, file types, qualities, sizes, subtitles, the image case,
// answers with missing or ill-typed members, save locations and the failure of an answer.
#include "downloader/library_item.h"
#include "downloader/parsed_answer.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kVideo = "https://cdn.example/v.mp4";
const QString kAudio = "https://cdn.example/a.m4a";
const QString kPage = "https://a.example/watch?v=1";

// An answer with the page "name" and "downloadUrl", "ext" and "bit", and the given links.
QJsonObject media_answer(const QJsonValue &bit, const QString &ext, bool withVideo, bool withAudio,
                         int audioQuality = 128)
{
    QJsonObject info {{"bit", bit}};
    if (withVideo)
        info.insert("video", QJsonObject {{"link", kVideo}, {"quality", 720}});
    if (withAudio)
        info.insert("audio", QJsonObject {{"link", kAudio}, {"quality", audioQuality}});
    return QJsonObject {
        {"ext", ext}, {"name", "Clip"}, {"downloadUrl", kPage}, {"downloadInfo", info}};
}

QJsonObject with(QJsonObject answer, const QString &key, const QJsonValue &value)
{
    answer.insert(key, value);
    return answer;
}

} // namespace

class TestParsedAnswer : public QObject
{
    Q_OBJECT

    ParseAnswerFolders folders()
    {
        return {m_downloading, [this] {
                    ++m_storageAsked;
                    return m_storage;
                }};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_downloading = m_dir.filePath("downloading") + "/";
        m_storage = m_dir.filePath("storage") + "/";
        QVERIFY(QDir().mkpath(m_downloading) && QDir().mkpath(m_storage));
    }
    void init() { m_storageAsked = 0; }

    // The task each answer gives (a new one: "param" 0); kind 0 no task, 2 a task.
    void answersGiveTheirTask_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("downloadUrl");
        QTest::addColumn<int>("filetype");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<qint64>("filesize");
        QTest::addColumn<QString>("pathSuffix"); // of the generated downloading path

        const int video = LibraryItem::Video;
        const int music = LibraryItem::Music;
        const QString both = kVideo + ";" + kAudio + "&kestrov_quality=128";
        const QString audio128 = kAudio + "&kestrov_quality=128";
        QTest::newRow("video and audio") << media_answer(3, "mp4", true, true) << false << 2 << both
                                         << video << "mp4" << 720 << qint64(0) << "}.mp4";
        QTest::newRow("bit as text") << media_answer("2", "mp4", true, false) << false << 2
                                     << kVideo << video << "mp4" << 720 << qint64(0) << "}.mp4";
        QTest::newRow("audio without extension")
            << media_answer(1, "", false, true) << false << 2 << audio128 << music << "mp3" << 128
            << qint64(0) << "}.mp3";
        QTest::newRow("audio quality 0, flag set")
            << media_answer(1, "m4a", false, true, 0) << true << 2 << audio128 << music << "m4a"
            << 128 << qint64(0) << "}.m4a";
        QTest::newRow("audio quality 0, flag clear")
            << media_answer(1, "m4a", false, true, 0) << false << 2 << kAudio + "&kestrov_quality=0"
            << music << "m4a" << 0 << qint64(0) << "}.m4a";
        QTest::newRow("MPD in capitals")
            << media_answer(2, "MPD", true, false) << false << 2 << kVideo
            << int(video | LibraryItem::M3u8 | LibraryItem::Mpd) << "mp4" << 720 << qint64(0)
            << "}.mp4";
        // The path is named before an HLS music stream becomes "mp3".
        QTest::newRow("HLS music")
            << media_answer(1, "m3u8", false, true) << false << 2 << audio128
            << int(music | LibraryItem::M3u8) << "mp3" << 128 << qint64(0) << "}.m3u8";
        QTest::newRow("extension with a path")
            << media_answer(1, "mp3/../../x", false, true) << false << 2 << audio128 << music
            << "mp3" << 128 << qint64(0) << "}.mp3";
        QTest::newRow("extension not a suffix")
            << media_answer(2, "a b", true, false) << false << 2 << kVideo << video << "mp4" << 720
            << qint64(0) << "}.mp4";
        QTest::newRow("size over 32 bits")
            << with(media_answer(2, "mp4", true, false), "totalSize", 5000000000.0) << false << 2
            << kVideo << video << "mp4" << 720 << qint64(5000000000) << "}.mp4";
        QTest::newRow("size not whole")
            << with(media_answer(2, "mp4", true, false), "totalSize", 1.5) << false << 2 << kVideo
            << video << "mp4" << 720 << qint64(0) << "}.mp4";
        QTest::newRow("size as text")
            << with(media_answer(2, "mp4", true, false), "totalSize", "100") << false << 2 << kVideo
            << video << "mp4" << 720 << qint64(0) << "}.mp4";
        QTest::newRow("video bit without a video") << media_answer(2, "mp4", false, false) << false
                                                   << 0 << "" << 0 << "" << 0 << qint64(0) << "";
        QTest::newRow("audio bit with a video only") << media_answer(1, "mp4", true, false) << false
                                                     << 0 << "" << 0 << "" << 0 << qint64(0) << "";
        QTest::newRow("no download info")
            << QJsonObject {{"ext", "mp4"}, {"name", "Clip"}, {"downloadUrl", kPage}} << false << 0
            << "" << 0 << "" << 0 << qint64(0) << "";
        QTest::newRow("download info not an object")
            << QJsonObject {{"ext", "mp4"}, {"downloadInfo", QJsonArray {1, 2}}} << false << 0 << ""
            << 0 << "" << 0 << qint64(0) << "";
        QTest::newRow("empty answer")
            << QJsonObject {} << false << 0 << "" << 0 << "" << 0 << qint64(0) << "";
    }
    void answersGiveTheirTask()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, flag);
        QFETCH(int, kind);
        QFETCH(QString, downloadUrl);
        QFETCH(int, filetype);
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(qint64, filesize);
        QFETCH(QString, pathSuffix);
        const ParsedAnswer parsed = read_parse_answer(answer, flag, folders());
        QCOMPARE(int(parsed.kind), kind);
        QCOMPARE(parsed.fileId, 0);
        QCOMPARE(parsed.subtitlePath, QString());
        if (kind != ParsedAnswer::Media)
            return;
        const LibraryItem &task = parsed.task;
        QCOMPARE(task.download_url, downloadUrl);
        QCOMPARE(int(task.filetype), filetype);
        QCOMPARE(task.format, format);
        QCOMPARE(task.quality, quality);
        QCOMPARE(task.filesize, filesize);
        QCOMPARE(task.title, QString("Clip"));
        QCOMPARE(task.source_url, kPage);
        QCOMPARE(task.show_snapshot, 1);
        QCOMPARE(task.has_cc, 0);
        QVERIFY2(task.downloading_path.startsWith(m_downloading + "{")
                     && task.downloading_path.endsWith(pathSuffix),
                 qPrintable(task.downloading_path));
        QCOMPARE(parsed.hasVideoLink, bool(filetype & LibraryItem::Video));
        QCOMPARE(parsed.m3u8, answer.value("ext").toString() == "m3u8");
        QCOMPARE(parsed.mpd, answer.value("ext").toString() == "MPD");
        QCOMPARE(m_storageAsked, 0);
    }

    // The members around the media: ids, texts of the wrong type, the page's icon, thumbnails.
    void membersOfAnyTypeAreReadSafely()
    {
        QJsonObject answer = media_answer(2, "mp4", true, false);
        answer.insert("param", "42");
        answer.insert("thumbnail", "https://a.example/t.jpg");
        answer.insert("duration", "01:15");
        answer.insert("hideThumbnails", 1);
        answer.insert("downloadInfo",
                      QJsonObject {{"bit", 2},
                                   {"video", QJsonObject {{"link", kVideo}, {"quality", 720}}},
                                   {"meta", QJsonObject {{"k", "v"}}}});
        ParsedAnswer parsed = read_parse_answer(answer, false, folders());
        QCOMPARE(parsed.fileId, 42);
        QCOMPARE(parsed.task.snapshot, QString("https://a.example/t.jpg"));
        QCOMPARE(parsed.task.duration, QString("01:15"));
        QCOMPARE(parsed.task.show_snapshot, 0);
        QCOMPARE(parsed.task.favicon, QString("https://a.example/favicon.ico"));
        QVERIFY(parsed.task.metaInfo.contains("\"k\": \"v\""));

        answer.insert("param", "not a number");
        answer.insert("favicon", "  https://a.example/i.png  ");
        answer.insert("hideThumbnails", "1");
        parsed = read_parse_answer(answer, false, folders());
        QCOMPARE(parsed.fileId, 0);
        QCOMPARE(parsed.task.favicon, QString("https://a.example/i.png"));
        QCOMPARE(parsed.task.show_snapshot, 1);

        answer.insert("name", 7);
        answer.insert("downloadUrl", 7);
        answer.insert("favicon", 7);
        parsed = read_parse_answer(answer, false, folders());
        QCOMPARE(parsed.kind, ParsedAnswer::Media);
        QCOMPARE(parsed.task.title, QString());
        QCOMPARE(parsed.task.source_url, QString());
        QCOMPARE(parsed.task.favicon, QString());
    }

    // Subtitles go with video ("vtt") and music ("lrc") only, and only for a real address.
    void subtitlesFollowTheFileType_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QJsonValue>("subtitles");
        QTest::addColumn<QString>("suffix"); // empty: none
        const QString url = "https://a.example/s.vtt";
        QTest::newRow("video") << media_answer(2, "mp4", true, false) << QJsonValue(url) << ".vtt";
        QTest::newRow("music") << media_answer(1, "mp3", false, true) << QJsonValue(url) << ".lrc";
        QTest::newRow("null") << media_answer(2, "mp4", true, false) << QJsonValue() << "";
        QTest::newRow("blank") << media_answer(2, "mp4", true, false) << QJsonValue("  ") << "";
        QTest::newRow("not a text") << media_answer(2, "mp4", true, false) << QJsonValue(3) << "";
        QTest::newRow("no media") << media_answer(2, "mp4", false, false) << QJsonValue(url) << "";
    }
    void subtitlesFollowTheFileType()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QJsonValue, subtitles);
        QFETCH(QString, suffix);
        const ParsedAnswer parsed =
            read_parse_answer(with(answer, "subtitles", subtitles), false, folders());
        if (suffix.isEmpty()) {
            QCOMPARE(parsed.subtitlePath, QString());
            QCOMPARE(parsed.task.has_cc, 0);
            return;
        }
        QCOMPARE(parsed.subtitleUrl, subtitles.toString());
        QVERIFY(parsed.subtitlePath.startsWith(m_downloading + "{"));
        QVERIFY(parsed.subtitlePath.endsWith("}" + suffix));
        QCOMPARE(parsed.task.has_cc, 1);
    }

    // An image answer fetches the image and makes no task.
    void imageAnswersMakeNoTask()
    {
        QJsonObject answer {
            {"ext", ""},
            {"name", "Poster"},
            {"downloadInfo",
             QJsonObject {{"bit", 4}, {"image", QJsonObject {{"link", "https://a.example/p"}}}}}};
        ParsedAnswer parsed = read_parse_answer(answer, false, folders());
        QCOMPARE(parsed.kind, ParsedAnswer::Image);
        QCOMPARE(parsed.imageUrl, QString("https://a.example/p"));
        QCOMPARE(parsed.imageFolder, m_downloading);
        QCOMPARE(parsed.task.title, QString("Poster"));
        QCOMPARE(parsed.task.format, QString("png"));

        answer.insert("ext", "jpg");
        answer.insert("saveLocation", m_storage + "poster.jpg");
        parsed = read_parse_answer(answer, false, folders());
        QCOMPARE(parsed.task.format, QString("jpg"));
        QCOMPARE(parsed.imageFolder, QFileInfo(m_storage + "x").absolutePath());
    }

    // A save location is kept only inside the downloading or the storage folder; the storage
    // folder is asked for only when the downloading folder does not hold it.
    void saveLocationsStayInTheFolders_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("storageAsked");
        QTest::newRow("downloading folder") << "downloading/given.mp4" << true << 0;
        QTest::newRow("below the downloading folder") << "downloading/a/given.mp4" << true << 0;
        QTest::newRow("storage folder") << "storage/given.mp4" << true << 1;
        QTest::newRow("elsewhere") << "elsewhere.mp4" << false << 1;
        QTest::newRow("escaping its folder") << "downloading/../../escape.mp4" << false << 1;
        QTest::newRow("blank") << "  " << false << 0;
    }
    void saveLocationsStayInTheFolders()
    {
        QFETCH(QString, location);
        QFETCH(bool, kept);
        QFETCH(int, storageAsked);
        QVERIFY(QDir().mkpath(m_downloading + "a"));
        const QString given = location.trimmed().isEmpty() ? location : m_dir.filePath(location);
        const ParsedAnswer parsed = read_parse_answer(
            with(media_answer(2, "mp4", true, false), "saveLocation", given), false, folders());
        if (kept)
            QCOMPARE(parsed.task.downloading_path, QFileInfo(given).absoluteFilePath());
        else
            QVERIFY(parsed.task.downloading_path.startsWith(m_downloading + "{"));
        QCOMPARE(m_storageAsked, storageAsked);
    }

    // An answer without "ext" failed: the task of its "param" and the code it gives.
    void failedAnswers_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("fileId");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("redirectUrl");
        const auto failure = [](const QJsonValue &param, const QJsonObject &code) {
            return QJsonObject {
                {"ext", ""}, {"param", param}, {"downloadInfo", QJsonObject {{"code", code}}}};
        };
        QTest::newRow("with an extension")
            << media_answer(2, "mp4", true, false) << false << 0 << 0 << "";
        QTest::newRow("login needed")
            << failure("7", {{"error", "10003"}, {"redirect_url", "https://a.example/login"}})
            << true << 7 << 10003 << "https://a.example/login";
        QTest::newRow("other code keeps no address")
            << failure("7", {{"error", "404"}, {"redirect_url", "https://a.example/login"}}) << true
            << 7 << 404 << "";
        QTest::newRow("code as a number") << failure(8, {{"error", 404}}) << true << 8 << 0 << "";
        QTest::newRow("no code") << QJsonObject {{"param", "9"}} << true << 9 << 0 << "";
        QTest::newRow("nothing") << QJsonObject {} << true << 0 << 0 << "";
    }
    void failedAnswers()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, failed);
        QFETCH(int, fileId);
        QFETCH(int, code);
        QFETCH(QString, redirectUrl);
        const ParseAnswerFailure failure = read_parse_answer_failure(answer);
        QCOMPARE(failure.failed, failed);
        QCOMPARE(failure.fileId, fileId);
        QCOMPARE(failure.code, code);
        QCOMPARE(failure.redirectUrl, redirectUrl);
    }

private:
    QTemporaryDir m_dir;
    QString m_downloading;
    QString m_storage;
    int m_storageAsked = 0;
};

QTEST_GUILESS_MAIN(TestParsedAnswer)
#include "tst_parsed_answer.moc"
