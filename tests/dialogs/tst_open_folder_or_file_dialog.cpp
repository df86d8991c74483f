#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/open_folder_or_file_dialog.h"
#include "log_capture.h"
#include "widget_test_helpers.h"

using namespace widget_test;

namespace {

// Takes the "file" addresses the box asks the desktop to open, noting whether the box was still
// shown at that moment.
class FileUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QWidget *box = nullptr;
    QList<QUrl> opened;
    QList<bool> boxVisible;
public slots:
    void open(const QUrl &url)
    {
        opened << url;
        boxVisible << (box && box->isVisible());
    }
};

} // namespace

class TestOpenFolderOrFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formAsBuilt();
    void buttonsCloseThenOpen_data();
    void buttonsCloseThenOpen();
    void fileTheDesktopCannotOpenShowsItsFolder();
    void keysLeaveItOpen_data();
    void keysLeaveItOpen();
    void setMessageKeepsTranslatedButtons();

private:
    QTemporaryDir m_folder;
    QString m_file;
};

void TestOpenFolderOrFileDialog::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_file = m_folder.filePath(QStringLiteral("clip (1).mp4"));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestOpenFolderOrFileDialog::formAsBuilt()
{
    OpenFolderOrFileDialog box(m_file, nullptr);
    QCOMPARE(box.windowType(), Qt::Tool);
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!box.hasShadowMargins());
    QVERIFY(!box.isNeedESC());
    QCOMPARE(box.size(), QSize(360, 152));
    QCOMPARE(child<QLabel>(&box, "lblMessage")->text(),
             QStringLiteral("Congratulations! The file has been successfully exported."));
    QCOMPARE(child<QPushButton>(&box, "btnOpenFolder")->text(), QStringLiteral("Open Folder"));
    QCOMPARE(child<QPushButton>(&box, "btnOpenFile")->text(), QStringLiteral("Open File"));
    QVERIFY(child<QPushButton>(&box, "btnOpenFile")->isDefault());

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), QSize(360, 152));
    QCOMPARE(child<QPushButton>(&box, "btnOpenFile")->height(), 40);
    QVERIFY(child<QPushButton>(&box, "btnOpenFolder")->width() >= 120);
}

void TestOpenFolderOrFileDialog::buttonsCloseThenOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("folder");

    QTest::newRow("Open Folder") << "btnOpenFolder" << true;
    QTest::newRow("Open File") << "btnOpenFile" << false;
    QTest::newRow("close button") << "btnClose" << false;
}

void TestOpenFolderOrFileDialog::buttonsCloseThenOpen()
{
    QFETCH(QString, button);
    QFETCH(bool, folder);

    FileUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    OpenFolderOrFileDialog box(m_file, nullptr);
    catcher.box = &box;

    const int result = exec_with(&box, [&] {
        QTest::mouseClick(child<QPushButton>(&box, qPrintable(button)), Qt::LeftButton);
    });
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(result, int(QDialog::Rejected));
    if (button == QLatin1String("btnClose")) {
        QVERIFY(catcher.opened.isEmpty());
        return;
    }
    QCOMPARE(catcher.opened, QList<QUrl> {QUrl::fromLocalFile(folder ? m_folder.path() : m_file)});
    QCOMPARE(catcher.boxVisible, QList<bool> {false});
}

void TestOpenFolderOrFileDialog::fileTheDesktopCannotOpenShowsItsFolder()
{
    // Without a handler the test platform opens nothing; each address that nothing opened is
    // logged.
    OpenFolderOrFileDialog box(m_file, nullptr);
    LogCapture log;
    const int result = exec_with(
        &box, [&] { QTest::mouseClick(child<QPushButton>(&box, "btnOpenFile"), Qt::LeftButton); });
    QCOMPARE(result, int(QDialog::Rejected));

    const QStringList lines = log.all();
    const int fallback = lines.indexOf(
        QRegularExpression(QStringLiteral("^\\[open file\\] .*clip \\(1\\)\\.mp4.*$")));
    QVERIFY2(fallback >= 0, qPrintable(lines.join('\n')));
    const QString folderUrl = QUrl::fromLocalFile(m_folder.path()).toString();
    QVERIFY2(lines.mid(fallback + 1)
                     .filter(QStringLiteral("[open] nothing could open %1").arg(folderUrl))
                     .size()
                 == 1,
             qPrintable(lines.join('\n')));
}

void TestOpenFolderOrFileDialog::keysLeaveItOpen_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestOpenFolderOrFileDialog::keysLeaveItOpen()
{
    QFETCH(int, key);

    FileUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    OpenFolderOrFileDialog box(m_file, nullptr);
    bool stillShown = false;
    const int result = exec_with(&box, [&] {
        key_click(&box, Qt::Key(key));
        stillShown = box.isVisible();
        QTest::mouseClick(child<QPushButton>(&box, "btnClose"), Qt::LeftButton);
    });
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QVERIFY(stillShown);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(catcher.opened.isEmpty());
}

void TestOpenFolderOrFileDialog::setMessageKeepsTranslatedButtons()
{
    TableTranslator translator;
    translator.add("OpenFolderOrFileDialog", QStringLiteral("Open File"),
                   QStringLiteral("Datei öffnen"));
    translator.add("OpenFolderOrFileDialog", QStringLiteral("Open Folder"),
                   QStringLiteral("Ordner öffnen"));
    QCoreApplication::installTranslator(&translator);

    OpenFolderOrFileDialog box(m_file, nullptr);
    box.setMessage(QStringLiteral("Saved as clip (1).mp4"));
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(child<QLabel>(&box, "lblMessage")->text(), QStringLiteral("Saved as clip (1).mp4"));
    QCOMPARE(child<QPushButton>(&box, "btnOpenFile")->text(), QStringLiteral("Datei öffnen"));
    QCOMPARE(child<QPushButton>(&box, "btnOpenFolder")->text(), QStringLiteral("Ordner öffnen"));
}

QTEST_MAIN(TestOpenFolderOrFileDialog)
#include "tst_open_folder_or_file_dialog.moc"
