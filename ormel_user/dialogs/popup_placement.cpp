#include "dialogs/popup_placement.h"

namespace ormel_internal {

QPoint popup_position(const QPoint &cursor, int frameWidth, int availableWidth)
{
    QPoint target = cursor + kPopupCursorOffset;
    const int overhang = target.x() + frameWidth - 1 - availableWidth;
    if (overhang > 0)
        target.rx() -= overhang;
    return target;
}

} // namespace ormel_internal
