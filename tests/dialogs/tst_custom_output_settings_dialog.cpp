#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "dialogs/custom_output_settings_dialog.h"
#include "widget_test_helpers.h"

using namespace widget_test;

typedef QVector<VideoFormat> Sizes;

namespace {

QString file_text()
{
    QFile file(CustomVideoOutputConfigManager::configFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void write_file(const QByteArray &text)
{
    const QString path = CustomVideoOutputConfigManager::configFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void type_into(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class TestCustomOutputSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileLiesInDataFolderWithoutProgramName();
    void savingKeepsOnlyCustomSizes();
    void suffixesAreIndependent();
    void removingTheLastSizeLeavesCountZero();
    void entryWithoutCustomKeyIsNotCustom();
    void typedSizeIsClampedAndDescribed_data();
    void typedSizeIsClampedAndDescribed();
    void buttonsAnswer_data();
    void buttonsAnswer();
    void returnDoesNotCloseEscCancels();
    void dragsByEmptyAreas();
    void textsOfTheForm();
};

void TestCustomOutputSettingsDialog::init()
{
    QDir(QFileInfo(CustomVideoOutputConfigManager::configFilePath()).absolutePath())
        .removeRecursively();
}

void TestCustomOutputSettingsDialog::fileLiesInDataFolderWithoutProgramName()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        QSKIP("runs under the test runner, which sets XDG_DATA_HOME");
    // The program has a name by now; the path was fixed before it had one.
    QVERIFY(!QCoreApplication::applicationName().isEmpty());
    QCOMPARE(CustomVideoOutputConfigManager::configFilePath(),
             dataHome + "/data/custom_outputformat.ini");
}

void TestCustomOutputSettingsDialog::savingKeepsOnlyCustomSizes()
{
    // The missing "data" folder is made by the first save.
    CustomVideoOutputConfigManager::saveConfigurations(
        "MP4", {VideoFormat(1920, 1080, "HD 1080P"), VideoFormat(1280, 720, "1280*720", true),
                VideoFormat(176, 144, QString(), true)});

    QCOMPARE(
        file_text(),
        QStringLiteral("[MP4]\n"
                       "1\\custom=true\n1\\description=1280*720\n1\\height=720\n1\\width=1280\n"
                       "2\\custom=true\n2\\description=176*144\n2\\height=144\n2\\width=176\n"
                       "size=2\n"));
    const Sizes loaded = CustomVideoOutputConfigManager::loadConfigurations("MP4");
    QCOMPARE(loaded, (Sizes {VideoFormat(1280, 720, "1280*720", true),
                             VideoFormat(176, 144, "176*144", true)}));
    QVERIFY(CustomVideoOutputConfigManager::loadConfigurations("MKV").isEmpty());
}

void TestCustomOutputSettingsDialog::suffixesAreIndependent()
{
    CustomVideoOutputConfigManager::saveConfigurations("MP4",
                                                       {VideoFormat(1280, 720, "1280*720", true)});
    CustomVideoOutputConfigManager::saveConfigurations(
        "MKV", {VideoFormat(640, 360, "640*360", true), VideoFormat(800, 600, "800*600", true)});
    CustomVideoOutputConfigManager::saveConfigurations("MKV",
                                                       {VideoFormat(800, 600, "800*600", true)});

    QCOMPARE(CustomVideoOutputConfigManager::loadConfigurations("MP4"),
             Sizes {VideoFormat(1280, 720, "1280*720", true)});
    QCOMPARE(CustomVideoOutputConfigManager::loadConfigurations("MKV"),
             Sizes {VideoFormat(800, 600, "800*600", true)});
    QSettings settings(CustomVideoOutputConfigManager::configFilePath(), QSettings::IniFormat);
    QCOMPARE(settings.value("MKV/size").toInt(), 1);
    QVERIFY(!settings.contains("MKV/2/width"));
}

void TestCustomOutputSettingsDialog::removingTheLastSizeLeavesCountZero()
{
    CustomVideoOutputConfigManager::saveConfigurations("MP4",
                                                       {VideoFormat(1280, 720, "1280*720", true)});
    CustomVideoOutputConfigManager::saveConfigurations(
        "MP4", {VideoFormat(), VideoFormat(1920, 1080, "HD 1080P")});

    QCOMPARE(file_text(), QStringLiteral("[MP4]\nsize=0\n"));
    QVERIFY(CustomVideoOutputConfigManager::loadConfigurations("MP4").isEmpty());
}

void TestCustomOutputSettingsDialog::entryWithoutCustomKeyIsNotCustom()
{
    write_file(
        "[MP4]\n1\\width=640\n1\\height=360\n1\\description=640*360\n2\\custom=true\n2\\width=176\n"
        "2\\height=144\nsize=2\n");

    QCOMPARE(CustomVideoOutputConfigManager::loadConfigurations("MP4"),
             (Sizes {VideoFormat(640, 360, "640*360"), VideoFormat(176, 144, QString(), true)}));
}

void TestCustomOutputSettingsDialog::typedSizeIsClampedAndDescribed_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("typedWidth");
    QTest::addColumn<int>("typedHeight");
    QTest::addColumn<QSize>("size");

    QTest::newRow("in range") << "1280"
                              << "720" << 1280 << 720 << QSize(1280, 720);
    QTest::newRow("unfinished width") << "100"
                                      << "720" << 100 << 720 << QSize(176, 720);
    QTest::newRow("both empty") << ""
                                << "" << 0 << 0 << QSize(176, 144);
    QTest::newRow("the limits") << "7680"
                                << "4320" << 7680 << 4320 << QSize(7680, 4320);
    // Four digits may still be typed above the limit; a fifth is refused.
    QTest::newRow("above the limits") << "99999"
                                      << "50000" << 9999 << 5000 << QSize(7680, 4320);
    QTest::newRow("no digits, no sign") << "abc"
                                        << "-5" << 0 << 5 << QSize(176, 144);
}

void TestCustomOutputSettingsDialog::typedSizeIsClampedAndDescribed()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QSize, size);

    CustomOutputSettingsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    type_into(child<QLineEdit>(&dialog, "lineEdit_width"), width);
    type_into(child<QLineEdit>(&dialog, "lineEdit_height"), height);

    QTEST(dialog.getOutputWidth(), "typedWidth");
    QTEST(dialog.getOutputHeight(), "typedHeight");
    const VideoFormat format = dialog.getVideoFormat();
    QCOMPARE(QSize(format.width, format.height), size);
    QVERIFY(format.custom);
    QCOMPARE(format.deviceFlag, VideoFormat::NoDevice);
    QCOMPARE(format.description, QStringLiteral("%1*%2").arg(size.width()).arg(size.height()));
}

void TestCustomOutputSettingsDialog::buttonsAnswer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Confirm") << "btnYes" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "btnCancel" << int(QDialog::Rejected);
    QTest::newRow("close") << "btnClose" << int(QDialog::Rejected);
}

void TestCustomOutputSettingsDialog::buttonsAnswer()
{
    QFETCH(QString, button);
    CustomOutputSettingsDialog dialog;
    const int result = exec_with(&dialog, [&] {
        QTest::mouseClick(child<QPushButton>(&dialog, button.toLatin1().constData()),
                          Qt::LeftButton);
    });
    QTEST(result, "result");
}

void TestCustomOutputSettingsDialog::returnDoesNotCloseEscCancels()
{
    CustomOutputSettingsDialog dialog;
    bool openAfterReturn = false;
    const int result = exec_with(&dialog, [&] {
        QLineEdit *width = child<QLineEdit>(&dialog, "lineEdit_width");
        width->setFocus();
        QTest::keyClick(width, Qt::Key_Return);
        QTest::keyClick(width, Qt::Key_Enter);
        QPushButton *confirm = child<QPushButton>(&dialog, "btnYes");
        confirm->setFocus();
        QTest::keyClick(confirm, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        openAfterReturn = dialog.isVisible();
        QTest::keyClick(width, Qt::Key_Escape);
    });
    QVERIFY(openAfterReturn);
    QCOMPARE(result, int(QDialog::Rejected));
}

void TestCustomOutputSettingsDialog::dragsByEmptyAreas()
{
    CustomOutputSettingsDialog dialog;
    QVERIFY(show_at(&dialog, QPoint(100, 100)));

    QLabel *label = child<QLabel>(&dialog, "label");
    const QPoint start = label->mapToGlobal(QPoint(5, 5));
    drag(label, start, start + QPoint(40, 20));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), QPoint(140, 120), 2000);

    // Presses on a field do not drag.
    QLineEdit *field = child<QLineEdit>(&dialog, "lineEdit_width");
    const QPoint inField = field->mapToGlobal(QPoint(5, 5));
    drag(field, inField, inField + QPoint(40, 20));
    QCOMPARE(dialog.pos(), QPoint(140, 120));
}

void TestCustomOutputSettingsDialog::textsOfTheForm()
{
    TableTranslator translator;
    for (const char *text :
         {"Conversion Settings", "MP4", "Format", "Resolution", "Confirm", "Cancel"})
        translator.add("CustomOutputSettingsDialog", text, QStringLiteral("<%1>").arg(text));
    QCoreApplication::installTranslator(&translator);
    CustomOutputSettingsDialog dialog;
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(dialog.size(), QSize(600, 268));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(child<QLabel>(&dialog, "lblDialogTitle")->text(),
             QStringLiteral("Conversion Settings"));
    QCOMPARE(child<QLabel>(&dialog, "label_format")->text(), QStringLiteral("MP4"));
    QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("<Format>"));
    QCOMPARE(child<QPushButton>(&dialog, "btnYes")->text(), QStringLiteral("<Confirm>"));
    QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_width")->text(), QStringLiteral("1024"));
    QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_height")->text(), QStringLiteral("768"));

    dialog.setFormatLabelText("MKV");
    dialog.setTitle("Image Settings");
    QCOMPARE(child<QLabel>(&dialog, "label_format")->text(), QStringLiteral("MKV"));
    QCOMPARE(child<QLabel>(&dialog, "lblDialogTitle")->text(), QStringLiteral("Image Settings"));
}

QTEST_MAIN(TestCustomOutputSettingsDialog)
#include "tst_custom_output_settings_dialog.moc"
