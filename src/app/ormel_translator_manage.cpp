#include "app/ormel_translator_manage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include "ormel_user/user_manager.h"
#include "widgets/run_time_translation.h"

OrmelTranslatorManage *OrmelTranslatorManage::Instance()
{
    static OrmelTranslatorManage *const manager = [] {
        // The widget kit finds the contexts of its run-time texts here from now on.
        set_run_time_context_lookup(
            [](const QString &source) { return Instance()->translateKey(source); });
        return new OrmelTranslatorManage();
    }();
    return manager;
}

OrmelTranslatorManage::OrmelTranslatorManage(QObject *parent)
    : QObject(parent)
{
}

OrmelTranslatorManage::~OrmelTranslatorManage() = default;

void OrmelTranslatorManage::changeLanguage(const QString &code)
{
    const QString effective = code.isEmpty() ? QStringLiteral("en") : code;
    if (!m_translator)
        m_translator = new QTranslator(this);
    if (m_translator->load(QStringLiteral(":/ts/%1.qm").arg(effective))) {
        QCoreApplication::installTranslator(m_translator);
    } else {
        qDebug() << "[lang] no translation for" << effective;
        // The emptied translator leaves the source texts; removing it makes the widgets show them.
        QCoreApplication::removeTranslator(m_translator);
    }
    UserManager::Instance()->changeLanguage(code);
    m_language = effective;
}

void OrmelTranslatorManage::parseTsFile(const QString &path)
{
    m_sourceContexts.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            const QString source = xml.readElementText();
            if (!source.isEmpty() && !context.isEmpty())
                m_sourceContexts.insert(source, context);
        }
    }
    file.close();
}

QByteArray OrmelTranslatorManage::translateKey(QString text)
{
    const auto it = m_sourceContexts.constFind(text);
    return it == m_sourceContexts.constEnd() ? QByteArray() : it.value().toUtf8();
}

QString OrmelTranslatorManage::currentLanguage() const
{
    return m_language;
}

QString OrmelTranslatorManage::translate(const QString &text)
{
    const QByteArray context = translateKey(text);
    return QCoreApplication::translate(context.constData(), text.toUtf8().constData());
}
