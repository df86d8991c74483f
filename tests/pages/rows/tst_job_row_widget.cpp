#include <QtTest>

#include "widget_test_helpers.h"

#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/job_row_widget.h"

#include <QLabel>
#include <QLineEdit>

using namespace widget_test;

namespace {

// A row on the shared row form whose form follows its list's view, with nothing of its own.
class ViewRow : public JobRowWidget
{
public:
    explicit ViewRow(QWidget *viewport)
        : JobRowWidget(viewport, OnRowForm(), FormBuild::InView)
    {
    }
    void updateUI() override { }

protected:
    void onJobStateTaken(AbstractJob::JobState) override { }
    void onRenamed(const QString &) override { }
};

} // namespace

// What the job rows share, on a row of the shared form that a list builds and releases.
class TestJobRowWidget : public QObject
{
    Q_OBJECT

private slots:
    // A renamed row shows its new name again on every form it is given, however often its form
    // goes and comes back.
    void renamedRowKeepsItsNameOnANewForm()
    {
        AVConverterListWidget list;
        ViewRow row(list.viewport());
        row.resize(900, 116);
        QVERIFY(row.formFollowsView());
        QVERIFY(!row.hasForm());
        row.buildForm();
        row.setFileBaseName("clip");

        row.onBtnRenameClicked();
        child<QLineEdit>(&row, "lineEditRename")->setText("renamed clip");
        row.onRenameOutputFile();
        const QString shown = child<QLabel>(&row, "fileName")->text();
        QVERIFY2(shown.startsWith("ren"), qPrintable(shown));

        for (int i = 0; i < 2; ++i) {
            QVERIFY(row.releaseForm());
            QVERIFY(!row.findChild<QLabel *>("fileName"));
            row.buildForm();
            auto *name = child<QLabel>(&row, "fileName");
            QCOMPARE(name->text(), shown);
            QCOMPARE(name->toolTip(), QString("renamed clip"));
        }
        QCOMPARE(row.getFileBaseName(), QString("renamed clip"));
    }
};

QTEST_MAIN(TestJobRowWidget)
#include "tst_job_row_widget.moc"
