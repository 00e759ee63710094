#include "kivoedit/ui/KeyTree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace {
constexpr int kDragThreshold = 8;
constexpr int kAutoScrollMargin = 16;  // pixels from the viewport's top or bottom edge
constexpr int kAutoScrollIntervalMs = 50;
}  // namespace

KeyTree::KeyTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);  // the delegate indents by level itself, so the fill spans the row
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setUniformRowHeights(true);
    // A child by name, so that a test can drive the scrolling tick by tick.
    autoScroll_.setParent(this);
    autoScroll_.setObjectName("autoScroll");
    autoScroll_.setInterval(kAutoScrollIntervalMs);
    connect(&autoScroll_, &QTimer::timeout, this, &KeyTree::AutoScrollTick);
}

void KeyTree::PrepareDrag(QPoint from) {
    armed_ = true;
    dragging_ = false;
    from_ = from;
}

void KeyTree::mousePressEvent(QMouseEvent* event) {
    armed_ = false;
    dragging_ = false;
    setFocus(Qt::MouseFocusReason);
    if (onMouseDown) onMouseDown(event->button(), event->position().toPoint());
    event->accept();
}

void KeyTree::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (armed_ && (event->buttons() & Qt::LeftButton) &&
        (at - from_).manhattanLength() >= kDragThreshold) {
        dragging_ = true;
    }
    if (dragging_) {
        FollowDrag(at);
        UpdateAutoScroll(at);
    }
    event->accept();
}

void KeyTree::FollowDrag(QPoint at) {
    dragAt_ = at;
    const bool accepted = onDragOver && onDragOver(at);
    viewport()->setCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void KeyTree::UpdateAutoScroll(QPoint at) {
    const int height = viewport()->height();
    autoScrollStep_ = at.y() < kAutoScrollMargin             ? -1
                      : at.y() >= height - kAutoScrollMargin ? 1
                                                             : 0;
    if (autoScrollStep_ == 0)
        autoScroll_.stop();
    else if (!autoScroll_.isActive())
        autoScroll_.start();
}

void KeyTree::AutoScrollTick() {
    if (!dragging_ || autoScrollStep_ == 0) {
        autoScroll_.stop();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + autoScrollStep_ * bar->singleStep());
    FollowDrag(dragAt_);  // the item under the pointer has changed
}

void KeyTree::EndDrag() {
    armed_ = dragging_ = false;
    autoScroll_.stop();
    viewport()->unsetCursor();
}

void KeyTree::mouseReleaseEvent(QMouseEvent* event) {
    const bool drop = dragging_ && event->button() == Qt::LeftButton;
    EndDrag();
    if (drop) {
        const QPoint at = event->position().toPoint();
        if (onDragOver && onDragOver(at) && onDragDrop) onDragDrop(at);
    }
    event->accept();
}

void KeyTree::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void KeyTree::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && dragging_) {
        EndDrag();
        return;
    }
    if (canChangeSelection && !canChangeSelection()) {
        // Outside edit mode the selection stays where it is; keys that do not move it (Tab)
        // still reach the window.
        switch (event->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                event->accept();
                return;
            default:
                break;
        }
        if (!event->text().isEmpty() && event->text()[0].isPrint()) {
            event->accept();  // no keyboard search either
            return;
        }
    }
    QTreeWidget::keyPressEvent(event);
}
