#include <QtTest>

#include "widget_test_helpers.h"

#include "media/ffmpeg_job.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"

#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>

using namespace widget_test;
using Kind = IAVConverterListRow::Kind;

namespace {

// A row widget of the kind the later pages make, noting which of its operations ran.
class RowDouble : public QWidget, public IAVConverterListRow
{
public:
    RowDouble(Kind kind, const QString &name, QStringList *calls)
        : m_kind(kind)
        , m_name(name)
        , m_calls(calls)
    {
    }

    Kind rowKind() const override { return m_kind; }
    int getJobId() const override { return jobId; }
    void onBtnConvertClicked() override { note("convert"); }
    void onBtnCancelConvertClicked() override { note("cancel"); }
    void onBtnCutClicked() override { note("cut"); }
    // As the pages' rows do: ask to be removed from inside their own handler.
    void onBtnRemoveItemClicked() override
    {
        note("remove");
        if (onRemove)
            onRemove(this);
    }

    int jobId = -1;
    std::function<void(QWidget *)> onRemove;

private:
    void note(const char *what) { m_calls->append(m_name + ":" + what); }

    Kind m_kind;
    QString m_name;
    QStringList *m_calls;
};

// "converter", "gif", "merger", each optionally with ":" and a job state or "gone" (a job id that
// names no job); "ffmpeg" or "image" picks the job type (ffmpeg by default).
struct RowSpec
{
    Kind kind;
    int state = -1; // -1: no job
    bool gone = false;
    bool imageJob = false;
};

RowSpec parse_spec(const QString &text)
{
    const QStringList parts = text.split(':');
    static const QMap<QString, Kind> kinds {
        {"converter", Kind::Converter}, {"gif", Kind::Gif}, {"merger", Kind::Merger}};
    static const QMap<QString, int> states {{"new", 0},      {"waiting", 1}, {"running", 2},
                                            {"finished", 3}, {"failed", 4},  {"stopped", 5}};
    RowSpec spec {kinds.value(parts.value(0))};
    for (const QString &part : parts.mid(1)) {
        if (part == "gone")
            spec.gone = true;
        else if (part == "image")
            spec.imageJob = true;
        else
            spec.state = states.value(part, -1);
    }
    return spec;
}

AVOutputFormat format_of(const QString &suffix)
{
    AVOutputFormat format;
    format.suffix = suffix;
    return format;
}

} // namespace

class TestAVConverterListWidget : public QObject
{
    Q_OBJECT

    QStringList m_calls;
    QList<int> m_jobIds;

    // A record with a row double of the spec as its item widget; jobs go to the process-wide queue.
    RowDouble *addRow(AVConverterListWidget &list, const QString &text,
                      const QString &name = QString())
    {
        const RowSpec spec = parse_spec(text);
        auto *record = new AVConverterListWidgetItem(Database::Convert);
        record->setSizeHint(QSize(500, 80));
        record->setOutputFormat(format_of("MKV"));
        list.addItem(record);
        auto *row = new RowDouble(spec.kind, name.isEmpty() ? QString::number(list.count()) : name,
                                  &m_calls);
        row->onRemove = [&list](QWidget *w) { list.deleteItemWidget(w); };
        list.setItemWidget(record, row);
        if (spec.state >= 0 || spec.gone) {
            AbstractJob *job = spec.imageJob ? static_cast<AbstractJob *>(new ImageConvertJob)
                                             : static_cast<AbstractJob *>(new FfmpegJob);
            job->appendToLog(QString("log of row %1\n").arg(list.count()));
            JobManager::instance()->addJob(job);
            row->jobId = job->getJobId();
            if (spec.gone) {
                JobManager::instance()->removeAndDeleteJob(row->jobId);
            } else {
                job->setJobState(AbstractJob::JobState(spec.state));
                m_jobIds << row->jobId;
            }
        }
        return row;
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
    void init() { m_calls.clear(); }

    // No queue job outlives its case (the list runs no event loop that could start one).
    void cleanup()
    {
        for (int id : qAsConst(m_jobIds))
            JobManager::instance()->removeAndDeleteJob(id);
        m_jobIds.clear();
        for (QTextBrowser *viewer : logViewers())
            delete viewer;
    }

    void setOutputformatByJobState_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("takesFormat");

        QTest::newRow("converter without job") << "converter" << true;
        QTest::newRow("converter new") << "converter:new" << true;
        QTest::newRow("converter waiting") << "converter:waiting" << false;
        QTest::newRow("converter running") << "converter:running" << false;
        QTest::newRow("converter finished") << "converter:finished" << false;
        QTest::newRow("converter failed") << "converter:failed" << true;
        QTest::newRow("converter stopped") << "converter:stopped" << true;
        QTest::newRow("converter job gone") << "converter:gone" << true;
        QTest::newRow("gif running") << "gif:running" << true;
        QTest::newRow("gif finished") << "gif:finished" << true;
        QTest::newRow("merger") << "merger:running" << true;
    }

    void setOutputformatByJobState()
    {
        QFETCH(QString, row);
        QFETCH(bool, takesFormat);
        AVConverterListWidget list;
        addRow(list, row);
        addRow(list, "converter");
        list.setOutputformat(format_of("MOV"));
        auto *record = static_cast<AVConverterListWidgetItem *>(list.item(0));
        QCOMPARE(record->getOutputFormat().suffix, QString(takesFormat ? "MOV" : "MKV"));
        QCOMPARE(static_cast<AVConverterListWidgetItem *>(list.item(1))->getOutputFormat().suffix,
                 QString("MOV"));
    }

    void stateQueries_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("allFinishedOrFailed");

        QTest::newRow("empty list") << QStringList() << false << true;
        QTest::newRow("running and failed")
            << QStringList {"converter:running", "converter:failed"} << true << false;
        QTest::newRow("finished and failed")
            << QStringList {"converter:finished", "converter:failed"} << false << true;
        QTest::newRow("waiting") << QStringList {"converter:finished", "converter:waiting"} << true
                                 << false;
        QTest::newRow("stopped") << QStringList {"converter:stopped"} << false << false;
        QTest::newRow("never started") << QStringList {"converter:new"} << false << false;
        QTest::newRow("rows without jobs")
            << QStringList {"converter", "gif", "converter:gone"} << false << true;
        QTest::newRow("gif running") << QStringList {"gif:running"} << true << false;
        QTest::newRow("merger rows are not asked")
            << QStringList {"merger:running"} << false << true;
    }

    void stateQueries()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, running);
        QFETCH(bool, allFinishedOrFailed);
        AVConverterListWidget list;
        for (const QString &row : rows)
            addRow(list, row);
        QCOMPARE(list.hasRunningItem(), running);
        QCOMPARE(list.isAllFinishedOrFailed(), allFinishedOrFailed);
    }

    void runningRowFinishing()
    {
        AVConverterListWidget list;
        RowDouble *first = addRow(list, "converter:running");
        addRow(list, "converter:failed");
        QVERIFY(list.hasRunningItem() && !list.isAllFinishedOrFailed());
        JobManager::instance()->getJob(first->jobId)->setJobState(AbstractJob::Finished);
        QVERIFY(!list.hasRunningItem() && list.isAllFinishedOrFailed());
    }

    void batchOperationsSkipMergerRows()
    {
        AVConverterListWidget list;
        list.convertAll();
        list.cancelAll();
        list.showVideoCutDialogForLastItem();
        QCOMPARE(m_calls, QStringList());

        addRow(list, "converter", "A");
        addRow(list, "merger", "B");
        addRow(list, "gif", "C");
        addRow(list, "converter:finished", "D");
        list.convertAll();
        list.cancelAll();
        list.showVideoCutDialogForLastItem();
        QCOMPARE(m_calls, QStringList({"A:convert", "C:convert", "D:convert", "A:cancel",
                                       "C:cancel", "D:cancel", "D:cut"}));

        m_calls.clear();
        addRow(list, "merger", "E");
        list.showVideoCutDialogForLastItem();
        QCOMPARE(m_calls, QStringList());
    }

    void removeAllDeletesRowJobsThenRows()
    {
        AVConverterListWidget list;
        QPointer<RowDouble> converter = addRow(list, "converter:running");
        QPointer<RowDouble> gif = addRow(list, "gif:waiting");
        QPointer<RowDouble> merger = addRow(list, "merger:running");
        const int converterJob = converter->jobId, gifJob = gif->jobId, mergerJob = merger->jobId;

        list.removeAll();
        QCOMPARE(list.count(), 0);
        QCOMPARE(JobManager::instance()->getJob(converterJob), nullptr);
        QCOMPARE(JobManager::instance()->getJob(gifJob), nullptr);
        // A merger row's id is not a job of the row.
        QVERIFY(JobManager::instance()->getJob(mergerJob) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(converter.isNull() && gif.isNull() && merger.isNull(), 2000);
        QCOMPARE(m_calls, QStringList());
    }

    void deleteItemWidgetTakesOnlyThatRow()
    {
        AVConverterListWidget list;
        addRow(list, "converter", "A");
        QPointer<RowDouble> b = addRow(list, "gif", "B");
        addRow(list, "merger", "C");
        QWidget stranger;
        list.deleteItemWidget(&stranger);
        QCOMPARE(list.count(), 3);

        list.deleteItemWidget(b);
        QCOMPARE(list.count(), 2);
        QVERIFY(dynamic_cast<RowDouble *>(list.itemWidget(list.item(0))));
        QCOMPARE(list.rowOf(list.item(1))->rowKind(), Kind::Merger);
        QTRY_VERIFY_WITH_TIMEOUT(b.isNull(), 2000);
    }

    void wheelScrollsInPixels_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("moved");
        QTest::newRow("notch up") << 120 << -8;
        QTest::newRow("notch down") << -120 << 8;
        QTest::newRow("delta 13") << 13 << 0;
        QTest::newRow("delta 28") << 28 << -2;
    }

    void wheelScrollsInPixels()
    {
        QFETCH(int, delta);
        QFETCH(int, moved);
        AVConverterListWidget list;
        list.resize(520, 300);
        for (int i = 0; i < 20; ++i)
            addRow(list, "converter");
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QScrollBar *bar = list.verticalScrollBar();
        QVERIFY(bar->maximum() > 200);
        bar->setValue(100);

        const QPoint at(100, 100);
        QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &wheel);
        QVERIFY(wheel.isAccepted());
        QCOMPARE(bar->value(), 100 + moved);
    }

    void onlyFileDragsAreTaken_data()
    {
        QTest::addColumn<bool>("files");
        QTest::newRow("files") << true;
        QTest::newRow("plain text") << false;
    }

    void onlyFileDragsAreTaken()
    {
        QFETCH(bool, files);
        AVConverterListWidget list;
        QList<QDropEvent *> dropped;
        connect(&list, &AVConverterListWidget::sFileDropped, this,
                [&](QDropEvent *e) { dropped << e; });
        QMimeData data;
        if (files)
            data.setUrls({QUrl::fromLocalFile("/in/a.mp4"), QUrl::fromLocalFile("/in/b.mp3")});
        else
            data.setText("/in/a.mp4");
        QVERIFY(list.viewport()->acceptDrops());

        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &enter);
        QCOMPARE(enter.isAccepted(), files);
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
        QCOMPARE(move.isAccepted(), files);
        if (!files)
            return;
        QDropEvent drop(QPointF(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &drop);
        QCOMPARE(dropped, QList<QDropEvent *> {&drop});
    }

    void deleteKeyRemovesSelectedRow_data()
    {
        QTest::addColumn<QString>("selected"); // empty: none
        QTest::newRow("converter row") << "converter:running";
        QTest::newRow("gif row") << "gif";
        QTest::newRow("merger row") << "merger";
        QTest::newRow("no selection") << "";
    }

    void deleteKeyRemovesSelectedRow()
    {
        QFETCH(QString, selected);
        QWidget window;
        auto *other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto *list = new AVConverterListWidget(&window);
        list->move(0, 40);
        list->resize(520, 300);
        addRow(*list, "converter", "A");
        if (!selected.isEmpty()) {
            addRow(*list, selected, "S");
            list->setCurrentRow(1);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QVERIFY(!list->hasFocus());

        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(m_calls, selected.isEmpty() ? QStringList() : QStringList {"S:remove"});
        QCOMPARE(list->count(), 1);
        QVERIFY(list->hasFocus());
    }

    void logViewer_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("shown");

        QTest::newRow("converter row with ffmpeg job") << "converter:failed" << true << true;
        QTest::newRow("not selected") << "converter:failed" << false << false;
        QTest::newRow("converter row without job") << "converter" << true << false;
        QTest::newRow("converter row, job gone") << "converter:gone" << true << false;
        QTest::newRow("converter row with other job") << "converter:failed:image" << true << false;
        QTest::newRow("gif row") << "gif:failed" << true << false;
        QTest::newRow("merger row") << "merger:failed" << true << false;
    }

    void logViewer()
    {
        QFETCH(QString, row);
        QFETCH(bool, select);
        QFETCH(bool, shown);
        AVConverterListWidget list;
        list.setGeometry(30, 40, 520, 300);
        RowDouble *r = addRow(list, row);
        if (select)
            list.setCurrentRow(0);

        QTest::keyClick(&list, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(logViewers().size(), 0);
        QTest::keyClick(&list, Qt::Key_O,
                        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        const QList<QTextBrowser *> viewers = logViewers();
        QCOMPARE(viewers.size(), shown ? 1 : 0);
        if (!shown)
            return;
        QCOMPARE(viewers.first()->toPlainText().trimmed(),
                 JobManager::instance()->getJob(r->jobId)->log().trimmed());
        QCOMPARE(viewers.first()->geometry(), list.geometry());
        QVERIFY(viewers.first()->testAttribute(Qt::WA_DeleteOnClose));
    }
};

QTEST_MAIN(TestAVConverterListWidget)
#include "tst_av_converter_list_widget.moc"
