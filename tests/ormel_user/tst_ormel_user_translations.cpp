// Every text of the accounts library is translated into each of its languages, and each compiled
// translation file in the library's resources loads and carries what its source file says.

#include "library_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const QStringList kCodes {"de", "en", "es", "fr", "it",    "ja",   "ko",
                          "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"};

struct Entry
{
    QString translation;
    QString type;
};

using Key = QPair<QString, QString>; // context, source
using Messages = QMap<Key, Entry>;

QString ts_path(const QString &code)
{
    return qEnvironmentVariable("TONVEXA_SOURCE_DIR") + QStringLiteral("/ormel_user/resources/ts/")
           + code + QStringLiteral(".ts");
}

bool read_ts(const QString &path, Messages *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            source.clear();
            entry = Entry();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            out->insert(qMakePair(context, source), entry);
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

QSet<QString> placeholders(const QString &text)
{
    QSet<QString> found;
    auto it = QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured());
    return found;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void compiledFileLoads_data();
    void compiledFileLoads();

private:
    QMap<QString, Messages> m_files;
    QSet<Key> m_all;
};

void TranslationsTest::initTestCase()
{
    register_library_resources();
    QVERIFY2(!qEnvironmentVariableIsEmpty("TONVEXA_SOURCE_DIR"),
             "TONVEXA_SOURCE_DIR names the source tree");
    // No file beyond the thirteen languages.
    QStringList present = QDir(QFileInfo(ts_path(QStringLiteral("en"))).path())
                              .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    QStringList expected;
    for (const QString &code : kCodes)
        expected << code + QStringLiteral(".ts");
    QCOMPARE(present, expected);
    for (const QString &code : kCodes) {
        Messages messages;
        QString error;
        QVERIFY2(read_ts(ts_path(code), &messages, &error),
                 qPrintable(code + QStringLiteral(": ") + error));
        QVERIFY2(!messages.isEmpty(), qPrintable(code));
        for (auto it = messages.cbegin(); it != messages.cend(); ++it)
            m_all.insert(it.key());
        m_files.insert(code, messages);
    }
}

void TranslationsTest::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kCodes)
        if (code != QLatin1String("en"))
            QTest::newRow(qPrintable(code)) << code;
}

void TranslationsTest::everyMessageTranslated()
{
    QFETCH(QString, code);
    const Messages &messages = m_files.value(code);
    QStringList faults;
    for (const Key &key : qAsConst(m_all)) {
        const QString where =
            key.first + QStringLiteral(" / \"") + key.second + QStringLiteral("\"");
        if (!messages.contains(key)) {
            faults << where + QStringLiteral(": missing");
            continue;
        }
        const Entry &entry = messages.value(key);
        if (!entry.type.isEmpty())
            faults << where + QStringLiteral(": ") + entry.type;
        else if (entry.translation.trimmed().isEmpty())
            faults << where + QStringLiteral(": empty");
        else if (placeholders(entry.translation) != placeholders(key.second))
            faults << where + QStringLiteral(": placeholders differ");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TranslationsTest::compiledFileLoads_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kCodes)
        QTest::newRow(qPrintable(code)) << code;
}

void TranslationsTest::compiledFileLoads()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/ts/ts/%1.qm").arg(code)));
    QVERIFY(!translator.isEmpty());
    // The compiled file says what its source says.
    const Messages &messages = m_files.value(code);
    QStringList stale;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        const QString shown = translator.translate(it.key().first.toUtf8().constData(),
                                                   it.key().second.toUtf8().constData());
        const QString expected = it->translation == it.key().second ? QString() : it->translation;
        if (shown != it->translation && shown != expected)
            stale << it.key().first + QStringLiteral(" / ") + it.key().second;
    }
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TranslationsTest)
#include "tst_ormel_user_translations.moc"
