#pragma once

// Where the user-centre popup goes: below and left of the cursor, pulled back horizontally when
// its frame would reach past the width of the screen's available area.

#include <QPoint>

namespace ormel_internal {

constexpr QPoint kPopupCursorOffset(-160, 20);

QPoint popup_position(const QPoint &cursor, int frameWidth, int availableWidth);

} // namespace ormel_internal
