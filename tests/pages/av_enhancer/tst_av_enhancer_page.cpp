// The enhancer page inside the stand-in window, with the real add-file worker, job manager, denoise
// workers and history: its look, the list-wide format, the red dot, adding files and their rows,
// Export All / Cancel All while rows are still denoising, Clear List, the output folder, and the
// event pass after each new row that never nests one file inside another.

#include "pages/av_enhancer/av_enhancer_page.h"

#include "base/config.h"
#include "base/database.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "dialogs/question_dialog.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "enhancer/enhancer_scheduler.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/common/add_file_runner.h"
#include "pages/common/finished_wd.h"
#include "widgets/std_button.h"
#include "widgets/std_icon_dropdown.h"

#include "enhancer_test_helpers.h"
#include "enhancer_work_sampler.h"
#include "filing_test_helpers.h"
#include "history_test_helpers.h"
#include "main_window_test_helpers.h"
#include "media_factory.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using widget_test::child;

namespace {

constexpr int kRunMs = 60000;

// No job of the queue waits or runs.
bool nothing_runs()
{
    for (AbstractJob *job : JobManager::instance()->jobs()) {
        if (job->getJobState() == AbstractJob::Waiting
            || job->getJobState() == AbstractJob::Running)
            return false;
    }
    return true;
}

// The decoding calls the stand-in ffmpeg has seen (each writes a ".pcm").
int decode_calls(const FfmpegRecorder &recorder)
{
    int count = 0;
    for (const QStringList &call : recorder.calls())
        count += !call.isEmpty() && call.last().endsWith(".pcm");
    return count;
}

// Lets `denoise` denoise runs and `loudness` loudness steps run at once while it lives.
class SchedulerLimits
{
public:
    SchedulerLimits(int denoise, int loudness)
    {
        EnhancerScheduler *scheduler = EnhancerScheduler::instance();
        scheduler->setLimit(EnhancerScheduler::Kind::Denoise, denoise);
        scheduler->setLimit(EnhancerScheduler::Kind::Loudness, loudness);
    }
    ~SchedulerLimits()
    {
        EnhancerScheduler *scheduler = EnhancerScheduler::instance();
        const int cores = qMax(1, QThread::idealThreadCount());
        scheduler->setLimit(EnhancerScheduler::Kind::Denoise, cores);
        scheduler->setLimit(EnhancerScheduler::Kind::Loudness, cores);
    }
};

// Answers the next modal dialog of the page's call with its Yes (QuestionDialog) or Delete button.
bool answer_yes(const std::function<void()> &call)
{
    return widget_test::with_modal([](QWidget *modal) { static_cast<QDialog *>(modal)->done(1); },
                                   call);
}

} // namespace

class TestAVEnhancerPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void freshPage();
    void comboFormatReachesNewRows();
    void redDotForEnhancerItemsOnly_data();
    void redDotForEnhancerItemsOnly();
    void addingFilesMakesRows();
    void denoisingRowsCountAsRunning();
    void exportAllKeepsToTheBound();
    void cancelAllEndsWaitingWork();
    void removalsCutRowsOffFirst_data();
    void removalsCutRowsOffFirst();
    void clearFinishedListDeletesFilesWhenAsked_data();
    void clearFinishedListDeletesFilesWhenAsked();
    void unwritableOutputFolderIsRefused();
    void manyFilesNeverNest();
    void rowsHaveFormsNearTheView();

private:
    AVEnhancerListWidget *list() const { return m_page->listWidget(); }
    template<class T = QWidget> T *part(const char *name) const { return child<T>(m_page, name); }
    // Adds the files through the page's worker and waits for the action's end.
    bool add(const QStringList &files)
    {
        QSignalSpy done(m_page->addFileRunner(), &AddFileRunner::sActionFinished);
        m_page->doAddFileAsync(files);
        return done.count() > 0 || done.wait(kRunMs);
    }
    // What the worker would hand over for `file`.
    AVFileParseWorker::AVFileInfo infoOf(const QString &file) const
    {
        AVFileParseWorker::AVFileInfo info;
        info.path = file;
        FFProbe probe;
        if (probe.run(file, 10000))
            info.mediaInfo = probe.getMediaInfo();
        return info;
    }
    AVEnhancerListItemWidget *row(int i) const { return list()->rowAt(i); }

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    std::unique_ptr<FfmpegRecorder> m_recorder;
    StandInWindow *m_window = nullptr;
    AVEnhancerPage *m_page = nullptr;
    QString m_voice;
    QString m_video;
};

void TestAVEnhancerPage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    m_voice = m_media->toneInNoise("voice.wav", 220.0, 1.0, 48000, 1, 0.05);
    m_video = m_media->video("clip.mp4", QSize(160, 120), 25, 1.0, true);
    QVERIFY2(!m_voice.isEmpty() && !m_video.isEmpty(), qPrintable(m_media->lastError()));
    m_recorder = std::make_unique<FfmpegRecorder>(m_dir.filePath("app"), m_media->ffmpegPath());
    set_external_program_dir(m_dir.filePath("app"));
    Config::instance()->enableUltrafastConversion(false);

    m_window = &test_window();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_page = m_window->findChild<AVEnhancerPage *>("audioEnhancerPage");
    QVERIFY(m_page);
}

void TestAVEnhancerPage::init()
{
    m_recorder->clear();
    Config::instance()->setEnhancerSetting(false, false);
    use_new_output_folder(m_dir.path());
    part<StdButton>("btnProcessing")->click();
    m_window->showPage(WindowPage::Enhancer);
}

void TestAVEnhancerPage::cleanup()
{
    list()->removeAll();
    m_page->updateUI();
    QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
    widget_test::reject_visible_dialogs();
}

void TestAVEnhancerPage::cleanupTestCase()
{
    set_external_program_dir(QString());
}

void TestAVEnhancerPage::freshPage()
{
    QVERIFY(part("page_processing_add_file")->isVisible());
    QVERIFY(!part("page_processing_list")->isVisible());
    QVERIFY(part("page_processing")->isVisible() && !part("page_finished")->isVisible());
    QVERIFY(part<StdButton>("btnProcessing")->isChecked()
            && !part<StdButton>("btnFinished")->isChecked());
    QCOMPARE(part<StdButton>("btnProcessing")->text(), QString("Processsing"));
    auto *combo = part<StdIconDropdown>("outputformat_cBox");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, QStringList({"FLAC", "WAV", "MP3"}));
    QCOMPARE(combo->currentText(), QString("MP3"));
    QCOMPARE(m_page->outputFormat().suffix, QString("MP3"));
    QCOMPARE(m_page->outputFormat().mediaType, 0);
    auto *exportAll = part<QPushButton>("btnConvertAll");
    QCOMPARE(exportAll->text(), QString("Export All"));
    QVERIFY(!exportAll->isEnabled());
    QCOMPARE(QDir::cleanPath(part<QLineEdit>("path_edit")->text()),
             QDir::cleanPath(StoragePath::storagePath()));

    // The tabs switch the content; the group keeps one checked.
    QTest::mouseClick(part<StdButton>("btnFinished"), Qt::LeftButton);
    QVERIFY(part("page_finished")->isVisible() && !part("page_processing")->isVisible());
    QVERIFY(!part<StdButton>("btnProcessing")->isChecked());
    QTest::mouseClick(part<StdButton>("btnFinished"), Qt::LeftButton);
    QVERIFY(part<StdButton>("btnFinished")->isChecked());
}

void TestAVEnhancerPage::comboFormatReachesNewRows()
{
    auto *combo = part<StdIconDropdown>("outputformat_cBox");
    QSignalSpy changed(m_page, &AVEnhancerPage::sOutputFormatChanged);
    combo->setCurrentText("WAV");
    combo->setCurrentText("WAV");
    QCOMPARE(changed.count(), 1);
    const auto fmt = changed.first().first().value<AVOutputFormat>();
    QCOMPARE(fmt.mediaType, 0);
    QCOMPARE(fmt.suffix, QString("WAV"));
    QCOMPARE(fmt.audioFormat.description, QString("Same as source"));

    m_page->onFileAdded(infoOf(m_voice));
    QCOMPARE(list()->count(), 1);
    auto *record = static_cast<AVEnhancerListWidgetItem *>(list()->item(0));
    QCOMPARE(record->getOutputFormat().suffix, QString("WAV"));
    QCOMPARE(record->sizeHint(), QSize(600, 116));

    // A later choice reaches the rows there are.
    combo->setCurrentText("FLAC");
    QCOMPARE(record->getOutputFormat().suffix, QString("FLAC"));
    combo->setCurrentText("MP3");
}

void TestAVEnhancerPage::redDotForEnhancerItemsOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("onFinishedTab");
    QTest::addColumn<bool>("dot");

    QTest::newRow("converter item") << int(Database::Convert) << false << false;
    QTest::newRow("enhancer item") << int(Database::Enhancer) << false << true;
    QTest::newRow("enhancer item, Finished open") << int(Database::Enhancer) << true << true;
}

void TestAVEnhancerPage::redDotForEnhancerItemsOnly()
{
    QFETCH(int, type);
    QFETCH(bool, onFinishedTab);
    QFETCH(bool, dot);

    auto *finished = part<StdButton>("btnFinished");
    if (onFinishedTab)
        QTest::mouseClick(finished, Qt::LeftButton);
    QVERIFY(!finished->redPoint()->isVisible());
    QVERIFY(add_history_record(m_dir.path(),
                               QString("out%1.mp3").arg(QTest::currentDataTag()).remove(' '),
                               Database::ConvertType(type))
                .id
            > 0);
    QCOMPARE(finished->redPoint()->isVisible(), dot);
    // Only a click on the tab hides it.
    QTest::mouseClick(part<StdButton>("btnProcessing"), Qt::LeftButton);
    QCOMPARE(finished->redPoint()->isVisible(), dot);
    QTest::mouseClick(finished, Qt::LeftButton);
    QVERIFY(!finished->redPoint()->isVisible());
}

void TestAVEnhancerPage::addingFilesMakesRows()
{
    // From the Finished tab, with another page in front.
    QTest::mouseClick(part<StdButton>("btnFinished"), Qt::LeftButton);
    m_window->showPage(WindowPage::Home);
    DialogAnswerer answerer;
    const int eventsBefore = queued_event_names().size();

    QVERIFY(add({m_voice, m_video, m_voice}));
    // The video is refused as unsupported; the same file twice gives two rows.
    QCOMPARE(answerer.failures, QStringList({m_video}));
    QCOMPARE(list()->count(), 2);
    // The page came to the front once for the action, not once per row.
    QCOMPARE(events_since(eventsBefore).count("home_enhancer"), 1);
    QCOMPARE(child<QStackedWidget>(m_window, "rightWd")->currentWidget(),
             static_cast<QWidget *>(m_page));
    QVERIFY(part<StdButton>("btnProcessing")->isChecked() && part("page_processing")->isVisible());
    QVERIFY(part("page_processing_list")->isVisible()
            && !part("page_processing_add_file")->isVisible());
    for (int i = 0; i < 2; ++i) {
        QVERIFY(row(i));
        QCOMPARE(row(i)->item()->getFileName(), m_voice);
        QCOMPARE(row(i)->item()->getOutputFormat().suffix, QString("MP3"));
    }
    QVERIFY(part<QPushButton>("btnConvertAll")->isEnabled());

    // A drop of a web address adds nothing.
    QVERIFY(add({QUrl("https://example.com/a.mp3").toLocalFile()}));
    QCOMPARE(list()->count(), 2);
}

void TestAVEnhancerPage::denoisingRowsCountAsRunning()
{
    // The WAV step of each denoise run waits, so the rows are still denoising throughout.
    m_recorder->setWavDelay(3);
    m_page->onFileAdded(infoOf(m_voice));
    m_page->onFileAdded(infoOf(m_voice));
    auto *exportAll = part<QPushButton>("btnConvertAll");

    QTest::mouseClick(exportAll, Qt::LeftButton);
    QVERIFY(
        QTest::qWaitFor([&] { return m_recorder->callsWith("-filter:a").size() == 2; }, kRunMs));
    QCOMPARE(row(0)->getJobId(), -1);
    QVERIFY(m_page->hasRunningItem());
    QCOMPARE(exportAll->text(), QString("Cancel All"));
    QVERIFY(!part<QPushButton>("allSettingBtn")->isEnabled());

    // Export All again reaches the Cancel All question; No keeps the runs.
    QVERIFY(widget_test::with_modal([](QWidget *modal) { static_cast<QDialog *>(modal)->done(0); },
                                    [&] { QTest::mouseClick(exportAll, Qt::LeftButton); }));
    QVERIFY(row(0)->isRunning() && row(1)->isRunning());

    QVERIFY(answer_yes([&] { QTest::mouseClick(exportAll, Qt::LeftButton); }));
    // Every stage of every row stopped at once.
    QVERIFY(nothing_runs());
    QVERIFY(!row(0)->isRunning() && !row(1)->isRunning());
    QCOMPARE(int(row(0)->getJobState()), int(AbstractJob::New));
    QCOMPARE(exportAll->text(), QString("Export All"));
    QVERIFY(part<QPushButton>("allSettingBtn")->isEnabled());
    // The stopped runs never export and leave no file.
    QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
    QTRY_VERIFY2(enhancer_run_files().isEmpty(), qPrintable(enhancer_run_files().join(' ')));
    QVERIFY(m_recorder->callsWith("-hide_banner").isEmpty());
    QCOMPARE(row(0)->getJobId(), -1);
}

void TestAVEnhancerPage::exportAllKeepsToTheBound()
{
    // One place a core, by default.
    EnhancerScheduler *scheduler = EnhancerScheduler::instance();
    const int cores = qMax(1, QThread::idealThreadCount());
    QCOMPARE(scheduler->limit(EnhancerScheduler::Kind::Denoise), cores);
    QCOMPARE(scheduler->limit(EnhancerScheduler::Kind::Loudness), cores);
    // Here two places of each, for six rows with Auto Volume.
    const SchedulerLimits limits(2, 2);
    Config::instance()->setEnhancerSetting(false, true);
    const int rows = 6;
    for (int i = 0; i < rows; ++i)
        m_page->onFileAdded(infoOf(m_voice));
    const auto historyCount = [] {
        return Database::instance()->getConvertHistoryItems(Database::Enhancer).size();
    };
    const int historyBefore = historyCount();

    // The rows whose denoise runs start, in the order they start (rows leave the list as they
    // finish: each is known by its work).
    QList<QObject *> works;
    for (int i = 0; i < rows; ++i)
        works << row(i)->enhanceRun();
    QList<int> started;
    QObject watch;
    connect(scheduler, &EnhancerScheduler::sUnitStarted, &watch, [&](EnhancerUnit *unit) {
        if (unit->kind() == EnhancerUnit::Kind::Denoise && works.contains(unit->parent()))
            started << works.indexOf(unit->parent());
    });
    EnhancerWorkSampler sampler;
    QTest::mouseClick(part<QPushButton>("btnConvertAll"), Qt::LeftButton);
    // Every row shows its turn to come, the first two work, the others wait in list order.
    for (int i = 0; i < rows; ++i) {
        QVERIFY(child<QWidget>(row(i), "widget_converting")->isVisible());
        QCOMPARE(child<QLabel>(row(i), "progressText")->text(), QString("Waiting"));
    }
    QTRY_COMPARE(scheduler->runningCount(EnhancerScheduler::Kind::Denoise), 2);
    QCOMPARE(scheduler->waitingCount(EnhancerScheduler::Kind::Denoise), rows - 2);
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), rows, 4 * kRunMs);
    QCOMPARE(started, (QList<int> {0, 1, 2, 3, 4, 5}));
    QVERIFY(QTest::qWaitFor([&] { return list()->count() == 0; }, 4 * kRunMs));
    sampler.stop();

    QCOMPARE(historyCount(), historyBefore + rows);
    QVERIFY2(sampler.mostDenoiseRuns() >= 1 && sampler.mostDenoiseRuns() <= 2,
             qPrintable(QString::number(sampler.mostDenoiseRuns())));
    QVERIFY2(sampler.mostLoudnessChildren() >= 1 && sampler.mostLoudnessChildren() <= 2,
             qPrintable(QString::number(sampler.mostLoudnessChildren())));
    QCOMPARE(decode_calls(*m_recorder), rows);
}

void TestAVEnhancerPage::cancelAllEndsWaitingWork()
{
    const SchedulerLimits limits(2, 2);
    EnhancerScheduler *scheduler = EnhancerScheduler::instance();
    // The two runs that start hang in their decoding; the other three wait for a place.
    m_recorder->setPcmHang();
    const int rows = 5;
    for (int i = 0; i < rows; ++i)
        m_page->onFileAdded(infoOf(m_voice));
    auto *exportAll = part<QPushButton>("btnConvertAll");
    QTest::mouseClick(exportAll, Qt::LeftButton);
    QTRY_COMPARE(scheduler->runningCount(EnhancerScheduler::Kind::Denoise), 2);
    QTRY_COMPARE_WITH_TIMEOUT(decode_calls(*m_recorder), 2, kRunMs);
    QCOMPARE(scheduler->waitingCount(EnhancerScheduler::Kind::Denoise), rows - 2);
    QCOMPARE(exportAll->text(), QString("Cancel All"));

    QVERIFY(answer_yes([&] { QTest::mouseClick(exportAll, Qt::LeftButton); }));
    // At once: nothing waits, every row offers Enhance again.
    QCOMPARE(scheduler->waitingCount(EnhancerScheduler::Kind::Denoise), 0);
    for (int i = 0; i < rows; ++i) {
        QVERIFY(!row(i)->isRunning());
        QVERIFY(child<QWidget>(row(i), "widget_convert")->isVisible());
    }
    QCOMPARE(exportAll->text(), QString("Export All"));
    // The running ones end too, with their children and files; the waiting ones never start.
    QTRY_COMPARE(scheduler->runningCount(EnhancerScheduler::Kind::Denoise), 0);
    QTRY_COMPARE(enhancer_denoise_threads_now(), 0);
    QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
    for (qint64 pid : m_recorder->pids())
        QTRY_VERIFY(process_ended(pid));
    QTRY_VERIFY2(enhancer_run_files().isEmpty(), qPrintable(enhancer_run_files().join(' ')));
    QCOMPARE(decode_calls(*m_recorder), 2);
}

void TestAVEnhancerPage::removalsCutRowsOffFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Clear List") << "clear";
    QTest::newRow("Delete key") << "delete";
    QTest::newRow("row's remove button") << "button";
}

void TestAVEnhancerPage::removalsCutRowsOffFirst()
{
    QFETCH(QString, how);

    m_recorder->setWavDelay(2);
    m_page->onFileAdded(infoOf(m_voice));
    m_page->onFileAdded(infoOf(m_voice));
    QTest::mouseClick(part<QPushButton>("btnConvertAll"), Qt::LeftButton);
    QVERIFY(
        QTest::qWaitFor([&] { return m_recorder->callsWith("-filter:a").size() == 2; }, kRunMs));

    QList<QPointer<AVEnhancerListItemWidget>> rows {row(0), row(1)};
    if (how == "clear") {
        QVERIFY(answer_yes(
            [&] { QTest::mouseClick(part<QPushButton>("btnClearList"), Qt::LeftButton); }));
        QCOMPARE(list()->count(), 0);
    } else {
        list()->setCurrentRow(0);
        if (how == "delete")
            QTest::keyClick(list(), Qt::Key_Delete);
        else
            rows[0]->onBtnRemoveItemClicked();
        QCOMPARE(list()->count(), 1);
        QCOMPARE(row(0), rows[1].data());
        rows.removeLast();
    }
    // Their work stopped at once.
    if (how == "clear")
        QVERIFY(nothing_runs());
    // The widgets go later; until then they hold no record that is gone.
    for (const auto &gone : qAsConst(rows)) {
        QVERIFY(gone);
        QVERIFY(!gone->item());
        QVERIFY(!gone->isRunning());
    }
    QCOMPARE(part<QPushButton>("btnConvertAll")->isEnabled(), how != "clear");
    QCOMPARE(part("page_processing_add_file")->isVisible(), how == "clear");
    // The runs of removed rows end without an export; their widgets are gone.
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const auto &gone : qAsConst(rows))
                if (gone)
                    return false;
            return true;
        },
        kRunMs));
    if (how == "clear") {
        QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
        QTRY_VERIFY2(enhancer_run_files().isEmpty(), qPrintable(enhancer_run_files().join(' ')));
    } else {
        // The row that stays works on.
        QVERIFY(row(0)->isRunning());
    }
}

void TestAVEnhancerPage::clearFinishedListDeletesFilesWhenAsked_data()
{
    QTest::addColumn<bool>("alsoDelete");
    QTest::newRow("keep files") << false;
    QTest::newRow("also delete the files") << true;
}

void TestAVEnhancerPage::clearFinishedListDeletesFilesWhenAsked()
{
    QFETCH(bool, alsoDelete);

    clear_history();
    const auto mine = add_history_record(m_dir.path(), "enhanced.mp3", Database::Enhancer);
    const auto hidden = add_history_record(m_dir.path(), "other name.mp3", Database::Enhancer);
    const auto converted = add_history_record(m_dir.path(), "converted.mp4", Database::Convert);
    QVERIFY(mine.id > 0 && hidden.id > 0 && converted.id > 0);
    QTest::mouseClick(part<StdButton>("btnFinished"), Qt::LeftButton);
    // A search that hides one of them changes nothing of what is cleared.
    part<FinishedWd>("page_finished")->onSearchEditChanged("enhanced");

    QVERIFY(widget_test::with_modal(
        [&](QWidget *modal) {
            auto *question = qobject_cast<StdDeleteFileQuestionDialog *>(modal);
            QVERIFY(question);
            question->setAlsoDeleteFile(alsoDelete);
            question->done(1);
        },
        [&] { QTest::mouseClick(part<QPushButton>("btnClearList"), Qt::LeftButton); }));

    QVERIFY(Database::instance()->getConvertHistoryItems(Database::Enhancer).isEmpty());
    QCOMPARE(Database::instance()->getConvertHistoryItems(Database::Convert).size(), 1);
    QCOMPARE(QFile::exists(mine.dest_path), !alsoDelete);
    QCOMPARE(QFile::exists(hidden.dest_path), !alsoDelete);
    QVERIFY(QFile::exists(converted.dest_path));
    QVERIFY(part<FinishedWd>("page_finished")->isListEmpty());

    // An empty list asks nothing.
    QTest::mouseClick(part<QPushButton>("btnClearList"), Qt::LeftButton);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestAVEnhancerPage::unwritableOutputFolderIsRefused()
{
    const QString before = StoragePath::storagePath();
    QString warning;
    bool picked = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *files = qobject_cast<QFileDialog *>(w); files && !picked) {
                picked = true;
                files->setDirectory("/proc");
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            } else if (auto *box = qobject_cast<QMessageBox *>(w)) {
                warning = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    answer.start(20);
    QTest::mouseClick(part<QPushButton>("btnChangeFolder"), Qt::LeftButton);
    answer.stop();

    QVERIFY(picked);
    QCOMPARE(QDir::cleanPath(StoragePath::storagePath()), QDir::cleanPath(before));
    QVERIFY2(warning.startsWith("Unable to write file proc"), qPrintable(warning));
    QCOMPARE(StoragePath::storagePath(), before);
    QCOMPARE(QDir::cleanPath(part<QLineEdit>("path_edit")->text()), QDir::cleanPath(before));
}

void TestAVEnhancerPage::manyFilesNeverNest()
{
    // Each row is made at the same depth of the call stack, in the order the files came, however
    // many files are waiting.
    const AVFileParseWorker::AVFileInfo info = infoOf(m_voice);
    constexpr int kFiles = 1000;
    QVector<quintptr> depths;
    QObject context;
    connect(list()->model(), &QAbstractItemModel::rowsInserted, &context, [&] {
        int marker = 0;
        depths << reinterpret_cast<quintptr>(&marker);
    });
    for (int i = 0; i < kFiles; ++i) {
        AVFileParseWorker::AVFileInfo numbered = info;
        numbered.path = m_voice + QString("?%1").arg(i);
        QMetaObject::invokeMethod(m_page, "onFileAdded", Qt::QueuedConnection,
                                  Q_ARG(AVFileParseWorker::AVFileInfo, numbered));
    }
    QVERIFY(QTest::qWaitFor([&] { return list()->count() == kFiles; }, kRunMs));
    const auto [low, high] = std::minmax_element(depths.cbegin(), depths.cend());
    QVERIFY2(*high - *low < 16 * 1024,
             qPrintable(QString("stack spread %1 bytes").arg(*high - *low)));
    for (int i = 0; i < kFiles; i += 99)
        QCOMPARE(static_cast<AVEnhancerListWidgetItem *>(list()->item(i))->getFileName(),
                 m_voice + QString("?%1").arg(i));
}

void TestAVEnhancerPage::rowsHaveFormsNearTheView()
{
    // Wide enough for a row's columns at full width.
    const QSize size = m_window->size();
    const auto restore = qScopeGuard([&] { m_window->resize(size); });
    m_window->resize(1400, 900);
    // Row 0's file goes before its Enhance, so that the row fails while it lies far from the view.
    const QString gone = m_dir.filePath("gone.wav");
    QVERIFY(QFile::copy(m_voice, gone));
    constexpr int kRows = 60;
    const AVFileParseWorker::AVFileInfo info = infoOf(m_voice);
    m_page->onFileAdded(infoOf(gone));
    for (int i = 1; i < kRows; ++i)
        m_page->onFileAdded(info);
    QVERIFY(QFile::remove(gone));
    const auto withForm = [&] {
        QList<int> rows;
        for (int i = 0; i < kRows; ++i) {
            if (row(i)->hasForm())
                rows << i;
        }
        return rows;
    };
    // Once the list has laid out its rows, the page shows the newest; those far above have no
    // form.
    QTRY_VERIFY(withForm().contains(kRows - 1) && !withForm().contains(1));
    QVERIFY2(withForm().size() < 20, qPrintable(QString::number(withForm().size())));

    QSignalSpy running(row(0), &AVEnhancerListItemWidget::sRunningChanged);
    row(0)->onBtnConvertClicked();
    QTRY_VERIFY_WITH_TIMEOUT(running.count() == 2, kRunMs);
    QCOMPARE(row(0)->getJobState(), AbstractJob::Failed);
    part<StdIconDropdown>("outputformat_cBox")->setCurrentText("WAV");
    const QImage atOnce = row(kRows - 1)->grab().toImage();

    list()->scrollToTop();
    // Built as it comes into view, before it is painted, with what happened to it meanwhile.
    QVERIFY(row(0)->hasForm() && row(1)->hasForm());
    for (int i : {0, 1}) {
        auto *format = child<QLabel>(row(i), "lblOutputFormat");
        QCOMPARE(format->text(), QString("WAV"));
        QVERIFY(format->property("modified").toBool());
    }
    QVERIFY(child<QWidget>(row(0), "widget_finished")->isVisible());
    QVERIFY(child<QWidget>(row(0), "contactSupportTeam")->isVisible());
    QVERIFY(!child<QWidget>(row(0), "widget_convert")->isVisible());
    QVERIFY(child<QWidget>(row(1), "widget_convert")->isVisible());
    // The same file's row looks the same, built on the way into view or at once.
    QCOMPARE(row(1)->grab().toImage(), atOnce);
    QTRY_VERIFY(!withForm().contains(kRows - 1));

    // A row being renamed keeps its form however far the list scrolls; the name stays with the
    // row once it has gone.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTest::mouseClick(child<QPushButton>(row(1), "btnRename"), Qt::LeftButton);
    auto *editor = child<QLineEdit>(row(1), "lineEditRename");
    QTRY_VERIFY(editor->hasFocus());
    editor->setText("renamed");
    list()->scrollToBottom();
    QTRY_VERIFY(!row(0)->hasForm());
    QVERIFY(row(1)->hasForm());
    QCOMPARE(editor->text(), QString("renamed"));
    QTest::keyClick(editor, Qt::Key_Return);
    list()->setFocus();
    list()->verticalScrollBar()->setValue(list()->verticalScrollBar()->value() - 1);
    QTRY_VERIFY(!row(1)->hasForm());
    list()->scrollToTop();
    QCOMPARE(child<QLabel>(row(1), "fileName")->text(), QString("renamed"));
    QCOMPARE(row(1)->item()->getNewFileName(), QString("renamed"));
    part<StdIconDropdown>("outputformat_cBox")->setCurrentText("MP3");
}

QTEST_MAIN(TestAVEnhancerPage)
#include "tst_av_enhancer_page.moc"
