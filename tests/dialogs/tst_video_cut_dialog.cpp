// The dialog's player paints through OpenGL: TONVEXA_TEST_NEEDS_DISPLAY.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "base/storage_path.h"
#include "common/utils_format.h"
#include "dialogs/video_cut_dialog.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "media/post_job_action.h"
#include "media_factory.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "player/mpv_player_widget.h"
#include "player/player_panel.h"
#include "player_test_helpers.h"
#include "widget_test_helpers.h"
#include "widgets/range_slider.h"
#include "widgets/resizable_widget.h"

using namespace widget_test;

namespace {

FFProbe::MediaInfo probe(const QString &path)
{
    FFProbe probe;
    probe.run(path, 3000);
    return probe.getMediaInfo();
}

// A row record of the file, as the pages make it.
std::unique_ptr<AVConverterListWidgetItem> record(Database::ConvertType type, const QString &path)
{
    auto item = std::make_unique<AVConverterListWidgetItem>(type);
    item->setFileName(path);
    item->setMediaInfo(probe(path));
    return item;
}

// Opens the dialog on the record in the order the rows use, and waits until it is on screen. As a
// row does, the record takes what the dialog reports.
bool open_on(VideoCutDialog &dialog, AVConverterListWidgetItem *item, bool gifSizes = false)
{
    QObject::connect(&dialog, &VideoCutDialog::videoCutInfoChanged, &dialog,
                     [&dialog, item](const AVCutInfo &info) {
                         if (dialog.getEditingItem() == item)
                             item->setVideoCutInfo(info);
                     });
    dialog.initData();
    dialog.setModal(true);
    dialog.playVideoFile(item->getFileName());
    dialog.setEditingItem(item);
    dialog.setEditingMedia(item->getMediaInfo(), item->getConvertType());
    dialog.setVideoCutInfo(item->getVideoCutInfo());
    dialog.showWidgetGifOutputSize(gifSizes);
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// Types the text as the user does and ends the edit with Return.
void type_into(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void click(QWidget *dialog, const char *button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

QRect crop_of(const AVCutInfo &info)
{
    return QRect(info.cropX, info.cropY, info.cropWidth, info.cropHeight);
}

QSize picture_size(const QString &path)
{
    const FFProbe::MediaInfo info = probe(path);
    return QSize(info.video.width, info.video.height);
}

enum class Ending { Save, CloseButton, Escape };

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestVideoCutDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QMap<QString, QString> m_clips; // by width, short clips for the GIF sizes
    QString m_hd;                   // 1920x1080, 3 s, no sound
    QString m_voice;                // an MP4 holding only sound

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PlayerPanel::setPlayerFactory(&quiet_player);
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        const QList<QSize> sizes {{200, 112}, {640, 360}, {720, 480}, {1000, 562}, {1280, 720}};
        for (const QSize &size : sizes)
            m_clips.insert(
                QString::number(size.width()),
                media.video(QStringLiteral("w%1.mp4").arg(size.width()), size, 10, 0.4, false));
        // An odd width needs a picture format without chroma halving.
        m_clips.insert(QStringLiteral("1279"),
                       media.video(QStringLiteral("w1279.mp4"), QSize(1280, 720), 10, 0.4, false,
                                   {"-vf", "scale=1279:720", "-pix_fmt", "yuv444p"}));
        m_hd = media.video(QStringLiteral("hd.mp4"), QSize(1920, 1080), 25, 3.0, false);
        m_clips.insert(QStringLiteral("1920"), m_hd);
        m_voice = media.tone(QStringLiteral("voice.mp4"), 440, 2.0);
        for (const QString &clip : m_clips)
            QVERIFY2(!clip.isEmpty(), qPrintable(media.lastError()));
        QVERIFY2(!m_voice.isEmpty(), qPrintable(media.lastError()));
        QCOMPARE(picture_size(m_clips.value("1279")), QSize(1279, 720));
        QCOMPARE(probe(m_hd).meta.duration, 3.0);
    }

    void gifSizes_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QList<QSize>>("offered");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("saved");

        const QList<QSize> upTo640 {{240, 135}, {360, 202}, {480, 270}, {640, 360}};
        QTest::newRow("200 wide: none, the record's size stays")
            << "200" << QList<QSize> {} << QSize(240, 134) << QSize(240, 134);
        QTest::newRow("640 wide") << "640" << upTo640 << QSize(480, 270) << QSize(480, 270);
        QTest::newRow("720 wide, 720 offered")
            << "720" << QList<QSize> {{240, 160}, {360, 240}, {480, 320}, {640, 426}, {720, 480}}
            << QSize(720, 480) << QSize(720, 480);
        QTest::newRow("1000 wide, heights truncated")
            << "1000" << QList<QSize> {{240, 134}, {360, 202}, {480, 269}, {640, 359}, {720, 404}}
            << QSize(0, 0) << QSize(240, 134);
        QTest::newRow("1279 wide, 720 offered")
            << "1279" << QList<QSize> {{240, 135}, {360, 202}, {480, 270}, {640, 360}, {720, 405}}
            << QSize(720, 405) << QSize(720, 405);
        QTest::newRow("1280 wide, no 720")
            << "1280" << upTo640 << QSize(720, 405) << QSize(240, 135);
        QTest::newRow("1920 wide") << "1920" << upTo640 << QSize(640, 360) << QSize(640, 360);
    }

    void gifSizes()
    {
        QFETCH(QString, clip);
        QFETCH(QList<QSize>, offered);
        QFETCH(QSize, stored);
        QFETCH(QSize, saved);

        auto item = record(Database::ToGif, m_clips.value(clip));
        AVCutInfo info = item->getVideoCutInfo();
        info.gifSize = stored;
        item->setVideoCutInfo(info);

        VideoCutDialog dialog(nullptr);
        QVERIFY(open_on(dialog, item.get(), true));
        QVERIFY(child<QWidget>(&dialog, "widgetGifOutputSize")->isVisible());
        auto *combo = child<QComboBox>(&dialog, "comboGifSize");
        QList<QSize> shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemData(i).toSize();
        if (offered.isEmpty()) {
            QVERIFY(!combo->isEnabled());
            QCOMPARE(shown, QList<QSize> {stored});
        } else {
            QVERIFY(combo->isEnabled());
            QCOMPARE(shown, offered);
            QCOMPARE(combo->currentText(),
                     QStringLiteral("%1*%2").arg(saved.width()).arg(saved.height()));
        }

        click(&dialog, "btnSave");
        QCOMPARE(item->getVideoCutInfo().gifSize, saved);
    }

    void rangeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("shownEnd");
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<QString>("savedStart");
        QTest::addColumn<QString>("savedEnd");

        const int convert = Database::Convert;
        const int gif = Database::ToGif;
        QTest::newRow("inner range") << convert << "00:00:01.250"
                                     << "00:00:02.500"
                                     << "00:00:02.500" << true << "00:00:01.250"
                                     << "00:00:02.500";
        QTest::newRow("whole file: no range") << convert << "00:00:00.000"
                                              << "00:00:03.000"
                                              << "00:00:03.000" << true << ""
                                              << "";
        QTest::newRow("short forms") << convert << "0:0:1.5"
                                     << "0:0:2"
                                     << "00:00:02.000" << true << "00:00:01.500"
                                     << "00:00:02.000";
        QTest::newRow("end past the file") << convert << "00:00:01.000"
                                           << "00:09:00.000"
                                           << "00:00:03.000" << true << "00:00:01.000"
                                           << "00:00:03.000";
        QTest::newRow("not a time") << convert << "00:00:01.000"
                                    << "two"
                                    << "00:00:03.000" << true << "00:00:01.000"
                                    << "00:00:03.000";
        QTest::newRow("end before start: empty, not saved") << convert << "00:00:02.000"
                                                            << "00:00:01.000"
                                                            << "00:00:02.000" << false << ""
                                                            << "";
        QTest::newRow("gif, whole file: first ten seconds")
            << gif << "00:00:00.000"
            << "00:00:03.000"
            << "00:00:03.000" << true << "00:00:00.000"
            << "00:00:10.000";
        QTest::newRow("gif, a second short of whole") << gif << "00:00:00.000"
                                                      << "00:00:02.999"
                                                      << "00:00:02.999" << true << "00:00:00.000"
                                                      << "00:00:02.999";
        QTest::newRow("gif, empty range") << gif << "00:00:02.000"
                                          << "00:00:02.000"
                                          << "00:00:02.000" << true << "00:00:02.000"
                                          << "00:00:03.000";
        QTest::newRow("gif, end before start") << gif << "00:00:02.500"
                                               << "00:00:01.000"
                                               << "00:00:02.500" << true << "00:00:02.500"
                                               << "00:00:03.000";
        QTest::newRow("gif, empty range at the end") << gif << "00:00:03.000"
                                                     << "00:00:03.000"
                                                     << "00:00:03.000" << true << "00:00:00.000"
                                                     << "00:00:03.000";
    }

    void rangeTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, shownEnd);
        QFETCH(bool, canSave);
        QFETCH(QString, savedStart);
        QFETCH(QString, savedEnd);

        auto item = record(Database::ConvertType(type), m_hd);
        VideoCutDialog dialog(nullptr);
        QVERIFY(open_on(dialog, item.get(), type == Database::ToGif));
        auto *editStart = child<QLineEdit>(&dialog, "editStart");
        auto *editEnd = child<QLineEdit>(&dialog, "editEnd");
        QCOMPARE(editStart->text(), QStringLiteral("00:00:00.000"));
        QCOMPARE(editEnd->text(), QStringLiteral("00:00:03.000"));

        type_into(editStart, start);
        type_into(editEnd, end);
        QCOMPARE(editEnd->text(), shownEnd);
        auto *slider = child<RangeSlider>(&dialog, "rangeSlider");
        QCOMPARE(qint64(slider->getUpperValue()), hhmmss_to_miniseconds(shownEnd));

        auto *save = child<QPushButton>(&dialog, "btnSave");
        QCOMPARE(save->isEnabled(), canSave);
        if (canSave)
            click(&dialog, "btnSave");
        QCOMPARE(item->getVideoCutInfo().startTime, savedStart);
        QCOMPARE(item->getVideoCutInfo().endTime, savedEnd);
    }

    // A GIF record whose file and length are unknown still gets a range ffmpeg can run.
    void gifRangeWithoutLength()
    {
        AVConverterListWidgetItem item(Database::ToGif);
        item.setFileName(m_dir.filePath("gone.mp4"));
        VideoCutDialog dialog(nullptr);
        QVERIFY(open_on(dialog, &item, true));
        QTRY_VERIFY(!dialog.playerPanel()->message().isEmpty());

        QSignalSpy changed(&dialog, &VideoCutDialog::videoCutInfoChanged);
        click(&dialog, "btnClose");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(item.getVideoCutInfo().startTime, QStringLiteral("00:00:00.000"));
        QCOMPARE(item.getVideoCutInfo().endTime, QStringLiteral("00:00:10.000"));
    }

    void cropThroughFfmpeg_data()
    {
        QTest::addColumn<QList<int>>("edits"); // width, height, x, y in source pixels
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QSize>("output");

        QTest::newRow("a quarter") << QList<int> {960, 540, 120, 60} << QRect(40, 20, 320, 180)
                                   << "crop=960:540:120:60" << QSize(960, 540);
        QTest::newRow("letterbox, full width")
            << QList<int> {1920, 810, 0, 135} << QRect(0, 45, 640, 270) << "crop=1920:810:0:135"
            << QSize(1920, 810);
        QTest::newRow("whole picture: no crop")
            << QList<int> {1920, 1080, 0, 0} << QRect(-1, -1, 0, 0) << "" << QSize(1920, 1080);
    }

    void cropThroughFfmpeg()
    {
        QFETCH(QList<int>, edits);
        QFETCH(QRect, stored);
        QFETCH(QString, filter);
        QFETCH(QSize, output);

        auto item = record(Database::Convert, m_hd);
        VideoCutDialog dialog(nullptr);
        QVERIFY(open_on(dialog, item.get()));
        const char *spins[] = {"spinCropWidth", "spinCropHeight", "spinCropX", "spinCropY"};
        for (int i = 0; i < 4; ++i)
            child<QSpinBox>(&dialog, spins[i])->setValue(edits.at(i));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(child<QSpinBox>(&dialog, spins[i])->value(), edits.at(i));
        // One second keeps the encode short.
        type_into(child<QLineEdit>(&dialog, "editEnd"), QStringLiteral("00:00:01.000"));
        click(&dialog, "btnSave");

        const AVCutInfo info = item->getVideoCutInfo();
        QCOMPARE(crop_of(info), stored);
        QCOMPARE(QSize(info.previewWidth, info.previewHeight), QSize(640, 360));
        QCOMPARE(QSize(info.sourceWidth, info.sourceHeight), QSize(1920, 1080));

        JobManager queue;
        auto *job = new FfmpegJob();
        queue.addJob(job);
        const QString temp = StoragePath::defaultTempPath() + job->getTempFileName() + ".mp4";
        const QStringList args =
            FFmpegCommand::convertVideo(m_hd, temp, item->getOutputFormat(), info, nullptr);
        if (filter.isEmpty()) {
            QVERIFY2(!args.join(' ').contains("crop="), qPrintable(args.join(' ')));
        } else {
            const int vf = args.indexOf("-vf");
            QVERIFY2(vf >= 0 && args.value(vf + 1) == filter, qPrintable(args.join(' ')));
        }
        job->setObjectName(temp);
        job->setArguments(args);
        job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
        job->waitToStart();
        queue.startNewJob();
        QTRY_VERIFY_WITH_TIMEOUT(job->getJobState() == AbstractJob::Finished
                                     || job->getJobState() == AbstractJob::Failed,
                                 60000);
        QVERIFY2(job->getJobState() == AbstractJob::Finished, qPrintable(job->log().right(2000)));
        QCOMPARE(picture_size(temp), output);
        QFile::remove(temp);
    }

    void cropByMouse()
    {
        auto item = record(Database::Convert, m_hd);
        VideoCutDialog dialog(nullptr);
        QVERIFY(open_on(dialog, item.get()));
        ResizableWidgetContainer *box = dialog.cropBox();
        QCOMPARE(box->getResizeWidgetGeometry(), QRect(0, 0, 640, 360));

        // Hover over the bottom-right corner, then drag it to the picture's middle.
        auto *rect = box->findChild<ResizableWidget *>();
        QVERIFY(rect);
        auto mouse = [&](QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                         Qt::MouseButtons buttons) {
            send_mouse_at(rect, type, at - rect->pos(), box->mapToGlobal(at), button, buttons);
        };
        const QPoint corner(636, 356), middle(320, 180);
        mouse(QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            mouse(QEvent::MouseMove, corner + (middle - corner) * i / 4, Qt::NoButton,
                  Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);

        QCOMPARE(box->getResizeWidgetGeometry(), QRect(0, 0, 320, 180));
        QCOMPARE(child<QSpinBox>(&dialog, "spinCropWidth")->value(), 960);
        QCOMPARE(child<QSpinBox>(&dialog, "spinCropHeight")->value(), 540);
        click(&dialog, "btnSave");
        QCOMPARE(crop_of(item->getVideoCutInfo()), QRect(0, 0, 320, 180));
    }

    // A crop drawn on another preview size shows scaled; initData drops it.
    void storedCropAndInitData()
    {
        auto item = record(Database::Convert, m_hd);
        AVCutInfo info = item->getVideoCutInfo();
        info.cropX = 80;
        info.cropY = 40;
        info.cropWidth = 640;
        info.cropHeight = 360;
        info.previewWidth = 1280;
        info.previewHeight = 720;
        item->setVideoCutInfo(info);

        VideoCutDialog dialog(nullptr);
        QVERIFY(open_on(dialog, item.get()));
        QCOMPARE(dialog.cropBox()->getResizeWidgetGeometry(), QRect(40, 20, 320, 180));
        QCOMPARE(crop_of(dialog.currentCutInfo()), QRect(40, 20, 320, 180));
        QCOMPARE(child<QSpinBox>(&dialog, "spinCropX")->value(), 120);

        dialog.initData();
        QCOMPARE(dialog.cropBox()->getResizeWidgetGeometry(), QRect(0, 0, 640, 360));
        QCOMPARE(child<QSpinBox>(&dialog, "spinCropWidth")->value(), 1920);
        QCOMPARE(child<QSpinBox>(&dialog, "spinCropX")->value(), 0);
        click(&dialog, "btnSave");
        QCOMPARE(crop_of(item->getVideoCutInfo()), QRect(-1, -1, 0, 0));
    }

    void savingAndClosing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("emits");

        QTest::newRow("convert, Save") << int(Database::Convert) << Ending::Save << true;
        QTest::newRow("convert, close button")
            << int(Database::Convert) << Ending::CloseButton << false;
        QTest::newRow("convert, Esc") << int(Database::Convert) << Ending::Escape << false;
        QTest::newRow("trim, close button") << int(Database::Trim) << Ending::CloseButton << false;
        QTest::newRow("gif, Save") << int(Database::ToGif) << Ending::Save << true;
        QTest::newRow("gif, close button") << int(Database::ToGif) << Ending::CloseButton << true;
        QTest::newRow("gif, Esc") << int(Database::ToGif) << Ending::Escape << true;
    }

    void savingAndClosing()
    {
        QFETCH(int, type);
        QFETCH(Ending, ending);
        QFETCH(bool, emits);

        auto item = record(Database::ConvertType(type), m_hd);
        AVCutInfo before = item->getVideoCutInfo();
        before.audioCropOptions.speedChanged = true;
        before.audioCropOptions.speed = 1.5;
        before.gifSize = QSize(240, 135);
        item->setVideoCutInfo(before);

        VideoCutDialog dialog(nullptr);
        QVERIFY(open_on(dialog, item.get(), type == Database::ToGif));
        QCOMPARE(child<QWidget>(&dialog, "widgetGifOutputSize")->isVisible(),
                 type == Database::ToGif);
        type_into(child<QLineEdit>(&dialog, "editStart"), QStringLiteral("00:00:01.000"));
        child<QSpinBox>(&dialog, "spinCropHeight")->setValue(810);
        child<QSpinBox>(&dialog, "spinCropY")->setValue(135);

        // What a row finds in its record when the signal reaches it.
        QList<AVCutInfo> seenInRecord;
        connect(&dialog, &VideoCutDialog::videoCutInfoChanged, this,
                [&] { seenInRecord << item->getVideoCutInfo(); });
        QSignalSpy changed(&dialog, &VideoCutDialog::videoCutInfoChanged);
        switch (ending) {
        case Ending::Save:
            click(&dialog, "btnSave");
            break;
        case Ending::CloseButton:
            click(&dialog, "btnClose");
            break;
        case Ending::Escape:
            key_click(&dialog, Qt::Key_Escape);
            break;
        }
        QVERIFY(!dialog.isVisible());

        const AVCutInfo after = item->getVideoCutInfo();
        if (!emits) {
            QCOMPARE(changed.count(), 0);
            QCOMPARE(after.startTime, before.startTime);
            QCOMPARE(after.cropX, -1);
            return;
        }
        QCOMPARE(changed.count(), 1);
        const AVCutInfo emitted = changed.at(0).at(0).value<AVCutInfo>();
        QCOMPARE(seenInRecord.size(), 1);
        QCOMPARE(QString(seenInRecord.at(0)), QString(emitted));
        QCOMPARE(QString(after), QString(emitted));
        QCOMPARE(emitted.startTime, QStringLiteral("00:00:01.000"));
        QCOMPARE(crop_of(emitted), QRect(0, 45, 640, 270));
        // Kept from the record.
        QCOMPARE(emitted.audioCropOptions.speed, 1.5);
        QVERIFY(emitted.audioCropOptions.speedChanged);
        QCOMPARE(emitted.sourceDuration, before.sourceDuration);
        QCOMPARE(emitted.gifSize, QSize(240, 135));
    }

    void fileWithoutPicture()
    {
        auto item = record(Database::ToGif, m_voice);
        VideoCutDialog dialog(nullptr);
        QVERIFY(open_on(dialog, item.get(), true));
        QVERIFY(!dialog.playerPanel()->videoArea()->isVisible());
        QVERIFY(!child<QWidget>(&dialog, "widgetCrop")->isVisible());
        QVERIFY(!child<QWidget>(&dialog, "widgetGifOutputSize")->isVisible());
        QVERIFY(child<QLineEdit>(&dialog, "editStart")->isEnabled());
        const qint64 length = qRound64(probe(m_voice).meta.duration * 1000);
        QVERIFY(length > 1500);
        QCOMPARE(child<QLineEdit>(&dialog, "editEnd")->text(), milliseconds_to_hhmmsszzz(length));

        type_into(child<QLineEdit>(&dialog, "editEnd"), QStringLiteral("00:00:01.500"));
        click(&dialog, "btnSave");
        const AVCutInfo info = item->getVideoCutInfo();
        QCOMPARE(crop_of(info), QRect(-1, -1, 0, 0));
        QCOMPARE(QSize(info.previewWidth, info.previewHeight), QSize(0, 0));
        QCOMPARE(info.endTime, QStringLiteral("00:00:01.500"));
    }

    // Texts follow the language; what the user chose stays.
    void languageChange()
    {
        auto item = record(Database::Convert, m_hd);
        VideoCutDialog dialog(nullptr);
        QVERIFY(open_on(dialog, item.get()));
        type_into(child<QLineEdit>(&dialog, "editStart"), QStringLiteral("00:00:01.000"));

        TableTranslator translator;
        translator.add("VideoCutDialog", QStringLiteral("Save"), QStringLiteral("Speichern"));
        translator.add("PlayerPanel", QStringLiteral("Play"), QStringLiteral("Abspielen"));
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(child<QPushButton>(&dialog, "btnSave")->text(),
                                  QStringLiteral("Speichern"), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(child<QPushButton>(&dialog, "btnPlay")->toolTip(),
                                  QStringLiteral("Abspielen"), 2000);
        QCOMPARE(child<QLineEdit>(&dialog, "editStart")->text(), QStringLiteral("00:00:01.000"));
        QCOMPARE(child<QLabel>(&dialog, "lblDuration")->text(), QStringLiteral("00:00:02"));
        QCoreApplication::removeTranslator(&translator);
    }

    // A half-typed time loses its focus while the dialog is being destroyed.
    void destroyedWhileEditing()
    {
        auto item = record(Database::Convert, m_hd);
        auto *dialog = new VideoCutDialog(nullptr);
        QVERIFY(open_on(*dialog, item.get()));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *editStart = child<QLineEdit>(dialog, "editStart");
        editStart->setFocus();
        QTRY_VERIFY(editStart->hasFocus());
        QTest::keyClicks(editStart, QStringLiteral("00:00:0"));
        delete dialog;
        QCOMPARE(item->getVideoCutInfo().startTime, QString());
    }

    void playerThatCannotStart()
    {
        PlayerPanel::setPlayerFactory(
            [](QWidget *) -> MpvPlayerWidget * { throw std::runtime_error("no mpv"); });
        auto item = record(Database::Convert, m_hd);
        VideoCutDialog dialog(nullptr);
        PlayerPanel::setPlayerFactory(&quiet_player);
        QVERIFY(!dialog.playerPanel()->player());
        QVERIFY(open_on(dialog, item.get()));
        QVERIFY(!dialog.playerPanel()->message().isEmpty());
        QVERIFY(child<QWidget>(&dialog, "lblPlayerMessage")->isVisible());
        QVERIFY(!child<QPushButton>(&dialog, "btnPlay")->isEnabled());

        // The range and crop still work.
        child<QSpinBox>(&dialog, "spinCropWidth")->setValue(960);
        click(&dialog, "btnSave");
        QCOMPARE(item->getVideoCutInfo().cropWidth, 320);
    }
};

QTEST_MAIN(TestVideoCutDialog)
#include "tst_video_cut_dialog.moc"
