#pragma once

// Shared by the tests of the output format dialogs: reading and clicking their lists and tables,
// and the custom size box their add button opens.

#include "dialogs/custom_output_settings_dialog.h"
#include "widget_test_helpers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

inline QStringList list_texts(QListWidget *list, bool visibleOnly = false)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        if (!visibleOnly || !list->item(row)->isHidden())
            texts << list->item(row)->text();
    }
    return texts;
}

inline QStringList column_texts(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

inline void click_list_item(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
    QCOMPARE(list->currentItem(), found.first());
}

inline void click_cell(QTableWidget *table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    QVERIFY(index.isValid());
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

inline int row_with_text(QTableWidget *table, int column, const QString &text)
{
    return column_texts(table, column).indexOf(text);
}

// The button in the cell (the cell's widget or inside it), or null.
inline QPushButton *remove_button(QTableWidget *table, int row, int column)
{
    QWidget *cell = table->cellWidget(row, column);
    if (!cell)
        return nullptr;
    if (auto *button = qobject_cast<QPushButton *>(cell))
        return button;
    return cell->findChild<QPushButton *>();
}

// Clicks the dialog's add button `addButton`, types a size into the custom size box it opens, and
// confirms or cancels it.
inline void add_custom_size(QWidget *dialog, const char *addButton, const QString &width,
                            const QString &height, bool confirm)
{
    using widget_test::child;
    bool seen = false;
    widget_test::with_modal(
        [&](QWidget *modal) {
            seen = qobject_cast<CustomOutputSettingsDialog *>(modal) != nullptr;
            const QVector<QPair<const char *, QString>> fields = {{"lineEdit_width", width},
                                                                  {"lineEdit_height", height}};
            for (const auto &field : fields) {
                QLineEdit *edit = child<QLineEdit>(modal, field.first);
                edit->clear();
                QTest::keyClicks(edit, field.second);
            }
            QTest::mouseClick(child<QPushButton>(modal, confirm ? "btnYes" : "btnCancel"),
                              Qt::LeftButton);
        },
        [&] { QTest::mouseClick(child<QPushButton>(dialog, addButton), Qt::LeftButton); });
    QVERIFY(seen);
}
