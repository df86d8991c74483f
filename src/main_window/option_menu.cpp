#include "main_window/option_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>

#include "base/storage_path.h"
#include "main_window/interface_languages.h"

namespace {

// The menu's texts belong to the main window's translations.
QString window_text(const char *source)
{
    return QCoreApplication::translate("MainWindow", source);
}

} // namespace

OptionMenu::OptionMenu(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("option_menu"));
    connect(this, &QMenu::aboutToHide, this, &QObject::deleteLater);

    QString current = StoragePath::lan(QString());
    if (current.isEmpty())
        current = QStringLiteral("en");

    auto *languages = new QMenu(window_text(QT_TRANSLATE_NOOP("MainWindow", "Language")), this);
    addMenu(languages);
    addSeparator();
    const QVector<InterfaceLanguage> &table = interface_languages();
    for (int i = 0; i < table.size(); ++i) {
        const InterfaceLanguage &language = table.at(i);
        auto *action = new QAction(QString::fromUtf8(language.displayName), languages);
        const QString code = QLatin1String(language.code);
        const QString value = QLatin1String(language.analyticsValue);
        if (code == current)
            action->setIcon(QIcon(QStringLiteral(":/image/opt_lang_checked@2x.png")));
        connect(action, &QAction::triggered, this,
                [this, code, value] { emit sLanguageChosen(code, value); });
        languages->addAction(action);
        if (i + 1 < table.size())
            languages->addSeparator();
    }

    addEntry(window_text(QT_TRANSLATE_NOOP("MainWindow", "Help Center")),
             &OptionMenu::sHelpCenterChosen);
    addSeparator();
    addEntry(window_text(QT_TRANSLATE_NOOP("MainWindow", "Check for Updates")),
             &OptionMenu::sCheckForUpdatesChosen);
    addSeparator();
    addEntry(window_text(QT_TRANSLATE_NOOP("MainWindow", "Feedback")),
             &OptionMenu::sFeedbackChosen);
    addSeparator();
    addEntry(window_text(QT_TRANSLATE_NOOP("MainWindow", "About Us")), &OptionMenu::sAboutChosen);
}

void OptionMenu::addEntry(const QString &text, void (OptionMenu::*signal)())
{
    auto *action = new QAction(text, this);
    connect(action, &QAction::triggered, this, signal);
    addAction(action);
}
