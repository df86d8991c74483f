// What the shared accounts library shows the outside: its symbol table holds the accounts
// interface, the exported helpers and the general widgets, and nothing else; the program shares
// none of those names but the accounts interface; and a host builds and runs those widgets
// through the library alone.

#include "ormel_user/user_manager.h"
#include "ormel_user/utils.h"
#include "ormel_user/widgets/ball_wd.h"
#include "ormel_user/widgets/mask_widget.h"
#include "ormel_user/widgets/std_check_icon_button.h"
#include "ormel_user/widgets/std_dropdown.h"
#include "ormel_user/widgets/std_icon_dropdown.h"
#include "ormel_user/widgets/std_icon_dropdown_gray.h"
#include "ormel_user/widgets/std_message_box.h"
#include "widget_test_helpers.h"

#include <QDebug>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace widget_test;

namespace {

const QStringList kClasses {"User",
                            "UserManager",
                            "StdMessageBox",
                            "StdDropdown",
                            "StdIconDropdown",
                            "StdIconDropdownGray",
                            "StdCheckIconButton",
                            "MaskWidget",
                            "BallWd"};

const QStringList kFunctions {"dir_exists",
                              "mkpath_dir",
                              "format_dir_path",
                              "format_duration_string_use_hms",
                              "format_text_width",
                              "reset_widget_width",
                              "format_urls_array",
                              "format_urls_text_keepall",
                              "removeSpacesBeforeSlashes",
                              "open_file",
                              "open_file_folder_and_select_file",
                              "format_tooltip_text",
                              "is_png_file",
                              "check_and_makedir_with_subdir",
                              "system_picture_path",
                              "is_url_v2",
                              "country_code",
                              "rounded_pixmap",
                              "hexToRgbaString",
                              "string_to_rgba",
                              "rgba_to_qcolor"};

// Symbols every shared object defines for the loader.
const QStringList kLinkerSymbols {"_init", "_fini", "_end", "_edata", "__bss_start"};

// The entity a demangled symbol belongs to, without the compiler's "vtable for " and the like.
QString entity(QString symbol)
{
    for (const char *prefix : {"vtable for ", "typeinfo for ", "typeinfo name for ",
                               "non-virtual thunk to ", "virtual thunk to ", "guard variable for "})
        if (symbol.startsWith(QLatin1String(prefix)))
            return symbol.mid(int(qstrlen(prefix)));
    return symbol;
}

bool allowed(const QString &symbol)
{
    if (kLinkerSymbols.contains(symbol))
        return true;
    const QString name = entity(symbol);
    for (const QString &cls : kClasses)
        if (name == cls || name.startsWith(cls + QStringLiteral("::")))
            return true;
    const int paren = name.indexOf(QLatin1Char('('));
    return paren > 0 && kFunctions.contains(name.left(paren));
}

// The demangled names in a file's dynamic symbol table, as "nm -DC <which>" lists them.
bool dynamic_symbols(const QString &file, const QString &which, QStringList *out)
{
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (nm.isEmpty()) {
        qWarning() << "nm is not on the search path";
        return false;
    }
    QProcess process;
    process.start(nm, {QStringLiteral("-DC"), which, file});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning() << "nm failed on" << file << process.readAllStandardError();
        return false;
    }
    // "<address> <type> <name>", or "<blanks> <type> <name>" for an undefined symbol
    static const QRegularExpression line(
        QStringLiteral("^\\s*(?:[0-9a-f]+\\s+)?[A-Za-z]\\s+(.+)$"));
    for (const QString &text :
         QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            *out << match.captured(1);
    }
    return true;
}

} // namespace

class ExportsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheInterfaceLeaves();
    void expectedSymbols_data();
    void expectedSymbols();
    void hostUsesTheWidgets();
    void programKeepsItsWidgetKit();

private:
    QStringList m_symbols;
};

void ExportsTest::initTestCase()
{
    QVERIFY(dynamic_symbols(QStringLiteral(ORMEL_USER_LIBRARY), QStringLiteral("--defined-only"),
                            &m_symbols));
    QVERIFY(m_symbols.size() > 50);
}

void ExportsTest::onlyTheInterfaceLeaves()
{
    QStringList extra;
    for (const QString &symbol : qAsConst(m_symbols))
        if (!allowed(symbol))
            extra << symbol;
    QVERIFY2(extra.isEmpty(),
             qPrintable(QStringLiteral("not part of the interface:\n") + extra.join('\n')));
}

void ExportsTest::expectedSymbols_data()
{
    QTest::addColumn<QString>("symbol");
    for (const char *symbol :
         {"UserManager::Instance()", "User::tryLogin()", "dir_exists(QString const&)",
          "mkpath_dir(QString)", "StdMessageBox::StdMessageBox(QWidget*)",
          "StdMessageBox::~StdMessageBox()",
          "StdMessageBox::show(QString const&, QString const&, QString const&, QWidget*)",
          "StdMessageBox::setMsgText(QString)", "StdMessageBox::setDeleteBtnText(QString)",
          "StdMessageBox::setCancelBtnText(QString)", "StdDropdown::StdDropdown(QWidget*)",
          "StdIconDropdown::StdIconDropdown(QWidget*)",
          "StdIconDropdownGray::StdIconDropdownGray(QWidget*)",
          "StdCheckIconButton::StdCheckIconButton(QWidget*)", "MaskWidget::instance()",
          "BallWd::showAnimation(QWidget const*)", "vtable for StdIconDropdown"})
        QTest::newRow(symbol) << symbol;
}

void ExportsTest::expectedSymbols()
{
    QFETCH(QString, symbol);
    QVERIFY(m_symbols.contains(symbol));
}

void ExportsTest::hostUsesTheWidgets()
{
    QMainWindow window;
    window.resize(500, 400);
    QVERIFY(show_at(&window, QPoint(100, 100)));
    bool confirmed = false;
    with_modal(
        [](QWidget *box) {
            QTest::mouseClick(child<QPushButton>(box, "deleteMsgBox_deleteBtn"), Qt::LeftButton);
        },
        [&] {
            confirmed = StdMessageBox::show(QStringLiteral("Remove?"), QStringLiteral("Remove"),
                                            QStringLiteral("Keep"), &window);
        });
    QVERIFY(confirmed);
    {
        StdMessageBox box(&window);
        box.setMsgText(QStringLiteral("text"));
        box.setDeleteBtnText(QStringLiteral("Remove"));
        box.setCancelBtnText(QStringLiteral("Keep"));
        QCOMPARE(child<QLabel>(&box, "msgText")->text(), QStringLiteral("text"));
    }
    StdDropdown dropdown(&window);
    dropdown.addItem(QStringLiteral("one"));
    StdIconDropdown iconDropdown(&window);
    StdIconDropdownGray gray(&window);
    StdCheckIconButton button(&window);
    QVERIFY(dropdown.styleSheet().contains(QLatin1String("StdDropdown")));
    QVERIFY(gray.styleSheet().contains(QLatin1String("StdIconDropdownGray")));
    QVERIFY(button.isCheckable());
    MaskWidget mask({QStringLiteral("x")}, &window);
    QVERIFY(mask.isVisible());
    BallWd::showAnimation(window.mapToGlobal(QPoint(200, 200)), &window);
    QCOMPARE(window.findChildren<BallWd *>().size(), 1);
}

// The program has a widget kit of its own (its StdIconDropdown is another class than the
// library's): it offers the library none of the library's names to bind to, and of the library it
// takes the accounts interface only.
void ExportsTest::programKeepsItsWidgetKit()
{
    QStringList offered, taken;
    QVERIFY(dynamic_symbols(QStringLiteral(TONVEXA_PROGRAM), QStringLiteral("--defined-only"),
                            &offered));
    QVERIFY(dynamic_symbols(QStringLiteral(TONVEXA_PROGRAM), QStringLiteral("--undefined-only"),
                            &taken));
    QVERIFY(taken.contains(QStringLiteral("UserManager::Instance()")));
    QStringList wrong;
    for (const QString &symbol : qAsConst(m_symbols)) {
        if (kLinkerSymbols.contains(symbol))
            continue;
        const QString name = entity(symbol);
        const bool accounts = name == QLatin1String("User")
                              || name.startsWith(QLatin1String("User::"))
                              || name.startsWith(QLatin1String("UserManager"));
        if (offered.contains(symbol) || (taken.contains(symbol) && !accounts))
            wrong << symbol;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

QTEST_MAIN(ExportsTest)
#include "tst_ormel_user_exports.moc"
