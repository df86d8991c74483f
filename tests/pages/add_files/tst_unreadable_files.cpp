#include <QtTest>

#include "add_file_test_helpers.h"
#include "media_factory.h"
#include "tool_page_test_helpers.h"
#include "widget_test_helpers.h"

#include "dialogs/add_file_failed_dialog.h"
#include "media/av_file_parse_worker.h"
#include "media/file_filter.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"

#include <QListView>

#include <cstdio>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace widget_test;

namespace {

// Root reads a file whatever its permissions say. Without the two capabilities that let it, the
// permissions hold for root too, in this thread and in the threads it makes afterwards.
bool drop_read_override()
{
    if (::geteuid() != 0)
        return true;
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        data[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        data[CAP_TO_INDEX(cap)].permitted &= ~CAP_TO_MASK(cap);
        data[CAP_TO_INDEX(cap)].inheritable &= ~CAP_TO_MASK(cap);
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

// A file the user may not read is refused with its reason when it is added, beside the files that
// are added, and the page lists it so in the failure dialog.
class TestUnreadableFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_readable;
    QString m_unreadable;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_readable = media.tone("readable.wav");
        m_unreadable = media.tone("unreadable.wav");
        QVERIFY(!m_readable.isEmpty() && !m_unreadable.isEmpty());
        QVERIFY(::chmod(QFile::encodeName(m_unreadable).constData(), 0) == 0);
        QVERIFY(!QFileInfo(m_unreadable).isReadable());
    }

    void workerRefusesWithTheReason()
    {
        AVFileParseWorker worker;
        worker.setSupportedFileSuffixList(FileFilter::audioSuffixList());
        worker.setFolderOrFileList({m_unreadable, m_readable});
        const auto run = run_parse_worker<AVFileParseWorker::AVFileInfo>(worker);
        QCOMPARE(run.added.size(), 1);
        QCOMPARE(run.added.first().path, m_readable);
        QCOMPARE(run.unsupported, QStringList());
        QCOMPARE(run.cantParse, QStringList {m_unreadable});
        QCOMPARE(run.cantParseReasons, QStringList {"The file cannot be opened."});
    }

    void pageListsItWithTheReason()
    {
        auto *page = tool_page<ToolPageFrame>("audioEnhancerPage");
        auto *list = child<AVEnhancerListWidget>(page, "avconverterListWidget");
        QStringList listed;
        ModalAnswerer answerer([&](QWidget *box) {
            auto *failed = qobject_cast<AddFileFailedDialog *>(box);
            if (!failed)
                return QString();
            QAbstractItemModel *model = child<QListView>(failed, "listView")->model();
            for (int i = 0; model && i < model->rowCount(); ++i)
                listed << model->index(i, 0).data().toString() + ": "
                              + model->index(i, 0).data(AddFileFailedDialog::ReasonRole).toString();
            failed->accept();
            return QString("failed");
        });
        QSignalSpy finished(page->findChild<AddFileRunner *>(), &AddFileRunner::sActionFinished);
        page->doAddFileAsync({m_unreadable, m_readable});
        QVERIFY(finished.wait(30000));
        QCOMPARE(answerer.notes.filter("failed").size(), 1);
        QCOMPARE(listed, QStringList {m_unreadable + ": The file cannot be opened."});
        QCOMPARE(list->count(), 1);
        list->removeAll();
        page->updateUI();
    }
};

int main(int argc, char *argv[])
{
    // Before the application makes any thread.
    if (!drop_read_override()) {
        std::perror("capset");
        return 1;
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestUnreadableFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unreadable_files.moc"
