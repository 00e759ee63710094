#include "KivoListDelegate.h"

#include <QFontMetrics>
#include <QPainter>

#include "KivoListModel.h"
#include "platform/Win1252.h"

void KivoListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (option.rect.bottom() < 0) return;  // wholly scrolled out of sight
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    const auto* model = qobject_cast<const KivoListModel*>(index.model());
    const TIndicatorObj* item = model ? model->Item(index.row()) : nullptr;
    if (item != nullptr) {
        const QString line = QString::fromStdString(platform::Win1252ToUtf8(ItemText(*item)));
        painter->setFont(option.font);
        painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
        const QRect textRect = option.rect.adjusted(2, 0, 0, 0);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
    }
    painter->restore();
}

QSize KivoListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(option.rect.width(), EntryHeight(option.font));
}

int KivoListDelegate::EntryHeight(const QFont& font) {
    // A font given by its pixel height (as the windows' fonts are) counts that height; any
    // other by its line height.
    const int height = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    return height + height / 4;
}
