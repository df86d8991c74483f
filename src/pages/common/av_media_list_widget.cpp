#include "pages/common/av_media_list_widget.h"

#include "media/abstract_job.h"
#include "media/job_manager.h"
#include "pages/common/job_row_widget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

AVMediaListWidget::AVMediaListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setSpacing(8);
    // Laid out a batch of entries at a time between events: a new row then costs the same in a
    // long list as in a short one (at once, each new row widget would move every other one).
    setLayoutMode(QListView::Batched);
    setDragDropMode(QAbstractItemView::DropOnly);
    viewport()->setAcceptDrops(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
}

AVMediaListWidget::~AVMediaListWidget() = default;

void AVMediaListWidget::deleteItemWidget(QWidget *widget)
{
    const int removed = indexOfRowWidget(widget);
    if (removed >= 0) {
        detachRow(widget);
        if (m_walks > 0)
            m_leftDuringWalk.insert(widget);
        QListWidgetItem *taken = takeItem(removed);
        // Released once control is back in the event loop: the row may be asking for its own
        // removal from one of its signals.
        widget->deleteLater();
        delete taken;
    }
    itemWidgetDeleted(removed);
}

int AVMediaListWidget::indexOfRowWidget(const QWidget *widget) const
{
    if (!widget)
        return -1;
    // A row the list has laid out lies over its own item.
    if (widget->parentWidget() == viewport() && widget->testAttribute(Qt::WA_Moved)) {
        const QModelIndex at = indexAt(widget->geometry().center());
        if (at.isValid() && indexWidget(at) == widget)
            return at.row();
    }
    for (int i = 0; i < count(); ++i) {
        if (itemWidget(item(i)) == widget)
            return i;
    }
    return -1;
}

bool AVMediaListWidget::holdsRowWidget(const QWidget *widget) const
{
    return indexOfRowWidget(widget) >= 0;
}

void AVMediaListWidget::forEachRowWidget(const std::function<void(QWidget *)> &action)
{
    QList<QPointer<QWidget>> rows;
    rows.reserve(count());
    for (int i = 0; i < count(); ++i)
        rows << itemWidget(item(i));
    ++m_walks;
    for (const QPointer<QWidget> &row : qAsConst(rows)) {
        if (m_clearedDuringWalk)
            break;
        if (row && !m_leftDuringWalk.contains(row))
            action(row);
    }
    if (--m_walks == 0) {
        m_leftDuringWalk.clear();
        m_clearedDuringWalk = false;
    }
}

void AVMediaListWidget::removeAll()
{
    const bool outer = !std::exchange(m_removingAll, true);
    for (int i = 0; i < count(); ++i) {
        const int jobId = rowJobId(itemWidget(item(i)));
        if (jobId >= 0)
            JobManager::instance()->removeAndDeleteJob(jobId);
    }
    for (int i = 0; i < count(); ++i) {
        if (QWidget *row = itemWidget(item(i)))
            detachRow(row);
    }
    if (m_walks > 0)
        m_clearedDuringWalk = true;
    clear();
    if (outer)
        m_removingAll = false;
}

AbstractJob *AVMediaListWidget::rowJob(QWidget *rowWidget) const
{
    const int jobId = rowJobId(rowWidget);
    return jobId >= 0 ? JobManager::instance()->getJob(jobId) : nullptr;
}

bool AVMediaListWidget::rowIsRunning(QWidget *rowWidget) const
{
    const AbstractJob *job = rowJob(rowWidget);
    return job
           && (job->getJobState() == AbstractJob::Waiting
               || job->getJobState() == AbstractJob::Running);
}

void AVMediaListWidget::detachRow(QWidget *rowWidget)
{
    Q_UNUSED(rowWidget)
}

bool AVMediaListWidget::hasRunningItem() const
{
    for (int i = 0; i < count(); ++i) {
        QWidget *row = itemWidget(item(i));
        if (row && rowIsRunning(row))
            return true;
    }
    return false;
}

bool AVMediaListWidget::isAllFinishedOrFailed() const
{
    for (int i = 0; i < count(); ++i) {
        const AbstractJob *job = rowJob(itemWidget(item(i)));
        if (job && job->getJobState() != AbstractJob::Finished
            && job->getJobState() != AbstractJob::Failed)
            return false;
    }
    return true;
}

namespace {

// The form-following row of `widget` that its list has placed, or null.
JobRowWidget *placed_row(QWidget *widget)
{
    auto *row = qobject_cast<JobRowWidget *>(widget);
    // A row the list has not laid out yet has never been moved.
    return row && row->formFollowsView() && row->testAttribute(Qt::WA_Moved) ? row : nullptr;
}

} // namespace

void AVMediaListWidget::updateEditorGeometries()
{
    QListWidget::updateEditorGeometries();
    buildFormsNearView();
}

void AVMediaListWidget::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    buildFormsNearView();
}

void AVMediaListWidget::buildFormsNearView()
{
    const QRect view = viewport()->rect();
    const QRect near = view.adjusted(0, -view.height() / 2, 0, view.height() / 2);
    bool far = false;
    for (int i = 0; i < count(); ++i) {
        JobRowWidget *row = placed_row(itemWidget(item(i)));
        if (!row)
            continue;
        if (!row->isHidden() && row->geometry().intersects(near))
            row->buildForm();
        else
            far = far || row->hasForm();
    }
    if (far && !m_releaseAsked) {
        m_releaseAsked = true;
        QTimer::singleShot(0, this, &AVMediaListWidget::releaseFarForms);
    }
}

void AVMediaListWidget::releaseFarForms()
{
    m_releaseAsked = false;
    const QRect view = viewport()->rect();
    const QRect kept = view.adjusted(0, -2 * view.height(), 0, 2 * view.height());
    for (int i = 0; i < count(); ++i) {
        JobRowWidget *row = placed_row(itemWidget(item(i)));
        if (row && row->hasForm() && !row->geometry().intersects(kept))
            row->releaseForm();
    }
}

void AVMediaListWidget::wheelEvent(QWheelEvent *event)
{
    const int step = event->angleDelta().y() / 14;
    verticalScrollBar()->setValue(verticalScrollBar()->value() - step);
    event->accept();
}

void AVMediaListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        // A row's remove operation may take its item out of the list at once.
        QList<QPointer<QWidget>> rows;
        for (QListWidgetItem *selected : selectedItems())
            rows << itemWidget(selected);
        for (const QPointer<QWidget> &row : qAsConst(rows)) {
            if (row && holdsRowWidget(row))
                removeRow(row);
        }
        setFocus();
        return;
    }
    const Qt::KeyboardModifiers logKeys = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    if (event->key() == Qt::Key_O && (event->modifiers() & logKeys) == logKeys)
        showLogOfSelectedRow();
}

void AVMediaListWidget::showLogOfSelectedRow()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QWidget *row = itemWidget(selected.first());
    AbstractJob *job = row ? logJob(row) : nullptr;
    if (!job)
        return;
    auto *viewer = new QTextBrowser;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setPlainText(job->log());
    viewer->setGeometry(geometry());
    viewer->show();
}

void AVMediaListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void AVMediaListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void AVMediaListWidget::dropEvent(QDropEvent *event)
{
    emit sFileDropped(event);
}
