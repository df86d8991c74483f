#include <QtTest>

#include "common/image_output_format.h"
#include "output_format_records.h"
#include "table_translator.h"

#include <QCoreApplication>
#include <QVariant>

class TestImageOutputFormat : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const ImageOutputFormat f;
        QCOMPARE(f.suffix(), QString("jpg"));
        QCOMPARE(f.width(), 0);
        QCOMPARE(f.height(), 0);
        QCOMPARE(f.isCustom(), false);
        QCOMPARE(f.getResolution(), QString());
        QCOMPARE(f.getDescription(), QString("JPG Same as Source"));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("description");
        QTest::newRow("sized") << "PNG" << 1920 << 1080 << "1920*1080"
                               << "PNG 1920*1080";
        QTest::newRow("lower case stays") << "jpg" << 1280 << 720 << "1280*720"
                                          << "jpg 1280*720";
        QTest::newRow("width only") << "png" << 1920 << 0 << ""
                                    << "PNG Same as Source";
        QTest::newRow("height only") << "Webp" << 0 << 1080 << ""
                                     << "WEBP Same as Source";
        QTest::newRow("negative counts as set") << "ico" << -1 << -1 << "-1*-1"
                                                << "ico -1*-1";
    }

    void texts()
    {
        QFETCH(QString, suffix);
        QFETCH(int, width);
        QFETCH(int, height);
        const ImageOutputFormat f = make_image_format(suffix, width, height);
        QCOMPARE(f.suffix(), suffix);
        QTEST(f.getResolution(), "resolution");
        QTEST(f.getDescription(), "description");
    }

    void sameAsSourceFollowsTheTranslation()
    {
        widget_test::TableTranslator translator;
        translator.add("QObject", "Same as Source", "Wie Quelle");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString translated = make_image_format("png", 0, 0).getDescription();
        const QString sized = make_image_format("png", 10, 20).getDescription();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, QString("PNG Wie Quelle"));
        QCOMPARE(sized, QString("png 10*20"));
    }

    void equality_data()
    {
        QTest::addColumn<ImageOutputFormat>("other");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << make_image_format("PNG", 1920, 1080) << true;
        QTest::newRow("suffix case") << make_image_format("png", 1920, 1080) << false;
        QTest::newRow("width") << make_image_format("PNG", 1921, 1080) << false;
        QTest::newRow("height") << make_image_format("PNG", 1920, 1081) << false;
        QTest::newRow("custom") << make_image_format("PNG", 1920, 1080, true) << false;
    }

    void equality()
    {
        QFETCH(ImageOutputFormat, other);
        QFETCH(bool, equal);
        const ImageOutputFormat base = make_image_format("PNG", 1920, 1080);
        QCOMPARE(base == other, equal);
        QCOMPARE(base != other, !equal);
        ImageOutputFormat copy;
        copy = other;
        QVERIFY(copy == other);
    }

    void travelsInAVariant()
    {
        QCOMPARE(QMetaType::type("ImageOutputFormat"), qMetaTypeId<ImageOutputFormat>());
        const ImageOutputFormat f = make_image_format("ICO", 256, 256, true);
        const QVariant v = QVariant::fromValue(f);
        QCOMPARE(v.userType(), qMetaTypeId<ImageOutputFormat>());
        QVERIFY(v.canConvert<ImageOutputFormat>());
        QCOMPARE(v.value<ImageOutputFormat>(), f);
        QCOMPARE(v.value<ImageOutputFormat>().isCustom(), true);
    }
};

QTEST_GUILESS_MAIN(TestImageOutputFormat)
#include "tst_image_output_format.moc"
