// The application style sheet resource as start-up applies it, seen on real widgets.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {
QByteArray styleSheetBytes()
{
    QFile file(QStringLiteral(":/qss/default.qss"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int countPixels(const QImage &image, const QColor &colour, int tolerance = 12)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance
                && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}
} // namespace

class TestStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QByteArray bytes = styleSheetBytes();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Read as start-up reads it.
        qApp->setStyleSheet(QString::fromUtf8(bytes));
    }

    void picturesAreDoubleResolution_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name :
             {"checkbox_unchecked", "checkbox_checked", "radiobox_unchecked", "radiobox_checked"})
            QTest::newRow(name)
                << QStringLiteral(":/image/%1_16x16@2x.png").arg(QLatin1String(name));
    }

    void picturesAreDoubleResolution()
    {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(32, 32));
    }

    void plainWidgetsTakeTheCommonLook()
    {
        QLabel label(QStringLiteral("text"));
        label.ensurePolished();
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0x10, 0x14, 0x17));

        QMainWindow window;
        window.resize(200, 100);
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.pixelColor(100, 50), QColor(Qt::white));

        QScrollBar bar(Qt::Vertical);
        bar.ensurePolished();
        QCOMPARE(bar.sizeHint().width(), 6);

        QMenu menu;
        QAction *action = menu.addAction(QStringLiteral("Entry"));
        menu.ensurePolished();
        QCOMPARE(menu.actionGeometry(action).height(), 40);
    }

    void yesButtonIsPurple()
    {
        QPushButton yes;
        yes.setObjectName(QStringLiteral("btnYes"));
        yes.resize(120, 36);
        const QImage shot = yes.grab().toImage();
        QCOMPARE(shot.pixelColor(60, 18), QColor(116, 25, 227));

        QPushButton cancel;
        cancel.setObjectName(QStringLiteral("btnCancel"));
        cancel.resize(120, 36);
        QCOMPARE(cancel.grab().toImage().pixelColor(60, 18), QColor(Qt::white));
    }

    void indicatorsShowTheirPictures()
    {
        const QColor accent(0x74, 0x19, 0xE3);
        QCheckBox check;
        check.setChecked(true);
        check.ensurePolished();
        const QImage checked = check.grab().toImage();
        check.setChecked(false);
        const QImage unchecked = check.grab().toImage();
        QVERIFY(countPixels(checked, accent) > 40);
        QCOMPARE(countPixels(unchecked, accent), 0);

        QRadioButton radio;
        radio.setChecked(true);
        QVERIFY(countPixels(radio.grab().toImage(), accent) > 20);
    }
};

QTEST_MAIN(TestStyleSheet)
#include "tst_style_sheet.moc"
