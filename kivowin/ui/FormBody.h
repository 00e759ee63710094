#pragma once

#include <QWidget>

class QAbstractButton;
class QKeyEvent;

// The content of a child window. Alt and a button's underlined letter press that button when
// the focus is in this window, before the main menu bar's letters (which share some of them,
// such as C for Clear and for the Characters menu) are looked at.
class FormBody : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The enabled, visible button of this window whose accelerator the key is, or nullptr.
    QAbstractButton* ButtonFor(const QKeyEvent& key) const;

protected:
    bool event(QEvent* event) override;
};
