#include <QtTest>

#include "filing_test_helpers.h"
#include "image_job_test_helpers.h"
#include "job_test_helpers.h"
#include "media_factory.h"
#include "output_format_records.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include "common/external_program.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/output_format/image_output_format_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

using namespace widget_test;

// The image list over real rows, their jobs in the process-wide queue and the real image tool.
class TestImageConverterListWidget : public QObject
{
    Q_OBJECT

    // The window whose format dialog every row follows.
    StandInWindow m_window;
    QTemporaryDir m_work;
    QTemporaryDir m_stubs;
    QString m_image;
    QString m_broken;
    QString m_blockingStubDir;

    // A row as the page makes one; its remove request takes it out as the page does.
    ImageConverterListItemWidget *addRow(ImageConverterListWidget &list, const QString &source,
                                         const ImageOutputFormat &format = make_image_format("PNG"))
    {
        auto *record = new ImageConverterListWidgetItem;
        record->setSizeHint(QSize(600, 116));
        record->setFileName(source);
        record->setImageSize(QSize(64, 48));
        list.addItem(record);
        auto *job = new ImageConvertJob;
        JobManager::instance()->addJob(job);
        auto *row = new ImageConverterListItemWidget(job->getJobId(), m_window);
        row->setItem(record);
        row->updateUI();
        list.setItemWidget(record, row);
        row->setImageOutputFormat(format);
        connect(row, &ImageConverterListItemWidget::sRemoveItem, &list,
                [&list](ImageConverterListItemWidget *self) { list.deleteItemWidget(self); });
        return row;
    }

    static AbstractJob::JobState stateOf(const ImageConverterListItemWidget *row)
    {
        return JobManager::instance()->getJob(row->getJobId())->getJobState();
    }

    static QString shownFormat(ImageConverterListItemWidget *row)
    {
        return child<QLabel>(row, "label_output_format")->text();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid() && m_stubs.isValid());
        MediaFactory media(m_work.filePath("fixtures"));
        m_image = media.image("photo.png", QSize(64, 48));
        m_broken = media.corrupt("broken.png");
        QVERIFY2(!m_image.isEmpty() && !m_broken.isEmpty(), qPrintable(media.lastError()));
        m_blockingStubDir = m_stubs.filePath("blocking");
        QVERIFY(!write_stub(m_blockingStubDir, "image_converter/bin/convert", "exec sleep 600\n")
                     .isEmpty());
    }

    void init()
    {
        set_external_program_dir(QString());
        use_new_output_folder(m_work.path());
    }

    void emptyList()
    {
        ImageConverterListWidget list;
        QVERIFY(!list.hasRunningItem());
        QVERIFY(list.isAllFinishedOrFailed());
        list.convertAll();
        list.cancelAll();
        list.removeAll();
        list.setImageOutputFormat(make_image_format("BMP"));
        QCOMPARE(list.count(), 0);
    }

    // New, failed and stopped rows take a format applied to the list; a running row keeps its own.
    // Convert All queues the new and stopped rows only; Cancel All stops the running one.
    void formatsAndBatchActionsByJobState()
    {
        ImageConverterListWidget list;
        list.resize(700, 600);
        list.show();
        ImageConverterListItemWidget *fresh = addRow(list, m_image);
        ImageConverterListItemWidget *failed = addRow(list, m_broken);
        ImageConverterListItemWidget *stopped = addRow(list, m_image);
        ImageConverterListItemWidget *running = addRow(list, m_image);

        failed->onBtnConvertClicked();
        QVERIFY(wait_for_queued_end(failed->getJobId()));
        QCOMPARE(stateOf(failed), AbstractJob::Failed);
        QVERIFY(list.isAllFinishedOrFailed() == false);

        set_external_program_dir(m_blockingStubDir);
        stopped->onBtnConvertClicked();
        running->onBtnConvertClicked();
        QVERIFY(list.hasRunningItem());
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(running), AbstractJob::Running, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(stopped), AbstractJob::Running, 10000);
        stopped->onBtnCancelConvertClicked();
        QCOMPARE(stateOf(stopped), AbstractJob::Stopped);

        list.setImageOutputFormat(make_image_format("BMP"));
        for (ImageConverterListItemWidget *row : {fresh, failed, stopped})
            QCOMPARE(row->item()->imageOutputFormat(), make_image_format("BMP"));
        QCOMPARE(running->item()->imageOutputFormat(), make_image_format("PNG"));
        QCOMPARE(shownFormat(fresh), QStringLiteral("BMP"));
        QCOMPARE(shownFormat(running), QStringLiteral("PNG"));

        list.convertAll();
        QCOMPARE(stateOf(fresh), AbstractJob::Waiting);
        QCOMPARE(stateOf(failed), AbstractJob::Failed);
        QCOMPARE(stateOf(stopped), AbstractJob::Waiting);
        QCOMPARE(stateOf(running), AbstractJob::Running);

        list.cancelAll();
        for (ImageConverterListItemWidget *row : {fresh, stopped, running})
            QCOMPARE(stateOf(row), AbstractJob::Stopped);
        QCOMPARE(stateOf(failed), AbstractJob::Failed);
        QVERIFY(!list.hasRunningItem());

        list.removeAll();
    }

    // Clearing the list takes a running job out of the queue with the others.
    void removeAllDeletesRunningJobs()
    {
        set_external_program_dir(m_blockingStubDir);
        ImageConverterListWidget list;
        ImageConverterListItemWidget *running = addRow(list, m_image);
        ImageConverterListItemWidget *fresh = addRow(list, m_image);
        const int runningJob = running->getJobId();
        const int freshJob = fresh->getJobId();
        running->onBtnConvertClicked();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(running), AbstractJob::Running, 10000);
        QPointer<AbstractJob> job = JobManager::instance()->getJob(runningJob);

        list.removeAll();
        QCOMPARE(list.count(), 0);
        QVERIFY(!JobManager::instance()->getJob(runningJob));
        QVERIFY(!JobManager::instance()->getJob(freshJob));
        QTRY_VERIFY(job.isNull());
    }

    // Rows leave through the list, never from inside their own signal: the remove button and the
    // Delete key over several selected rows take the records out at once and release the row
    // widgets once control is back in the event loop.
    void rowsLeaveThroughTheList_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("remove button") << "button";
        QTest::newRow("Delete key over two selected rows") << "key";
    }

    void rowsLeaveThroughTheList()
    {
        QFETCH(QString, how);
        ImageConverterListWidget list;
        list.resize(700, 600);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QPointer<ImageConverterListItemWidget> first = addRow(list, m_image);
        QPointer<ImageConverterListItemWidget> kept = addRow(list, m_image);
        QPointer<ImageConverterListItemWidget> last = addRow(list, m_image);
        const int firstJob = first->getJobId();
        const int lastJob = last->getJobId();

        if (how == "button") {
            QTest::mouseClick(child<QPushButton>(first, "button_remove_item"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(last, "button_remove_item"), Qt::LeftButton);
        } else {
            // The user selects one row at a time; the key takes whatever is selected.
            list.setSelectionMode(QAbstractItemView::MultiSelection);
            list.item(0)->setSelected(true);
            list.item(2)->setSelected(true);
            QTest::keyClick(&list, Qt::Key_Delete);
        }
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.itemWidget(list.item(0)), kept.data());
        QVERIFY(!JobManager::instance()->getJob(firstJob));
        QVERIFY(!JobManager::instance()->getJob(lastJob));
        // Still there for the signal handlers that run on; gone once the event loop has run.
        QVERIFY(first && last);
        QTRY_VERIFY(first.isNull() && last.isNull());
        QVERIFY(kept);
        list.removeAll();
    }

    void deleteWithNothingSelectedOnlyTakesTheFocus()
    {
        QWidget window;
        auto *other = new QPushButton(&window);
        auto *list = new ImageConverterListWidget(&window);
        list->move(0, 40);
        list->resize(700, 400);
        addRow(*list, m_image);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QVERIFY(other->hasFocus());

        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(list->count(), 1);
        QVERIFY(list->hasFocus());
        list->removeAll();
    }

    void wheelScrollsInPixels_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("moved");
        QTest::newRow("-50 goes down 3 px") << -50 << 3;
        QTest::newRow("13 does not move") << 13 << 0;
        QTest::newRow("a notch up goes 8 px") << 120 << -8;
    }

    void wheelScrollsInPixels()
    {
        QFETCH(int, delta);
        QFETCH(int, moved);
        ImageConverterListWidget list;
        list.resize(700, 300);
        for (int i = 0; i < 6; ++i)
            addRow(list, m_image);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QScrollBar *bar = list.verticalScrollBar();
        QVERIFY(bar->maximum() > 100);
        bar->setValue(50);

        const QPoint at(100, 100);
        QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &wheel);
        QVERIFY(wheel.isAccepted());
        QCOMPARE(bar->value(), 50 + moved);
        list.removeAll();
    }
};

QTEST_MAIN(TestImageConverterListWidget)
#include "tst_image_converter_list_widget.moc"
