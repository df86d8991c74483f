// The style sheets that widgets of several pages share.
#include <QtTest>

#include "widgets/style_sheets.h"

class TestStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void styleSheets()
    {
        const QString tooltip =
            QStringLiteral("QToolTip {background: white;color: #5C5C5C;font-size: 12pt;border: "
                           "0.5px solid #5C5C55;"
                           "border-radius: 0px;}");
        QCOMPARE(tooltip_stylesheet(), tooltip);
        QCOMPARE(toolbutton_stylesheet(),
                 QStringLiteral("QPushButton { border: none; }\n") + tooltip);
    }
};

QTEST_MAIN(TestStyleSheets)
#include "tst_style_sheets.moc"
