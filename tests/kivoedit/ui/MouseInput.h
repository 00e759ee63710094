#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

class KeyTree;

// A mouse event at `at` in `widget` (a view's viewport), sent as the window system sends it:
// `held` are the buttons down during it.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses on `from` in a tree, moves past the drag threshold and releases on `to`.
void Drag(KeyTree* tree, QPoint from, QPoint to);
// The same drag held over `to` without a release; the tree's cursor says whether it may drop.
void DragOver(KeyTree* tree, QPoint from, QPoint to);
