#include "kivoedit/ui/ButtonFit.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <algorithm>

namespace {

// The width the button needs to show its caption whole in its own font and style.
int CaptionWidth(const QAbstractButton& button) {
    if (qobject_cast<const QToolButton*>(&button) != nullptr) return button.sizeHint().width();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = QRect(0, 0, 1000, button.height());
    const QRect label =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    constexpr int kBreathingRoom = 4;
    return button.fontMetrics().horizontalAdvance(QString(button.text()).remove('&')) +
           option.rect.width() - label.width() + kBreathingRoom;
}

}  // namespace

void FitButtonWidth(QAbstractButton* button, int designWidth, int height) {
    button->setFixedSize(std::max(designWidth, CaptionWidth(*button)), height);
}
