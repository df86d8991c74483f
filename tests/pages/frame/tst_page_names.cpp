#include <QtTest>

#include "filing_test_helpers.h"
#include "media_factory.h"
#include "tool_page_test_helpers.h"
#include "widget_test_helpers.h"

#include "base/storage_path.h"
#include "common/external_program.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"

#include <QStackedWidget>

using namespace widget_test;

// The names the tool pages answer to, on the pages of the stand-in window: the object names of
// their widgets (the frame's one form serves every page, each page naming its widgets its own
// way) and the slots that callers reach by name.
class TestPageNames : public QObject
{
    Q_OBJECT

    // A widget of `page` named `name`, of class `className`, inside the widget named `inside` (the
    // page itself when empty); null when there is none.
    static QWidget *named(QWidget *page, const QString &name, const QString &className,
                          const QString &inside)
    {
        for (QWidget *w : page->findChildren<QWidget *>(name)) {
            if (!w->inherits(qPrintable(className)))
                continue;
            QWidget *up = w->parentWidget();
            while (up != page && (inside.isEmpty() || up->objectName() != inside))
                up = up->parentWidget();
            if (up->objectName() == inside || (up == page && inside.isEmpty()))
                return w;
        }
        return nullptr;
    }

    // The picture of the widget `name` of the output-folder row or the tool bar of `page`, shown
    // as the window's current page.
    static QImage look(const char *page, const QString &name)
    {
        QWidget *p = tool_page(page);
        test_window().pages()->setCurrentWidget(p);
        if (!QTest::qWaitFor(
                [&] { return p->isVisible() && p->size() == test_window().pages()->size(); }, 5000))
            return QImage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const char *part : {"widget_location", "top", "page_processing_bottom"}) {
            for (QWidget *in : p->findChildren<QWidget *>(part))
                if (QWidget *w = in->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
                    return w->grab().toImage();
        }
        return QImage();
    }

    // Rows "page/name": the widget's class and the widget it lies in ("" for the page).
    static void addNames(const char *page, const QList<QStringList> &names)
    {
        for (const QStringList &n : names)
            QTest::newRow(qPrintable(QString("%1/%2").arg(page, n[0])))
                << page << n[0] << n[1] << n[2];
    }

    // The output-folder row and the action button, as the four tool pages' forms name them but
    // the trimmer's.
    static QList<QStringList> folderRow(const QString &row = "widget2")
    {
        return {{row, "QWidget", "page_processing_bottom"},
                {"widget_location", "QWidget", row},
                {"label_3", "QLabel", "widget_location"},
                {"widget_6", "QWidget", "widget_location"},
                {"path_edit", "QLineEdit", "widget_6"},
                {"label_6", "QLabel", "widget_6"},
                {"btnChangeFolder", "QPushButton", "widget_6"},
                {"btnOpenFolder", "QPushButton", "widget_location"},
                {"btnConvertAll", "QPushButton", "page_processing_bottom"}};
    }

    // The tool bar and the tabs, with the add-files and Clear List groups named as given.
    static QList<QStringList> topBar(const QString &addGroup, const QString &clearGroup)
    {
        return {{"top", "QWidget", ""},
                {addGroup, "QWidget", "top"},
                {"btnAddFiles", "QPushButton", addGroup},
                {"btnAddFilesMore", "QPushButton", addGroup},
                {"widget_mid_btn", "QWidget", "top"},
                {"btnProcessing", "StdButton", "widget_mid_btn"},
                {"btnFinished", "StdButton", "widget_mid_btn"},
                {clearGroup, "QWidget", "top"},
                {"btnClearList", "QPushButton", clearGroup},
                {"page_finished", "FinishedWd", ""},
                {"page_processing", "QWidget", ""},
                {"page_processing_add_file", "AddFileWd", "page_processing"},
                {"page_processing_list", "QWidget", "page_processing"},
                {"page_processing_bottom", "QWidget", "page_processing"}};
    }

    QTemporaryDir m_dir;
    QString m_song;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_song = media.tone("song.wav");
        QVERIFY2(!m_song.isEmpty(), qPrintable(media.lastError()));
        use_new_output_folder(m_dir.path());
    }

    void cleanupTestCase() { set_external_program_dir(QString()); }

    void objectNames_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("inside");

        const QList<QStringList> stack {
            {"page_processing_stackWidget", "QStackedWidget", "page_processing"},
            {"page_processing_add_file", "AddFileWd", "page_processing_stackWidget"},
            {"page_processing_list", "QWidget", "page_processing_stackWidget"}};
        const QList<QStringList> converterList {
            {"avconverterListWidget", "AVConverterListWidget", "page_processing_list"}};

        addNames("avCompressorPage",
                 topBar("widget", "widget_2") + folderRow()
                     + QList<QStringList> {{"listwidget_compressor", "AVCompressorListWidget",
                                            "page_processing_list"},
                                           {"widget1", "QWidget", "page_processing_bottom"},
                                           {"lblOutputFormat", "QLabel", "widget1"},
                                           {"sliderCompressPercent", "ClickableSlider", "widget1"},
                                           {"btnCompressSetting", "StdButton", "widget1"}});
        addNames("videoMergerPage",
                 topBar("widget", "widget_3") + stack + converterList + folderRow()
                     + QList<QStringList> {{"widget1", "QWidget", "page_processing_bottom"},
                                           {"lblOutputFormat", "QLabel", "widget1"},
                                           {"btnSelectOutputFormat", "QPushButton", "widget1"}});
        // The trimmer's form names the add-files group, the Clear List group, the settings row
        // and the output-folder row its own way; its path field is "widget".
        addNames(
            "videoTrimmerPage",
            topBar("widget_3", "widget_4") + stack + converterList
                + QList<QStringList> {{"widget1_2", "QWidget", "page_processing_bottom"},
                                      {"lblOutputFormat_3", "QLabel", "widget1_2"},
                                      {"btnSelectOutputFormat", "QPushButton", "widget1_2"},
                                      {"widget2_2", "QWidget", "page_processing_bottom"},
                                      {"widget_location", "QWidget", "widget2_2"},
                                      {"label_5", "QLabel", "widget_location"},
                                      {"widget", "QWidget", "widget_location"},
                                      {"path_edit", "QLineEdit", "widget"},
                                      {"label_8", "QLabel", "widget"},
                                      {"btnChangeFolder", "QPushButton", "widget"},
                                      {"btnOpenFolder", "QPushButton", "widget_location"},
                                      {"btnConvertAll", "QPushButton", "page_processing_bottom"}});
        addNames("videoToGifPage",
                 topBar("widget", "widget_3") + stack + converterList + folderRow()
                     + QList<QStringList> {{"widget1", "QWidget", "page_processing_bottom"}});
        addNames("audioEnhancerPage",
                 topBar("widget", "widget_2") + folderRow()
                     + QList<QStringList> {
                         {"avconverterListWidget", "AVEnhancerListWidget", "page_processing_list"},
                         {"widget1", "QWidget", "page_processing_bottom"},
                         {"lblOutputFormat", "QLabel", "widget1"},
                         {"outputformat_cBox", "StdIconDropdown", "widget1"},
                         {"allSettingBtn", "QPushButton", "widget1"}});
        addNames("imageConverterPage",
                 topBar("widget", "widget_3") + stack + folderRow()
                     + QList<QStringList> {
                         {"page_processing_list", "ImageConverterListWidget",
                          "page_processing_stackWidget"},
                         {"lblOutputFormat", "QLabel", "page_processing_bottom"},
                         {"btnSelectOutputFormat", "QPushButton", "page_processing_bottom"},
                         {"comboBox_outputformat", "StdIconDropdown", "page_processing_bottom"}});
    }

    void objectNames()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, inside);
        QVERIFY2(named(tool_page(page), name, className, inside),
                 qPrintable(QString("no %1 %2 inside %3").arg(className, name, inside)));
    }

    // The trimmer's renamed widgets keep their looks: its path field ("widget") is drawn as the
    // merger's ("widget_6"), frame and corners included, and so are its tool bar groups.
    void renamedWidgetsKeepTheirLook_data()
    {
        QTest::addColumn<QString>("trimmerName");
        QTest::addColumn<QString>("mergerName");
        QTest::newRow("path field") << "widget"
                                    << "widget_6";
        QTest::newRow("add group") << "widget_3"
                                   << "widget";
        QTest::newRow("clear group") << "widget_4"
                                     << "widget_3";
    }

    void renamedWidgetsKeepTheirLook()
    {
        QFETCH(QString, trimmerName);
        QFETCH(QString, mergerName);
        test_window().resize(1055, 700);
        test_window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&test_window()));
        const QImage trimmer = look("videoTrimmerPage", trimmerName);
        const QImage merger = look("videoMergerPage", mergerName);
        QVERIFY(!trimmer.isNull());
        QCOMPARE(trimmer, merger);
    }

    // The slots of each page that callers reach by name: each is a slot of the page's meta-object
    // with the parameters given.
    void slotTable_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("slot");

        const QStringList tabsAndAdding {
            "onBtnAddFilesClicked()",      "onBtnAddFolderClicked()", "onPopupMenuAddFile()",
            "onFileDropped(QDropEvent*)",  "onBtnClearListClicked()", "onBtnConvertAllClicked()",
            "onBtnProcessingClicked()",    "onBtnFinishedClicked()",  "updateUI()",
            "removeItemFromList(QWidget*)"};
        const QStringList byRow {"onFileAdded(AVFileParseWorker::AVFileInfo)"};
        const QHash<QString, QStringList> pages {
            {"audioEnhancerPage",
             tabsAndAdding + byRow
                 + QStringList {"hasRunningItem()", "isAllFinishedOrFailed()",
                                "onOutputFormatSelected(int)",
                                "onOutputFormatChanged(AVOutputFormat)", "onExportSetting()",
                                "onApplyAllAudioCodec(QString,QString,QString,bool)",
                                "onItemConvertFinished(AVEnhancerListItemWidget*)",
                                "doAddFileAsync(QStringList)"}},
            {"imageConverterPage",
             tabsAndAdding
                 + QStringList {"onFileAdded(ImageFileParseWorker::ImageFileInfo)",
                                "onItemConvertFinished(ImageConverterListItemWidget*)",
                                "onBtnSelectOutputFormatClicked()", "onOutputFormatSelected(int)",
                                "onImageOutputFormatChanged(ImageOutputFormat)", "hasRunningItem()",
                                "isAllFinishedOrFailed()"}},
            {"avCompressorPage",
             tabsAndAdding + byRow
                 + QStringList {"onBtnCompressSettingClicked()",
                                "onItemConvertFinished(AVCompressorListItemWidget*)"}},
            {"videoMergerPage",
             byRow
                 + QStringList {"onItemRemove(QWidget*)", "onItemMoveUp(AVMergerListItemWidget*)",
                                "onItemMoveDown(AVMergerListItemWidget*)",
                                "onBtnConvertAllClicked()",
                                "onMergeStateChanged(int,AbstractJob::JobState)",
                                "onMergeProgressUpdated(int,double)",
                                "onBtnSelectOutputFormatClicked()",
                                "onOutputFormatChanged(AVOutputFormat)"}},
            {"videoTrimmerPage",
             tabsAndAdding + byRow
                 + QStringList {"onItemConvertFinished(AVConverterListItemWidget*)",
                                "onBtnSelectOutputFormatClicked()",
                                "onOutputFormatChanged(AVOutputFormat)"}},
            {"videoToGifPage",
             tabsAndAdding + byRow
                 + QStringList {"onItemConvertFinished(VideoToGifListItemWidget*)",
                                "onOutputFormatChanged(AVOutputFormat)"}},
        };
        for (auto it = pages.cbegin(); it != pages.cend(); ++it)
            for (const QString &slot : it.value())
                QTest::newRow(qPrintable(it.key() + "/" + slot)) << it.key() << slot;
    }

    void slotTable()
    {
        QFETCH(QString, page);
        QFETCH(QString, slot);
        const QMetaObject *meta = tool_page(page)->metaObject();
        const int index = meta->indexOfSlot(QMetaObject::normalizedSignature(qPrintable(slot)));
        QVERIFY2(index >= 0, qPrintable(slot));
        QCOMPARE(meta->method(index).methodType(), QMetaMethod::Slot);
    }

    // Called by name, the questions answer and the enhancer page adds files as its own controls
    // do.
    void slotsCalledByName()
    {
        for (const QString &name : tool_page_names() + QStringList {"audioEnhancerPage"}) {
            bool running = true;
            QVERIFY(QMetaObject::invokeMethod(tool_page(name), "hasRunningItem",
                                              Q_RETURN_ARG(bool, running)));
            QVERIFY2(!running, qPrintable(name));
            bool allEnded = false;
            QVERIFY(QMetaObject::invokeMethod(tool_page(name), "isAllFinishedOrFailed",
                                              Q_RETURN_ARG(bool, allEnded)));
            QVERIFY2(allEnded, qPrintable(name));
        }

        auto *page = tool_page<ToolPageFrame>("audioEnhancerPage");
        auto *list = child<AVEnhancerListWidget>(page, "avconverterListWidget");
        const int before = list->count();
        QVERIFY(add_and_close_boxes(page, [&] {
            QVERIFY(QMetaObject::invokeMethod(page, "doAddFileAsync",
                                              Q_ARG(QStringList, QStringList {m_song})));
        }));
        QCOMPARE(list->count(), before + 1);
        QVERIFY(QMetaObject::invokeMethod(page, "onBtnFinishedClicked"));
        QVERIFY(child<QWidget>(page, "page_finished")->isVisible());
        QVERIFY(QMetaObject::invokeMethod(page, "onBtnProcessingClicked"));
        QVERIFY(child<QWidget>(page, "page_processing")->isVisible());
        list->removeAll();
        page->updateUI();
    }
};

QTEST_MAIN(TestPageNames)
#include "tst_page_names.moc"
