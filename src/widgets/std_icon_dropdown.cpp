#include "widgets/std_icon_dropdown.h"

#include "widgets/opaque_window_frame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

namespace {

const int kRowHeight = 28;
const int kMaxRowsForHeight = 8;

// The desktop style lays a non-editable box's list over the box, hiding its arrow; this one
// drops the list below the box.
class DropDownStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style serves every box; the application owns it.
QStyle *drop_down_style()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new DropDownStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

StdIconDropdown::StdIconDropdown(QWidget *parent)
    : QComboBox(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setStyle(drop_down_style());

    QWidget *popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager: no clear corners, an opaque frame.
    new OpaqueWindowFrame(popup, nullptr);

    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    setMaxVisibleItems(6);
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(m_iconSize / 2, 0, m_iconSize / 4, 0);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(m_iconSize * 2 / 3, m_iconSize * 2 / 3);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch();

    m_tailLabel = new QLabel(this);
    m_tailLabel->setFixedSize(20, 20);
    m_tailLabel->setScaledContents(true);
    m_layout->addWidget(m_tailLabel);
    m_popupShown = false;

    m_downArrow = QPixmap(QStringLiteral(":/image/std_dropdown.png"));
    m_upArrow = QPixmap(QStringLiteral(":/image/std_dropup.png"));
    m_tailLabel->setPixmap(m_downArrow);

    setView(new ComboView(this));
}

QString StdIconDropdown::builtInStyleSheet() const
{
    return QStringLiteral(
               "StdIconDropdown { background-color: #FFF; color: #000; border-radius: %1px; "
               "padding-left: 12px; "
               "border: 1px solid #DFE5EA; font-size: 12px;} StdIconDropdown::drop-down { "
               "border-width: 0px; "
               "width: 8px; height: 5px; margin-right: 12px; }StdIconDropdown QListView { "
               "background-color: #FFF; "
               "border:1px solid rgba(197,197,197,1); font-size: 12px; border-radius: 4px; margin: "
               "%2px 0 0 0;}"
               "StdIconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: "
               "#000; "
               "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px "
               "solid "
               "rgba(0,0,0,0.05); }StdIconDropdown QListView::item:selected { background-color: "
               "rgba(247,247,247,1); }StdIconDropdown:disabled { background-color: transparent; "
               "color:#c0c0c0; }")
        .arg(m_borderRadius)
        .arg(m_iconSize / 5);
}

void StdIconDropdown::setStyleSheet(const QString &styleSheet)
{
    const QString builtIn = builtInStyleSheet();
    if (styleSheet.contains(builtIn))
        QWidget::setStyleSheet(styleSheet);
    else
        QWidget::setStyleSheet(builtIn + styleSheet);
}

void StdIconDropdown::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void StdIconDropdown::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    setStyleSheet(QString());
}

void StdIconDropdown::setIcon(QPixmap pixmap)
{
    m_iconLabel->show();
    m_iconLabel->setPixmap(pixmap);
}

void StdIconDropdown::setTailIcon(QPixmap pixmap)
{
    m_tailLabel->setPixmap(pixmap);
}

void StdIconDropdown::hidePopup()
{
    m_tailLabel->setPixmap(m_downArrow);
    m_popupShown = false;
    QComboBox::hidePopup();
}

void StdIconDropdown::mousePressEvent(QMouseEvent *event)
{
    if (m_popupShown) {
        m_popupShown = false;
        clearFocus();
    } else {
        m_popupShown = true;
        m_tailLabel->setPixmap(m_upArrow);
    }
    QComboBox::mousePressEvent(event);
}

void StdIconDropdown::wheelEvent(QWheelEvent *)
{
    // Left accepted: neither the selection nor a surrounding scroll area moves.
}

void StdIconDropdown::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void StdIconDropdown::resizeEvent(QResizeEvent *)
{
    const int h = height();
    m_iconSize = h;
    m_layout->setContentsMargins(h / 2, 0, h / 2, 0);
    m_iconLabel->setFixedSize(h * 2 / 3, h * 2 / 3);
    m_tailLabel->setFixedSize(8, 5);
    setStyleSheet(styleSheet());
}

void StdIconDropdown::changeEvent(QEvent *event)
{
    const int rows = qMin(count(), kMaxRowsForHeight);
    view()->window()->setMinimumHeight(kRowHeight * (rows + 1));
    QComboBox::changeEvent(event);
}

#include "moc_std_icon_dropdown.cpp"
