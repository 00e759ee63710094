#include "kivowin/ui/NumericLines.h"

#include "kivowin/engine/MeasureAnswer.h"
#include "kivowin/engine/Util.h"

namespace numericlines {

namespace {

const keyformat::NumericCharacter& CharacterOf(int character) {
    return Util::Numeric().Character(character);
}

const std::string& ValueText(int character, int taxon) {
    return Util::Numeric().Value(character, taxon).Text();
}

}  // namespace

int Count() {
    return Util::NumericCount();
}

const std::string& Name(int character) {
    return CharacterOf(character).name;
}

const std::string& Unit(int character) {
    return CharacterOf(character).unit;
}

bool IsInteger(int character) {
    return CharacterOf(character).kind == keyformat::NumericKind::Integer;
}

std::optional<keyformat::NumericAnswer> AnswerOf(int character) {
    return Util::MeasureOf(character);
}

int KnownAmongMatching(int character) {
    return Util::KnownMatchCount(character);
}

std::string WithUnit(const std::string& text, const std::string& unit) {
    return unit.empty() ? text : text + " " + unit;
}

std::string AnswerLine(const std::string& name, const std::string& unit,
                       const std::optional<keyformat::NumericAnswer>& answer) {
    if (!answer) return name;
    return name + " = " + WithUnit(MeasureAnswer::Text(*answer), unit);
}

std::string MismatchLine(const std::string& name, const std::string& unit,
                         const keyformat::NumericAnswer& answer, const std::string& taxonValue) {
    return name + " " + WithUnit(MeasureAnswer::Text(answer), unit) + "; taxon " + taxonValue;
}

std::string BestLine(const std::string& name, const std::string& unit, double cut) {
    return name + " (measure; cut at " + WithUnit(MeasureAnswer::NumberText(cut), unit) + ")";
}

std::string DescribeLine(const std::string& name, const std::string& unit,
                         const std::string& value) {
    if (value == "-") return name + " (inapplicable)";
    return name + " " + WithUnit(value, unit);
}

std::string CompareLine(const std::string& name, const std::string& unit, const std::string& first,
                        const std::string& second) {
    const auto shown = [](const std::string& value) { return value.empty() ? "?" : value; };
    return name + " " + WithUnit(shown(first) + " / " + shown(second), unit);
}

std::string AnswerLine(int character) {
    return AnswerLine(Name(character), Unit(character), AnswerOf(character));
}

std::string MismatchLine(int character, int taxon) {
    const std::optional<keyformat::NumericAnswer> answer = AnswerOf(character);
    if (!answer) return Name(character);
    return MismatchLine(Name(character), Unit(character), *answer, ValueText(character, taxon));
}

std::string BestLine(int character, double cut) {
    return BestLine(Name(character), Unit(character), cut);
}

std::string DescribeLine(int character, int taxon) {
    return DescribeLine(Name(character), Unit(character), ValueText(character, taxon));
}

std::string CompareLine(int character, int first, int second) {
    return CompareLine(Name(character), Unit(character), ValueText(character, first),
                       ValueText(character, second));
}

}  // namespace numericlines
