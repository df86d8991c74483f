#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

#include "base/database.h"

class QDropEvent;

namespace Ui {
class FinishedWd;
}

// The "Finished" tab of a tool page: the page's history records, newest first, with a search on
// their names and the number of entries shown. It reads the history once, when it is first shown
// (or asked whether it is empty), and then follows the history's added, deleted and cleared
// signals. While the tool has no history at all the page's empty-list area stands in for the list.
class FinishedWd : public QWidget
{
    Q_OBJECT

public:
    explicit FinishedWd(QWidget *parent = nullptr);
    ~FinishedWd() override;

    // Sets the tool on the first call, whose records are read when the tab is first shown;
    // later calls do nothing.
    void initData(Database::ConvertType type);
    // Whether the records have been read.
    bool isLoaded() const { return m_loaded; }
    void setAddFileImage(const QPixmap &image);
    void setAddFileTitle(const QString &title);
    // Entries hidden by the search count too. Reads the records if that has not happened yet.
    bool isListEmpty();
    void clearSearch();
    Database::ConvertType getConvertType() const;
    // Asks `title` (with "also delete the files") over the window, then clears the tool's history
    // and, when asked, removes the output files. Nothing happens for an empty list.
    void clearHistoryAsking(const QString &title);

    Ui::FinishedWd *form() const { return ui.get(); }

signals:
    void sAddFileClicked();
    void sFileDropped(QDropEvent *event);

public slots:
    void onSearchEditChanged(const QString &text);
    void onSearch();
    void onListItemAdded(Database::ConvertHistoryItem item);
    void onListItemDeleted(int fileId);
    void onListItemCleared(Database::ConvertType convertType);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Reads the tool's records once initData has named the tool.
    void load();
    void updateUI();
    void searchText(const QString &text);
    void showGuideWidget(bool show);
    void showCanNotSearchText(bool allHidden, const QString &text);
    void showSearchNoFilesPage(bool show);
    // The no-match sentence around the (elided, escaped) search text.
    QString noMatchText(const QString &text) const;

    const std::unique_ptr<Ui::FinishedWd> ui;
    bool m_initialized = false;
    bool m_loaded = false;
    // No tool until initData.
    Database::ConvertType m_convertType = static_cast<Database::ConvertType>(-1);
    QString m_searchText;
};
