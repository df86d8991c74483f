#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>

#include "base/database.h"

namespace Ui {
class FinishedListItemWidget;
}

// One entry of a tool page's finished list: the thumbnail, name, format, resolution, duration and
// size of one history record's output file, with its actions: play, open its folder, rename it in
// place, delete the record (and the file if asked), and send it to another tool page.
//
// Deleting ends in the history's deleted signal, on which the list removes this row while its
// handler still runs; the list therefore disposes of rows later, never inside that signal.
class FinishedListItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FinishedListItemWidget(QWidget *parent = nullptr);
    ~FinishedListItemWidget() override;

    void initData(const Database::ConvertHistoryItem &item);
    // Shows the path's name and keeps the path as the output file.
    void setFileName(const QString &path);
    // The output file's name without its last suffix.
    QString getFileBaseName() const;
    QString filePath() const { return m_filePath; }
    int getFileId() const { return m_fileId; }
    Database::ConvertType convertType() const { return m_convertType; }
    // The whole add-to-another-list column.
    void showAddBtn(bool show);
    // Whether the output's suffix is a video suffix.
    bool isVideo() const;

    // The look of the rows, set once on the widget that holds them: a sheet of its own on every
    // row would be parsed and matched per row, which makes long lists slow to build.
    static QString rowsStyleSheet();

    Ui::FinishedListItemWidget *form() const { return ui.get(); }

signals:
    void sRemoveItem(FinishedListItemWidget *row);

public slots:
    void onBtnPlayClicked();
    void onPreviewImage();
    void onBtnRenameClicked();
    void onRenameDone();
    void onOpenOutputFile();
    void onBtnShowMenuClicked();
    void onShowAddToOtherMenu();
    void onDelete();
    void onBtnRemoveItemClicked();
    void onMenu(QPoint point);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The new path a rename of `path` to `name` asks for, or empty when the name changes nothing
    // or is refused. The folder and the suffix are always kept.
    static QString renameTarget(const QString &path, const QString &name);
    // GIF and image rows open their file from the thumbnail and show no duration.
    bool isPictureKind() const;
    // False after telling the user that the output file is gone.
    bool checkFileExists();

    const std::unique_ptr<Ui::FinishedListItemWidget> ui;
    QString m_filePath;
    bool m_renameFinished = false;
    int m_fileId = -1;
    Database::ConvertType m_convertType = Database::Convert;
};
