#pragma once

#include <QTimer>
#include <QTreeWidget>
#include <functional>

// A tree of the editor (taxa or character states): one root whose children are the items.
// The main window decides what a mouse press, a drag and a drop do; outside its edit mode
// neither mouse nor keyboard moves the selection. A drag starts once the pointer has moved
// 8 pixels with the left button held, and drops within the same tree; held near the top or
// bottom edge, the drag scrolls the list a row at a time.
class KeyTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit KeyTree(QWidget* parent = nullptr);

    std::function<bool()> canChangeSelection;
    std::function<void(Qt::MouseButton, QPoint)> onMouseDown;
    std::function<bool(QPoint)> onDragOver;
    std::function<void(QPoint)> onDragDrop;

    QTreeWidgetItem* Root() const { return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr; }

    // Called by the window when a drag may start from the pressed point.
    void PrepareDrag(QPoint from);
    bool Dragging() const { return dragging_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FollowDrag(QPoint at);
    void UpdateAutoScroll(QPoint at);
    void AutoScrollTick();
    void EndDrag();

    QTimer autoScroll_;
    int autoScrollStep_ = 0;  // rows a tick: -1 up, 1 down, 0 still
    QPoint dragAt_;
    bool armed_ = false;
    bool dragging_ = false;
    QPoint from_;
};
