// What becomes of an export on the enhancer road when its name or its folders make trouble, or the
// history cannot be written: inside the window with every page, through the page's Export All,
// with real ffmpeg, rnnoise and the real history database. No result is ever lost, and the row's
// filing outcome and failure line say where it is.
// TONVEXA_TEST_NEEDS_DISPLAY (QtWebEngine does not run on the offscreen platform)

#include "pages/av_enhancer/av_enhancer_page.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "media/job_manager.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/common/add_file_runner.h"
#include "platform/qcef_view.h"
#include "widgets/std_button.h"
#include "widgets/std_icon_dropdown.h"

#include "filing_test_helpers.h"
#include "media_factory.h"
#include "webengine_test_setup.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(FilingOutcome::State)

using widget_test::child;

namespace {

constexpr int kRunMs = 90000;

const QString kCjk = QString::fromUtf8("\xe5\xa4\x9c"); // 3 bytes in UTF-8

// Makes the folder of unfiled outputs impossible to create while it lives: a file has its name.
class UnfiledBlocked
{
public:
    explicit UnfiledBlocked(const QString &aside)
        : m_folder(QDir::cleanPath(StoragePath::unfiledOutputPath()))
        , m_aside(aside)
    {
        m_blocked = QDir().rename(m_folder, m_aside) && write_all(m_folder, "not a folder");
    }
    ~UnfiledBlocked()
    {
        if (QFile::remove(m_folder))
            QDir().rename(m_aside, m_folder);
    }
    bool isBlocked() const { return m_blocked; }

private:
    QString m_folder;
    QString m_aside;
    bool m_blocked = false;
};

} // namespace

class TestEnhancerRoadOutcomes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void noResultIsLost_data();
    void noResultIsLost();

private:
    template<class T = QWidget> T *part(const char *name) const { return child<T>(m_page, name); }
    AVEnhancerListWidget *list() const { return m_page->listWidget(); }

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    StandInWindow *m_window = nullptr;
    AVEnhancerPage *m_page = nullptr;
};

void TestEnhancerRoadOutcomes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString pages = QString::fromLocal8Bit(qgetenv("TONVEXA_BUILD_DIR")) + "/Resources/web";
    QVERIFY2(QFile::exists(pages + "/waveform.html"),
             "the waveform page is missing: build tonvexa_web");
    QCefView::setLocalPagesFolder(pages);
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));

    m_window = &test_window();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_page = m_window->findChild<AVEnhancerPage *>("audioEnhancerPage");
    QVERIFY(m_page);
}

void TestEnhancerRoadOutcomes::init()
{
    m_window->showPage(WindowPage::Enhancer);
    part<StdButton>("btnProcessing")->click();
}

void TestEnhancerRoadOutcomes::cleanup()
{
    list()->removeAll();
    m_page->updateUI();
    QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
}

void TestEnhancerRoadOutcomes::cleanupTestCase()
{
    widget_test::reject_visible_dialogs();
}

void TestEnhancerRoadOutcomes::noResultIsLost_data()
{
    QTest::addColumn<QString>("base"); // of the added file, a WAV
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<FilingOutcome::State>("outcome");
    QTest::addColumn<QString>("expected"); // the name of the result, where it is

    const QString name250 = kCjk.repeated(83) + "a";  // 250 bytes
    const QString name251 = kCjk.repeated(83) + "aa"; // 251 bytes: 256 with ".flac"
    QTest::newRow("250-byte name") << name250 << "MP3"
                                   << "" << FilingOutcome::Filed << kCjk.repeated(81) + ".mp3";
    QTest::newRow("250-byte name exported again")
        << name250 << "MP3"
        << "taken" << FilingOutcome::Filed << kCjk.repeated(81) + "(1).mp3";
    QTest::newRow("name past 255 bytes with the new suffix")
        << name251 << "FLAC"
        << "" << FilingOutcome::Filed << kCjk.repeated(80) + ".flac";
    QTest::newRow("output folder refuses: kept in unfiled")
        << name251 << "FLAC"
        << "folder" << FilingOutcome::Kept << kCjk.repeated(80) + ".flac";
    QTest::newRow("unfiled refuses too: left where it is")
        << "lecture"
        << "MP3"
        << "unfiled" << FilingOutcome::LeftInPlace << "";
    QTest::newRow("history locked: saved, not recorded")
        << "lecture"
        << "MP3"
        << "locked" << FilingOutcome::NotRecorded << "lecture.mp3";
}

void TestEnhancerRoadOutcomes::noResultIsLost()
{
    QFETCH(QString, base);
    QFETCH(QString, format);
    QFETCH(QString, trouble);
    QFETCH(FilingOutcome::State, outcome);
    QFETCH(QString, expected);

    QString out = use_new_output_folder(m_dir.path());
    if (trouble == "taken")
        QVERIFY(write_all(out + "/" + kCjk.repeated(81) + ".mp3", "older"));
    if (trouble == "folder" || trouble == "unfiled")
        StoragePath::setStoragePath(out = "/proc");
    std::unique_ptr<UnfiledBlocked> unfiled;
    if (trouble == "unfiled") {
        unfiled = std::make_unique<UnfiledBlocked>(m_dir.filePath("unfiled-aside"));
        QVERIFY(unfiled->isBlocked());
    }
    const QString input = m_media->toneInNoise(base + ".wav", 220.0, 1.0);
    QVERIFY2(!input.isEmpty(), qPrintable(m_media->lastError()));

    QSignalSpy added(m_page->addFileRunner(), &AddFileRunner::sActionFinished);
    m_page->doAddFileAsync({input});
    QVERIFY(added.wait(kRunMs));
    QCOMPARE(list()->count(), 1);
    part<StdIconDropdown>("outputformat_cBox")->setCurrentText(format);
    AVEnhancerListItemWidget *row = list()->rowAt(0);
    const int recordsBefore =
        Database::instance()->getConvertHistoryItems(Database::Enhancer).size();

    // What the filing says, taken while the row still holds it (a finished row leaves the list):
    // a success reports 100 % before its end.
    FilingOutcome said;
    bool ended = false;
    QObject watch;
    connect(JobManager::instance(), &JobManager::jobProgressUpdated, &watch,
            [&](int jobId, double percent) {
                if (jobId == row->getJobId() && percent >= 100.0)
                    said = row->item()->filingOutcome();
            });
    connect(JobManager::instance(), &JobManager::jobStateChanged, &watch,
            [&](int jobId, AbstractJob::JobState state) {
                if (jobId != row->getJobId()
                    || (state != AbstractJob::Finished && state != AbstractJob::Failed))
                    return;
                if (state == AbstractJob::Failed)
                    said = row->item()->filingOutcome();
                ended = true;
            });

    std::unique_ptr<HistoryLock> lock;
    if (trouble == "locked") {
        lock = std::make_unique<HistoryLock>();
        QVERIFY(lock->isHeld());
    }
    QTest::mouseClick(part<QPushButton>("btnConvertAll"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(ended, kRunMs);
    lock.reset();

    QCOMPARE(said.state, outcome);
    // The result is whole where the outcome says, under a name the file system takes.
    QVERIFY2(QFileInfo(said.path).size() > 0, qPrintable(said.path));
    QVERIFY(QFileInfo(said.path).fileName().toUtf8().size() <= 255);
    const auto records = Database::instance()->getConvertHistoryItems(Database::Enhancer);
    QCOMPARE(records.size(), recordsBefore + (outcome == FilingOutcome::Filed ? 1 : 0));
    // A row with something to say stays in the list and says it on its failure line, with the
    // whole text and where the result is in the line's tool tip.
    QTRY_COMPARE(list()->count(), outcome == FilingOutcome::Filed ? 0 : 1);
    if (outcome != FilingOutcome::Filed) {
        auto *line = child<QLabel>(row, "contactSupportTeam");
        QVERIFY(!line->isHidden());
        QVERIFY(!row->failure().line.isEmpty());
        // As it fits the row: its closing mark kept with the word before it, what goes past the
        // row's height elided before the mark.
        const QString shown = line->text().replace(QChar::Nbsp, ' ').replace('\n', ' ');
        const int cut = shown.indexOf(QChar(0x2026));
        if (cut < 0)
            QCOMPARE(shown, row->failure().line);
        else
            QVERIFY2(row->failure().line.startsWith(shown.left(cut)) && shown.endsWith(" >"),
                     qPrintable(shown));
        QCOMPARE(line->toolTip(), said.userText());
        QVERIFY(line->toolTip().contains(QDir::toNativeSeparators(said.path)));
    }
    switch (outcome) {
    case FilingOutcome::Filed:
        QCOMPARE(said.path, out + "/" + expected);
        QCOMPARE(records.first().dest_path, said.path);
        QVERIFY(said.userText().isEmpty());
        if (trouble == "taken")
            QCOMPARE(read_all(out + "/" + kCjk.repeated(81) + ".mp3"), QByteArray("older"));
        break;
    case FilingOutcome::NotRecorded:
        QCOMPARE(said.path, out + "/" + expected);
        QVERIFY(said.userText().contains(said.path));
        break;
    case FilingOutcome::Kept:
        QCOMPARE(said.path, StoragePath::unfiledOutputPath() + expected);
        QVERIFY(said.userText().contains(said.path));
        QCOMPARE(row->getJobState(), AbstractJob::Failed);
        QFile::remove(said.path);
        break;
    default:
        // Still in the temporary folder, where the export job wrote it.
        QVERIFY(said.path.startsWith(StoragePath::defaultTempPath()));
        QVERIFY(said.userText().contains(said.path));
        QCOMPARE(row->getJobState(), AbstractJob::Failed);
        QFile::remove(said.path);
        break;
    }
}

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestEnhancerRoadOutcomes test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_enhancer_road_outcomes.moc"
