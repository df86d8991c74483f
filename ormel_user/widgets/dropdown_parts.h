#pragma once

// What the library's drop-downs share: the icon and tail labels over the box, the list-open flag
// with the arrow pictures, and the sheet rules added unless the caller's sheet has them.

#include <QPixmap>
#include <QSize>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QStyleOptionComboBox;

namespace ormel_internal {

struct DropdownParts
{
    // The box's height since its last resize; 30 before.
    int iconSize = 30;
    QHBoxLayout *layout = nullptr;
    QLabel *iconLabel = nullptr;
    QLabel *tailLabel = nullptr;
    bool popupShown = false;
    // Null in a drop-down without arrows of its own.
    QPixmap closedArrow;
    QPixmap openArrow;

    // The box and its list window before the first sheet is applied.
    static void prepareBox(QComboBox *box);
    // Layout and labels; `tailSize` invalid: 2s/3 square. Loads the arrows when `withArrows`.
    void build(QComboBox *box, int rightMargin, QSize tailSize, bool withArrows);
    // Flag and arrow of a press, before the box's own handling.
    void press(QComboBox *box);
    void popupHidden();
    // New height; `tailSize` invalid: 2s/3 square, empty: unchanged.
    void resized(int height, QSize tailSize);
    void setIcon(const QPixmap &pixmap);
};

// `rule` in front of / after `sheet`, unless `sheet` already holds it (case-sensitive).
QString rule_in_front(const QString &rule, const QString &sheet);
QString rule_after(const QString &sheet, const QString &given, const QString &rule);
// The closed box from its filled option, without the current item's icon; the pen in the
// palette's text colour.
void paint_without_icon(QComboBox *box, QStyleOptionComboBox option);
// List window's minimum height: n x perItem + extra, n the item count capped at 8.
void set_popup_minimum_height(QComboBox *box, int perItem, int extra);

} // namespace ormel_internal
