#include "kivoedit/ui/FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
    setObjectName("FindBar");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(tr("Find:"), this));
    edit_ = new QLineEdit(this);
    edit_->setObjectName("FindEdit");
    edit_->setMaximumWidth(320);
    edit_->setClearButtonEnabled(true);
    layout->addWidget(edit_);
    status_ = new QLabel(this);
    status_->setObjectName("FindStatus");
    layout->addWidget(status_);
    layout->addStretch(1);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, [this] { emit FindRequested(true, true); });
    hide();
}

QString FindBar::Text() const {
    return edit_->text();
}

void FindBar::Open() {
    show();
    edit_->setFocus();
    edit_->selectAll();
}

void FindBar::ShowFound(bool found) {
    status_->setText(found || edit_->text().trimmed().isEmpty() ? QString() : tr("No match"));
}

bool FindBar::NoMatchShown() const {
    return !status_->text().isEmpty();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            hide();
            emit Closed();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit FindRequested(!(key->modifiers() & Qt::ShiftModifier), false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
