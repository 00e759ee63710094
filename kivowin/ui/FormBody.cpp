#include "kivowin/ui/FormBody.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>

QAbstractButton* FormBody::ButtonFor(const QKeyEvent& key) const {
    if (!(key.modifiers() & Qt::AltModifier)) return nullptr;
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (!button->isEnabled() || !button->isVisible()) continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && mnemonic[0] == pressed) return button;
    }
    return nullptr;
}

bool FormBody::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        if (ButtonFor(*static_cast<QKeyEvent*>(event)) != nullptr) {
            event->accept();  // delivered as a key press here, not as a menu shortcut
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        if (QAbstractButton* button = ButtonFor(*static_cast<QKeyEvent*>(event))) {
            button->click();
            return true;
        }
    }
    return QWidget::event(event);
}
