#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QTranslator>

// Translator whose translations are given in code: (context, source) -> text.
class TableTranslator : public QTranslator
{
public:
    void add(const char *context, const QString &source, const QString &translation)
    {
        m_table.insert(qMakePair(QByteArray(context), source), translation);
    }
    bool isEmpty() const override { return m_table.isEmpty(); }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return m_table.value(qMakePair(QByteArray(context), QString::fromUtf8(sourceText)));
    }

private:
    QHash<QPair<QByteArray, QString>, QString> m_table;
};
