#pragma once

#include <QListWidget>
#include <QSet>

#include <functional>

class AbstractJob;
class QDropEvent;

// What the file lists of the tool pages share: 8 px spacing, drops only (handed to the page as
// sFileDropped), per-pixel scrolling with a wheel step of a fourteenth of the angle, single
// selection, the Delete key for the selected rows, Control+Alt+Shift+O for the first selected
// row's job log, and the job-state questions over the rows. Each list says what its row widgets
// are: their job (rowJobId), their remove operation and the job whose log may be shown.
//
// Rows whose form follows the view (JobRowWidget::formFollowsView) have it while they lie within
// half a view of the viewport: built after each layout and scroll, before they are painted, and
// released once they are more than two views away, between events.
class AVMediaListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit AVMediaListWidget(QWidget *parent = nullptr);
    ~AVMediaListWidget() override;

    // Takes out and deletes the item whose item widget is `widget`; the row is cut off its record
    // first (detachRow) and goes with it (deferred, so a row may ask for its own removal).
    // Nothing is removed for an unknown widget. Then itemWidgetDeleted runs.
    void deleteItemWidget(QWidget *widget);
    // Deletes every row's job, cuts every row off its record, then deletes every row with its
    // widget.
    void removeAll();
    // In list order, every row's start, resp. its cancel; each row decides whether it takes it.
    // A list whose rows have no jobs does nothing.
    virtual void convertAll() { }
    virtual void cancelAll() { }
    // Some row is running (rowIsRunning).
    bool hasRunningItem() const;
    // No row has a job that exists and is neither finished nor failed (true for an empty list).
    bool isAllFinishedOrFailed() const;

signals:
    void sFileDropped(QDropEvent *event);

protected:
    // The id of the row widget's current job; -1 when the row has none.
    virtual int rowJobId(QWidget *rowWidget) const = 0;
    // The row widget's remove operation (it asks its page to remove the row).
    virtual void removeRow(QWidget *rowWidget) = 0;
    // The job whose log the viewer shows for this row, or null for none.
    virtual AbstractJob *logJob(QWidget *rowWidget) const = 0;
    // The row counts as running: by default while its job waits or runs.
    virtual bool rowIsRunning(QWidget *rowWidget) const;
    // Called before the row's record is deleted; by default nothing.
    virtual void detachRow(QWidget *rowWidget);

    // The job the row widget's id names, or null.
    AbstractJob *rowJob(QWidget *rowWidget) const;

    // After deleteItemWidget: the index the removed item had, or -1 when none matched.
    virtual void itemWidgetDeleted(int index) { Q_UNUSED(index) }

    // Calls `action` for every row widget in list order, over the rows there were at the start:
    // a row that left the list meanwhile (its record is gone, its widget may still be) is skipped.
    // A walk costs the same per row in a list of thousands as in a short one.
    void forEachRowWidget(const std::function<void(QWidget *)> &action);
    // Whether `widget` is the item widget of an item of the list.
    bool holdsRowWidget(const QWidget *widget) const;
    // The index of the item whose item widget is `widget`, or -1; found by the widget's place
    // in the view where it can be.
    int indexOfRowWidget(const QWidget *widget) const;

public:
    // A walk over every row (forEachRowWidget) or removeAll is under way: what each row changes
    // meanwhile is better shown once, afterwards.
    bool isInBulk() const { return m_walks > 0 || m_removingAll; }

protected:
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void showLogOfSelectedRow();
    // Builds the forms near the view; asks for a release pass when some form lies far from it.
    void buildFormsNearView();
    void releaseFarForms();

    bool m_releaseAsked = false;
    // Walks of forEachRowWidget under way, and the rows that left the list during them.
    int m_walks = 0;
    QSet<const QWidget *> m_leftDuringWalk;
    bool m_clearedDuringWalk = false;
    bool m_removingAll = false;
};
