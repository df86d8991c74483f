#include <QFontMetrics>
#include <QtTest>

#include "common/utils_file.h"
#include "common/utils_format.h"

class TestUtilsFormat : public QObject
{
    Q_OBJECT

private slots:
    void sizeString_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("dash");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero with dash") << qint64(0) << true << "--";
        QTest::newRow("negative with dash") << qint64(-5) << true << "--";
        QTest::newRow("zero without dash") << qint64(0) << false << "0B";
        QTest::newRow("negative keeps sign") << qint64(-5) << false << "-5B";
        QTest::newRow("1023") << qint64(1023) << false << "1023B";
        QTest::newRow("1024") << qint64(1024) << false << "1.00KB";
        QTest::newRow("1536") << qint64(1536) << true << "1.50KB";
        QTest::newRow("rounds up below MB") << qint64(1048575) << false << "1024.00KB";
        QTest::newRow("1 MB") << qint64(1048576) << false << "1.00MB";
        QTest::newRow("2.5 MB") << qint64(2621440) << false << "2.50MB";
        QTest::newRow("1 GB") << qint64(1073741824) << false << "1.00GB";
        QTest::newRow("5 TB in GB") << qint64(5) * 1024 * 1073741824 << false << "5120.00GB";
    }
    void sizeString()
    {
        QFETCH(qint64, size);
        QFETCH(bool, dash);
        QFETCH(QString, expected);
        QCOMPARE(format_size_string(size, dash), expected);
    }

    void sizeStringIgnoresLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German));
        const QString text = format_size_string(1536, false);
        QLocale::setDefault(saved);
        QCOMPARE(text, QStringLiteral("1.50KB"));
    }

    void durationString_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << "00:00";
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("61") << 61 << "01:01";
        QTest::newRow("3599") << 3599 << "59:59";
        QTest::newRow("3600") << 3600 << "01:00:00";
        QTest::newRow("3723") << 3723 << "01:02:03";
        QTest::newRow("100 hours") << 360000 << "100:00:00";
        QTest::newRow("negative") << -1 << "00:00";
    }
    void durationString()
    {
        QFETCH(int, seconds);
        QFETCH(QString, expected);
        QCOMPARE(format_duration_string(seconds), expected);
    }

    void secondsToHhmmss_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << qint64(0) << "00:00:00";
        QTest::newRow("3661") << qint64(3661) << "01:01:01";
        QTest::newRow("59") << qint64(59) << "00:00:59";
        QTest::newRow("100 hours") << qint64(360000) << "100:00:00";
        QTest::newRow("negative") << qint64(-65) << "00:-1:-5";
    }
    void secondsToHhmmss()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        QCOMPARE(seconds_to_hhmmss(seconds), expected);
    }

    void millisecondsToHhmmsszzz_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << qint64(0) << "00:00:00.000";
        QTest::newRow("999") << qint64(999) << "00:00:00.999";
        QTest::newRow("61005") << qint64(61005) << "00:01:01.005";
        QTest::newRow("3723450") << qint64(3723450) << "01:02:03.450";
    }
    void millisecondsToHhmmsszzz()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, expected);
        QCOMPARE(milliseconds_to_hhmmsszzz(ms), expected);
    }

    void hhmmssToSeconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("h:m:s") << "01:02:03" << qint64(3723);
        QTest::newRow("fraction cut") << "02:03.9" << qint64(123);
        QTest::newRow("bare seconds") << "5" << qint64(5);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("not a number counts 0") << "xx:10" << qint64(10);
        QTest::newRow("empty part") << "1::5" << qint64(3605);
        QTest::newRow("many hours") << "1000:00:00" << qint64(3600000);
    }
    void hhmmssToSeconds()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(hhmmss_to_seconds(text), expected);
    }

    // Every text that milliseconds_to_hhmmsszzz writes must read back to the same count.
    void hhmmssToMiniseconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("1.001 rounds to nearest") << "00:00:01.001" << qint64(1001);
        QTest::newRow("0.29") << "00:00:00.290" << qint64(290);
        QTest::newRow("4.35") << "00:00:04.350" << qint64(4350);
        QTest::newRow("half second") << "00:01:02.5" << qint64(62500);
        QTest::newRow("bare 1.5") << "1.5" << qint64(1500);
        QTest::newRow("hours") << "01:02:03.456" << qint64(3723456);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("garbage part") << "ab:02" << qint64(2000);
    }
    void hhmmssToMiniseconds()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(hhmmss_to_miniseconds(text), expected);
    }

    void millisecondsRoundTrip()
    {
        for (qint64 ms = 0; ms < 5000; ++ms)
            QCOMPARE(hhmmss_to_miniseconds(milliseconds_to_hhmmsszzz(ms)), ms);
    }

    void pathNameString_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("slash and colon") << "a/b:c"
                                         << "a b c";
        QTest::newRow("all unfit characters") << "\\/:*?\"<>|'%_#" << QString(13, QLatin1Char(' '));
        QTest::newRow("white space simplified first") << "  my \t  clip  "
                                                      << "my clip";
        QTest::newRow("replacements not simplified again") << "a / b"
                                                           << "a   b";
        QTest::newRow("emoji") << QString("x") + QString::fromUcs4(U"\U0001F979") + "y"
                               << "x y";
        QTest::newRow("other emoji kept")
            << QString::fromUcs4(U"\U0001F600") << QString::fromUcs4(U"\U0001F600");
        QTest::newRow("plain") << "Holiday 2026.mp4"
                               << "Holiday 2026.mp4";
    }
    void pathNameString()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(format_path_name_string(name), expected);
    }

    void pathNameStringCutsTo128()
    {
        const QString name(200, QLatin1Char('n'));
        QCOMPARE(format_path_name_string(name), QString(128, QLatin1Char('n')));
        QCOMPARE(format_path_name_string(QString(128, QLatin1Char('m'))).size(), 128);
        // An emoji across the 128th unit is dropped whole, not halved.
        const QString emoji =
            QString(127, QLatin1Char('e')) + QString::fromUcs4(U"\U0001F600") + "tail";
        QCOMPARE(format_path_name_string(emoji), QString(127, QLatin1Char('e')));
    }

    // Room for the suffix, "." and "(n)" within 255 bytes of UTF-8, cut between characters.
    void fileBaseNameFitsIntoBytes_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        const QString cjk = QString::fromUtf8("\xe5\xa4\x9c");  // 3 bytes
        const QString emoji = QString::fromUcs4(U"\U0001F600"); // 4 bytes, two units
        QTest::newRow("short kept") << "clip"
                                    << "mp4"
                                    << "clip";
        QTest::newRow("ascii cut") << QString(300, 'a') << "mp4" << QString(243, 'a');
        QTest::newRow("cjk cut on a character") << cjk.repeated(100) << "mp4" << cjk.repeated(81);
        QTest::newRow("emoji never halved") << QString(2, 'a') + emoji.repeated(80) << "mp4"
                                            << QString(2, 'a') + emoji.repeated(60);
        QTest::newRow("no suffix") << QString(300, 'a') << "" << QString(247, 'a');
    }
    void fileBaseNameFitsIntoBytes()
    {
        QFETCH(QString, base);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        const QString fitted = fit_file_base_name(base, suffix);
        QCOMPARE(fitted, expected);
        QVERIFY(
            (fitted + "(999999)" + (suffix.isEmpty() ? QString() : "." + suffix)).toUtf8().size()
            <= 255);
    }

    void sqliteAndSearchText()
    {
        QCOMPARE(format_sqlite_text("it's 'x'"), QStringLiteral("it''s ''x''"));
        QCOMPARE(format_sqlite_text("plain"), QStringLiteral("plain"));
        QCOMPARE(format_search_text("  a\\b*c\"d<e>f|g'h   i "), QStringLiteral("abcdefgh i"));
    }

    void elideText_data()
    {
        QTest::addColumn<bool>("middle");
        QTest::newRow("right") << false;
        QTest::newRow("middle") << true;
    }
    void elideText()
    {
        QFETCH(bool, middle);
        const QFont font;
        const QFontMetrics metrics(font);
        const QString text =
            QStringLiteral("beginning-of-a-rather-long-file-name-that-cannot-fit.mp4");
        const int width = metrics.horizontalAdvance(text) / 2;
        const QString elided = middle ? format_middle_elide_text(text, font, width)
                                      : format_elide_text(text, font, width);
        const QChar ellipsis(0x2026);
        QVERIFY(elided.size() < text.size());
        QVERIFY(metrics.horizontalAdvance(elided) <= width);
        if (middle) {
            QVERIFY(elided.startsWith(QStringLiteral("beg")));
            QVERIFY(elided.endsWith(QStringLiteral(".mp4")));
            QVERIFY(elided.contains(ellipsis));
        } else {
            QVERIFY(elided.startsWith(QStringLiteral("beg")));
            QVERIFY(elided.endsWith(ellipsis));
        }
        const int wide = metrics.horizontalAdvance(text) + 10;
        QCOMPARE(middle ? format_middle_elide_text(text, font, wide)
                        : format_elide_text(text, font, wide),
                 text);
    }

    void tooltipText()
    {
        QCOMPARE(
            format_tooltip_text("Hi & <b>"),
            QStringLiteral("<html><head/><body><p><span style=\"font-size:12pt; color:#333333; "
                           "background-color:white\">Hi & <b></span></p></body></html>"));
    }
};

QTEST_MAIN(TestUtilsFormat)
#include "tst_utils_format.moc"
