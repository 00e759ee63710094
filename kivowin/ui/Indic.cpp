#include "kivowin/ui/Indic.h"

#include <algorithm>

#include "keyformat/Text.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/NumericLines.h"

namespace {

std::string CountColumn(const TIndicatorObj& item, const TDisplayModes& modes,
                        const TItemCounts& counts) {
    std::string column(static_cast<std::size_t>(std::clamp(item.Level, 0, TIndicatorObj::MaxLevel)),
                       ' ');
    if (!item.IsState()) {
        if (item.Option == 1 || (item.Option == 2 && counts.MismatchCount > 0))
            column += "(" + std::to_string(counts.MismatchCount) + ") ";
    } else if (modes.CountMode) {
        const int c = counts.StateMatchCount;
        if (c == -1) {
            column += "      ";
        } else {
            const std::string text =
                (c == counts.MatchCount && c > 0) ? std::string("all") : std::to_string(c);
            std::string part = "(" + text + ") ";
            const int shortBy = 6 - static_cast<int>(part.size());
            if (shortBy > 0) part.append(2 * static_cast<std::size_t>(shortBy), ' ');
            column += part;
        }
    }
    if (column.size() > 16) column.resize(16);
    return column;
}

std::string MarkColumn(const TIndicatorObj& item, const TItemCounts& counts) {
    std::string column = item.HasReference() ? ">" : "  ";
    if (!item.IsState()) return column + " ";
    switch (counts.ScoreCode) {
        case 1:
            return column + "+";
        case 2:
            return column + "-";
        case 3:
            return column + "o+";
        case 4:
            return column + "o-";
        default:
            return column + " ";
    }
}

std::string TaxonName(const TIndicatorObj& item, TNameDisplay mode, bool bracketAloneInBoth) {
    std::string name = item.Name.value_or("");
    switch (mode) {
        case ndCommon:
            return item.CommonName ? *item.CommonName : "(" + name + ")";
        case ndBoth:
            if (item.CommonName) return name + ", " + *item.CommonName;
            return bracketAloneInBoth ? "(" + name + ")" : name;
        case ndScientific:
        default:
            return name;
    }
}

}  // namespace

void TIndicatorObj::Init(std::uint8_t kind, int index, int level, std::uint8_t option) {
    Name.reset();
    CommonName.reset();
    ImageName.reset();
    NotesName.reset();
    Kind = kind;
    Index = index;
    Level = level;
    Option = option;
    if (kind == ikState) {
        Name = Util::ReadStateText(index);
        return;
    }
    const keyformat::TaxonParts parts = keyformat::SplitTaxonText(Util::ReadTaxonText(index));
    Name = parts.scientific;
    if (parts.hasCommon) CommonName = parts.common;
    if (parts.hasImage) ImageName = parts.image;
    if (parts.hasNotes) NotesName = parts.notes;
}

std::unique_ptr<TIndicatorObj> MakeIndicator(std::uint8_t kind, int index, int level,
                                             std::uint8_t option) {
    auto item = std::make_unique<TIndicatorObj>();
    item->Init(kind, index, level, option);
    return item;
}

std::unique_ptr<TIndicatorObj> MakeHeading(const std::string& text, int level) {
    auto item = std::make_unique<TIndicatorObj>();
    item->Kind = ikHeading;
    item->Index = -1;
    item->Level = level;
    item->Name = text;
    return item;
}

std::unique_ptr<TIndicatorObj> MakeCharacter(int button, const std::string& text) {
    auto item = std::make_unique<TIndicatorObj>();
    item->Kind = ikCharacter;
    item->Index = button;
    item->Name = text;
    return item;
}

std::unique_ptr<TIndicatorObj> MakeMeasure(int character) {
    auto item = std::make_unique<TIndicatorObj>();
    item->Kind = ikMeasure;
    item->Index = character;
    item->Name = numericlines::Name(character);
    item->Unit = numericlines::Unit(character);
    return item;
}

std::unique_ptr<TIndicatorObj> MakeMeasureLine(int character, const std::string& line) {
    auto item = std::make_unique<TIndicatorObj>();
    item->Kind = ikMeasure;
    item->Index = character;
    item->Option = ioCellOnly;
    item->Name = line;
    return item;
}

TItemColumns FormatMeasureColumns(const TIndicatorObj& item, const TDisplayModes& modes,
                                  const std::optional<keyformat::NumericAnswer>& answer) {
    TItemColumns columns;
    columns.indent = std::clamp(item.Level, 0, TIndicatorObj::MaxLevel);
    columns.count = std::string(static_cast<std::size_t>(columns.indent), ' ');
    columns.countColumn = modes.CountMode;
    columns.mark = "   ";
    if (item.Option == ioCellOnly) {
        columns.text = item.Name.value_or("");
        return columns;
    }
    columns.text = numericlines::AnswerLine(item.Name.value_or(""), item.Unit, answer);
    columns.scored = answer.has_value();
    return columns;
}

namespace {

bool CellOnly(const TIndicatorObj& item) {
    return item.IsState() && item.Option == ioCellOnly;
}

}  // namespace

TItemColumns FormatItemColumns(const TIndicatorObj& item, const TDisplayModes& shownModes,
                               const TItemCounts& shownCounts) {
    TDisplayModes modes = shownModes;
    TItemCounts counts = shownCounts;
    if (CellOnly(item)) {
        modes.CountMode = false;
        counts = TItemCounts{};
    }
    if (item.IsMeasure()) return FormatMeasureColumns(item, shownModes, std::nullopt);
    TItemColumns columns;
    if (item.IsCharacter()) {
        columns.text = item.Name.value_or("");
        return columns;
    }
    if (item.IsHeading()) {
        const auto indent =
            static_cast<std::size_t>(std::clamp(item.Level, 0, TIndicatorObj::MaxLevel));
        columns.count = std::string(indent, ' ');
        columns.indent = static_cast<int>(indent);
        columns.text = item.Name.value_or("");
        return columns;
    }
    columns.count = CountColumn(item, modes, counts);
    columns.indent = std::clamp(item.Level, 0, TIndicatorObj::MaxLevel);
    columns.countColumn = item.IsState()
                              ? modes.CountMode
                              : item.Option == 1 || (item.Option == 2 && counts.Tolerance > 0);
    columns.mark = MarkColumn(item, counts);
    if (modes.NumberMode) columns.text = std::to_string(item.Index + 1) + ". ";
    if (item.IsState()) {
        columns.text += item.Name.value_or("");
        columns.scored = counts.ScoreCode != 0;
    } else {
        columns.text += TaxonName(item, modes.NameMode, false);
    }
    if (item.Detail) columns.text += "   " + *item.Detail;
    return columns;
}

std::string FormatItemText(const TIndicatorObj& item, const TDisplayModes& modes,
                           const TItemCounts& counts) {
    const TItemColumns columns = FormatItemColumns(item, modes, counts);
    return columns.count + columns.mark + columns.text;
}

std::string FormatItemName(const TIndicatorObj& item, TNameDisplay nameMode) {
    if (item.Kind != ikTaxon) return item.Name.value_or("");
    return TaxonName(item, nameMode, true);
}

namespace {

TItemCounts CountsOf(const TIndicatorObj& item, const TDisplayModes& modes) {
    TItemCounts counts;
    if (CellOnly(item)) return counts;
    if (item.IsState()) {
        counts.ScoreCode = Util::ScoreCode(item.Index);
        if (modes.CountMode) {
            counts.StateMatchCount = Util::StateMatchCount(item.Index);
            counts.MatchCount = Util::MatchCount();
        }
    } else if (item.Option == 1 || item.Option == 2) {
        counts.MismatchCount = Util::MismatchCount(item.Index);
        counts.Tolerance = Util::Tolerance();
    }
    return counts;
}

}  // namespace

TItemColumns ItemColumns(const TIndicatorObj& item) {
    const TDisplayModes modes = CurrentDisplayModes();
    if (item.IsMeasure()) {
        return FormatMeasureColumns(
            item, modes, item.Option == ioCellOnly ? std::nullopt : Util::MeasureOf(item.Index));
    }
    return FormatItemColumns(item, modes, CountsOf(item, modes));
}

std::string ItemText(const TIndicatorObj& item) {
    const TItemColumns columns = ItemColumns(item);
    return columns.count + columns.mark + columns.text;
}

std::string ItemName(const TIndicatorObj& item) {
    return FormatItemName(item, CurrentDisplayModes().NameMode);
}

TDisplayModes CurrentDisplayModes() {
    TDisplayModes modes;
    modes.NumberMode = Manage::NumberMode();
    modes.CountMode = Manage::CountMode();
    modes.NameMode = static_cast<TNameDisplay>(Manage::NameMode());
    return modes;
}
