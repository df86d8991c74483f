#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "media_factory.h"
#include "widget_test_helpers.h"

#include "common/external_program.h"
#include "media/ffmpeg_job.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "pages/av_compressor/av_compressor_list_item_widget.h"
#include "pages/av_compressor/av_compressor_list_widget.h"

#include <QTextBrowser>

using namespace widget_test;
using Setting = AVCompressorItemSettingsDialog::CompressSetting;

Q_DECLARE_METATYPE(AVListType)

// The compressor list over real rows and the process-wide job queue (a stub ffmpeg that fails at
// once stands in for the real one, so no job runs long).
class TestAVCompressorListWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;

    // Appends a row for a file named `name` (no media is read) as the page makes it; the row's
    // removal takes it out of the list.
    AVCompressorListItemWidget *addRow(AVCompressorListWidget &list, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        touch_file(path, "1234567890");
        const bool video = !name.endsWith(".mp3");
        auto record = compressor_row(
            path, made_up_media(video ? 320 : 0, video ? 240 : 0, 2, 300000, 128000));
        record->setSizeHint(QSize(600, 116));
        AVConverterListWidgetItem *item = record.release();
        list.addItem(item);
        auto *row = new AVCompressorListItemWidget;
        row->setItem(item);
        row->setCompressSetting(Setting());
        row->updateUI();
        list.setItemWidget(item, row);
        connect(row, &AVCompressorListItemWidget::sRemoveItem, &list,
                [&list](AVCompressorListItemWidget *r) { list.deleteItemWidget(r); });
        return row;
    }

    static AVCompressorListItemWidget *rowAt(AVCompressorListWidget &list, int i)
    {
        return list.rowOf(list.item(i));
    }

    static QList<QTextBrowser *> logViewers()
    {
        QList<QTextBrowser *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *browser = qobject_cast<QTextBrowser *>(w))
                found << browser;
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        const MediaFactory media(m_dir.path());
        QVERIFY(media.isValid());
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), media.ffmpegPath());
        m_ffmpeg->setMode("fail");
        set_external_program_dir(m_stubDir.path());
        use_new_output_folder(m_dir.path());
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    void cleanup()
    {
        for (QTextBrowser *viewer : logViewers())
            delete viewer;
    }

    void listType_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<AVListType>("type");
        QTest::newRow("empty") << QStringList() << AVListMixed;
        QTest::newRow("video") << QStringList {"a.mp4", "b.mkv"} << AVListAllVideo;
        QTest::newRow("audio") << QStringList {"a.mp3"} << AVListNoVideo;
        QTest::newRow("mixed") << QStringList {"a.mp4", "b.mp3"} << AVListMixed;
    }

    void listType()
    {
        QFETCH(QStringList, files);
        QFETCH(AVListType, type);
        AVCompressorListWidget list;
        for (const QString &f : files)
            addRow(list, f);
        QCOMPARE(list.getListType(), type);
        if (files.isEmpty()) {
            QVERIFY(!list.hasRunningItem());
            QVERIFY(list.isAllFinishedOrFailed());
        }
    }

    // A page setting reaches only rows without a job: never started, or cancelled.
    void pageSettingReachesRowsWithoutJob()
    {
        AVCompressorListWidget list;
        QList<AVCompressorListItemWidget *> rows;
        for (int i = 0; i < 5; ++i)
            rows << addRow(list, QString("r%1.mp4").arg(i));
        // rows[0] never started; rows[1] cancelled; rows[2..4] waiting, finished, failed.
        for (int i = 1; i < 5; ++i)
            rows[i]->onBtnConvertClicked();
        rows[1]->onBtnCancelConvertClicked();
        JobManager::instance()->getJob(rows[3]->getJobId())->setJobState(AbstractJob::Finished);
        JobManager::instance()->getJob(rows[4]->getJobId())->setJobState(AbstractJob::Failed);
        QVERIFY(list.hasRunningItem());
        QVERIFY(!list.isAllFinishedOrFailed());

        Setting setting;
        setting.ratio = 0.4;
        setting.suffix = "MKV";
        list.setCompressSetting(setting);
        const QList<double> expected {0.4, 0.4, 0.7, 0.7, 0.7};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(rows[i]->getCompressSetting().ratio, expected[i]);

        rows[2]->onBtnCancelConvertClicked();
        QVERIFY(!list.hasRunningItem());
        QVERIFY(list.isAllFinishedOrFailed());
        list.removeAll();
        QCOMPARE(list.count(), 0);
    }

    void focusAfterDeleting_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("focused"); // -1: none
        QTest::newRow("middle row") << 1 << 1;
        QTest::newRow("last row") << 2 << -1;
        QTest::newRow("not in the list") << -1 << 0;
    }

    void focusAfterDeleting()
    {
        QFETCH(int, deleted);
        QFETCH(int, focused);
        AVCompressorListWidget list;
        for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
            addRow(list, name);
        QList<AVCompressorListItemWidget *> rows;
        for (int i = 0; i < list.count(); ++i)
            rows << rowAt(list, i);
        AVCompressorListItemWidget stranger;
        list.deleteItemWidget(deleted >= 0 ? static_cast<QWidget *>(rows[deleted]) : &stranger);
        QCOMPARE(list.count(), deleted >= 0 ? 2 : 3);
        QCOMPARE(list.currentRow(), focused);
        for (int i = 0; i < list.count(); ++i)
            QCOMPARE(!child<QWidget>(rowAt(list, i), "btnRemoveItem")->isHidden(), i == focused);
    }

    // Control+Alt+Shift+O shows the selected row's ffmpeg log; nothing for a row without a job.
    void logChord()
    {
        AVCompressorListWidget list;
        AVCompressorListItemWidget *idle = addRow(list, "a.mp4");
        AVCompressorListItemWidget *started = addRow(list, "b.mp4");
        Q_UNUSED(idle)
        started->onBtnConvertClicked();
        const auto chord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

        list.setCurrentRow(0);
        QTest::keyClick(&list, Qt::Key_O, chord);
        QCOMPARE(logViewers().size(), 0);

        list.setCurrentRow(1);
        QTest::keyClick(&list, Qt::Key_O, chord);
        QCOMPARE(logViewers().size(), 1);
        QCOMPARE(logViewers().first()->toPlainText(),
                 JobManager::instance()->getJob(started->getJobId())->log());
        list.removeAll();
    }

    // Delete removes the selected row through its own remove (which stops its job).
    void deleteKey()
    {
        AVCompressorListWidget list;
        addRow(list, "a.mp4");
        AVCompressorListItemWidget *row = addRow(list, "b.mp4");
        row->onBtnConvertClicked();
        const int id = row->getJobId();
        list.clearSelection();
        QTest::keyClick(&list, Qt::Key_Delete);
        QCOMPARE(list.count(), 2);
        list.setCurrentRow(1);
        const int before = queued_event_names().size();
        QTest::keyClick(&list, Qt::Key_Delete);
        QCOMPARE(list.count(), 1);
        QVERIFY(!JobManager::instance()->getJob(id));
        QCOMPARE(events_since(before), QStringList {"Compress_cancel"});
    }

    // Compress All and Cancel All walk the rows there were at the start; a row removed during the
    // walk is skipped, never used.
    void walkSkipsRowsRemovedMeanwhile_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("compress all") << false;
        QTest::newRow("cancel all") << true;
    }

    void walkSkipsRowsRemovedMeanwhile()
    {
        QFETCH(bool, cancel);
        AVCompressorListWidget list;
        QList<QPointer<AVCompressorListItemWidget>> rows;
        for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
            rows << addRow(list, name);
        if (cancel) {
            for (auto &row : rows)
                row->onBtnConvertClicked();
        }
        // The first row's report removes the second row while the walk runs.
        QMetaObject::Connection removing =
            connect(JobManager::instance(), &JobManager::jobStateChanged, this,
                    [&](int id, AbstractJob::JobState) {
                        if (rows[0] && id == rows[0]->getJobId() && rows[1] && list.count() == 3)
                            rows[1]->onBtnRemoveItemClicked();
                    });
        const int before = queued_event_names().size();
        if (cancel)
            list.cancelAll();
        else
            list.convertAll();
        disconnect(removing);

        QCOMPARE(list.count(), 2);
        const QString event = cancel ? "Compress_cancel" : "Compressing";
        // Two rows walked, plus the removal's own cancel event.
        QCOMPARE(events_since(before).count(event), cancel ? 3 : 2);
        const AbstractJob::JobState walked = cancel ? AbstractJob::Stopped : AbstractJob::Waiting;
        QCOMPARE(rowAt(list, 0)->getJobState(), walked);
        QCOMPARE(rowAt(list, 1)->getJobState(), walked);
        list.removeAll();
    }
};

QTEST_MAIN(TestAVCompressorListWidget)
#include "tst_av_compressor_list_widget.moc"
