#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "format_dialog_test_helpers.h"
#include "output_format_records.h"
#include "widget_test_helpers.h"

#include "pages/image_converter/output_format/image_output_format_dialog.h"
#include "pages/image_converter/output_format/image_output_format_recently.h"

using namespace widget_test;

typedef QVector<ImageOutputFormat> Formats;

namespace {

// A row of the image page as the dialog sees it.
class RecordingRow : public IImageOutputFormatChangable
{
public:
    void setImageOutputFormat(const ImageOutputFormat &format) override { received.append(format); }
    Formats received;
};

// The keys and values of one section of the custom-size file, as the file holds them.
QMap<QString, QString> section_of_file(const QString &section)
{
    QMap<QString, QString> values;
    QSettings file(ImageOutputFormatDialog::customConfigFilePath(), QSettings::IniFormat);
    file.beginGroup(section);
    for (const QString &key : file.allKeys())
        values.insert(key, file.value(key).toString());
    return values;
}

void write_recent(const Formats &newestFirst)
{
    ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
    recently->clearItems();
    for (int i = newestFirst.size() - 1; i >= 0; --i)
        recently->addItem(newestFirst.at(i));
    recently->writeConfig();
}

} // namespace

class TestImageOutputFormatDialog : public QObject
{
    Q_OBJECT

    QScopedPointer<ImageOutputFormatDialog> m_dialog;

    ImageOutputFormatDialog *makeShownDialog()
    {
        m_dialog.reset(new ImageOutputFormatDialog);
        m_dialog->move(40, 40);
        m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_dialog.data()))
            qWarning("dialog not exposed");
        return m_dialog.data();
    }

    QTableWidget *sizes()
    {
        return child<QTableWidget>(m_dialog.data(), "tableWidget_image_format");
    }
    QTableWidget *recent() { return child<QTableWidget>(m_dialog.data(), "tableWidget_recently"); }
    QListWidget *types() { return child<QListWidget>(m_dialog.data(), "listWidget_image_suffix"); }

    // What a row of the sizes table keeps for a pick.
    static ImageOutputFormat formatOfRow(QTableWidget *table, int row)
    {
        return table->item(row, 0)->data(Qt::UserRole + 1).value<ImageOutputFormat>();
    }

private slots:
    void init()
    {
        QFile::remove(ImageOutputFormatDialog::customConfigFilePath());
        write_recent({});
    }

    void cleanup() { m_dialog.reset(); }

    void presetsPerType()
    {
        ImageOutputFormatDialog *dialog = makeShownDialog();
        QCOMPARE(dialog->size(), QSize(540, 440));
        QVERIFY(dialog->windowFlags() & Qt::Popup);
        auto *tabs = child<QTabWidget>(dialog, "tabWidget");
        QCOMPARE(tabs->tabText(0), QStringLiteral("Recent"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Image"));
        QCOMPARE(tabs->currentWidget(), child<QWidget>(dialog, "page_image"));
        QCOMPARE(list_texts(types()), QStringList({"PNG", "JPG"}));
        QCOMPARE(types()->currentRow(), 0);

        for (const QString &type : {QStringLiteral("PNG"), QStringLiteral("JPG")}) {
            click_list_item(types(), type);
            QCOMPARE(column_texts(sizes(), 1),
                     QStringList({type + " Same as Source", type + " 1920*1080"}));
            QCOMPARE(column_texts(sizes(), 2), QStringList({"", "1920*1080"}));
            QCOMPARE(formatOfRow(sizes(), 1), make_image_format(type, 1920, 1080));
            QVERIFY(!remove_button(sizes(), 0, 3) && !remove_button(sizes(), 1, 3));
            QCOMPARE(sizes()->rowHeight(0), 48);
        }
    }

    void searchFiltersTheTypes()
    {
        ImageOutputFormatDialog *dialog = makeShownDialog();
        auto *search = child<QLineEdit>(dialog, "lineEdit_search");
        QCOMPARE(search->placeholderText(), QStringLiteral("Search"));

        QTest::keyClicks(search, "jp");
        QCOMPARE(list_texts(types(), true), QStringList {"JPG"});
        QCOMPARE(types()->currentItem()->text(), QStringLiteral("JPG"));
        QCOMPARE(column_texts(sizes(), 1).first(), QStringLiteral("JPG Same as Source"));

        // Nothing matches: both hidden, the table as it was.
        QTest::keyClicks(search, "x");
        QCOMPARE(list_texts(types(), true), QStringList());
        QCOMPARE(column_texts(sizes(), 1).first(), QStringLiteral("JPG Same as Source"));

        search->clear();
        QCOMPARE(list_texts(types(), true), QStringList({"PNG", "JPG"}));
        QCOMPARE(types()->currentItem()->text(), QStringLiteral("PNG"));
        QCOMPARE(column_texts(sizes(), 1).first(), QStringLiteral("PNG Same as Source"));
    }

    void customSizeStoredPerTypeAndRemoved()
    {
        ImageOutputFormatDialog *dialog = makeShownDialog();
        add_custom_size(dialog, "pushButton_add_custom_settings", "1280", "720", true);
        QVERIFY(dialog->isVisible());
        QCOMPARE(column_texts(sizes(), 1),
                 QStringList({"PNG Same as Source", "PNG 1920*1080", "PNG 1280*720"}));
        QCOMPARE(column_texts(sizes(), 2).last(), QStringLiteral("1280*720"));
        QCOMPARE(formatOfRow(sizes(), 2), make_image_format("PNG", 1280, 720, true));
        QVERIFY(remove_button(sizes(), 2, 3));
        QCOMPARE(section_of_file("PNG"), (QMap<QString, QString> {{"size", "1"},
                                                                  {"1/custom", "true"},
                                                                  {"1/height", "720"},
                                                                  {"1/suffix", "PNG"},
                                                                  {"1/width", "1280"}}));

        click_list_item(types(), "JPG");
        QCOMPARE(sizes()->rowCount(), 2);
        QVERIFY(section_of_file("JPG").isEmpty());

        // A new dialog reads it back.
        dialog = makeShownDialog();
        QCOMPARE(column_texts(sizes(), 1).last(), QStringLiteral("PNG 1280*720"));

        QTest::mouseClick(remove_button(sizes(), 2, 3), Qt::LeftButton);
        QCOMPARE(sizes()->rowCount(), 2);
        QCOMPARE(section_of_file("PNG"), (QMap<QString, QString> {{"size", "0"}}));
        dialog = makeShownDialog();
        QCOMPARE(sizes()->rowCount(), 2);
    }

    void customSizeCancelledOrWithoutHeight()
    {
        ImageOutputFormatDialog *dialog = makeShownDialog();
        click_list_item(types(), "JPG");
        add_custom_size(dialog, "pushButton_add_custom_settings", "640", "360", false);
        QVERIFY(dialog->isVisible());
        QCOMPARE(sizes()->rowCount(), 2);
        QVERIFY(!QFile::exists(ImageOutputFormatDialog::customConfigFilePath()));

        // An empty field is a 0: a same-as-source entry of the type that can still be removed.
        add_custom_size(dialog, "pushButton_add_custom_settings", "640", "", true);
        QCOMPARE(column_texts(sizes(), 1).last(), QStringLiteral("JPG Same as Source"));
        QCOMPARE(column_texts(sizes(), 2).last(), QString());
        QCOMPARE(formatOfRow(sizes(), 2), make_image_format("JPG", 640, 0, true));
        QVERIFY(remove_button(sizes(), 2, 3));
    }

    void pickGoesToTheNamedRowOrOutAsSignal()
    {
        ImageOutputFormatDialog *dialog = makeShownDialog();
        QSignalSpy changed(dialog, &ImageOutputFormatDialog::outputFormatChanged);
        RecordingRow row;
        dialog->setItemToApplyOutput(&row);
        click_list_item(types(), "JPG");
        click_cell(sizes(), 1, 2);
        QCOMPARE(row.received, Formats {make_image_format("JPG", 1920, 1080)});
        QCOMPARE(changed.count(), 0);
        QVERIFY(!dialog->isVisible());

        dialog->setItemToApplyOutput(nullptr);
        dialog->show();
        click_cell(sizes(), 0, 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<ImageOutputFormat>(), make_image_format("JPG"));
        QCOMPARE(row.received.size(), 1);
        QVERIFY(!dialog->isVisible());
    }

    void recentTabFollowsTheListFile()
    {
        ImageOutputFormatDialog *dialog = makeShownDialog();
        QCOMPARE(recent()->rowCount(), 0);
        const ImageOutputFormat ico = make_image_format("ICO", 128, 128);
        const ImageOutputFormat png = make_image_format("PNG", 1280, 720, true);
        // Written elsewhere (as a conversion's filing does): the tab is rebuilt.
        write_recent({ico, png, make_image_format("JPG")});
        QCOMPARE(column_texts(recent(), 1), QStringList({"ICO", "PNG", "JPG"}));
        QCOMPARE(column_texts(recent(), 2),
                 QStringList({"ICO 128*128", "PNG 1280*720", "JPG Same as Source"}));
        QCOMPARE(column_texts(recent(), 3), QStringList({"128*128", "1280*720", ""}));

        child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(0);
        QSignalSpy changed(dialog, &ImageOutputFormatDialog::outputFormatChanged);
        click_cell(recent(), 1, 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<ImageOutputFormat>(), png);
        QVERIFY(!dialog->isVisible());

        // The remove column outside its button only closes the dialog.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect cell = recent()->visualRect(recent()->model()->index(0, 4));
        QTest::mouseClick(recent()->viewport(), Qt::LeftButton, {},
                          cell.topRight() + QPoint(-2, 2));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!dialog->isVisible());

        dialog->show();
        QTest::mouseClick(remove_button(recent(), 0, 4), Qt::LeftButton);
        QCOMPARE(column_texts(recent(), 1), QStringList({"PNG", "JPG"}));
        ImageOutputFormatRecently reader;
        reader.readConfig();
        QCOMPARE(reader.getItems(), Formats({png, make_image_format("JPG")}));
    }
};

QTEST_MAIN(TestImageOutputFormatDialog)
#include "tst_image_output_format_dialog.moc"
