#include "kivowin/ui/KivoListDelegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "kivowin/ui/KivoListModel.h"
#include "platform/Win1252.h"
#include "platform/qt/QtText.h"

KivoListDelegate::Columns KivoListDelegate::ColumnsFor(const QFont& font, int left, int indent,
                                                       bool counts) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    Columns c;
    c.count = left + indent * metrics.horizontalAdvance(' ');
    c.mark = c.count + (counts ? metrics.horizontalAdvance("(0000) ") : 0);
    c.score = c.mark + metrics.horizontalAdvance("> ");
    c.text = c.score + metrics.horizontalAdvance("o+ ");
    return c;
}

void KivoListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (option.rect.bottom() < 0) return;  // wholly scrolled out of sight
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    const auto* model = qobject_cast<const KivoListModel*>(index.model());
    const TIndicatorObj* item = model ? model->Item(index.row()) : nullptr;
    if (item != nullptr) PaintColumns(painter, option, ItemColumns(*item), selected);
    painter->restore();
}

void KivoListDelegate::PaintColumns(QPainter* painter, const QStyleOptionViewItem& option,
                                    const TItemColumns& item, bool selected) {
    const QPalette& palette = option.palette;
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    QFont bold = option.font;
    bold.setBold(true);
    const std::size_t indent = std::min(item.count.size(), static_cast<std::size_t>(item.indent));
    const QString count = platform::ToQString(item.count.substr(indent)).trimmed();
    const Columns c = ColumnsFor(option.font, option.rect.left() + 2, static_cast<int>(indent),
                                 item.countColumn || !count.isEmpty());
    const int top = option.rect.top();
    const int height = option.rect.height();
    auto draw = [&](int from, int to, const QString& text, Qt::Alignment align) {
        painter->drawText(QRect(from, top, std::max(0, to - from), height),
                          align | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    painter->setFont(option.font);
    // Counts right-aligned before the mark column, so their digits line up.
    if (!count.isEmpty())
        draw(c.count, c.mark - painter->fontMetrics().horizontalAdvance(' '), count,
             Qt::AlignRight);
    const QString mark = platform::ToQString(item.mark);
    if (mark.startsWith('>')) draw(c.mark, c.score, ">", Qt::AlignLeft);
    painter->setFont(bold);
    draw(c.score, c.text, mark.mid(mark.startsWith('>') ? 1 : 2).trimmed(), Qt::AlignLeft);
    painter->setFont(item.scored ? bold : option.font);
    draw(c.text, option.rect.right() + 1, platform::ToQString(item.text), Qt::AlignLeft);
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
