#include <QtTest>

#include "pages/av_enhancer/av_enhancer_list_widget_item.h"

#include <QListWidget>

class TestAVEnhancerListWidgetItem : public QObject
{
    Q_OBJECT

private slots:
    void assignmentCarriesTheEnhancedFile()
    {
        AVEnhancerListWidgetItem row(Database::Enhancer);
        row.setFileName("/in/talk.mp4");
        QPixmap thumb(130, 84);
        thumb.fill(Qt::darkCyan);
        row.setThumbnail(thumb);

        QListWidget list;
        auto *shown = new AVEnhancerListWidgetItem(Database::Enhancer);
        list.addItem(shown);
        row.setSourceFileName("/tmp/a.out.wav");
        row.setText("talk");
        *shown = row;
        QCOMPARE(shown->getSourceFileName(), QString("/tmp/a.out.wav"));
        // The export's input lives in the record, which the export and its filing read.
        QCOMPARE(shown->record().getSourceFileName(), QString("/tmp/a.out.wav"));
        QCOMPARE(shown->getFileName(), QString("/in/talk.mp4"));
        QCOMPARE(shown->getThumbnail().toImage(), thumb.toImage());
        QCOMPARE(shown->text(), QString("talk"));
        QCOMPARE(shown->listWidget(), &list);
    }
};

QTEST_MAIN(TestAVEnhancerListWidgetItem)
#include "tst_av_enhancer_list_widget_item.moc"
