#pragma once

#include <QWidget>

// Places a form over the middle of the window that owns it.
inline void CentreOnOwner(QWidget* form) {
    QWidget* owner = form->parentWidget();
    if (!owner) return;
    const QRect area = owner->window()->frameGeometry();
    form->move(area.center() - QPoint(form->width() / 2, form->height() / 2));
}
