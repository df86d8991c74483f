#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class QTranslator;

// Switches the program's language at run time and tells the accounts library; knows the
// translation context of every source text, for texts set at run time.
class OrmelTranslatorManage : public QObject
{
    Q_OBJECT

public:
    static OrmelTranslatorManage *Instance();

    explicit OrmelTranslatorManage(QObject *parent = nullptr);
    ~OrmelTranslatorManage() override;

    void changeLanguage(const QString &code);
    void parseTsFile(const QString &path);
    QByteArray translateKey(QString text);
    QString currentLanguage() const;

    // Translation of a text set at run time, in the context the key file gives it.
    QString translate(const QString &text);

private:
    QMap<QString, QString> m_sourceContexts;
    QTranslator *m_translator = nullptr;
    QString m_language;
};
