#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "history_test_helpers.h"
#include "media_factory.h"
#include "tool_page_test_helpers.h"
#include "widget_test_helpers.h"

#include "base/url_config.h"
#include "common/external_program.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_merger/av_merger_list_item_widget.h"
#include "pages/av_merger/av_merger_page.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "widgets/std_button.h"

using namespace widget_test;

// The merger page in the stand-in window, with the real parse worker, real ffmpeg (through a stub
// that records the arguments and can make a run fail or hang) and the real history.
class TestAVMergerPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    QString m_a; // 2 s, 320x240, with sound
    QString m_b; // the same format
    QString m_output;

    static AVMergerPage *page() { return tool_page<AVMergerPage>("videoMergerPage"); }
    static AVConverterListWidget *list()
    {
        return child<AVConverterListWidget>(page(), "avconverterListWidget");
    }
    static AVMergerListItemWidget *row(int i)
    {
        return qobject_cast<AVMergerListItemWidget *>(list()->itemWidget(list()->item(i)));
    }
    static AVConverterListWidgetItem *record(int i)
    {
        return dynamic_cast<AVConverterListWidgetItem *>(list()->item(i));
    }
    static QPushButton *startButton() { return child<QPushButton>(page(), "btnConvertAll"); }

    bool addFiles(const QStringList &files)
    {
        QSignalSpy finished(page()->findChild<AddFileRunner *>(), &AddFileRunner::sActionFinished);
        page()->doAddFileAsync(files);
        return finished.wait(30000);
    }

    // Up and Down as each row shows them: "U" and "D", "-" for a hidden one.
    static QStringList moveButtons()
    {
        QStringList shown;
        for (int i = 0; i < list()->count(); ++i) {
            QString s;
            s += child<QWidget>(row(i), "btnMoveUp")->isVisibleTo(row(i)) ? "U" : "-";
            s += child<QWidget>(row(i), "btnMoveDown")->isVisibleTo(row(i)) ? "D" : "-";
            shown << s;
        }
        return shown;
    }

    static QStringList rowNames()
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << child<QLabel>(row(i), "fileName")->text();
        return names;
    }

    static QStringList mergedFiles(const QString &folder)
    {
        return QDir(folder).entryList({"merged__*"}, QDir::Files | QDir::Hidden);
    }

    static bool isIdle() { return !page()->isMerging() && startButton()->text() == "Start All"; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_a = media.video("a.mp4", QSize(320, 240), 25, 2.0, true);
        m_b = media.video("b.mp4", QSize(320, 240), 25, 2.0, true);
        QVERIFY(!m_a.isEmpty() && !m_b.isEmpty());
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), media.ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
        test_window().show();
    }

    void init() { m_output = use_new_output_folder(m_dir.path()); }

    void cleanup()
    {
        page()->cancelMerge();
        list()->removeAll();
        page()->updateUI();
        m_ffmpeg->setMode({});
        clear_history();
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    // The start button wants two clips; Up and Down follow the positions, also after a removal.
    void listState()
    {
        QVERIFY(!startButton()->isEnabled());
        const int before = JobManager::instance()->jobs().size();
        page()->onBtnConvertAllClicked();
        QCOMPARE(JobManager::instance()->jobs().size(), before);

        QVERIFY(addFiles({m_a}));
        QCOMPARE(record(0)->getConvertType(), Database::Merge);
        QCOMPARE(record(0)->sizeHint(), QSize(600, 116));
        QCOMPARE(moveButtons(), QStringList {"--"});
        QVERIFY(!startButton()->isEnabled());

        QVERIFY(addFiles({m_b, m_a}));
        QCOMPARE(moveButtons(), (QStringList {"-D", "UD", "U-"}));
        QVERIFY(startButton()->isEnabled());
        QCOMPARE(startButton()->text(), QString("Start All"));

        emit row(2)->sRemoveItem(row(2));
        QCOMPARE(list()->count(), 2);
        QCOMPARE(moveButtons(), (QStringList {"-D", "U-"}));
        QCOMPARE(rowNames(), (QStringList {"a", "b"}));
    }

    // Moving the second clip up makes it the first: the stream-copied result is filed under its
    // name with its history record, lasting both clips; the rows leave the list.
    void mergeFiledUnderFirstClip()
    {
        QVERIFY(addFiles({m_a, m_b}));
        emit row(1)->sMoveUpItem(row(1));
        QCOMPARE(rowNames(), (QStringList {"b", "a"}));
        QCOMPARE(moveButtons(), (QStringList {"-D", "U-"}));
        emit row(0)->sMoveUpItem(row(0));
        QCOMPARE(rowNames(), (QStringList {"b", "a"}));

        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        QTest::mouseClick(startButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 30000);
        QVERIFY(isIdle());
        QCOMPARE(added.count(), 1);
        QVERIFY(!child<StdButton>(page(), "btnFinished")->redPoint()->isHidden());

        const auto history = Database::instance()->getConvertHistoryItems(Database::Merge);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().src_path, m_b);
        QCOMPARE(history.first().dest_path, m_output + "/b.MP4");
        const QStringList args = m_ffmpeg->callFor(m_output + "/merged__b.MP4");
        const int c = args.indexOf("-c");
        QVERIFY2(c >= 0 && args.value(c + 1) == "copy", qPrintable(args.join(' ')));
        FFProbe probe;
        QVERIFY(probe.run(history.first().dest_path, 3000));
        QVERIFY(qAbs(probe.getMediaInfo().meta.duration - 4.0) <= 0.1);
        QVERIFY(mergedFiles(m_output).isEmpty());
    }

    // While the merge runs: the button reads Cancel, the other buttons are off, removals and moves
    // are refused, every merged row shows the merge's percentage and no other job's report; a
    // clip added meanwhile stays once the merge has succeeded.
    void whileMerging()
    {
        QVERIFY(addFiles({m_a, m_b}));
        QTest::mouseClick(startButton(), Qt::LeftButton);
        QVERIFY(page()->isMerging());
        QCOMPARE(startButton()->text(), QString("Cancel"));
        QVERIFY(startButton()->isEnabled());
        for (const char *name :
             {"btnSelectOutputFormat", "btnAddFiles", "btnAddFilesMore", "btnChangeFolder"})
            QVERIFY2(!child<QWidget>(page(), name)->isEnabled(), name);
        QVERIFY(child<QWidget>(page(), "btnClearList")->isEnabled());

        const int id = page()->getMergeJobId();
        emit JobManager::instance()->jobProgressUpdated(id, 37.5);
        emit JobManager::instance()->jobProgressUpdated(id + 1000, 80);
        emit JobManager::instance()->jobStateChanged(id + 1000, AbstractJob::Finished);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(child<QLabel>(row(i), "progressText")->text(), QString("37.50%"));
        QCOMPARE(list()->count(), 2);

        AVFileParseWorker::AVFileInfo late;
        late.path = m_a;
        FFProbe probe;
        QVERIFY(probe.run(m_a, 3000));
        late.mediaInfo = probe.getMediaInfo();
        page()->onFileAdded(late);
        emit row(0)->sRemoveItem(row(0));
        emit row(2)->sMoveUpItem(row(2));
        QCOMPARE(rowNames(), (QStringList {"a", "b", "a"}));
        QCOMPARE(record(0)->getFileName(), m_a);
        QCOMPARE(record(1)->getFileName(), m_b);

        QTRY_VERIFY_WITH_TIMEOUT(isIdle(), 30000);
        QCOMPARE(list()->count(), 1);
        QCOMPARE(moveButtons(), QStringList {"--"});
        QVERIFY(!startButton()->isEnabled());
        QCOMPARE(Database::instance()->getConvertHistoryItems(Database::Merge).size(), 1);
    }

    // The question while merging: Cancel keeps the merge, Yes stops it without a message; the
    // clips stay and no partial output is left.
    void cancelQuestion()
    {
        QVERIFY(addFiles({m_a, m_b}));
        m_ffmpeg->setMode("hang");
        QTest::mouseClick(startButton(), Qt::LeftButton);
        const QString partial = m_output + "/merged__a.MP4";
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(partial), 10000);

        QString answer = "no";
        ModalAnswerer answerer([&](QWidget *box) {
            const QString text = box_text(box);
            key_click(box, answer == "yes" ? Qt::Key_Return : Qt::Key_Escape);
            return text;
        });
        QTest::mouseClick(startButton(), Qt::LeftButton);
        QTRY_COMPARE(answerer.notes.size(), 1);
        QCOMPARE(answerer.notes.first(), QString("Are you sure to cancel merging?"));
        QVERIFY(page()->isMerging());
        QVERIFY(JobManager::instance()->getJob(page()->getMergeJobId()));

        answer = "yes";
        QTest::mouseClick(startButton(), Qt::LeftButton);
        QTRY_COMPARE(answerer.notes.size(), 2);
        QVERIFY(isIdle());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(partial), 10000);
        QCOMPARE(list()->count(), 2);
        QVERIFY(!child<QWidget>(row(0), "progressText")->isVisibleTo(row(0)));
        QVERIFY(child<QWidget>(row(0), "areaConvert")->isVisibleTo(row(0)));
        QCOMPARE(answerer.notes.size(), 2);
    }

    // Clear List during a merge stops it first: the list empties, no partial output is left and
    // the page is idle.
    void clearListStopsTheMerge()
    {
        QVERIFY(addFiles({m_a, m_b}));
        m_ffmpeg->setMode("hang");
        QTest::mouseClick(startButton(), Qt::LeftButton);
        const QString partial = m_output + "/merged__a.MP4";
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(partial), 10000);
        ModalAnswerer answerer([](QWidget *box) {
            key_click(box, Qt::Key_Return);
            return box_text(box);
        });
        QTest::mouseClick(child<QPushButton>(page(), "btnClearList"), Qt::LeftButton);
        QTRY_COMPARE(list()->count(), 0);
        QVERIFY(isIdle());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(partial), 10000);
        QCOMPARE(answerer.notes.size(), 1);
        QVERIFY(!JobManager::instance()->getJob(page()->getMergeJobId()));
    }

    // A merge that fails after writing some of its output shows the support message once, leaves
    // no output behind, resets the rows and keeps them; the next press starts a new job.
    void failedMerge()
    {
        QVERIFY(addFiles({m_a, m_b}));
        m_ffmpeg->setMode("partial");
        ModalAnswerer answerer([](QWidget *box) {
            const QString text = box_text(box);
            key_click(box, Qt::Key_Escape);
            return text;
        });
        QTest::mouseClick(startButton(), Qt::LeftButton);
        const int first = page()->getMergeJobId();
        QTRY_VERIFY_WITH_TIMEOUT(isIdle(), 20000);
        QCOMPARE(answerer.notes.size(), 1);
        QVERIFY2(answerer.notes.first().contains("Failed to merge. Please contact us via email"),
                 qPrintable(answerer.notes.first()));
        QVERIFY(
            answerer.notes.first().contains(UrlConfig::instance()->supportEmail().toHtmlEscaped()));
        QCOMPARE(list()->count(), 2);
        QVERIFY(!child<QWidget>(row(1), "progressText")->isVisibleTo(row(1)));
        QVERIFY(mergedFiles(m_output).isEmpty());

        QTest::mouseClick(startButton(), Qt::LeftButton);
        QVERIFY(page()->getMergeJobId() != first);
        QTRY_VERIFY_WITH_TIMEOUT(isIdle(), 20000);
        QCOMPARE(answerer.notes.size(), 2);
    }
};

QTEST_MAIN(TestAVMergerPage)
#include "tst_av_merger_page.moc"
