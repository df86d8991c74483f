#include "pages/frame/tool_page_form.h"

#include "pages/frame/ui_tool_page_frame.h"

#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

ToolPageForm::ToolPageForm(const char *pageName)
    : m_pageName(pageName)
    , m_shared(new Ui::ToolPageFrame)
{
}

ToolPageForm::~ToolPageForm() = default;

void ToolPageForm::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QLatin1String(m_pageName));
    m_shared->setupUi(page);
}

void ToolPageForm::retranslateUi(QWidget *page)
{
    m_shared->retranslateUi(page);
}

void ToolPageForm::rename(QWidget *page, const QList<QPair<QWidget *, const char *>> &names)
{
    // The old and new names of the renamed widgets each sheet reaches.
    QHash<QWidget *, QHash<QString, QString>> sheets;
    for (const auto &name : names) {
        for (QWidget *w = name.first; w; w = w == page ? nullptr : w->parentWidget())
            sheets[w].insert(name.first->objectName(), QLatin1String(name.second));
    }
    for (const auto &name : names)
        name.first->setObjectName(QLatin1String(name.second));

    // One pass per sheet, so that a name given away and taken by another widget is not renamed
    // twice.
    static const QRegularExpression selector(QStringLiteral("#([A-Za-z_][A-Za-z0-9_-]*)"));
    for (auto it = sheets.cbegin(); it != sheets.cend(); ++it) {
        const QString sheet = it.key()->styleSheet();
        QString renamed;
        int from = 0;
        QRegularExpressionMatchIterator matches = selector.globalMatch(sheet);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const auto newName = it.value().constFind(match.captured(1));
            if (newName == it.value().cend())
                continue;
            renamed += sheet.midRef(from, match.capturedStart(1) - from) + *newName;
            from = match.capturedEnd(1);
        }
        if (from > 0)
            it.key()->setStyleSheet(renamed + sheet.midRef(from));
    }
}

void ClearListGroupTwoForm::nameWidgets(QWidget *page)
{
    widget_2 = shared()->widget_3;
    rename(page, {{widget_2, "widget_2"}});
}

namespace Ui {

AVCompressorPage::AVCompressorPage()
    : ClearListGroupTwoForm("AVCompressorPage")
{
}

AVMergerPage::AVMergerPage()
    : ToolPageForm("AVMergerPage")
{
}

AVTrimmerPage::AVTrimmerPage()
    : ToolPageForm("AVTrimmerPage")
{
}

void AVTrimmerPage::nameWidgets(QWidget *page)
{
    Ui::ToolPageFrame *form = shared();
    widget_3 = form->widget;
    widget_4 = form->widget_3;
    widget1_2 = form->widget1;
    lblOutputFormat_3 = form->widget1->findChild<QLabel *>(QStringLiteral("lblOutputFormat"));
    widget2_2 = form->widget2;
    label_5 = form->label_3;
    widget = form->widget_6;
    label_8 = form->label_6;
    QList<QPair<QWidget *, const char *>> names {{widget_3, "widget_3"},   {widget_4, "widget_4"},
                                                 {widget1_2, "widget1_2"}, {widget2_2, "widget2_2"},
                                                 {label_5, "label_5"},     {widget, "widget"},
                                                 {label_8, "label_8"}};
    if (lblOutputFormat_3)
        names.append({lblOutputFormat_3, "lblOutputFormat_3"});
    rename(page, names);
}

VideoToGifPage::VideoToGifPage()
    : ToolPageForm("VideoToGifPage")
{
}

AVEnhancerPage::AVEnhancerPage()
    : ClearListGroupTwoForm("AVEnhancerPage")
{
}

ImageConverterPage::ImageConverterPage()
    : ToolPageForm("ImageConverterPage")
{
}

} // namespace Ui
