// The accounts library's exported utility functions, through the shared library itself.

#include "ormel_user/utils.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class UtilsTest : public QObject
{
    Q_OBJECT

public slots:
    void onOpenUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void functions_data();
    void functions();

private:
    QVariant call(const QString &function, const QVariantList &args);

    QTemporaryDir m_dir;
    QList<QUrl> m_opened;
};

void UtilsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_dir.filePath("picture.png"), "PNG"));
    QVERIFY(image.save(m_dir.filePath("photo.jpg"), "JPEG"));
    QVERIFY(image.save(m_dir.filePath("bitmap.bmp"), "BMP"));
    // A JPEG under a PNG name is still taken by its bytes.
    QVERIFY(QFile::copy(m_dir.filePath("photo.jpg"), m_dir.filePath("photo_named.png")));
    QFile text(m_dir.filePath("text.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("\x89PNG but not an image");
    text.close();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "onOpenUrl");
}

QVariant UtilsTest::call(const QString &f, const QVariantList &a)
{
    const auto s = [&a](int i) { return a.value(i).toString(); };
    if (f == "format_dir_path")
        return format_dir_path(s(0));
    if (f == "format_duration_string_use_hms")
        return format_duration_string_use_hms(a.value(0).toInt());
    if (f == "format_urls_array")
        return format_urls_array(s(0));
    if (f == "format_urls_text_keepall")
        return format_urls_text_keepall(s(0));
    if (f == "removeSpacesBeforeSlashes")
        return removeSpacesBeforeSlashes(s(0));
    if (f == "format_tooltip_text")
        return format_tooltip_text(s(0));
    if (f == "is_url_v2")
        return is_url_v2(s(0));
    if (f == "is_png_file")
        return is_png_file(m_dir.filePath(s(0)));
    if (f == "hexToRgbaString")
        return hexToRgbaString(s(0), a.value(1).toFloat());
    if (f == "string_to_rgba") {
        int r = -1, g = -1, b = -1, al = -1;
        string_to_rgba(s(0), r, g, b, al);
        return QVariantList {r, g, b, al};
    }
    if (f == "rgba_to_qcolor") {
        const QColor c = rgba_to_qcolor(s(0));
        return c.isValid() ? QVariant(QVariantList {c.red(), c.green(), c.blue(), c.alpha()})
                           : QVariant("invalid");
    }
    if (f == "check_and_makedir_with_subdir") {
        const QString base = m_dir.filePath(s(0));
        const QString path = check_and_makedir_with_subdir(base, s(1));
        return QVariantList {path == base + s(1), QFileInfo(path).isDir()};
    }
    if (f == "reset_widget_width") {
        QLabel label;
        const int w = format_text_width(s(0), label.font());
        reset_widget_width(s(0), a.value(1).toInt(), &label, a.value(2).toInt());
        const int expectedWide = w + 2 * a.value(2).toInt();
        return label.minimumWidth() == label.maximumWidth()
                   ? QVariant(label.width() == a.value(1).toInt() ? QStringLiteral("min")
                              : label.width() == expectedWide     ? QStringLiteral("text+margins")
                                                                  : QString::number(label.width()))
                   : QVariant("not fixed");
    }
    if (f == "rounded_pixmap") {
        QPixmap source(40, 40);
        source.fill(Qt::blue);
        const QImage out = rounded_pixmap(source, a.value(0).toInt()).toImage();
        return QVariantList {out.size() == source.size(), qAlpha(out.pixel(0, 0)),
                             qAlpha(out.pixel(20, 20))};
    }
    if (f == "open_file" || f == "open_file_folder_and_select_file") {
        m_opened.clear();
        if (f == "open_file")
            open_file(s(0));
        else
            open_file_folder_and_select_file(s(0));
        return m_opened.size() == 1 ? m_opened.first().toLocalFile() : QStringLiteral("not opened");
    }
    return QStringLiteral("unknown function");
}

void UtilsTest::functions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](const char *name, const char *f, QVariantList args, QVariant expected) {
        QTest::newRow(name) << QString(f) << args << expected;
    };
    const QStringList none;

    row("dir: backslashes", "format_dir_path", {"C:\\Users\\me\\Music"}, "C:/Users/me/Music/");
    row("dir: ends with slash", "format_dir_path", {"/home/me/"}, "/home/me/");
    row("dir: empty", "format_dir_path", {""}, "");

    row("hms: 59", "format_duration_string_use_hms", {59}, "00m59s");
    row("hms: 3599", "format_duration_string_use_hms", {3599}, "59m59s");
    row("hms: 3600", "format_duration_string_use_hms", {3600}, "01h00m00s");
    row("hms: 3661", "format_duration_string_use_hms", {3661}, "01h01m01s");
    row("hms: 100 hours", "format_duration_string_use_hms", {360000}, "100h00m00s");
    row("hms: 0", "format_duration_string_use_hms", {0}, "00m00s");
    row("hms: negative", "format_duration_string_use_hms", {-5}, "00m00s");

    row("words: sorted, distinct", "format_urls_array", {"b;a a"}, QStringList {"a", "b"});
    row("words: case order", "format_urls_array", {"b;B\ta;\n;"}, QStringList {"B", "a", "b"});
    row("words: empty", "format_urls_array", {" ; ;"}, none);
    row("urls: same twice across a tab", "format_urls_text_keepall",
        {"https://a.example/x\thttps://a.example/x"}, QStringList {"https://a.example/x"});
    row("urls: separators, non-urls dropped", "format_urls_text_keepall",
        {"www.b.example|ftp://c.example,plain words\nhttp://a.example"},
        QStringList {"ftp://c.example", "http://a.example", "www.b.example"});

    row("slashes: blanks before", "removeSpacesBeforeSlashes", {"a  /b /c"}, "a/b/c");
    row("slashes: blank after kept", "removeSpacesBeforeSlashes", {" / x"}, "/ x");
    row("slashes: non-ascii", "removeSpacesBeforeSlashes", {QString::fromUtf8("für  /straße /")},
        QString::fromUtf8("für/straße/"));

    row("tooltip", "format_tooltip_text", {"Hi"},
        "<html><head/><body><p><span style=\" font-family:'PingFangSC-Regular','Open "
        "Sans','Arial'; "
        "font-size:12pt; color:#333333;\">Hi</span></p></body></html>");

    row("url v2: www with blanks around", "is_url_v2", {"  www.example.com  "}, true);
    row("url v2: https with path", "is_url_v2", {"https://a-b.example.org/x?y=1"}, true);
    row("url v2: www and one label", "is_url_v2", {"www.example"}, false);
    row("url v2: blank inside", "is_url_v2", {"http://a.example/x y"}, false);
    row("url v2: upper case", "is_url_v2", {"HTTP://A.EXAMPLE"}, true);
    row("url v2: empty", "is_url_v2", {"   "}, false);

    row("png: png", "is_png_file", {"picture.png"}, true);
    row("png: jpeg", "is_png_file", {"photo.jpg"}, true);
    row("png: jpeg named png", "is_png_file", {"photo_named.png"}, true);
    row("png: bmp", "is_png_file", {"bitmap.bmp"}, false);
    row("png: not an image", "is_png_file", {"text.png"}, false);
    row("png: missing", "is_png_file", {"missing.png"}, false);

    row("hex: accent", "hexToRgbaString", {"#7419e3", 0.5}, "rgba(116, 25, 227, 0.5)");
    row("hex: opaque", "hexToRgbaString", {"#FFFFFF", 1.0}, "rgba(255, 255, 255, 1)");
    row("hex: no hash", "hexToRgbaString", {"7419e3", 0.5}, "");
    row("hex: not hex", "hexToRgbaString", {"#74g9e3", 0.5}, "");
    row("hex: short", "hexToRgbaString", {"#fff", 0.5}, "");

    row("to rgba: blanks", "string_to_rgba", {"color: rgba( 1, 2 ,3 , 255 )"},
        QVariantList {1, 2, 3, 255});
    row("to rgba: alpha truncated", "string_to_rgba", {"rgba(10,20,30,0.5)"},
        QVariantList {10, 20, 30, 0});
    row("to rgba: rgb only", "string_to_rgba", {"rgba(10,20,30)"}, QVariantList {0, 0, 0, 0});

    row("qcolor: alpha .5", "rgba_to_qcolor", {"rgba( 10 , 20 , 30 , .5 )"},
        QVariantList {10, 20, 30, 127});
    row("qcolor: alpha 1", "rgba_to_qcolor", {"x rgba(1,2,3,1)"}, QVariantList {1, 2, 3, 255});
    row("qcolor: no match", "rgba_to_qcolor", {"rgb(1,2,3)"}, "invalid");

    row("subdir: created", "check_and_makedir_with_subdir", {"base", "/one/two"},
        QVariantList {true, true});
    row("subdir: joined as given", "check_and_makedir_with_subdir", {"glued", "sub"},
        QVariantList {true, true});

    row("width: narrow text", "reset_widget_width", {"ab", 400, 10}, "min");
    row("width: wide text", "reset_widget_width", {QString(60, QLatin1Char('W')), 20, 7},
        "text+margins");

    row("rounded: corners clear", "rounded_pixmap", {10}, QVariantList {true, 0, 255});
    row("rounded: radius 0", "rounded_pixmap", {0}, QVariantList {true, 255, 255});

    row("open: path with #, % and blanks", "open_file", {"/tmp/a b/#1 100%.wav"},
        "/tmp/a b/#1 100%.wav");
    row("open folder of a file", "open_file_folder_and_select_file", {"/tmp/a b/#1.wav"},
        "/tmp/a b");
}

void UtilsTest::functions()
{
    QFETCH(QString, function);
    QFETCH(QVariantList, args);
    QFETCH(QVariant, expected);
    const QVariant actual = call(function, args);
    if (expected.type() == QVariant::StringList)
        QCOMPARE(actual.toStringList(), expected.toStringList());
    else if (expected.type() == QVariant::List)
        QCOMPARE(actual.toList(), expected.toList());
    else if (expected.type() == QVariant::Bool)
        QCOMPARE(actual.toBool(), expected.toBool());
    else
        QCOMPARE(actual.toString(), expected.toString());
}

QTEST_MAIN(UtilsTest)
#include "tst_ormel_user_utils.moc"
