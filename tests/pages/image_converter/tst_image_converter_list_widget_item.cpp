#include <QtTest>

#include "output_format_records.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"

#include <QListWidget>

class TestImageConverterListWidgetItem : public QObject
{
    Q_OBJECT

private slots:
    void newRecord()
    {
        ImageConverterListWidgetItem row;
        QCOMPARE(row.getConvertType(), Database::ImageConverter);
        QCOMPARE(int(row.getConvertType()), 4);
        QCOMPARE(row.type(), int(QListWidgetItem::Type));
        QCOMPARE(row.listWidget(), nullptr);
        QVERIFY(row.thumbnail().isNull());
        QVERIFY(row.fileName().isEmpty() && row.outputFileName().isEmpty());
        QCOMPARE(row.imageSize(), QSize(-1, -1));
        QCOMPARE(row.imageSizeString(), QString("-1*-1"));
        QCOMPARE(row.imageOutputFormat(), ImageOutputFormat());
        QCOMPARE(row.imageOutputFormat().suffix(), QString("jpg"));
        // A default format has no size: the output keeps the (unknown) source size.
        QCOMPARE(row.outputImageSizeString(), QString("-1*-1"));
    }

    void fieldsAreKept()
    {
        QListWidget list;
        auto *row = new ImageConverterListWidgetItem;
        list.addItem(row);
        QPixmap thumbnail(130, 84);
        thumbnail.fill(Qt::red);
        row->setThumbnail(thumbnail);
        row->setFileName("/in/a.png");
        row->setOutputFileName("renamed");
        row->setImageSize(QSize(800, 600));
        row->setImageOutputFormat(make_image_format("WEBP", 320, 240));
        QCOMPARE(row->thumbnail().toImage(), thumbnail.toImage());
        QCOMPARE(row->fileName(), QString("/in/a.png"));
        QCOMPARE(row->outputFileName(), QString("renamed"));
        QCOMPARE(row->imageSizeString(), QString("800*600"));
        QCOMPARE(row->imageOutputFormat(), make_image_format("WEBP", 320, 240));
        QCOMPARE(row->listWidget(), &list);
    }

    void outputSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("output");
        QTest::newRow("format sized") << 1920 << 1080 << QSize(1920, 1080);
        QTest::newRow("width only") << 1920 << 0 << QSize(800, 600);
        QTest::newRow("height only") << 0 << 1080 << QSize(800, 600);
        QTest::newRow("same as source") << 0 << 0 << QSize(800, 600);
        // The format's texts count this as a size; the output does not.
        QTest::newRow("negative") << -1 << -1 << QSize(800, 600);
        QTest::newRow("one side negative") << 640 << -480 << QSize(800, 600);
    }

    void outputSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, output);
        ImageConverterListWidgetItem row;
        row.setImageSize(QSize(800, 600));
        row.setImageOutputFormat(make_image_format("PNG", width, height));
        QCOMPARE(row.outputImageSize(), output);
        QCOMPARE(row.outputImageSizeString(),
                 QString("%1*%2").arg(output.width()).arg(output.height()));
    }

    void formatTests_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("png");
        QTest::addColumn<bool>("psd");
        QTest::addColumn<bool>("gif");
        QTest::addColumn<bool>("ico");
        QTest::newRow("PNG to JPG") << "/in/A.PNG"
                                    << "JPG" << true << false << false << false;
        QTest::newRow("png to Png") << "/in/a.png"
                                    << "Png" << false << false << false << false;
        QTest::newRow("psd to png") << "/in/art.PsD"
                                    << "png" << false << true << false << false;
        QTest::newRow("psd to PSD") << "/in/art.psd"
                                    << "PSD" << false << false << false << false;
        QTest::newRow("gif without a dot") << "/in/mygif"
                                           << "jpg" << false << false << true << false;
        QTest::newRow("gif to GIF") << "/in/a.gif"
                                    << "GIF" << false << false << false << false;
        QTest::newRow("jpg to ICO") << "/in/a.jpg"
                                    << "ICO" << false << false << false << true;
        QTest::newRow("png to ico") << "/in/a.png"
                                    << "ico" << true << false << false << true;
        QTest::newRow("gif in the folder only") << "/gif/a.bmp"
                                                << "png" << false << false << false << false;
    }

    void formatTests()
    {
        QFETCH(QString, source);
        QFETCH(QString, suffix);
        ImageConverterListWidgetItem row;
        row.setFileName(source);
        row.setImageOutputFormat(make_image_format(suffix));
        QTEST(row.isPngToOtherFormat(), "png");
        QTEST(row.isPsdToOtherFormat(), "psd");
        QTEST(row.isGifToOtherFormat(), "gif");
        QTEST(row.isToIconFormat(), "ico");
    }
};

QTEST_MAIN(TestImageConverterListWidgetItem)
#include "tst_image_converter_list_widget_item.moc"
