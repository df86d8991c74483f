#include "pages/finished/finished_wd.h"

#include <QDropEvent>
#include <QFile>
#include <QScrollBar>

#include "common/utils_format.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "pages/finished/finished_list_item_widget.h"

#include "ui_finished_wd.h"

namespace {

// Widest the search text may be in the no-match sentence.
constexpr int kNoMatchTextWidth = 330;

} // namespace

FinishedWd::FinishedWd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FinishedWd)
{
    ui->setupUi(this);

    StdSearchInput *search = ui->finishedSearchEdit;
    search->setCleanIcon(QStringLiteral(":/image/downloaded_search_x.png"), 20);
    search->setEnterIcon(QStringLiteral(":/image/downloaded_search_o.png"), 16);
    search->setStyleSheet(
        QStringLiteral("StdSearchInput#finishedSearchEdit { background: white; border: 1px solid "
                       "#C5C5C5; border-radius: 5px; font-size: 12px; color: #797979; }"));
    connect(search, &QLineEdit::textChanged, this, &FinishedWd::onSearchEditChanged);
    connect(search, &StdSearchInput::sEnterIconClicked, this, &FinishedWd::onSearch);

    ui->finishedListWidget->verticalScrollBar()->setMinimumHeight(40);

    Database *db = Database::instance();
    connect(db, &Database::sConvertHistoryItemAdded, this, &FinishedWd::onListItemAdded);
    connect(db, &Database::sConvertHistoryItemDeleted, this, &FinishedWd::onListItemDeleted);
    connect(db, &Database::sConvertHistoryItemCleared, this, &FinishedWd::onListItemCleared);

    connect(ui->addFileWd, &AddFileWd::sAddFileClicked, this, &FinishedWd::sAddFileClicked);
    connect(ui->addFileWd, &AddFileWd::sFileDropped, this, &FinishedWd::sFileDropped);

    updateUI();
}

FinishedWd::~FinishedWd() { }

void FinishedWd::initData(Database::ConvertType type)
{
    if (m_initialized)
        return;
    m_initialized = true;
    m_convertType = type;
    if (isVisible())
        load();
}

void FinishedWd::load()
{
    if (m_loaded || !m_initialized)
        return;
    m_loaded = true;
    ui->finishedListWidget->addItems(
        Database::instance()->getConvertHistoryItemsWithoutThumbnails(m_convertType));
    // A search typed before the read applies to what was read.
    if (!m_searchText.isEmpty())
        ui->finishedListWidget->filterItem(m_searchText);
    updateUI();
}

void FinishedWd::showEvent(QShowEvent *event)
{
    load();
    QWidget::showEvent(event);
}

void FinishedWd::setAddFileImage(const QPixmap &image)
{
    ui->addFileWd->setImage(image);
}

void FinishedWd::setAddFileTitle(const QString &title)
{
    ui->addFileWd->setTitle(title);
}

bool FinishedWd::isListEmpty()
{
    load();
    return ui->finishedListWidget->count() == 0;
}

void FinishedWd::clearSearch()
{
    ui->finishedSearchEdit->setText(QString());
}

Database::ConvertType FinishedWd::getConvertType() const
{
    return m_convertType;
}

void FinishedWd::updateUI()
{
    showGuideWidget(ui->finishedListWidget->count() <= 0);
    showCanNotSearchText(ui->finishedListWidget->isAllItemsHidden(), m_searchText);
    ui->label_itemCount->setText(QString::number(ui->finishedListWidget->visibleItemCount()));
}

void FinishedWd::onSearchEditChanged(const QString &text)
{
    ui->finishedSearchEdit->setCleanButtonVisible(!text.isEmpty());
    ui->finishedSearchEdit->setEnterButtonVisible(text.isEmpty());
    searchText(text);
}

void FinishedWd::onSearch()
{
    onSearchEditChanged(ui->finishedSearchEdit->text());
}

void FinishedWd::searchText(const QString &text)
{
    m_searchText = text.trimmed();
    ui->finishedListWidget->filterItem(m_searchText);
    updateUI();
}

void FinishedWd::showGuideWidget(bool show)
{
    ui->finished_guide_widget->setVisible(show);
    ui->finished_widget->setVisible(!show);
}

QString FinishedWd::noMatchText(const QString &text) const
{
    const QString shown =
        format_elide_text(text, ui->could_not_find_label->font(), kNoMatchTextWidth);
    return tr("We couldn't find a match for \"") + QStringLiteral("<span style=\"color: #7419E3\">")
           + shown.toHtmlEscaped() + QStringLiteral("</span>\"");
}

void FinishedWd::showCanNotSearchText(bool allHidden, const QString &text)
{
    if (allHidden)
        ui->could_not_find_label->setText(noMatchText(text));
    showSearchNoFilesPage(allHidden);
}

void FinishedWd::showSearchNoFilesPage(bool show)
{
    ui->stackedWidget->setCurrentWidget(show ? ui->nofilesPage : ui->finished_page);
}

void FinishedWd::onListItemAdded(Database::ConvertHistoryItem item)
{
    // Before the read the history holds it anyway.
    if (item.convertType != m_convertType || !m_loaded)
        return;
    ui->finishedListWidget->addOneItem(item, true);
    updateUI();
}

void FinishedWd::onListItemDeleted(int fileId)
{
    if (!m_loaded)
        return;
    ui->finishedListWidget->deleteItem(fileId);
    updateUI();
}

void FinishedWd::onListItemCleared(Database::ConvertType convertType)
{
    if (convertType != m_convertType || !m_loaded)
        return;
    ui->finishedListWidget->clearItems();
    updateUI();
}

void FinishedWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->could_not_find_label->setText(noMatchText(m_searchText));
        return;
    }
    QWidget::changeEvent(event);
}

void FinishedWd::clearHistoryAsking(const QString &title)
{
    if (isListEmpty())
        return;
    StdDeleteFileQuestionDialog question(window());
    question.setTitle(title);
    if (question.exec() != 1)
        return;
    Database *history = Database::instance();
    if (question.isAlsoDeleteFile()) {
        for (const Database::ConvertHistoryItem &item :
             history->getConvertHistoryItems(m_convertType))
            QFile::remove(item.dest_path);
    }
    history->clearConvertHistoryItems(m_convertType);
}
