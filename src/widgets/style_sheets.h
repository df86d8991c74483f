#pragma once

// Style sheets that widgets of several pages share.

#include <QString>

// The white tooltip of the pages' buttons and rows.
QString tooltip_stylesheet();
// A push button without a border, with that tooltip.
QString toolbutton_stylesheet();
