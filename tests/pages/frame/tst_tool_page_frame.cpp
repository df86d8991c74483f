#include <QtTest>

#include "compressor_test_helpers.h"
#include "filing_test_helpers.h"
#include "history_test_helpers.h"
#include "main_window_test_helpers.h"
#include "media_factory.h"
#include "tool_page_test_helpers.h"
#include "widget_test_helpers.h"

#include "base/storage_path.h"
#include "common/external_program.h"
#include "dialogs/add_file_failed_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "media/file_filter.h"
#include "media/job_manager.h"
#include "pages/add_files/add_file_menu.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/add_files/add_file_wd.h"
#include "pages/av_compressor/av_compressor_list_item_widget.h"
#include "pages/av_compressor/av_compressor_list_widget.h"
#include "pages/av_compressor/av_compressor_page.h"
#include "pages/finished/finished_wd.h"
#include "pages/rows/av_media_list_widget.h"
#include "widgets/std_button.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>

using namespace widget_test;

// The frame the four tool pages share, on the pages of the stand-in window: the real parse worker
// and ffprobe, the real history, and a stub ffmpeg (running the real one) for the compressor's
// jobs.
class TestToolPageFrame : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_stubDir;
    std::unique_ptr<CompressorFfmpeg> m_ffmpeg;
    QString m_video;
    QString m_tone;
    QString m_image;

    static AVCompressorPage *compressor()
    {
        return tool_page<AVCompressorPage>("avCompressorPage");
    }
    static AVCompressorListWidget *compressorList()
    {
        return child<AVCompressorListWidget>(compressor(), "listwidget_compressor");
    }
    static QPushButton *button(QWidget *page, const char *name)
    {
        return child<QPushButton>(page, name);
    }

    // Adds the test video to the compressor page and waits for its row.
    AVCompressorListItemWidget *addCompressorRow()
    {
        const int before = compressorList()->count();
        compressor()->doAddFileAsync({m_video});
        if (!QTest::qWaitFor([&] { return compressorList()->count() == before + 1; }, 20000))
            return nullptr;
        return compressorList()->rowOf(compressorList()->item(before));
    }

    // A compressor row whose job runs (the stub hangs) until the test ends it.
    AVCompressorListItemWidget *addRunningRow()
    {
        AVCompressorListItemWidget *row = addCompressorRow();
        if (!row)
            return nullptr;
        m_ffmpeg->setMode("hang");
        row->onBtnConvertClicked();
        if (!QTest::qWaitFor([&] { return row->getJobState() == AbstractJob::Running; }, 10000))
            return nullptr;
        return row;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_stubDir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_video = media.video("clip.mp4", QSize(160, 120), 25, 1.0, true);
        QVERIFY(!m_video.isEmpty());
        m_tone = media.tone("tone.wav");
        m_image = media.image("picture.png");
        QVERIFY(!m_tone.isEmpty() && !m_image.isEmpty());
        m_ffmpeg = std::make_unique<CompressorFfmpeg>(m_stubDir.path(), media.ffmpegPath());
        QVERIFY(m_ffmpeg->isValid());
        set_external_program_dir(m_stubDir.path());
        use_new_output_folder(m_dir.path());
        test_window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&test_window()));
    }

    void cleanup()
    {
        compressorList()->removeAll();
        compressor()->updateUI();
        m_ffmpeg->setMode({});
        clear_history();
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    void freshPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("processing");
        QTest::addColumn<QString>("settingsLabel");
        QTest::newRow("compressor") << "avCompressorPage"
                                    << "Compress All"
                                    << "Compressing"
                                    << "File Size:";
        QTest::newRow("merger") << "videoMergerPage"
                                << "Merge All"
                                << "Processing"
                                << "Output Format:";
        QTest::newRow("trimmer") << "videoTrimmerPage"
                                 << "Convert All"
                                 << "Trimming"
                                 << "Output Format:";
        QTest::newRow("gif") << "videoToGifPage"
                             << "Convert All"
                             << "Video to GIF"
                             << "";
    }

    void freshPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, action);
        QFETCH(QString, processing);
        QWidget *p = tool_page(page);
        auto *processingTab = child<StdButton>(p, "btnProcessing");
        QCOMPARE(processingTab->text(), processing);
        QVERIFY(processingTab->isChecked());
        QVERIFY(!child<StdButton>(p, "btnFinished")->isChecked());
        QVERIFY(!child<QWidget>(p, "page_processing")->isHidden());
        QVERIFY(child<QWidget>(p, "page_finished")->isHidden());

        auto *dropArea = child<AddFileWd>(p, "page_processing_add_file");
        QVERIFY(!dropArea->isHidden());
        if (auto *stack = p->findChild<QStackedWidget *>("page_processing_stackWidget"))
            QCOMPARE(stack->currentWidget(), dropArea);
        else
            QVERIFY(child<QWidget>(p, "page_processing_list")->isHidden());

        QPushButton *actionButton = button(p, "btnConvertAll");
        QCOMPARE(actionButton->text(), action);
        QVERIFY(!actionButton->isEnabled());
        QCOMPARE(button(p, "btnAddFiles")->text(), QString("+ Add Files"));
        QCOMPARE(button(p, "btnClearList")->text(), QString("Clear List"));

        QFETCH(QString, settingsLabel);
        QStringList labels;
        for (QLabel *label : child<QWidget>(p, "page_processing_bottom")->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                labels << label->text();
        QStringList expected {"File Location:"};
        if (!settingsLabel.isEmpty())
            expected.prepend(settingsLabel);
        labels.sort();
        expected.sort();
        QCOMPARE(labels, expected);
        if (auto *format = p->findChild<QPushButton *>("btnSelectOutputFormat"))
            QCOMPARE(format->text(), QString("MP4"));

        auto *path = child<QLineEdit>(p, "path_edit");
        QCOMPARE(path->text(), StoragePath::storagePath());
        QCOMPARE(path->cursorPosition(), 0);
    }

    // An add action brings its page to the front once, however many files it brings, and so does
    // the next action.
    void addActionShowsThePageOnce_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("kind");
        QTest::newRow("compressor") << "avCompressorPage" << int(WindowPage::Compressor) << "video";
        QTest::newRow("merger") << "videoMergerPage" << int(WindowPage::Merger) << "video";
        QTest::newRow("trimmer") << "videoTrimmerPage" << int(WindowPage::Trimmer) << "video";
        QTest::newRow("gif") << "videoToGifPage" << int(WindowPage::VideoToGif) << "video";
        QTest::newRow("converter") << "videoConvertPage" << int(WindowPage::Converter) << "video";
        QTest::newRow("enhancer") << "audioEnhancerPage" << int(WindowPage::Enhancer) << "audio";
        QTest::newRow("image") << "imageConverterPage" << int(WindowPage::ImageConverter)
                               << "image";
    }

    void addActionShowsThePageOnce()
    {
        QFETCH(QString, page);
        QFETCH(int, shown);
        QFETCH(QString, kind);
        const QString file = kind == "audio" ? m_tone : kind == "image" ? m_image : m_video;
        auto *p = tool_page<ToolPageFrame>(page);
        auto *list = p->findChild<AVMediaListWidget *>();
        QVERIFY(list);
        const auto clear = qScopeGuard([&] {
            list->removeAll();
            p->updateUI();
        });
        test_window().shownPages.clear();
        for (int action = 1; action <= 2; ++action) {
            QVERIFY(add_and_close_boxes(p, [&] { p->doAddFileAsync({file, file}); }));
            QCOMPARE(list->count(), 2 * action);
            QCOMPARE(test_window().shownPages,
                     QVector<WindowPage>(action, WindowPage(shown)).toList());
        }
    }

    // One accepted file turns the drop area into the list; removing it turns it back.
    void rowShowsListAndRemovalRestoresDropArea()
    {
        AVCompressorListItemWidget *row = addCompressorRow();
        QVERIFY(row);
        QWidget *p = compressor();
        QVERIFY(!child<QWidget>(p, "page_processing_list")->isHidden());
        QVERIFY(child<QWidget>(p, "page_processing_add_file")->isHidden());
        QVERIFY(button(p, "btnConvertAll")->isEnabled());
        QCOMPARE(test_window().pages()->currentWidget(), p);

        row->onBtnRemoveItemClicked();
        QTRY_COMPARE_WITH_TIMEOUT(compressorList()->count(), 0, 5000);
        QVERIFY(child<QWidget>(p, "page_processing_list")->isHidden());
        QVERIFY(!child<QWidget>(p, "page_processing_add_file")->isHidden());
        QVERIFY(!button(p, "btnConvertAll")->isEnabled());
    }

    // The add menu below the add button opens the page's file dialog (with its filter) or the
    // folder dialog.
    void addMenuOpensDialogs_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("compressor files") << "avCompressorPage"
                                          << "btnAddFile"
                                          << "files Select files " + FileFilter::mediaFilter();
        QTest::newRow("gif files") << "videoToGifPage"
                                   << "btnAddFile"
                                   << "files Select files " + FileFilter::videoFilter();
        QTest::newRow("merger folder") << "videoMergerPage"
                                       << "btnAddFolder"
                                       << "folder";
    }

    void addMenuOpensDialogs()
    {
        QFETCH(QString, page);
        QFETCH(QString, entry);
        QWidget *p = tool_page(page);
        QTest::mouseClick(button(p, "btnAddFilesMore"), Qt::LeftButton);
        auto *menu = p->findChild<AddFileMenu *>();
        QVERIFY(menu && menu->isVisible());
        QPushButton *add = button(p, "btnAddFiles");
        QCOMPARE(menu->pos(), p->mapToGlobal(add->geometry().bottomLeft()) + QPoint(-20, -10));

        ModalAnswerer answerer([](QWidget *box) {
            auto *files = qobject_cast<QFileDialog *>(box);
            if (!files)
                return QString("other");
            if (files->testOption(QFileDialog::ShowDirsOnly))
                return QString("folder");
            return "files " + files->windowTitle() + " " + files->nameFilters().join(";;");
        });
        QTest::mouseClick(child<QPushButton>(menu, qPrintable(entry)), Qt::LeftButton);
        QTEST(answerer.notes.value(0), "dialog");
        QTRY_VERIFY_WITH_TIMEOUT(!p->findChild<AddFileMenu *>(), 5000);
    }

    void emptyFolderIsRefusedBeforeParsing()
    {
        QTemporaryDir empty;
        auto *page = tool_page<ToolPageFrame>("videoTrimmerPage");
        const QString lastDir = StoragePath::instance()->lastAddFileDir();
        bool parsing = false;
        ModalAnswerer answerer([&](QWidget *box) {
            if (qobject_cast<QFileDialog *>(box)) {
                choose_folder(box, empty.path());
                return QString("folder dialog");
            }
            parsing = parsing || page->addFileDialog()->isVisible();
            const QString text = box_text(box);
            qobject_cast<QDialog *>(box)->accept();
            return text;
        });
        page->onBtnAddFolderClicked();
        QCOMPARE(answerer.notes,
                 QStringList({"folder dialog", "This folder has no supported audio or video."}));
        QVERIFY(!parsing);
        QCOMPARE(StoragePath::instance()->lastAddFileDir(), lastDir);
    }

    // Two files and a folder dropped on the list make one add action over the three, in drop
    // order; the worker walks the folder.
    void dropStartsOneActionInDropOrder()
    {
        QTemporaryDir dropped;
        QVERIFY(touch_file(dropped.filePath("z.txt")));
        QVERIFY(touch_file(dropped.filePath("a.txt")));
        QVERIFY(QDir(dropped.path()).mkdir("folder"));
        QVERIFY(touch_file(dropped.filePath("folder/inner.txt")));

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(dropped.filePath("z.txt")),
                      QUrl::fromLocalFile(dropped.filePath("a.txt")),
                      QUrl::fromLocalFile(dropped.filePath("folder"))});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        auto *runner = compressor()->findChild<AddFileRunner *>();
        QSignalSpy finished(runner, &AddFileRunner::sActionFinished);
        DialogAnswerer answerer;
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(compressorList()->viewport(), &enter);
        QApplication::sendEvent(compressorList()->viewport(), &drop);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(answerer.failures,
                 QStringList({dropped.filePath("z.txt") + "|" + dropped.filePath("a.txt") + "|"
                              + dropped.filePath("folder/inner.txt")}));
    }

    void mergerRefusesAudioFiles()
    {
        MediaFactory media(m_dir.path());
        const QString wav = media.tone("voice.wav", 440, 0.5);
        QVERIFY(!wav.isEmpty());
        auto *page = tool_page<ToolPageFrame>("videoMergerPage");
        QStringList reasons;
        ModalAnswerer answerer([&](QWidget *box) {
            auto *failed = qobject_cast<AddFileFailedDialog *>(box);
            if (!failed)
                return QString();
            reasons << child<QLabel>(failed, "lblTip")->text();
            QTest::mouseClick(child<QPushButton>(failed, "btnYes"), Qt::LeftButton);
            return QString();
        });
        QSignalSpy finished(page->findChild<AddFileRunner *>(), &AddFileRunner::sActionFinished);
        page->doAddFileAsync({wav});
        QVERIFY(finished.wait(20000));
        QCOMPARE(reasons, QStringList {"The format is not supported."});
        QCOMPARE(finished.first().at(0).toStringList(), QStringList {wav});
    }

    // The badge shows for the page's own kind only, also on the Finished tab, until btnFinished.
    void badgeFollowsOwnKind()
    {
        auto badge = [](const QString &page) {
            return child<StdButton>(tool_page(page), "btnFinished")->redPoint();
        };
        for (const QString &page : tool_page_names())
            QVERIFY(badge(page)->isHidden());

        QVERIFY(add_history_record(m_dir.path(), "merged.mp4", Database::Merge).id);
        for (const QString &page : tool_page_names())
            QCOMPARE(badge(page)->isHidden(), page != "videoMergerPage");

        QWidget *merger = tool_page("videoMergerPage");
        QTest::mouseClick(child<StdButton>(merger, "btnProcessing"), Qt::LeftButton);
        QVERIFY(!badge("videoMergerPage")->isHidden());
        QTest::mouseClick(child<StdButton>(merger, "btnFinished"), Qt::LeftButton);
        QVERIFY(badge("videoMergerPage")->isHidden());
        QVERIFY(!child<QWidget>(merger, "page_finished")->isHidden());

        // On the Finished tab a new entry shows it again.
        QVERIFY(add_history_record(m_dir.path(), "merged2.mp4", Database::Merge).id);
        QVERIFY(!badge("videoMergerPage")->isHidden());
        QTest::mouseClick(child<StdButton>(merger, "btnFinished"), Qt::LeftButton);
        QTest::mouseClick(child<StdButton>(merger, "btnProcessing"), Qt::LeftButton);
    }

    void clearFinishedWithFilesRemovesOnlyOwnOutputs_data()
    {
        QTest::addColumn<bool>("alsoFiles");
        QTest::newRow("with files") << true;
        QTest::newRow("list only") << false;
    }

    void clearFinishedWithFilesRemovesOnlyOwnOutputs()
    {
        QFETCH(bool, alsoFiles);
        const auto one = add_history_record(m_dir.path(), "small1.mp4", Database::Compressor);
        const auto two = add_history_record(m_dir.path(), "small2.mp3", Database::Compressor);
        const auto other = add_history_record(m_dir.path(), "joined.mp4", Database::Merge);
        QVERIFY(one.id && two.id && other.id);

        QWidget *p = compressor();
        QTest::mouseClick(child<StdButton>(p, "btnFinished"), Qt::LeftButton);
        ModalAnswerer answerer([&](QWidget *box) {
            child<QCheckBox>(box, "checkBox_alsoDeleteFile")->setChecked(alsoFiles);
            const QString question = child<QLabel>(box, "lblTitle")->text();
            QTest::mouseClick(child<QPushButton>(box, "btnDelete"), Qt::LeftButton);
            return question;
        });
        QTest::mouseClick(button(p, "btnClearList"), Qt::LeftButton);
        QCOMPARE(answerer.notes, QStringList {"Do you really want to delete the list?"});

        QCOMPARE(QFile::exists(one.dest_path), !alsoFiles);
        QCOMPARE(QFile::exists(two.dest_path), !alsoFiles);
        QVERIFY(QFile::exists(other.dest_path));
        QVERIFY(Database::instance()->getConvertHistoryItems(Database::Compressor).isEmpty());
        QCOMPARE(Database::instance()->getConvertHistoryItems(Database::Merge).size(), 1);
        QVERIFY(child<FinishedWd>(p, "page_finished")->isListEmpty());
        QVERIFY(!child<FinishedWd>(tool_page("videoMergerPage"), "page_finished")->isListEmpty());
        QTest::mouseClick(child<StdButton>(p, "btnProcessing"), Qt::LeftButton);
    }

    // Clearing the Processing list stops running jobs after its one question.
    void clearProcessingStopsRunningJobs()
    {
        AVCompressorListItemWidget *row = addRunningRow();
        QVERIFY(row);
        const int jobId = row->getJobId();
        QCOMPARE(button(compressor(), "btnConvertAll")->text(), QString("Cancel All"));

        ModalAnswerer answerer([](QWidget *box) {
            const QString text = box_text(box);
            QTest::mouseClick(child<QPushButton>(box, "btnYes"), Qt::LeftButton);
            return text;
        });
        QTest::mouseClick(button(compressor(), "btnClearList"), Qt::LeftButton);
        QCOMPARE(answerer.notes, QStringList {"Do you really want to delete the list?"});
        QCOMPARE(compressorList()->count(), 0);
        QVERIFY(!JobManager::instance()->getJob(jobId));
        QCOMPARE(button(compressor(), "btnConvertAll")->text(), QString("Compress All"));
        QVERIFY(!button(compressor(), "btnConvertAll")->isEnabled());
    }

    void cancelAllAsksFirst()
    {
        AVCompressorListItemWidget *row = addRunningRow();
        QVERIFY(row);
        QPushButton *action = button(compressor(), "btnConvertAll");
        QString answer = "btnCancel";
        ModalAnswerer answerer([&](QWidget *box) {
            const QString text = box_text(box) + " / " + child<QPushButton>(box, "btnYes")->text()
                                 + " / " + child<QPushButton>(box, "btnCancel")->text();
            QTest::mouseClick(child<QPushButton>(box, qPrintable(answer)), Qt::LeftButton);
            return text;
        });
        QTest::mouseClick(action, Qt::LeftButton);
        QCOMPARE(answerer.notes,
                 QStringList {"Are you sure you want to cancel conversion? / Yes / No"});
        QCOMPARE(row->getJobState(), AbstractJob::Running);
        QCOMPARE(action->text(), QString("Cancel All"));

        answer = "btnYes";
        QTest::mouseClick(action, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.notes.size(), 2, 5000);
        QCOMPARE(row->getJobState(), AbstractJob::Stopped);
        QCOMPARE(action->text(), QString("Compress All"));
    }

    void folderChangeReachesEveryPage()
    {
        QTemporaryDir chosen;
        ModalAnswerer answerer([&](QWidget *box) {
            choose_folder(box, chosen.path());
            return QString();
        });
        QTest::mouseClick(button(tool_page("videoMergerPage"), "btnChangeFolder"), Qt::LeftButton);
        for (const QString &page : tool_page_names())
            QCOMPARE(child<QLineEdit>(tool_page(page), "path_edit")->text(), chosen.path());

        // Below a regular file nothing can be written: a warning, and no page changes.
        QVERIFY(touch_file(m_dir.filePath("plain")));
        const QString stored = StoragePath::storagePath();
        ModalAnswerer warned([](QWidget *box) {
            const QString text = box_text(box);
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
            return text;
        });
        tool_page<ToolPageFrame>("videoToGifPage")
            ->changeOutputFolder(m_dir.filePath("plain/sub/out"));
        QCOMPARE(warned.notes.size(), 1);
        QVERIFY(warned.notes.first().startsWith("Unable to write file out"));
        QCOMPARE(StoragePath::storagePath(), stored);
        for (const QString &page : tool_page_names())
            QCOMPARE(child<QLineEdit>(tool_page(page), "path_edit")->text(), chosen.path());
        use_new_output_folder(m_dir.path());
    }

    // A page-mode choice of the shared dialog reaches the visible page only.
    void pageFormatReachesVisiblePageOnly()
    {
        test_window().showPage(WindowPage::Merger);
        AVOutputFormat mkv;
        mkv.suffix = "MKV";
        // The pages connected to the shared dialog when they were made.
        emit test_window().outputFormatDialog()->outputFormatChanged(mkv);
        auto *merger = tool_page<ToolPageFrame>("videoMergerPage");
        auto *trimmer = tool_page<ToolPageFrame>("videoTrimmerPage");
        QCOMPARE(button(merger, "btnSelectOutputFormat")->text(), QString("MKV"));
        QCOMPARE(merger->pageOutputFormat().suffix, QString("MKV"));
        QCOMPARE(button(trimmer, "btnSelectOutputFormat")->text(), QString("MP4"));
        QCOMPARE(trimmer->pageOutputFormat().suffix, QString("MP4"));
        QCOMPARE(tool_page<ToolPageFrame>("videoToGifPage")->pageOutputFormat().suffix,
                 QString("MP4"));
    }

    // After a language change the tab reads the frame form's text and the action button fits the
    // rows.
    void languageChangeKeepsActionState()
    {
        AVCompressorListItemWidget *row = addRunningRow();
        QVERIFY(row);
        TableTranslator translator;
        translator.add("ToolPageFrame", "Processing", "Verarbeitung");
        translator.add("AVCompressorPage", "Compress All", "Alle komprimieren");
        translator.add("ToolPageFrame", "Cancel All", "Alle abbrechen");
        QCoreApplication::installTranslator(&translator);
        QWidget *p = compressor();
        // The language change reaches the windows as a posted event.
        QTRY_COMPARE_WITH_TIMEOUT(child<StdButton>(p, "btnProcessing")->text(),
                                  QString("Verarbeitung"), 5000);
        QCOMPARE(button(p, "btnConvertAll")->text(), QString("Alle abbrechen"));

        row->onBtnCancelConvertClicked();
        QCOMPARE(button(p, "btnConvertAll")->text(), QString("Alle komprimieren"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(button(p, "btnConvertAll")->text(), QString("Compress All"),
                                  5000);
    }
};

QTEST_MAIN(TestToolPageFrame)
#include "tst_tool_page_frame.moc"
