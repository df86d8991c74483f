#include <QtTest>

#include <QFontDatabase>
#include <QPainter>

#include "common/utils_image.h"
#include "media_factory.h"

namespace {

QImage solid(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

bool isWhite(const QColor &c)
{
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

// The box of non-white pixels.
QRect contentRect(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!isWhite(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestUtilsImage : public QObject
{
    Q_OBJECT

private slots:
    // A frame written by the real ffmpeg, as the add-file workers do before calling it.
    void thumbnailOfVideoFrame_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("content");
        QTest::newRow("1920x1080 png") << QSize(1920, 1080) << "frame.png" << QRect(0, 5, 130, 73);
        QTest::newRow("1920x1080 jpg") << QSize(1920, 1080) << "frame.jpg" << QRect(0, 5, 130, 73);
        QTest::newRow("portrait") << QSize(1080, 1920) << "portrait.png" << QRect(41, 0, 47, 84);
        QTest::newRow("small stays unscaled")
            << QSize(100, 50) << "small.png" << QRect(15, 17, 100, 50);
        QTest::newRow("exact fit") << QSize(130, 84) << "exact.png" << QRect(0, 0, 130, 84);
    }
    void thumbnailOfVideoFrame()
    {
        QFETCH(QSize, frame);
        QFETCH(QString, name);
        QFETCH(QRect, content);
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        // A solid red frame, so the drawn area is exact.
        const QString path = media.make(
            name,
            {"-f", "lavfi", "-i",
             QStringLiteral("color=c=red:s=%1x%2").arg(frame.width()).arg(frame.height())},
            {"-frames:v", "1"});
        QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));

        const QImage thumb = make_thumbnail(path, 130, 84);
        QCOMPARE(thumb.size(), QSize(130, 84));
        QCOMPARE(thumb.format(), QImage::Format_ARGB32);
        QCOMPARE(contentRect(thumb), content);
        QVERIFY(isWhite(thumb.pixelColor(0, 0)) || content.contains(0, 0));

        const QImage saved(path);
        QCOMPARE(saved.size(), QSize(130, 84));
        if (name.endsWith(".png"))
            QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32), thumb);
    }

    void thumbnailOfUnreadableFileIsWhite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.png");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        const QImage thumb = make_thumbnail(path, 130, 84);
        QCOMPARE(thumb.size(), QSize(130, 84));
        QVERIFY(contentRect(thumb).isNull());
        QCOMPARE(QImage(path).size(), QSize(130, 84));

        const QString missing = dir.filePath("missing.png");
        QVERIFY(contentRect(make_thumbnail(missing, 20, 10)).isNull());
        QVERIFY(QFileInfo::exists(missing));
    }

    void imageFromFile_data()
    {
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("invalid limit") << QSize(0, 0) << QSize(400, 200);
        QTest::newRow("larger limit") << QSize(1000, 1000) << QSize(400, 200);
        QTest::newRow("scaled into limit") << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("height bound") << QSize(400, 100) << QSize(200, 100);
    }
    void imageFromFile()
    {
        QFETCH(QSize, limit);
        QFETCH(QSize, expected);
        QTemporaryDir dir;
        // Content decides the format, not the suffix.
        const QString path = dir.filePath("picture.dat");
        QVERIFY(solid(QSize(400, 200), Qt::blue).save(path, "PNG"));

        QImage image;
        QVERIFY(image_from_file(image, path, limit));
        QCOMPARE(image.size(), expected);
        QPixmap pixmap;
        QVERIFY(pixmap_from_file(pixmap, path, limit));
        QCOMPARE(pixmap.size(), expected);
        QCOMPARE(image_size(path), QSize(400, 200));
    }

    void imageFromFileFailures()
    {
        QTemporaryDir dir;
        QImage image;
        QPixmap pixmap;
        const QString missing = dir.filePath("missing.png");
        QTest::ignoreMessage(
            QtDebugMsg, qPrintable("image_from_file [load_image_from_file] Image File not exist \""
                                   + missing + "\""));
        QVERIFY(!image_from_file(image, missing, QSize()));
        QTest::ignoreMessage(
            QtDebugMsg, qPrintable("pixmap_from_file [load_image_from_file] Image File not exist \""
                                   + missing + "\""));
        QVERIFY(!pixmap_from_file(pixmap, missing, QSize()));

        const QString text = dir.filePath("text.png");
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hello");
        f.close();
        QVERIFY(!image_from_file(image, text, QSize()));
        QVERIFY(!image_size(text).isValid());
    }

    void roundRectPixmap()
    {
        QVERIFY(get_round_rect_pixmap(QPixmap(), QSize(10, 10), 3).isNull());

        const QPixmap source = QPixmap::fromImage(solid(QSize(50, 20), Qt::red));
        const QPixmap rounded = get_round_rect_pixmap(source, QSize(40, 40), 10);
        QCOMPARE(rounded.size(), QSize(40, 40));
        const QImage image = rounded.toImage();
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(39, 39).alpha(), 0);
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(20, 0).alpha(), 255);

        QVERIFY(get_round_rect_pixmap(source, QSize(40, 0), 10).isNull());
    }

    void fontFamily()
    {
        const QStringList candidates = {
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"};
        QString font;
        for (const QString &c : candidates)
            if (QFileInfo::exists(c))
                font = c;
        if (!font.isEmpty())
            QVERIFY(!loadFontFamilyFromFiles(font).isEmpty());

        // The application fonts compiled into the resources.
        const QStringList faces = {
            "Black",        "BlackItalic",     "Bold",        "BoldItalic",
            "ExtraBold",    "ExtraBoldItalic", "ExtraLight",  "ExtraLightItalic",
            "Italic",       "Light",           "LightItalic", "Medium",
            "MediumItalic", "Regular",         "SemiBold",    "SemiBoldItalic",
            "Thin",         "ThinItalic"};
        if (QFileInfo::exists(":/font/Poppins-Regular.ttf")) {
            for (const QString &face : faces)
                QVERIFY2(loadFontFamilyFromFiles(":/font/Poppins-" + face + ".ttf")
                             .startsWith("Poppins"),
                         qPrintable(face));
            QVERIFY(loadFontFamilyFromFiles(":/font/OpenSans-Regular.ttf").startsWith("Open Sans"));
            QVERIFY(
                loadFontFamilyFromFiles(":/font/OpenSans-Semibold.ttf").startsWith("Open Sans"));
            QVERIFY(QFontDatabase().families().contains("Poppins"));
        } else {
            qWarning("font resources missing: scripts/setup fetches them");
        }

        QTest::ignoreMessage(QtDebugMsg, "Open font file error");
        QCOMPARE(loadFontFamilyFromFiles(":/font/missing.ttf"), QString());

        QTemporaryDir dir;
        QFile junk(dir.filePath("junk.ttf"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a font");
        junk.close();
        QCOMPARE(loadFontFamilyFromFiles(junk.fileName()), QString());
    }
};

QTEST_MAIN(TestUtilsImage)
#include "tst_utils_image.moc"
