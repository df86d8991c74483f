#include <QtTest>

#include "filing_test_helpers.h"
#include "history_test_helpers.h"
#include "image_job_test_helpers.h"
#include "job_test_helpers.h"
#include "main_window_test_helpers.h"
#include "media_factory.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include "base/config.h"
#include "base/database.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "dialogs/message_dialog.h"
#include "dialogs/question_dialog.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "media/job_manager.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/finished/finished_list_widget.h"
#include "pages/finished/finished_wd.h"
#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/image_converter_page.h"
#include "pages/image_converter/output_format/image_output_format_dialog.h"
#include "widgets/std_button.h"
#include "widgets/std_icon_dropdown.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace widget_test;

namespace {

QVector<Database::ConvertHistoryItem> history()
{
    return Database::instance()->getConvertHistoryItems(Database::ImageConverter);
}

ImageConverterListWidget *list_of(ImageConverterPage &page)
{
    return child<ImageConverterListWidget>(&page, "page_processing_list");
}

QList<ImageConverterListItemWidget *> rows_of(ImageConverterPage &page)
{
    QList<ImageConverterListItemWidget *> rows;
    ImageConverterListWidget *list = list_of(page);
    for (int i = 0; i < list->count(); ++i)
        rows << list->rowOf(list->item(i));
    return rows;
}

AbstractJob::JobState state_of(const ImageConverterListItemWidget *row)
{
    return JobManager::instance()->getJob(row->getJobId())->getJobState();
}

QPushButton *button(ImageConverterPage &page, const char *name)
{
    return child<QPushButton>(&page, name);
}

// The red dot of the Finished tab.
bool red_point_shown(ImageConverterPage &page)
{
    auto *tab = child<StdButton>(&page, "btnFinished");
    for (QWidget *w : tab->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(tab))
            return true;
    return false;
}

// Clicks the named button of the modal box that shows while `call` runs; returns the box's text.
QString answer_modal(const char *buttonName, const std::function<void()> &call,
                     const std::function<void(QWidget *)> &before = {})
{
    QString text;
    with_modal(
        [&](QWidget *box) {
            if (auto *message = box->findChild<QLabel *>(QStringLiteral("lblMessage")))
                text = message->text();
            else if (auto *title = box->findChild<QLabel *>(QStringLiteral("lblTitle")))
                text = title->text();
            if (before)
                before(box);
            QTest::mouseClick(child<QPushButton>(box, buttonName), Qt::LeftButton);
        },
        call);
    return text;
}

} // namespace

// The image converter page over real images, the real image tools, the process-wide job queue and
// a real main database.
class TestImageConverterPage : public QObject
{
    Q_OBJECT

    // The window the pages ask to be shown in.
    StandInWindow m_window;
    QTemporaryDir m_work;
    QTemporaryDir m_stubs;
    QString m_blockingStubDir;
    int m_folders = 0;

    // A new folder of `count` small PNG images (and the extra files given as name -> content).
    QString imageFolder(int count, const QMap<QString, QByteArray> &extra = {})
    {
        const QString folder = m_work.filePath(QStringLiteral("images-%1").arg(++m_folders));
        MediaFactory media(folder);
        for (int i = 0; i < count; ++i) {
            if (media.image(QStringLiteral("picture-%1.png").arg(i), QSize(64 + i, 48)).isEmpty())
                return QString();
        }
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            if (!write_all(QDir(folder).filePath(it.key()), it.value()))
                return QString();
        return folder;
    }

    static QStringList filesOf(const QString &folder)
    {
        QStringList files;
        for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
            files << QDir(folder).absoluteFilePath(name);
        return files;
    }

    // Runs one add action of the page to its end; false when it did not end in time.
    static bool add(ImageConverterPage &page, const QStringList &paths)
    {
        auto *runner = page.findChild<AddFileRunner *>();
        QSignalSpy ended(runner, &AddFileRunner::sActionFinished);
        page.doAddFileAsync(paths);
        return ended.count() == 1 || ended.wait(30000);
    }

    void cleanRows(ImageConverterPage &page)
    {
        set_external_program_dir(QString());
        list_of(page)->removeAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid() && m_stubs.isValid());
        m_blockingStubDir = m_stubs.filePath("blocking");
        QVERIFY(!write_stub(m_blockingStubDir, "image_converter/bin/convert", "exec sleep 600\n")
                     .isEmpty());
    }

    void init()
    {
        set_external_program_dir(QString());
        use_new_output_folder(m_work.path());
        Config::instance()->setImageConvertLastSelectedImageSuffix(QString());
    }

    void storedSuffix_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("pageSuffix");
        QTest::newRow("first start") << ""
                                     << "JPG"
                                     << "jpg";
        QTest::newRow("PNG") << "PNG"
                             << "PNG"
                             << "PNG";
        QTest::newRow("JPEG is no entry") << "JPEG"
                                          << "JPG"
                                          << "jpg";
    }

    void storedSuffix()
    {
        QFETCH(QString, stored);
        QFETCH(QString, current);
        QFETCH(QString, pageSuffix);
        Config::instance()->setImageConvertLastSelectedImageSuffix(stored);
        ImageConverterPage page(m_window);
        auto *dropDown = child<StdIconDropdown>(&page, "comboBox_outputformat");
        QCOMPARE(dropDown->currentText(), current);
        QCOMPARE(dropDown->count(), 9);
        QCOMPARE(page.pageOutputFormat().suffix(), pageSuffix);
        QCOMPARE(page.pageOutputFormat().width(), 0);
        QCOMPARE(Config::instance()->getImageConvertLastSelectedImageSuffix(), stored);
    }

    void choiceIsRememberedAndGivenToNewRows()
    {
        const QString folder = imageFolder(1);
        QVERIFY(!folder.isEmpty());
        {
            ImageConverterPage page(m_window);
            child<StdIconDropdown>(&page, "comboBox_outputformat")->setCurrentText("PNG");
            QCOMPARE(Config::instance()->getImageConvertLastSelectedImageSuffix(),
                     QStringLiteral("PNG"));
        }
        ImageConverterPage page(m_window);
        QCOMPARE(child<StdIconDropdown>(&page, "comboBox_outputformat")->currentText(),
                 QStringLiteral("PNG"));
        QVERIFY(add(page, filesOf(folder)));
        QCOMPARE(rows_of(page).size(), 1);
        QCOMPARE(rows_of(page).first()->item()->imageOutputFormat().suffix(),
                 QStringLiteral("PNG"));
        cleanRows(page);
    }

    // Three images: three rows with jobs in state new. Convert All over a new, a failed and a
    // stopped row queues the new and the stopped one; "Cancel All" answered No keeps them going;
    // Clear List stops and deletes every job, the running ones included.
    void batchActionsOverRowStates()
    {
        const QString folder = imageFolder(3);
        QVERIFY(!folder.isEmpty());
        const QStringList files = filesOf(folder);
        ImageConverterPage page(m_window);
        page.resize(1055, 700);
        auto *stack = child<QStackedWidget>(&page, "page_processing_stackWidget");
        QPushButton *convertAll = button(page, "btnConvertAll");
        QCOMPARE(stack->currentIndex(), 0);
        QVERIFY(!convertAll->isEnabled());

        QVERIFY(add(page, files));
        const QList<ImageConverterListItemWidget *> rows = rows_of(page);
        QCOMPARE(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i]->item()->fileName(), files[i]);
            QCOMPARE(state_of(rows[i]), AbstractJob::New);
        }
        QCOMPARE(stack->currentIndex(), 1);
        QVERIFY(convertAll->isEnabled());
        QCOMPARE(convertAll->text(), QStringLiteral("Convert All"));

        // The second image goes bad before it is converted: its row fails.
        QVERIFY(write_all(files[1], QByteArray(4096, '\x5a')));
        rows[1]->onBtnConvertClicked();
        QVERIFY(wait_for_queued_end(rows[1]->getJobId()));
        QCOMPARE(state_of(rows[1]), AbstractJob::Failed);
        set_external_program_dir(m_blockingStubDir);
        rows[2]->onBtnConvertClicked();
        QTRY_COMPARE_WITH_TIMEOUT(state_of(rows[2]), AbstractJob::Running, 10000);
        rows[2]->onBtnCancelConvertClicked();
        QCOMPARE(state_of(rows[2]), AbstractJob::Stopped);
        // The stopped run's process has gone before the row is queued again.
        auto *stoppedJob = JobManager::instance()->getJob(rows[2]->getJobId());
        QTRY_COMPARE_WITH_TIMEOUT(stoppedJob->state(), QProcess::NotRunning, 10000);
        QCOMPARE(convertAll->text(), QStringLiteral("Convert All"));

        QTest::mouseClick(convertAll, Qt::LeftButton);
        QCOMPARE(state_of(rows[0]), AbstractJob::Waiting);
        QCOMPARE(state_of(rows[1]), AbstractJob::Failed);
        QCOMPARE(state_of(rows[2]), AbstractJob::Waiting);
        QCOMPARE(convertAll->text(), QStringLiteral("Cancel All"));
        QTRY_COMPARE_WITH_TIMEOUT(state_of(rows[0]), AbstractJob::Running, 10000);

        const QString question =
            answer_modal("btnCancel", [&] { QTest::mouseClick(convertAll, Qt::LeftButton); });
        QCOMPARE(question, QStringLiteral("Are you sure you want to cancel conversion?"));
        for (int i : {0, 2})
            QVERIFY(state_of(rows[i]) == AbstractJob::Waiting
                    || state_of(rows[i]) == AbstractJob::Running);
        QCOMPARE(convertAll->text(), QStringLiteral("Cancel All"));

        QList<int> jobIds;
        for (const ImageConverterListItemWidget *row : rows)
            jobIds << row->getJobId();
        QPointer<AbstractJob> running = JobManager::instance()->getJob(jobIds[0]);
        const QString clearQuestion = answer_modal(
            "btnYes", [&] { QTest::mouseClick(button(page, "btnClearList"), Qt::LeftButton); });
        QCOMPARE(clearQuestion, QStringLiteral("Do you really want to delete the list?"));
        QCOMPARE(list_of(page)->count(), 0);
        for (int id : jobIds)
            QVERIFY(!JobManager::instance()->getJob(id));
        QTRY_VERIFY(running.isNull());
        QCOMPARE(stack->currentIndex(), 0);
        QVERIFY(!convertAll->isEnabled());
        QCOMPARE(convertAll->text(), QStringLiteral("Convert All"));
    }

    // Convert All to PNG: the outputs land in the output folder, the rows leave (their widgets are
    // released afterwards), the Finished view lists the history rows and the red dot shows for
    // this tool's history only.
    void convertAllToPng()
    {
        clear_history();
        const QString folder = imageFolder(2);
        QVERIFY(!folder.isEmpty());
        ImageConverterPage page(m_window);
        page.resize(1055, 700);
        page.show();
        child<StdIconDropdown>(&page, "comboBox_outputformat")->setCurrentText("PNG");

        QVERIFY(!add_history_record(m_work.path(), "other-tool.mp4", Database::Convert)
                     .dest_path.isEmpty());
        QVERIFY(!red_point_shown(page));

        QVERIFY(add(page, filesOf(folder)));
        QList<QPointer<ImageConverterListItemWidget>> rows;
        for (ImageConverterListItemWidget *row : rows_of(page))
            rows << row;
        QCOMPARE(rows.size(), 2);
        QTest::mouseClick(button(page, "btnConvertAll"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list_of(page)->count(), 0, 30000);
        QTRY_VERIFY(rows[0].isNull() && rows[1].isNull());
        QCOMPARE(child<QStackedWidget>(&page, "page_processing_stackWidget")->currentIndex(), 0);

        const QStringList outputs = filesOf(StoragePath::storagePath());
        QCOMPARE(outputs.size(), 2);
        for (const QString &output : outputs) {
            QVERIFY2(output.endsWith(".png"), qPrintable(output));
            QVERIFY(identify_image(output).startsWith("PNG "));
        }
        QCOMPARE(history().size(), 2);
        QVERIFY(red_point_shown(page));

        QTest::mouseClick(button(page, "btnFinished"), Qt::LeftButton);
        QVERIFY(!red_point_shown(page));
        auto *finished = child<FinishedWd>(&page, "page_finished");
        QVERIFY(finished->isVisible());
        QVERIFY(!child<QWidget>(&page, "page_processing")->isVisible());
        QCOMPARE(child<FinishedListWidget>(finished, "finishedListWidget")->count(), 2);

        // Shown whatever view is current.
        QVERIFY(!add_history_record(m_work.path(), "third.png", Database::ImageConverter)
                     .dest_path.isEmpty());
        QVERIFY(red_point_shown(page));
    }

    void clearFinishedList_data()
    {
        QTest::addColumn<bool>("alsoDeleteFiles");
        QTest::newRow("history only") << false;
        QTest::newRow("also the converted files") << true;
    }

    void clearFinishedList()
    {
        QFETCH(bool, alsoDeleteFiles);
        clear_history();
        const QString folder = m_work.filePath(QStringLiteral("finished-%1").arg(++m_folders));
        const auto first = add_history_record(folder, "a.png", Database::ImageConverter);
        const auto second = add_history_record(folder, "b.jpg", Database::ImageConverter);
        const auto other = add_history_record(folder, "c.mp4", Database::Convert);
        QVERIFY(first.id && second.id && other.id);

        ImageConverterPage page(m_window);
        page.show();
        QTest::mouseClick(button(page, "btnFinished"), Qt::LeftButton);
        const QString question = answer_modal(
            "btnDelete", [&] { QTest::mouseClick(button(page, "btnClearList"), Qt::LeftButton); },
            [&](QWidget *box) {
                child<QCheckBox>(box, "checkBox_alsoDeleteFile")->setChecked(alsoDeleteFiles);
            });
        QCOMPARE(question, QStringLiteral("Do you really want to delete the list?"));

        QVERIFY(history().isEmpty());
        QCOMPARE(Database::instance()->getConvertHistoryItems(Database::Convert).size(), 1);
        QCOMPARE(QFile::exists(first.dest_path), !alsoDeleteFiles);
        QCOMPARE(QFile::exists(second.dest_path), !alsoDeleteFiles);
        QVERIFY(QFile::exists(other.dest_path));
        QVERIFY(child<FinishedWd>(&page, "page_finished")->isListEmpty());
    }

    // A folder with a text file and an image: the image becomes a row and the failure dialog
    // names the text file. A dropped web address adds nothing and shows no dialog.
    void foldersAndDrops()
    {
        const QString folder = imageFolder(1, {{"notes.txt", "hello"}});
        QVERIFY(!folder.isEmpty());
        ImageConverterPage page(m_window);
        page.show();
        DialogAnswerer answerer;

        QVERIFY(add(page, {folder}));
        QCOMPARE(list_of(page)->count(), 1);
        QCOMPARE(list_of(page)->rowOf(list_of(page)->item(0))->item()->fileName(),
                 QDir(folder).filePath("picture-0.png"));
        QCOMPARE(answerer.failures, QStringList {QDir(folder).absoluteFilePath("notes.txt")});
        QVERIFY(!page.addFileDialog()->isVisible());

        auto *runner = page.findChild<AddFileRunner *>();
        QSignalSpy ended(runner, &AddFileRunner::sActionFinished);
        QMimeData data;
        data.setUrls({QUrl("https://example.com/picture.png")});
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        emit list_of(page)->sFileDropped(&drop);
        QVERIFY(ended.wait(20000));
        QCOMPARE(list_of(page)->count(), 1);
        QCOMPARE(answerer.failures.size(), 1);
        cleanRows(page);
    }

    void emptyFolderIsRefused()
    {
        const QString empty = m_work.filePath("empty-folder");
        QVERIFY(QDir().mkpath(empty));
        ImageConverterPage page(m_window);
        page.show();
        QString message;
        QStringList unexpected;
        // The folder dialog picks the empty folder; then the message box comes.
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                // Typed into the name field, which the dialog takes over what its (slowly
                // loading) view shows; past its own checks of what was typed.
                if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(empty);
                QMetaObject::invokeMethod(files, "done", Q_ARG(int, QDialog::Accepted));
            } else if (auto *box = qobject_cast<MessageDialog *>(modal)) {
                message = child<QLabel>(box, "lblMessage")->text();
                QTest::mouseClick(child<QPushButton>(box, "btnOk"), Qt::LeftButton);
            } else if (auto *other = qobject_cast<QDialog *>(modal)) {
                unexpected << other->metaObject()->className();
                other->reject();
            }
        });
        answer.start();
        page.onBtnAddFolderClicked();
        answer.stop();
        QCOMPARE(message, QStringLiteral("This folder has no supported image."));
        QCOMPARE(unexpected, QStringList());
        QCOMPARE(list_of(page)->count(), 0);
        QVERIFY(!page.addFileDialog()->isVisible());
        QCOMPARE(page.findChild<AddFileRunner *>()->runningCount(), 0);
    }

    void languageChangeReadsProcessing()
    {
        ImageConverterPage page(m_window);
        auto *tab = child<StdButton>(&page, "btnProcessing");
        QCOMPARE(tab->text(), QStringLiteral("Converting"));
        TableTranslator translator;
        translator.add("ImageConverterPage", "Processing", "Traitement");
        translator.add("ImageConverterPage", "Convert All", "Tout convertir");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QTRY_COMPARE(tab->text(), QStringLiteral("Traitement"));
        QCOMPARE(button(page, "btnConvertAll")->text(), QStringLiteral("Tout convertir"));
        QCOMPARE(button(page, "btnChangeFolder")->toolTip(), QStringLiteral("Change Folder"));
        QCOMPARE(button(page, "btnSelectOutputFormat")->text(),
                 page.pageOutputFormat().getDescription());
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestImageConverterPage)
#include "tst_image_converter_page.moc"
