// The Debian package as "cpack -G DEB" makes it from the build tree: lintian finds neither an
// error nor a warning in it, its changelog's latest entry is the package's version, and its icons
// at the sizes of menus and panels (16, 22 and 24 px) still show the icon's separate bars.
#include "debian_package.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Output
{
    int exitCode = -1;
    QString text;
};

Output run(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Output output;
    if (process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit)
        output.exitCode = process.exitCode();
    output.text = QString::fromLocal8Bit(process.readAll());
    return output;
}

// The icon's bars: runs of at least two neighbouring columns that hold at least two white, opaque
// pixels each. -1 when a column holds light pixels without being such a column: a bar blurred
// into its neighbours.
int sharp_bars(const QImage &icon)
{
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    int bars = 0;
    int run = 0;
    for (int x = 0; x <= image.width(); ++x) {
        int white = 0;
        bool light = false;
        for (int y = 0; x < image.width() && y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            const int least = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            if (qAlpha(p) >= 250 && least >= 128)
                light = true;
            if (qAlpha(p) >= 250 && least >= 235)
                ++white;
        }
        if (white >= 2) {
            ++run;
            continue;
        }
        if (light || run == 1)
            return -1;
        if (run >= 2)
            ++bars;
        run = 0;
    }
    return bars;
}

} // namespace

class TestDebianPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lintianFindsNothing();
    void changelogNamesThisVersion();
    void smallIconsShowTheirBars_data();
    void smallIconsShowTheirBars();

private:
    QTemporaryDir m_out;
    QString m_deb;
    QString m_tree; // the package's files, unpacked
};

void TestDebianPackage::initTestCase()
{
    QVERIFY(m_out.isValid());
    QString log;
    m_deb = make_debian_package(qEnvironmentVariable("TONVEXA_BUILD_DIR"),
                                m_out.filePath(QStringLiteral("deb")), &log);
    QVERIFY2(!m_deb.isEmpty(), qPrintable(log));
    m_tree = m_out.filePath(QStringLiteral("tree"));
    const Output unpack = run(QStringLiteral("dpkg-deb"), {"-x", m_deb, m_tree});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.text));
}

void TestDebianPackage::lintianFindsNothing()
{
    const Output lintian =
        run(QStringLiteral("lintian"),
            {"--fail-on", "error,warning", "--no-tag-display-limit", m_deb}, 300000);
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.text));
    for (const QString &line : lintian.text.split('\n'))
        QVERIFY2(!line.startsWith(QLatin1String("E: ")) && !line.startsWith(QLatin1String("W: ")),
                 qPrintable(lintian.text));
}

void TestDebianPackage::changelogNamesThisVersion()
{
    const Output changelog =
        run(QStringLiteral("gzip"), {"-dc", m_tree + "/usr/share/doc/tonvexa/changelog.gz"});
    QCOMPARE(changelog.exitCode, 0);
    const QString first = changelog.text.section('\n', 0, 0);
    QCOMPARE(first.section('(', 1).section(')', 0, 0), debian_package_field(m_deb, "Version"));
}

void TestDebianPackage::smallIconsShowTheirBars_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24})
        QTest::addRow("%d px", size) << size;
}

// Drawn down from the large icon, the bars blur at these sizes (into one pale patch at 16 px).
void TestDebianPackage::smallIconsShowTheirBars()
{
    QFETCH(int, size);
    const QImage icon(
        QStringLiteral("%1/usr/share/icons/hicolor/%2x%2/apps/tonvexa.png").arg(m_tree).arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
    const int bars = sharp_bars(icon);
    QVERIFY2(bars >= 3, qPrintable(QStringLiteral("%1 sharp bars").arg(bars)));
}

QTEST_GUILESS_MAIN(TestDebianPackage)
#include "tst_debian_package.moc"
