// File names through the enhancer page inside the stand-in window, everything real (ffprobe,
// ffmpeg, the history database): names that are not UTF-8 are added, given or found in a folder,
// and exported; whatever cannot be added is listed in the failure dialog with its reason.

#include "pages/av_enhancer/av_enhancer_page.h"

#include "base/config.h"
#include "base/database.h"
#include "common/file_name_codec.h"
#include "dialogs/add_file_failed_dialog.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "widgets/std_button.h"

#include "filing_test_helpers.h"
#include "history_test_helpers.h"
#include "media_factory.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>

using widget_test::child;

namespace {

constexpr int kRunMs = 90000;

// The names in a folder as the file system holds them, sorted.
QList<QByteArray> raw_names(const QString &folder)
{
    QList<QByteArray> names;
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Confirms each failure dialog as it shows, noting "path: reason" for every file it lists.
struct FailureWatcher
{
    QTimer timer;
    QStringList listed;
    int dialogs = 0;

    FailureWatcher()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *failed = qobject_cast<AddFileFailedDialog *>(w);
                if (!failed || !failed->isVisible())
                    continue;
                ++dialogs;
                QAbstractItemModel *model = child<QListView>(failed, "listView")->model();
                for (int i = 0; model && i < model->rowCount(); ++i)
                    listed << model->index(i, 0).data().toString() + ": "
                                  + model->index(i, 0)
                                        .data(AddFileFailedDialog::ReasonRole)
                                        .toString();
                QTest::mouseClick(child<QPushButton>(failed, "btnYes"), Qt::LeftButton);
            }
        });
        timer.start();
    }
};

} // namespace

class TestEnhancerFileNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void addedAndExported_data();
    void addedAndExported();
    void refusalsAreListedWithTheirReasons();

private:
    AVEnhancerListWidget *list() const { return m_page->listWidget(); }
    bool add(const QStringList &files)
    {
        QSignalSpy done(m_page->addFileRunner(), &AddFileRunner::sActionFinished);
        m_page->doAddFileAsync(files);
        return done.count() > 0 || done.wait(kRunMs);
    }
    QString rowFile(int i) const
    {
        return static_cast<AVEnhancerListWidgetItem *>(list()->item(i))->getFileName();
    }

    QTemporaryDir m_dir;
    StandInWindow *m_window = nullptr;
    AVEnhancerPage *m_page = nullptr;
};

void TestEnhancerFileNames::initTestCase()
{
    // As the program does at start.
    QVERIFY(install_file_name_codec());
    QVERIFY(m_dir.isValid());
    Config::instance()->enableUltrafastConversion(false);
    Config::instance()->setEnhancerSetting(true, false);

    m_window = &test_window();
    // In front, as in the main window after start.
    m_window->showPage(WindowPage::Enhancer);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_page = m_window->findChild<AVEnhancerPage *>("audioEnhancerPage");
    QVERIFY(m_page);
}

void TestEnhancerFileNames::cleanup()
{
    list()->removeAll();
    m_page->updateUI();
    QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, kRunMs));
    widget_test::reject_visible_dialogs();
}

void TestEnhancerFileNames::addedAndExported_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("outputBase"); // the exported file's name without suffix
    QTest::newRow("broken bytes") << QByteArray("bad\xff\xfe.wav")
                                  << QString::fromUtf8("bad\xc3\xbf\xc3\xbe");
    QTest::newRow("latin-1") << QByteArray("caf\xe9 au lait.wav")
                             << QString::fromUtf8("caf\xc3\xa9 au lait");
    QTest::newRow("utf-8") << QByteArray("na\xc3\xafve.wav") << QString::fromUtf8("na\xc3\xafve");
}

void TestEnhancerFileNames::addedAndExported()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, outputBase);
    const QString folder = m_dir.filePath(QString("in-%1").arg(QTest::currentDataTag()));
    MediaFactory media(folder);
    const QString file = media.toneInNoise(QFile::decodeName(name), 220.0, 1.0, 48000, 1, 0.05);
    QVERIFY2(!file.isEmpty(), qPrintable(media.lastError()));
    QCOMPARE(raw_names(folder), QList<QByteArray> {name});

    // Given by its path, and found in its folder: a row each, whose file is that very file.
    FailureWatcher watcher;
    QVERIFY(add({file}));
    QVERIFY(add({folder}));
    QCOMPARE(watcher.dialogs, 0);
    QCOMPARE(list()->count(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(QFile::encodeName(rowFile(i)), QFile::encodeName(folder) + "/" + name);
    QVERIFY(list()->rowAt(0)->item()->getMediaInfo().meta.duration > 0);

    // Exported: the output is named after the source, in valid UTF-8, and its record stays.
    list()->removeAll();
    m_page->updateUI();
    QVERIFY(add({file}));
    clear_history();
    const QString out = use_new_output_folder(m_dir.path());
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
    QTest::mouseClick(child<QPushButton>(m_page, "btnConvertAll"), Qt::LeftButton);
    QVERIFY(added.count() > 0 || added.wait(kRunMs));
    QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, kRunMs);
    const QString expected = QDir(out).filePath(outputBase + ".mp3");
    QCOMPARE(raw_names(out), QList<QByteArray> {(outputBase + ".mp3").toUtf8()});
    FFProbe probe;
    QVERIFY(probe.run(expected, 10000));
    QVERIFY(probe.hasAudio());

    QSignalSpy deleted(Database::instance(), &Database::sConvertHistoryItemDeleted);
    // The history's clean-up runs every second: the record names a file that exists.
    QVERIFY(!deleted.wait(2500));
    const QVector<Database::ConvertHistoryItem> history =
        Database::instance()->getConvertHistoryItems(Database::Enhancer);
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().dest_path, expected);
}

void TestEnhancerFileNames::refusalsAreListedWithTheirReasons()
{
    const QString folder = m_dir.filePath("mixed");
    MediaFactory media(folder);
    QVERIFY(!media.toneInNoise("good.wav", 220.0, 1.0, 48000, 1, 0.05).isEmpty());
    QVERIFY(!media.corrupt("broken.wav").isEmpty());
    QVERIFY(!media.corrupt("notes.txt").isEmpty());
    QVERIFY(!media.corrupt(QFile::decodeName("caf\xe9.txt")).isEmpty());
    // Chosen, then gone before the add runs.
    const QString gone = m_dir.filePath("gone.wav");

    FailureWatcher watcher;
    QVERIFY(add({gone, folder}));
    QCOMPARE(list()->count(), 1);
    QCOMPARE(rowFile(0), folder + "/good.wav");
    QCOMPARE(watcher.dialogs, 1);
    // The unsupported files first (in the order the folder gave them), then the others in order.
    QCOMPARE(watcher.listed.size(), 4);
    QStringList unsupported = watcher.listed.mid(0, 2);
    unsupported.sort();
    QCOMPARE(unsupported, QStringList({QFile::decodeName(QFile::encodeName(folder) + "/caf\xe9.txt")
                                           + ": The format is not supported.",
                                       folder + "/notes.txt: The format is not supported."}));
    QCOMPARE(watcher.listed.mid(2),
             QStringList({gone + ": The file does not exist.",
                          folder + "/broken.wav: No audio or video could be read from the file."}));
}

QTEST_MAIN(TestEnhancerFileNames)
#include "tst_enhancer_file_names.moc"
