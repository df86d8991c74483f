#include <QtTest>

#include "filing_test_helpers.h"
#include "image_job_test_helpers.h"
#include "job_test_helpers.h"
#include "media_factory.h"
#include "output_format_records.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/output_format/image_output_format_dialog.h"
#include "pages/image_converter/output_format/image_output_format_recently.h"
#include "widgets/std_icon_dropdown.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

using namespace widget_test;

namespace {

// The row's areas and lines that the job state decides on, as "name" for shown widgets.
QStringList shown_parts(QWidget *row)
{
    QStringList shown;
    for (const char *name : {"button_rename", "areaConvert", "areaConverting", "areaFinished",
                             "button_open", "label_contact_support_team"}) {
        if (child<QWidget>(row, name)->isVisibleTo(row))
            shown << name;
    }
    return shown;
}

QVector<Database::ConvertHistoryItem> history()
{
    return Database::instance()->getConvertHistoryItems(Database::ImageConverter);
}

} // namespace

// A row on the image page and its conversion job, through the process-wide job queue and the
// real image tool.
class TestImageConverterListItemWidget : public QObject
{
    Q_OBJECT

    // The window whose format dialog the rows share.
    StandInWindow m_window;
    QTemporaryDir m_work;
    QTemporaryDir m_stubs;
    QMap<QString, QString> m_sources; // key -> generated file
    QMap<QString, QSize> m_sizes;
    QString m_blockingStubDir;

    struct Row
    {
        std::unique_ptr<ImageConverterListWidgetItem> item;
        std::unique_ptr<ImageConverterListItemWidget> widget;
        int jobId = -1;
        ~Row()
        {
            widget.reset();
            JobManager::instance()->removeAndDeleteJob(jobId);
        }
    };

    // A row as the page makes one: its job handed to the queue, bound to the record of `source`.
    std::unique_ptr<Row> makeRow(const QString &source, const QSize &size,
                                 const ImageOutputFormat &format = make_image_format("PNG"))
    {
        auto row = std::make_unique<Row>();
        auto *job = new ImageConvertJob;
        JobManager::instance()->addJob(job);
        row->jobId = job->getJobId();
        row->item = std::make_unique<ImageConverterListWidgetItem>();
        row->item->setFileName(source);
        row->item->setImageSize(size);
        row->item->setImageOutputFormat(format);
        QPixmap thumbnail(130, 84);
        thumbnail.fill(QColor("#3A6EA5"));
        row->item->setThumbnail(thumbnail);
        row->widget = std::make_unique<ImageConverterListItemWidget>(row->jobId, m_window);
        row->widget->setItem(row->item.get());
        row->widget->updateUI();
        row->widget->setImageOutputFormat(format);
        row->widget->resize(1092, 116);
        row->widget->show();
        return row;
    }

    std::unique_ptr<Row> makeRow(const QString &key,
                                 const ImageOutputFormat &format = make_image_format("PNG"))
    {
        return makeRow(m_sources.value(key), m_sizes.value(key), format);
    }

    static void convert(Row &row)
    {
        QTest::mouseClick(child<QPushButton>(row.widget.get(), "button_convert"), Qt::LeftButton);
    }

    static AbstractJob::JobState stateOf(const Row &row)
    {
        return JobManager::instance()->getJob(row.jobId)->getJobState();
    }

    static StdIconDropdown *dropDown(const Row &row)
    {
        return child<StdIconDropdown>(row.widget.get(), "comboBox_outputformat");
    }

    static QString text(const Row &row, const char *label)
    {
        return child<QLabel>(row.widget.get(), label)->text();
    }

    // Conversions from here on run a tool that never ends, until stopped.
    void useBlockingTool() { set_external_program_dir(m_blockingStubDir); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid() && m_stubs.isValid());

        MediaFactory media(m_work.filePath("fixtures"));
        const QList<std::tuple<QString, QString, QSize>> images = {
            {"big", "big.png", QSize(4000, 3000)},
            {"svga", "svga.png", QSize(800, 600)},
            {"photo", "photo.png", QSize(64, 48)}};
        for (const auto &[key, name, size] : images) {
            m_sources[key] = media.image(name, size);
            m_sizes[key] = size;
        }
        m_sources["anim"] =
            media.picture("anim.gif", {"-size", "100x50", "xc:red", "-size", "100x50", "xc:blue"});
        m_sizes["anim"] = QSize(100, 50);
        m_sources["layers"] = media.picture("layers.psd", {"-size", "70x40", "xc:green"});
        m_sizes["layers"] = QSize(70, 40);
        m_sources["broken"] = media.corrupt("broken.png");
        m_sizes["broken"] = QSize(64, 48);
        for (const QString &path : qAsConst(m_sources))
            QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));

        m_blockingStubDir = m_stubs.filePath("blocking");
        QVERIFY(!write_stub(m_blockingStubDir, "image_converter/bin/convert", "exec sleep 600\n")
                     .isEmpty());
    }

    void init()
    {
        set_external_program_dir(QString());
        use_new_output_folder(m_work.path());
    }

    void argumentLists_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<ImageOutputFormat>("format");
        QTest::addColumn<QStringList>(
            "arguments"); // %in: the source path, %out: the temporary output
        QTest::addColumn<QString>("identified");

        QTest::newRow("PNG to JPG 1920x1080: white background, flattened")
            << "big" << make_image_format("JPG", 1920, 1080)
            << QStringList {"%in",         "-verbose", "-resize",  "1920x1080",
                            "-background", " white",   "-flatten", "%out"}
            << "JPEG 1440x1080";
        QTest::newRow("GIF to ICO 128x128: first frame, centred on a transparent canvas")
            << "anim" << make_image_format("ICO", 128, 128)
            << QStringList {"%in[0]",      "-verbose",    "-resize",  "128x128",
                            "-background", "transparent", "-gravity", "center",
                            "-extent",     "128x128",     "%out"}
            << "ICO 128x128";
        QTest::newRow("PSD to PNG: first layer")
            << "layers" << make_image_format("PNG")
            << QStringList {"%in[0]", "-verbose", "-resize", "70x40", "%out"} << "PNG 70x40";
        QTest::newRow("PNG to PNG: no background")
            << "photo" << make_image_format("PNG", 1920, 1080)
            << QStringList {"%in", "-verbose", "-resize", "1920x1080", "%out"} << "PNG 1440x1080";
        QTest::newRow("0x0 keeps the source size")
            << "svga" << make_image_format("BMP")
            << QStringList {"%in",         "-verbose", "-resize",  "800x600",
                            "-background", " white",   "-flatten", "%out"}
            << "BMP 800x600";
    }

    void argumentLists()
    {
        QFETCH(QString, source);
        QFETCH(ImageOutputFormat, format);
        QFETCH(QStringList, arguments);
        QFETCH(QString, identified);

        auto row = makeRow(source, format);
        QCOMPARE(row->item->imageOutputFormat(), format);
        convert(*row);
        QCOMPARE(stateOf(*row), AbstractJob::Waiting);

        auto *job = qobject_cast<ImageConvertJob *>(JobManager::instance()->getJob(row->jobId));
        const QString output = StoragePath::defaultTempPath() + job->getTempFileName() + "."
                               + format.suffix().toLower();
        QCOMPARE(job->objectName(), output);
        arguments.replaceInStrings("%in", m_sources.value(source));
        arguments.replaceInStrings("%out", output);
        QCOMPARE(job->getArguments(), arguments);

        QSignalSpy finished(row->widget.get(), &ImageConverterListItemWidget::sItemFinished);
        QVERIFY(wait_for_queued_end(row->jobId));
        QCOMPARE(stateOf(*row), AbstractJob::Finished);
        QCOMPARE(finished.count(), 1);
        const QString filed = row->item->outputFileName();
        QCOMPARE(QFileInfo(filed).absolutePath() + "/", StoragePath::storagePath());
        QCOMPARE(identify_image(filed), identified);
        QVERIFY(!QFile::exists(output));
    }

    // Converted while another program holds the history: the row says the image is saved but
    // not listed, its record holds where it went, and once the record is written the record says
    // Filed and the row leaves the list as it would have at once.
    void recordWrittenOnceTheLockEnds()
    {
        auto row = makeRow("svga");
        QSignalSpy finished(row->widget.get(), &ImageConverterListItemWidget::sItemFinished);
        auto lock = std::make_unique<HistoryLock>();
        QVERIFY(lock->isHeld());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[db\\] history row not stored"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[filing\\] filed .* but no history"));
        convert(*row);
        QVERIFY(wait_for_queued_end(row->jobId));
        QCOMPARE(stateOf(*row), AbstractJob::Finished);
        const FilingOutcome held = row->item->filingOutcome();
        QCOMPARE(held.state, FilingOutcome::NotRecorded);
        QCOMPARE(row->item->outputFileName(), held.path);
        QCOMPARE(QFileInfo(held.path).absolutePath() + "/", StoragePath::storagePath());
        auto *line = child<QLabel>(row->widget.get(), "label_contact_support_team");
        QCOMPARE(line->text().replace(QChar::Nbsp, ' '),
                 QString("Saved, but not in the Finished list >"));
        QCOMPARE(finished.count(), 0);

        lock.reset();
        QVERIFY(finished.wait(30000));
        QCOMPARE(row->item->filingOutcome().state, FilingOutcome::Filed);
        QCOMPARE(row->item->filingOutcome().path, held.path);
        QVERIFY(row->widget->failure().line.isEmpty());
    }

    void dropDownAndFormats()
    {
        auto row = makeRow("svga");
        QStringList entries;
        for (int i = 0; i < dropDown(*row)->count(); ++i)
            entries << dropDown(*row)->itemText(i);
        QCOMPARE(entries,
                 QStringList({"JPG", "PNG", "BMP", "TIFF", "WEBP", "GIF", "ICO", "SVG", "HEIC"}));
        QCOMPARE(dropDown(*row)->currentText(), QStringLiteral("PNG"));
        QCOMPARE(text(*row, "label_format"), QStringLiteral("PNG"));
        QCOMPARE(text(*row, "label_resolution"), QStringLiteral("800*600"));

        dropDown(*row)->setCurrentText("ICO");
        QCOMPARE(row->item->imageOutputFormat(), make_image_format("ICO", 128, 128));
        QCOMPARE(text(*row, "label_output_format"), QStringLiteral("ICO"));
        QCOMPARE(text(*row, "label_output_resolution"), QStringLiteral("128*128"));
        QVERIFY(child<QLabel>(row->widget.get(), "label_output_format")
                    ->styleSheet()
                    .contains("#7419E3"));

        dropDown(*row)->setCurrentText("PNG");
        QCOMPARE(row->item->imageOutputFormat(), make_image_format("PNG"));
        QCOMPARE(text(*row, "label_output_resolution"), QStringLiteral("800*600"));

        // A size for the type shown stays; a size with another type gives way to that type's own.
        row->widget->setImageOutputFormat(make_image_format("PNG", 1920, 1080));
        QCOMPARE(row->item->imageOutputFormat(), make_image_format("PNG", 1920, 1080));
        QCOMPARE(text(*row, "label_output_resolution"), QStringLiteral("1920*1080"));
        row->widget->setImageOutputFormat(make_image_format("JPG", 1920, 1080));
        QCOMPARE(row->item->imageOutputFormat(), make_image_format("JPG"));
        QCOMPARE(dropDown(*row)->currentText(), QStringLiteral("JPG"));

        // A pick in the format dialog for the whole page reaches every open row.
        auto other = makeRow("photo");
        emit m_window.imageOutputFormatDialog()->outputFormatChanged(
            make_image_format("JPG", 1280, 720, true));
        QCOMPARE(row->item->imageOutputFormat(), make_image_format("JPG", 1280, 720, true));
        QCOMPARE(other->item->imageOutputFormat(), make_image_format("JPG"));
    }

    // The dialog opened from a row applies its pick to that row only.
    void dialogOpenedForOneRow()
    {
        auto row = makeRow("svga");
        auto other = makeRow("photo");
        ImageOutputFormatDialog *dialog = m_window.imageOutputFormatDialog();
        QSignalSpy pageWide(dialog, &ImageOutputFormatDialog::outputFormatChanged);
        row->widget->onBtnOutputFormatClicked();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *sizes = child<QTableWidget>(dialog, "tableWidget_image_format");
        const QModelIndex cell = sizes->model()->index(1, 1);
        QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {}, sizes->visualRect(cell).center());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(row->item->imageOutputFormat(), make_image_format("PNG", 1920, 1080));
        QCOMPARE(other->item->imageOutputFormat(), make_image_format("PNG"));
        QCOMPARE(pageWide.count(), 0);
        dialog->setItemToApplyOutput(nullptr);
    }

    void formatRefusedWhileQueuedOrDone()
    {
        const ImageOutputFormat png = make_image_format("PNG");
        const ImageOutputFormat ico = make_image_format("ICO", 128, 128);

        auto done = makeRow("photo");
        convert(*done);
        QVERIFY(wait_for_queued_end(done->jobId));
        QCOMPARE(stateOf(*done), AbstractJob::Finished);

        useBlockingTool();
        auto queued = makeRow("photo");
        convert(*queued);
        QCOMPARE(stateOf(*queued), AbstractJob::Waiting);
        queued->widget->setImageOutputFormat(ico);
        QCOMPARE(queued->item->imageOutputFormat(), png);
        QCOMPARE(text(*queued, "label_output_format"), QStringLiteral("PNG"));
        QCOMPARE(dropDown(*queued)->currentText(), QStringLiteral("PNG"));

        QTRY_COMPARE_WITH_TIMEOUT(stateOf(*queued), AbstractJob::Running, 10000);
        // Convert again while it runs: the run keeps its output and its filing.
        auto *job = qobject_cast<ImageConvertJob *>(JobManager::instance()->getJob(queued->jobId));
        const QStringList arguments = job->getArguments();
        const QString output = job->objectName();
        queued->widget->onBtnConvertClicked();
        QCOMPARE(stateOf(*queued), AbstractJob::Running);
        QCOMPARE(job->getArguments(), arguments);
        QCOMPARE(job->objectName(), output);
        for (Row *row : {queued.get(), done.get()}) {
            row->widget->setImageOutputFormat(ico);
            emit m_window.imageOutputFormatDialog()->outputFormatChanged(ico);
            QCOMPARE(row->item->imageOutputFormat(), png);
            QCOMPARE(text(*row, "label_output_resolution"), QStringLiteral("64*48"));
        }

        // Stopped, the row takes formats again.
        QTest::mouseClick(child<QPushButton>(queued->widget.get(), "btnCancelConvert"),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(*queued), AbstractJob::Stopped, 10000);
        queued->widget->setImageOutputFormat(ico);
        QCOMPARE(queued->item->imageOutputFormat(), ico);
    }

    void stateTable_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<bool>("fillShown"); // the progress of before is kept

        const QStringList editable {"button_rename", "areaConvert"};
        QTest::newRow("new") << int(AbstractJob::New) << editable << "0%" << false;
        QTest::newRow("waiting") << int(AbstractJob::Waiting) << QStringList {"areaConverting"}
                                 << "Waiting" << true;
        QTest::newRow("running") << int(AbstractJob::Running) << QStringList {"areaConverting"}
                                 << "12.50%" << true;
        QTest::newRow("finished") << int(AbstractJob::Finished)
                                  << QStringList {"areaFinished", "button_open"} << "0%" << false;
        QTest::newRow("failed") << int(AbstractJob::Failed)
                                << QStringList {"areaFinished", "label_contact_support_team"}
                                << "0%" << false;
        QTest::newRow("stopped") << int(AbstractJob::Stopped) << editable << "0%" << false;
    }

    // The look of each state the row follows, and one analytics event per state reached.
    void stateTable()
    {
        QFETCH(int, state);
        QFETCH(QStringList, shown);
        QFETCH(QString, progress);
        QFETCH(bool, fillShown);

        auto row = makeRow("photo");
        QCOMPARE(shown_parts(row->widget.get()), QStringList({"button_rename", "areaConvert"}));
        row->widget->onProgressUpdated(row->jobId, 12.5);
        const int eventsBefore = queued_event_names().size();
        QSignalSpy finished(row->widget.get(), &ImageConverterListItemWidget::sItemFinished);
        for (int repeat = 0; repeat < 2; ++repeat)
            row->widget->onJobStateChanged(row->jobId, AbstractJob::JobState(state));
        row->widget->updateUI();

        QCOMPARE(int(row->widget->getJobState()), state);
        QCOMPARE(shown_parts(row->widget.get()), shown);
        QCOMPARE(text(*row, "label_progress"), progress);
        QCOMPARE(child<QWidget>(row->widget.get(), "progressFill")->isVisibleTo(row->widget.get()),
                 fillShown);
        const QStringList events = events_since(eventsBefore);
        QCOMPARE(events, state == AbstractJob::Finished ? QStringList {"G_export_files"}
                         : state == AbstractJob::Failed ? QStringList {"Export Failed"}
                                                        : QStringList());
        QCOMPARE(finished.count(), state == AbstractJob::Finished ? 1 : 0);
    }

    void progressDisplay()
    {
        auto row = makeRow("photo");
        QWidget *widget = row->widget.get();
        auto *fill = child<QWidget>(widget, "progressFill");
        const QRect thumbnail = child<QWidget>(widget, "thumbnail")->geometry();

        row->widget->onProgressUpdated(row->jobId, 33.333);
        QCOMPARE(text(*row, "label_progress"), QStringLiteral("33.33%"));
        QVERIFY(fill->isVisibleTo(widget));
        QCOMPARE(fill->geometry(),
                 QRect(thumbnail.topRight().x() + 2, 14,
                       int((widget->width() - 32 - thumbnail.width()) * 33.333 / 100),
                       widget->height() - 28));
        QVERIFY(qAbs(fill->width() * 3 - (widget->width() - 32 - thumbnail.width())) <= 3);
        // The fill lies behind the form.
        QCOMPARE(widget->children().first(), fill);

        row->widget->onProgressUpdated(row->jobId + 1000, 80);
        QCOMPARE(text(*row, "label_progress"), QStringLiteral("33.33%"));
        row->widget->onProgressUpdated(row->jobId, 0);
        QCOMPARE(text(*row, "label_progress"), QStringLiteral("0%"));
        QVERIFY(!fill->isVisibleTo(widget));
    }

    // Cancel on a waiting row stops it at once; Convert then queues it again with fresh actions,
    // and it ends as a filed conversion.
    void cancelAndQueueAgain()
    {
        auto row = makeRow("photo", make_image_format("JPG"));
        convert(*row);
        QCOMPARE(shown_parts(row->widget.get()), QStringList {"areaConverting"});
        QCOMPARE(text(*row, "label_progress"), QStringLiteral("Waiting"));

        QTest::mouseClick(child<QPushButton>(row->widget.get(), "btnCancelConvert"),
                          Qt::LeftButton);
        QCOMPARE(row->widget->getJobState(), AbstractJob::Stopped);
        QCOMPARE(stateOf(*row), AbstractJob::Stopped);
        QCOMPARE(shown_parts(row->widget.get()), QStringList({"button_rename", "areaConvert"}));

        const int eventsBefore = queued_event_names().size();
        convert(*row);
        QCOMPARE(stateOf(*row), AbstractJob::Waiting);
        QVERIFY(wait_for_queued_end(row->jobId));
        QCOMPARE(stateOf(*row), AbstractJob::Finished);
        QCOMPARE(identify_image(StoragePath::storagePath() + "photo.jpg"),
                 QStringLiteral("JPEG 64x48"));
        QCOMPARE(events_since(eventsBefore), QStringList {"G_export_files"});

        // A finished row neither converts nor cancels again.
        convert(*row);
        row->widget->onBtnCancelConvertClicked();
        QCOMPARE(stateOf(*row), AbstractJob::Finished);
        QCOMPARE(row->widget->getJobState(), AbstractJob::Finished);
    }

    // A source that is gone by Convert, or that the tool cannot read, ends as a failed row: the
    // failure line, no Open, nothing filed or recorded.
    void failedConversion_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("source deleted before Convert") << "deleted";
        QTest::newRow("corrupt source") << "broken";
    }

    void failedConversion()
    {
        QFETCH(QString, source);
        std::unique_ptr<Row> row;
        if (source == "deleted") {
            const QString copy = m_work.filePath("gone.png");
            QVERIFY(QFile::copy(m_sources.value("photo"), copy));
            row = makeRow(copy, QSize(64, 48), make_image_format("JPG"));
            QVERIFY(QFile::remove(copy));
        } else {
            row = makeRow(source, make_image_format("JPG"));
        }
        ImageOutputFormatRecently::instance()->readConfig();
        const QVector<ImageOutputFormat> recentBefore =
            ImageOutputFormatRecently::instance()->getItems();
        const int historyBefore = history().size();
        const int eventsBefore = queued_event_names().size();
        QSignalSpy finished(row->widget.get(), &ImageConverterListItemWidget::sItemFinished);

        convert(*row);
        const QString output = JobManager::instance()->getJob(row->jobId)->objectName();
        QVERIFY(wait_for_queued_end(row->jobId));
        QCOMPARE(stateOf(*row), AbstractJob::Failed);
        QCOMPARE(row->widget->getJobState(), AbstractJob::Failed);
        QCOMPARE(shown_parts(row->widget.get()),
                 QStringList({"areaFinished", "label_contact_support_team"}));
        // Why, in the user's words.
        QCOMPARE(text(*row, "label_contact_support_team"),
                 QStringLiteral("The file could not be processed >"));
        QCOMPARE(events_since(eventsBefore), QStringList {"Export Failed"});
        QCOMPARE(finished.count(), 0);
        QVERIFY(!QFile::exists(output));
        QVERIFY(row->item->outputFileName().isEmpty());
        QCOMPARE(history().size(), historyBefore);
        QVERIFY(QDir(StoragePath::storagePath()).entryList(QDir::Files).isEmpty());
        ImageOutputFormatRecently reader;
        reader.readConfig();
        QCOMPARE(reader.getItems(), recentBefore);

        // Only removal is left.
        convert(*row);
        QCOMPARE(stateOf(*row), AbstractJob::Failed);
        row->widget->setImageOutputFormat(make_image_format("PNG"));
        QCOMPARE(row->item->imageOutputFormat(), make_image_format("PNG"));
    }

    void renameAndRemove()
    {
        auto row = makeRow("photo");
        QWidget *widget = row->widget.get();
        QCOMPARE(row->widget->getFileBaseName(), QStringLiteral("photo"));
        auto *edit = child<QLineEdit>(widget, "lineEdit_rename");
        auto *label = child<QLabel>(widget, "label_filename");
        // A typed name is shown as it is, never read as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);

        QTest::mouseClick(child<QPushButton>(widget, "button_rename"), Qt::LeftButton);
        QVERIFY(edit->isVisible() && !label->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("photo"));
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!edit->isVisible() && label->isVisible());
        QCOMPARE(row->widget->getFileBaseName(), QStringLiteral("photo"));
        QVERIFY(row->item->outputFileName().isEmpty());

        // Not cleaned here: the filing makes it fit for a file name.
        QTest::mouseClick(child<QPushButton>(widget, "button_rename"), Qt::LeftButton);
        edit->clear();
        QTest::keyClicks(edit, "holiday:best");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(row->widget->getFileBaseName(), QStringLiteral("holiday:best"));
        QCOMPARE(label->toolTip(), QStringLiteral("holiday:best"));
        QCOMPARE(row->item->outputFileName(), QStringLiteral("holiday:best"));
        // Bound again (a page-wide format) or retranslated, the row still shows the typed name.
        row->widget->setItem(row->item.get());
        QCoreApplication::sendEvent(widget, std::make_unique<QEvent>(QEvent::LanguageChange).get());
        QCOMPARE(row->widget->getFileBaseName(), QStringLiteral("holiday:best"));
        QCOMPARE(label->toolTip(), QStringLiteral("holiday:best"));

        // The remove buttons show while the pointer is over the row.
        auto *remove = child<QPushButton>(widget, "button_remove_item");
        QVERIFY(!remove->isVisible());
        send_enter(widget);
        QVERIFY(remove->isVisible());
        send_leave(widget);
        QVERIFY(!remove->isVisible());

        QSignalSpy removed(row->widget.get(), &ImageConverterListItemWidget::sRemoveItem);
        row->widget->onBtnRemoveItemClicked();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<ImageConverterListItemWidget *>(),
                 row->widget.get());
        QVERIFY(!JobManager::instance()->getJob(row->jobId));
    }
};

QTEST_MAIN(TestImageConverterListItemWidget)
#include "tst_image_converter_list_item_widget.moc"
