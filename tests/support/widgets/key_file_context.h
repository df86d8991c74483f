#pragma once

// A key file for the program's translator manager, for tests of texts set at run time (apart from
// widget_test_helpers.h, which needs only the widget kit).

#include "app/ormel_translator_manage.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace widget_test {

// The translator manager's key file for the lifetime of this object: one source text in one
// context, so texts set at run time find that context. Forgotten again at the end.
class KeyFileContext
{
public:
    KeyFileContext(const char *context, const char *source)
    {
        QFile file(m_folder.filePath(QStringLiteral("en.ts")));
        m_valid =
            m_folder.isValid() && file.open(QIODevice::WriteOnly)
            && file.write(QByteArray("<TS><context><name>") + context + "</name><message><source>"
                          + source + "</source></message></context></TS>")
                   > 0;
        file.close();
        OrmelTranslatorManage::Instance()->parseTsFile(file.fileName());
    }
    ~KeyFileContext() { OrmelTranslatorManage::Instance()->parseTsFile(QString()); }
    bool isValid() const { return m_valid; }

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
};

} // namespace widget_test
