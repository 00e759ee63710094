#include "kivowin/ui/KivoIndexButton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

TKivoIndexButton::TKivoIndexButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setToolTip(caption);
}

int TKivoIndexButton::LabelWidth() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
}

QString TKivoIndexButton::ShownText() const {
    // The style centres the label and clips what overflows on both sides; eliding to the
    // label's width keeps the start of the caption readable.
    return fontMetrics().elidedText(text(), Qt::ElideRight, LabelWidth());
}

void TKivoIndexButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = ShownText();
    painter.drawControl(QStyle::CE_PushButton, option);
}
