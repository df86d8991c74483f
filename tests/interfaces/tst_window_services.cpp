#include <QtTest>

#include "filing_test_helpers.h"
#include "media_factory.h"
#include "tool_page_test_helpers.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include "dialogs/output_format_dialog.h"
#include "dialogs/video_cut_dialog.h"
#include "media/job_manager.h"
#include "pages/av_converter/av_converter_page.h"
#include "pages/image_converter/output_format/image_output_format_dialog.h"
#include "pages/rows/av_converter_list_widget.h"

#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>

using namespace widget_test;

// A tool page built over a stand-in window, with no main window in the program: what it asks of
// the window goes to the window it was handed, at once.
class TestWindowServices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_clip;

    static bool noMainWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow *>(widget))
                return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MediaFactory media(m_dir.filePath("media"));
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_clip = media.video("clip.mp4", QSize(160, 120), 25.0, 1.0);
        QVERIFY2(!m_clip.isEmpty(), qPrintable(media.lastError()));
        use_new_output_folder(m_dir.path());
    }

    void cleanupTestCase() { JobManager::instance()->cleanup(); }

    // The page adds a file and asks the stand-in to show it; the dialogs it uses are the
    // stand-in's, made over it, and a page-wide format reaches it without the event loop running.
    void pageWithoutMainWindow()
    {
        StandInWindow window;
        auto *page = new AVConverterPage(window, &window);
        // Shown: the shared dialog's page-wide choice goes to the visible page.
        window.show();
        QVERIFY(noMainWindow());

        OutputFormatDialog *formats = window.outputFormatDialog();
        QCOMPARE(formats->parentWidget(), static_cast<QWidget *>(&window));
        AVOutputFormat mkv;
        mkv.suffix = "MKV";
        emit formats->outputFormatChanged(mkv);
        QCOMPARE(page->pageOutputFormat().suffix, QString("MKV"));

        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(add_and_close_boxes(page, [&] { page->doAddFileAsync({m_clip}, false); }));
        QCOMPARE(child<AVConverterListWidget>(page, "avconverterListWidget")->count(), 1);
        QCOMPARE(window.shownPages, QList<WindowPage> {WindowPage::Converter});
        QVERIFY(window.handedFiles.isEmpty());
        QVERIFY(noMainWindow());
    }

    // Each window makes its own shared dialogs once, on first use, and they go with it.
    void sharedDialogsMadeOncePerWindow()
    {
        QPointer<OutputFormatDialog> formats;
        QPointer<VideoCutDialog> cut;
        QPointer<ImageOutputFormatDialog> images;
        {
            StandInWindow window;
            QVERIFY(!window.findChild<OutputFormatDialog *>());
            formats = window.outputFormatDialog();
            cut = window.videoCutDialog();
            images = window.imageOutputFormatDialog();
            QVERIFY(formats && cut && images);
            QCOMPARE(window.outputFormatDialog(), formats.data());
            QCOMPARE(window.videoCutDialog(), cut.data());
            QCOMPARE(window.imageOutputFormatDialog(), images.data());
            for (QWidget *dialog : std::initializer_list<QWidget *> {formats, cut, images})
                QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(&window));

            StandInWindow other;
            QVERIFY(other.outputFormatDialog() != formats);
        }
        QVERIFY(!formats && !cut && !images);
    }

    // OutputFormatDialog::instance() answers the shared format dialog of the latest window that
    // still exists, made over that window when asked first; with no window there is none.
    void formatDialogInstanceIsTheWindows()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             "[format] no window holds the shared output format dialog");
        QCOMPARE(OutputFormatDialog::instance(), nullptr);

        StandInWindow window;
        QVERIFY(!window.findChild<OutputFormatDialog *>());
        OutputFormatDialog *formats = OutputFormatDialog::instance();
        QVERIFY(formats);
        QCOMPARE(formats->parentWidget(), static_cast<QWidget *>(&window));
        QCOMPARE(window.outputFormatDialog(), formats);
        QCOMPARE(OutputFormatDialog::instance(), formats);
        QCOMPARE(window.findChildren<OutputFormatDialog *>().size(), 1);
        {
            StandInWindow later;
            QCOMPARE(OutputFormatDialog::instance(), later.outputFormatDialog());
            QVERIFY(OutputFormatDialog::instance() != formats);
        }
        QCOMPARE(OutputFormatDialog::instance(), formats);
    }

    // A widget finds the services of the window that holds it through its parents; one outside
    // any such window finds none.
    void servicesOfAWidget()
    {
        StandInWindow window;
        auto *frame = new QWidget(&window);
        auto *inner = new QPushButton(frame);
        QCOMPARE(WindowServices::of(inner), static_cast<WindowServices *>(&window));
        QCOMPARE(WindowServices::of(&window), static_cast<WindowServices *>(&window));
        QWidget loose;
        QCOMPARE(WindowServices::of(&loose), nullptr);
        QCOMPARE(WindowServices::of(nullptr), nullptr);
    }
};

QTEST_MAIN(TestWindowServices)
#include "tst_window_services.moc"
