#include "widgets/style_sheets.h"

QString tooltip_stylesheet()
{
    return QStringLiteral("QToolTip {background: white;color: #5C5C5C;font-size: 12pt;"
                          "border: 0.5px solid #5C5C55;border-radius: 0px;}");
}

QString toolbutton_stylesheet()
{
    return QStringLiteral("QPushButton { border: none; }\n") + tooltip_stylesheet();
}
