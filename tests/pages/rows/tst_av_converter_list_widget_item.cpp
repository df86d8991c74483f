#include <QtTest>

#include "compressor_test_helpers.h"
#include "output_format_records.h"
#include "pages/rows/av_converter_list_widget_item.h"

#include <QListWidget>

// The list entry around a row's record (the record's own computations: tst_media_row_record).
class TestAVConverterListWidgetItem : public QObject
{
    Q_OBJECT

private slots:
    void newRowHoldsDefaults()
    {
        AVConverterListWidgetItem row(Database::Trim);
        QCOMPARE(row.getConvertType(), Database::Trim);
        QCOMPARE(row.record().getConvertType(), Database::Trim);
        QVERIFY(row.getThumbnail().isNull());
        QCOMPARE(row.listWidget(), nullptr);
        QCOMPARE(AVConverterListWidgetItem::getOutputFormatFor3GP(), QSize(352, 288));
    }

    // What the row sets, its record holds, and what a filing writes into the record, the row
    // reads.
    void accessorsReachTheRecord()
    {
        AVConverterListWidgetItem row(Database::Convert);
        row.setFileName("/m/clip.mp4");
        row.setNewFileName("renamed");
        row.setOutputFormat(make_format(1, "MKV", 640, 360));
        row.setMediaInfo(made_up_media(1280, 720, 3.5));
        const MediaRowRecord &record = row.record();
        QCOMPARE(record.getFileName(), QString("/m/clip.mp4"));
        QCOMPARE(record.getNewFileName(), QString("renamed"));
        QCOMPARE(record.getOutputFormat(), make_format(1, "MKV", 640, 360));
        QCOMPARE(record.getVideoCutInfo().sourceWidth, 1280);
        QCOMPARE(row.getDurationSeconds(), qint64(3));
        QCOMPARE(row.getOutputResolutionText(), QString("640*360"));

        FilingOutcome outcome;
        outcome.state = FilingOutcome::Kept;
        outcome.path = "/unfiled/renamed.mkv";
        row.record().setOutputFileName("/out/renamed.mkv");
        row.record().setFilingOutcome(outcome);
        QCOMPARE(row.getOutputFileName(), QString("/out/renamed.mkv"));
        QCOMPARE(row.filingOutcome().state, FilingOutcome::Kept);
        QCOMPARE(row.filingOutcome().path, outcome.path);
    }

    void swapContentKeepsPlaces()
    {
        QListWidget list;
        auto *a = new AVConverterListWidgetItem(Database::Merge);
        auto *b = new AVConverterListWidgetItem(Database::Merge);
        list.addItem(a);
        list.addItem(b);

        QPixmap red(8, 8), blue(8, 8);
        red.fill(Qt::red);
        blue.fill(Qt::blue);
        a->setFileName("/m/first.mp4");
        a->setThumbnail(red);
        a->setText("first");
        a->setOutputFormat(make_format(1, "MKV", 640, 360));
        a->setMediaInfo(made_up_media(640, 360, 3.0));
        b->setFileName("/m/second.mov");
        b->setNewFileName("renamed");
        b->setThumbnail(blue);
        b->setText("second");
        b->setOutputFormat(make_format(0, "MP3"));
        AVCutInfo cut;
        cut.endTime = "00:00:02.000";
        b->setVideoCutInfo(cut);

        AVConverterListWidgetItem::swapContent(*a, *b);

        QCOMPARE(list.item(0), a);
        QCOMPARE(list.item(1), b);
        QCOMPARE(a->listWidget(), &list);
        QCOMPARE(a->getFileName(), QString("/m/second.mov"));
        QCOMPARE(a->getNewFileName(), QString("renamed"));
        QCOMPARE(a->text(), QString("second"));
        QCOMPARE(a->getOutputFormat(), make_format(0, "MP3"));
        QCOMPARE(a->getVideoCutInfo().endTime, QString("00:00:02.000"));
        QCOMPARE(a->getThumbnail().toImage(), blue.toImage());
        QCOMPARE(b->getFileName(), QString("/m/first.mp4"));
        QCOMPARE(b->text(), QString("first"));
        QCOMPARE(b->getOutputFormat(), make_format(1, "MKV", 640, 360));
        QCOMPARE(b->getVideoWidth(), 640);
        QVERIFY(b->getNewFileName().isEmpty());
        QCOMPARE(b->getThumbnail().toImage(), red.toImage());
    }

    void assignmentCopiesDisplayDataNotMembership()
    {
        QListWidget list;
        auto *shown = new AVConverterListWidgetItem(Database::Convert);
        list.addItem(shown);
        AVConverterListWidgetItem loose(Database::Compressor);
        loose.setText("loose");
        loose.setSizeHint(QSize(100, 60));
        loose.setFileName("/m/loose.mp4");
        loose.setOutputFileName("/out/loose.mp4");

        *shown = loose;
        QCOMPARE(shown->listWidget(), &list);
        QCOMPARE(shown->text(), QString("loose"));
        QCOMPARE(shown->sizeHint(), QSize(100, 60));
        QCOMPARE(shown->getConvertType(), Database::Compressor);
        QCOMPARE(shown->getOutputFileName(), QString("/out/loose.mp4"));
        QCOMPARE(list.item(0)->text(), QString("loose"));
        QCOMPARE(loose.listWidget(), nullptr);
    }
};

QTEST_MAIN(TestAVConverterListWidgetItem)
#include "tst_av_converter_list_widget_item.moc"
