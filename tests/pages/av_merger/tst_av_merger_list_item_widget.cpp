#include <QtTest>

#include "widget_test_helpers.h"

#include "pages/av_merger/av_merger_list_item_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <limits>

using namespace widget_test;

namespace {

// Records the files the desktop is asked to open.
class OpenRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

QString text_of(QWidget *row, const char *name)
{
    return child<QLabel>(row, name)->text();
}

// Whether the widget would show with its row shown (the row itself need not be on screen).
bool shown(QWidget *row, const char *name)
{
    return child<QWidget>(row, name)->isVisibleTo(row);
}

} // namespace

// One merger clip row: what it shows of its record, of the merge's states and percentage, and
// the requests it makes of the page.
class TestAVMergerListItemWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    OpenRecorder m_opens;

    // A record of a file on disk (`bytes` long) with a made-up probe result.
    std::unique_ptr<AVConverterListWidgetItem> record(const QString &name, int bytes = 2048,
                                                      const QString &newName = QString())
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (bytes >= 0 && f.open(QIODevice::WriteOnly))
            f.write(QByteArray(bytes, 'x'));
        auto item = std::make_unique<AVConverterListWidgetItem>(Database::Merge);
        item->setFileName(path);
        FFProbe::MediaInfo info;
        info.video.hasVideo = true;
        info.video.width = 640;
        info.video.height = 360;
        info.audio.hasAudio = true;
        info.meta.duration = 3725.4;
        item->setMediaInfo(info);
        item->setThumbnail(solid_pixmap(Qt::red));
        if (!newName.isEmpty())
            item->setNewFileName(newName);
        return item;
    }

    std::unique_ptr<AVMergerListItemWidget> makeRow(AVConverterListWidgetItem *item)
    {
        auto row = std::make_unique<AVMergerListItemWidget>();
        row->resize(910, 116);
        row->setItem(item);
        row->updateUI(AbstractJob::New);
        row->show();
        return row;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDesktopServices::setUrlHandler("file", &m_opens, "open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

    void init() { m_opens.opened.clear(); }

    // The clip's name (a typed one first), its suffix, length, size and resolution.
    void showsTheRecord_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("size");

        QTest::newRow("dotted base name") << "Holiday.Part.A.mp4" << 2048 << ""
                                          << "Holiday.Part.A"
                                          << "MP4"
                                          << "2.00KB";
        QTest::newRow("typed name") << "clip.mov" << 2048 << "My cut"
                                    << "My cut"
                                    << "MOV"
                                    << "2.00KB";
        QTest::newRow("markup stays text") << "<b>bold.mkv" << 10 << ""
                                           << "<b>bold"
                                           << "MKV"
                                           << "10B";
        QTest::newRow("deleted from disk") << "gone.mp4" << -1 << ""
                                           << "gone"
                                           << "MP4"
                                           << "0B";
    }

    void showsTheRecord()
    {
        QFETCH(QString, file);
        QFETCH(int, bytes);
        QFETCH(QString, newName);
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(QString, size);

        auto item = record(file, bytes, newName);
        auto row = makeRow(item.get());
        QCOMPARE(text_of(row.get(), "fileName"), name);
        QCOMPARE(child<QLabel>(row.get(), "fileName")->textFormat(), Qt::PlainText);
        QCOMPARE(text_of(row.get(), "lblFormat"), format);
        QCOMPARE(text_of(row.get(), "lblFileSize"), size);
        QCOMPARE(text_of(row.get(), "duration"), QString("01:02:05"));
        QCOMPARE(text_of(row.get(), "lblResolution"), QString("640*360"));
        QCOMPARE(item->getVideoCutInfo().sourceWidth, 640);
        QCOMPARE(item->getVideoCutInfo().sourceHeight, 360);
        QVERIFY(!child<QLabel>(row.get(), "thumbnail")->pixmap(Qt::ReturnByValue).isNull());

        row->onBtnPlayVideoClicked();
        if (bytes < 0)
            QVERIFY(m_opens.opened.isEmpty());
        else
            QCOMPARE(m_opens.opened, QList<QUrl> {QUrl::fromLocalFile(m_dir.filePath(file))});
    }

    // A new row shows no percentage, band, play or delete button until the pointer is over it.
    void hoverButtons()
    {
        auto item = record("a.mp4");
        auto row = makeRow(item.get());
        QVERIFY(QTest::qWaitForWindowExposed(row.get()));
        for (const char *name : {"progressText", "btnPlayVideo", "btnRemoveItem", "btnVideoCut",
                                 "areaOutputFormat", "lblConvertIcon"})
            QVERIFY2(!shown(row.get(), name), name);
        QVERIFY(!progress_fill_of(row.get())->isVisibleTo(row.get()));

        send_enter(row.get());
        QVERIFY(shown(row.get(), "btnPlayVideo") && shown(row.get(), "btnRemoveItem"));
        send_leave(row.get());
        QVERIFY(!shown(row.get(), "btnPlayVideo") && !shown(row.get(), "btnRemoveItem"));
    }

    void jobStates_data()
    {
        QTest::addColumn<AbstractJob::JobState>("state");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<bool>("percentage");
        QTest::addColumn<bool>("audioEnabled");

        QTest::newRow("new") << AbstractJob::New << true << false << true;
        QTest::newRow("waiting") << AbstractJob::Waiting << false << true << false;
        QTest::newRow("running") << AbstractJob::Running << false << true << false;
        QTest::newRow("finished") << AbstractJob::Finished << true << false << false;
        QTest::newRow("failed") << AbstractJob::Failed << true << false << false;
        QTest::newRow("stopped keeps the audio button")
            << AbstractJob::Stopped << true << false << true;
    }

    // While the merge runs the percentage stands where the delete and move buttons were.
    void jobStates()
    {
        QFETCH(AbstractJob::JobState, state);
        QFETCH(bool, buttons);
        QFETCH(bool, percentage);
        QFETCH(bool, audioEnabled);

        auto item = record("a.mp4");
        auto row = makeRow(item.get());
        row->updateProgress(20);
        row->updateUI(state);
        QCOMPARE(shown(row.get(), "areaConvert"), buttons);
        QCOMPARE(shown(row.get(), "progressText"), percentage);
        QCOMPARE(child<QWidget>(row.get(), "btnAudio")->isEnabled(), audioEnabled);
        // Only a running row keeps the percentage it had.
        QCOMPARE(text_of(row.get(), "progressText"),
                 QString(state == AbstractJob::Running ? "20.00%" : "0%"));
        QCOMPARE(progress_fill_of(row.get())->isVisibleTo(row.get()),
                 state == AbstractJob::Running);

        row->reset();
        QVERIFY(!shown(row.get(), "progressText"));
        QVERIFY(!progress_fill_of(row.get())->isVisibleTo(row.get()));
    }

    void progress_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("band");
        QTest::addColumn<int>("width");

        QTest::newRow("tiny") << 0.004 << "0.00%" << true << 0;
        QTest::newRow("part") << 37.5 << "37.50%" << true << 280;
        QTest::newRow("whole") << 100.0 << "100.00%" << true << 748;
        QTest::newRow("zero") << 0.0 << "0%" << false << 0;
    }

    // The band starts 2 px right of the thumbnail, 14 px from top and bottom; at 100 % it ends
    // 22 px before the row's right edge.
    void progress()
    {
        QFETCH(double, percent);
        QFETCH(QString, text);
        QFETCH(bool, band);
        QFETCH(int, width);

        auto item = record("a.mp4");
        auto row = makeRow(item.get());
        QVERIFY(QTest::qWaitForWindowExposed(row.get()));
        row->updateUI(AbstractJob::Running);
        row->updateProgress(percent);
        QCOMPARE(text_of(row.get(), "progressText"), text);
        QWidget *fill = progress_fill_of(row.get());
        QCOMPARE(fill->isVisibleTo(row.get()), band);
        if (band)
            QCOMPARE(fill->geometry(), QRect(140, 14, width, 88));

        row->updateProgress(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(text_of(row.get(), "progressText"), text);
    }

    // Buttons and the Delete key ask the page, naming the row; only the page decides.
    void requests()
    {
        auto item = record("a.mp4");
        auto row = makeRow(item.get());
        QSignalSpy removes(row.get(), &AVMergerListItemWidget::sRemoveItem);
        QSignalSpy ups(row.get(), &AVMergerListItemWidget::sMoveUpItem);
        QSignalSpy downs(row.get(), &AVMergerListItemWidget::sMoveDownItem);

        send_enter(row.get());
        QTest::mouseClick(child<QPushButton>(row.get(), "btnRemoveItem"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(row.get(), "btnMoveUp"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(row.get(), "btnMoveDown"), Qt::LeftButton);
        QTest::keyClick(row.get(), Qt::Key_Delete);
        QTest::keyClick(row.get(), Qt::Key_Backspace);
        QCOMPARE(removes.count(), 2);
        QCOMPARE(ups.count(), 1);
        QCOMPARE(downs.count(), 1);
        QCOMPARE(removes.first().first().value<AVMergerListItemWidget *>(), row.get());
        QCOMPARE(ups.first().first().value<AVMergerListItemWidget *>(), row.get());

        row->setMoveUpButtonVisible(false);
        QVERIFY(!shown(row.get(), "btnMoveUp") && shown(row.get(), "btnMoveDown"));
        row->setMoveDownButtonVisible(false);
        QVERIFY(!shown(row.get(), "btnMoveDown"));
    }

    // A language change re-translates the tool tips.
    void languageChange()
    {
        auto item = record("a.mp4");
        auto row = makeRow(item.get());
        TableTranslator translator;
        translator.add("AVMergerListItemWidget", "Up", "Hoch");
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE(child<QWidget>(row.get(), "btnMoveUp")->toolTip(), QString("Hoch"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(child<QWidget>(row.get(), "btnMoveUp")->toolTip(), QString("Up"));
    }
};

QTEST_MAIN(TestAVMergerListItemWidget)
#include "tst_av_merger_list_item_widget.moc"
