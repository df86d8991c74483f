#include "widgets/custom_combos.h"

#include <QApplication>
#include <QListView>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace {

// One "Windows" style serves every box; the application owns it.
QStyle *windows_style()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(qApp);
    }
    return style;
}

} // namespace

CustomCombos::CustomCombos(QWidget *parent)
    : QComboBox(parent)
{
    if (QStyle *style = windows_style())
        setStyle(style);

    auto *list = new QListView(this);
    setView(list);
    QWidget *container = list->parentWidget();
    if (container
        && qstrcmp(container->metaObject()->className(), "QComboBoxPrivateContainer") == 0)
        container->setWindowFlags(container->windowFlags() | Qt::NoDropShadowWindowHint);
    if (container)
        container->setStyleSheet(QStringLiteral("background:white"));
    list->setStyleSheet(
        QStringLiteral("QListView {    background-color: #FFF;    border:1px solid #DEE3EF;    "
                       "font-size: 12px;    "
                       "border-radius: 4px;    margin: 5px 0 0 0; } QListView::item {    height: "
                       "20px; padding: 0 15px 0 9px; "
                       "color: #101417;} QListView::item:selected { background-color: #F1F4F8; }"));
}

void CustomCombos::showPopup()
{
    QComboBox::showPopup();
    QWidget *popup = view()->window();
    popup->move(popup->pos() + QPoint(0, 3));
    popup->show();
}

void CustomCombos::wheelEvent(QWheelEvent *)
{
    // Left accepted: neither the selection nor a surrounding scroll area moves.
}

#include "moc_custom_combos.cpp"
