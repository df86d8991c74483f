// Every text a user can see comes in each of the thirteen languages. From the sources: every text
// the code and the forms mark for translation (as lupdate finds them) is in the key file, of the
// program and of the accounts library each, and every message of the program's key file is
// translated in the twelve other files; English shows the tab "Processing" for its key
// "Processsing". On the screen: the enhancer page with a row, its Finished tab, the row's and the
// page's dialogs and popups, in German and Japanese, show no English text that their language
// translates or leaves unknown, and no single-line text wider than its place.
// TONVEXA_TEST_NEEDS_DISPLAY (the enhancer settings dialog holds a browser view)
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

#include "app/ormel_translator_manage.h"
#include "app/startup_services.h"
#include "base/database.h"
#include "dialogs/add_file_failed_dialog.h"
#include "dialogs/audio_setting_dlg.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "history_test_helpers.h"
#include "media_factory.h"
#include "pages/add_files/add_file_menu.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_enhancer/audio_enhancer_setting.h"
#include "pages/av_enhancer/audio_export_all_setting.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/av_enhancer/av_enhancer_page.h"
#include "pages/finished/finished_menu.h"
#include "webengine_test_setup.h"
#include "widget_test_helpers.h"
#include "widgets/std_button.h"
#include "window_stand_in.h"

using widget_test::child;

namespace {

const QStringList kCodes {"de", "en", "es", "fr", "it",    "ja",   "ko",
                          "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"};

using Key = QPair<QString, QString>; // context, source

struct Entry
{
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

using Messages = QMap<Key, Entry>;

QString source_dir()
{
    return qEnvironmentVariable("TONVEXA_SOURCE_DIR");
}

bool read_ts(const QString &path, Messages *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Entry entry;
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            out->insert(qMakePair(context, source), entry);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return !xml.hasError();
}

QSet<QString> placeholders(const QString &text)
{
    QSet<QString> found;
    auto it = QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured());
    return found;
}

// What lupdate finds marked for translation in `folder` of the source tree.
bool marked_texts(const QString &folder, Messages *out, QString *error)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral("lupdate"),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"),
                   source_dir() + QLatin1Char('/') + folder, QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + lupdate.errorString()
                 + QString::fromLocal8Bit(lupdate.readAll());
        return false;
    }
    return read_ts(ts, out, error);
}

// A text of words a translation would change: a run of three Latin letters with a small one, and
// none of the data a row shows as it is (the file's name, codecs, sizes, paths, addresses).
bool is_wordy(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z][A-Za-z]*"));
    static const QRegularExpression data(
        QStringLiteral("4711|/|@|\\x{2026}|\\d+(kbps|Hz|KB|MB|GB)|^\\d+\\*\\d+$|^[A-Z0-9]+$"));
    if (data.match(text).hasMatch())
        return false;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        if (it.next().capturedLength() >= 3)
            return true;
    }
    return false;
}

// Where a text shows, and which of the widget's texts it is.
QString path_of(const QWidget *widget, const QWidget *window)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                                : w->objectName());
    return parts.join(QLatin1Char('/'));
}

struct Shown
{
    QString text;
    QString cut; // what is wrong with its place, when it does not fit
};

// A single-line label or button whose text is wider than the widget: cut on the screen.
QString cut_fault(const QString &what, const QString &text, QWidget *w)
{
    if (what != QLatin1String("text") || text.contains(QChar(0x2026))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('<')))
        return QString();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap())
            return QString();
        const int needed = label->fontMetrics().horizontalAdvance(label->text())
                           + label->contentsMargins().left() + label->contentsMargins().right()
                           + 2 * label->margin() + label->indent();
        if (needed > label->width())
            return QStringLiteral("\"%1\" needs %2 px, has %3")
                .arg(text)
                .arg(needed)
                .arg(label->width());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + iconWidth;
        if (needed > button->width())
            return QStringLiteral("\"%1\" needs %2 px, has %3")
                .arg(text)
                .arg(needed)
                .arg(button->width());
    }
    return QString();
}

// The texts the visible widgets of `window` show: labels, buttons, placeholders, list entries and
// tool tips, by window name and widget path.
void collect(QWidget *window, const QString &name, QMap<QString, Shown> *out)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (w != window && !w->isVisibleTo(window))
            continue;
        const QString at = name + QLatin1Char(':') + path_of(w, window);
        const auto add = [&](const QString &what, const QString &text) {
            if (!text.trimmed().isEmpty())
                out->insert(at + QLatin1Char('.') + what, Shown {text, cut_fault(what, text, w)});
        };
        if (auto *label = qobject_cast<QLabel *>(w))
            add(QStringLiteral("text"), label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(QStringLiteral("text"), button->text());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            add(QStringLiteral("placeholder"), edit->placeholderText());
        else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(QStringLiteral("item%1").arg(i), combo->itemText(i));
        }
        add(QStringLiteral("toolTip"), w->toolTip());
    }
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void markedTextsAreInTheKeyFile_data();
    void markedTextsAreInTheKeyFile();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void englishShowsTheSpelling();
    void screensShowTheirLanguage_data();
    void screensShowTheirLanguage();

private:
    // The texts of every window below, shown in the language now installed.
    QMap<QString, Shown> shownTexts();
    void useLanguage(const QString &code);

    QMap<QString, Messages> m_files;
    QTemporaryDir m_dir;
    QString m_tone;
    QString m_bad;
    StandInWindow *m_window = nullptr;
    AVEnhancerPage *m_page = nullptr;
    QMap<QString, Shown> m_english;
};

void TestTranslations::initTestCase()
{
    QVERIFY2(!source_dir().isEmpty(), "TONVEXA_SOURCE_DIR names the source tree");
    for (const QString &code : kCodes) {
        Messages messages;
        QString error;
        QVERIFY2(read_ts(source_dir() + QStringLiteral("/resources/ts/%1.ts").arg(code), &messages,
                         &error),
                 qPrintable(error));
        m_files.insert(code, messages);
    }

    QVERIFY(m_dir.isValid());
    MediaFactory media(m_dir.filePath(QStringLiteral("media")));
    m_tone = media.tone(QStringLiteral("4711.wav"));
    QVERIFY2(!m_tone.isEmpty(), qPrintable(media.lastError()));
    m_bad = m_dir.filePath(QStringLiteral("media/4711.mp3"));
    QVERIFY(write_all(m_bad, "not a sound"));
    QVERIFY(!add_history_record(m_dir.path(), QStringLiteral("4711.mp3"), Database::Enhancer)
                 .dest_path.isEmpty());

    // The program's look, its window at its first size, the enhancer page with one row.
    QVERIFY(load_application_style_sheet());
    register_fonts();
    set_application_font();
    OrmelTranslatorManage::Instance()->parseTsFile(QStringLiteral(":/ts/en.ts"));
    m_window = &test_window();
    m_window->resize(1044 - 171, 680 - 48);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->showPage(WindowPage::Enhancer);
    m_page = m_window->findChild<AVEnhancerPage *>(QStringLiteral("audioEnhancerPage"));
    QVERIFY(m_page);
    QSignalSpy added(m_page->addFileRunner(), &AddFileRunner::sActionFinished);
    m_page->doAddFileAsync({m_tone});
    QVERIFY(added.wait(60000));
    QTRY_VERIFY(m_page->listWidget()->rowAt(0));

    useLanguage(QStringLiteral("en"));
    m_english = shownTexts();
    QVERIFY(!m_english.isEmpty());
}

void TestTranslations::cleanupTestCase()
{
    OrmelTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
}

void TestTranslations::markedTextsAreInTheKeyFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("keyFile");
    QTest::newRow("program") << "src"
                             << "resources/ts/en.ts";
    QTest::newRow("accounts library") << "ormel_user"
                                      << "ormel_user/resources/ts/en.ts";
}

void TestTranslations::markedTextsAreInTheKeyFile()
{
    QFETCH(QString, folder);
    QFETCH(QString, keyFile);
    Messages marked;
    QString error;
    QVERIFY2(marked_texts(folder, &marked, &error), qPrintable(error));
    QVERIFY(!marked.isEmpty());
    Messages keys;
    QVERIFY2(read_ts(source_dir() + QLatin1Char('/') + keyFile, &keys, &error), qPrintable(error));
    QStringList missing;
    for (auto it = marked.cbegin(); it != marked.cend(); ++it) {
        if (!keys.contains(it.key()))
            missing << it.key().first + QStringLiteral(" / \"") + it.key().second + '"';
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("not in %1:\n").arg(keyFile) + missing.join('\n')));
}

void TestTranslations::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kCodes) {
        if (code != QLatin1String("en"))
            QTest::newRow(qPrintable(code)) << code;
    }
}

void TestTranslations::everyMessageTranslated()
{
    QFETCH(QString, code);
    const Messages &keys = m_files.value(QStringLiteral("en"));
    const Messages &messages = m_files.value(code);
    QStringList faults;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const QString where = it.key().first + QStringLiteral(" / \"") + it.key().second + '"';
        const auto found = messages.constFind(it.key());
        if (found == messages.cend())
            faults << where + QStringLiteral(": missing");
        else if (!found->type.isEmpty())
            faults << where + QStringLiteral(": ") + found->type;
        else if (found->translation.trimmed().isEmpty())
            faults << where + QStringLiteral(": empty");
        else if (placeholders(found->translation) != placeholders(it.key().second))
            faults << where + QStringLiteral(": placeholders differ");
    }
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        if (!keys.contains(it.key()))
            faults << it.key().first + QStringLiteral(" / \"") + it.key().second
                          + QStringLiteral("\": not in the key file");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The key stays as the page gives it; the English translation spells it.
void TestTranslations::englishShowsTheSpelling()
{
    QCOMPARE(QCoreApplication::translate("AVEnhancerPage", "Processsing"),
             QStringLiteral("Processing"));
    QCOMPARE(child<StdButton>(m_page, "btnProcessing")->text(), QStringLiteral("Processing"));
}

void TestTranslations::screensShowTheirLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "ja";
}

void TestTranslations::screensShowTheirLanguage()
{
    QFETCH(QString, code);
    useLanguage(code);
    const QMap<QString, Shown> shown = shownTexts();
    useLanguage(QStringLiteral("en"));

    // Texts that are the same in this language (a translation equal to its source).
    QSet<QString> same;
    for (auto it = m_files.value(code).cbegin(); it != m_files.value(code).cend(); ++it) {
        if (it->translation == it.key().second)
            same.insert(it.key().second);
    }
    QStringList faults;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        const QString english = m_english.value(it.key()).text;
        if (it->text == english && is_wordy(english) && !same.contains(english))
            faults << QStringLiteral("%1 shows \"%2\"").arg(it.key(), it->text);
        if (!it->cut.isEmpty())
            faults << it.key() + QStringLiteral(": ") + it->cut;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestTranslations::useLanguage(const QString &code)
{
    OrmelTranslatorManage::Instance()->changeLanguage(code);
    // The widgets hear of it from the event loop.
    const QString expected = QCoreApplication::translate("AVEnhancerPage", "Export All");
    QTRY_COMPARE(child<QPushButton>(m_page, "btnConvertAll")->text(), expected);
}

QMap<QString, Shown> TestTranslations::shownTexts()
{
    QMap<QString, Shown> texts;
    AVEnhancerListItemWidget *row = m_page->listWidget()->rowAt(0);
    child<StdButton>(m_page, "btnProcessing")->click();
    collect(m_window, QStringLiteral("window"), &texts);
    child<StdButton>(m_page, "btnFinished")->click();
    collect(m_window, QStringLiteral("finished"), &texts);
    child<StdButton>(m_page, "btnProcessing")->click();

    // The dialogs and popups, made as their openers make them, each shown alone.
    const QList<QPair<QString, std::function<QWidget *()>>> dialogs = {
        {QStringLiteral("enhancer settings"),
         [&] { return new AudioEnhancerSetting(m_tone, row); }},
        {QStringLiteral("audio settings"),
         [&] {
             auto *dialog = new AudioSettingDlg(row);
             dialog->setFormat(row->item()->getOutputFormat(), m_tone);
             return dialog;
         }},
        {QStringLiteral("export-all settings"), [&] { return new AudioExportAllSetting(m_page); }},
        {QStringLiteral("delete question"),
         [&] { return new StdDeleteFileQuestionDialog(m_window); }},
        {QStringLiteral("add menu"), [&] { return new AddFileMenu(m_page); }},
        {QStringLiteral("finished menu"), [&] { return new FinishedMenu(m_page); }},
    };
    for (const auto &dialog : dialogs) {
        std::unique_ptr<QWidget> window(dialog.second());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning() << "not exposed:" << dialog.first;
        collect(window.get(), dialog.first, &texts);
    }

    // The failure dialog of a real add, with the reason the worker gives.
    QSignalSpy done(m_page->addFileRunner(), &AddFileRunner::sActionFinished);
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *failed = qobject_cast<AddFileFailedDialog *>(w);
            if (!failed || !failed->isVisible())
                continue;
            collect(failed, QStringLiteral("add failure"), &texts);
            const QAbstractItemModel *model = child<QListView>(failed, "listView")->model();
            for (int i = 0; model && i < model->rowCount(); ++i) {
                texts.insert(
                    QStringLiteral("add failure:reason%1").arg(i),
                    Shown {model->index(i, 0).data(AddFileFailedDialog::ReasonRole).toString(),
                           QString()});
            }
            failed->close();
        }
    });
    poll.start(20);
    m_page->doAddFileAsync({m_bad});
    if (!done.wait(60000))
        qWarning() << "the add of the bad file did not end";
    if (!QTest::qWaitFor([&] { return texts.contains(QStringLiteral("add failure:reason0")); }))
        qWarning() << "no failure dialog showed";
    return texts;
}

int main(int argc, char **argv)
{
    WebEngineTestApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
