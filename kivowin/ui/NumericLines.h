#pragma once

#include <optional>
#include <string>

#include "keyformat/NumericValue.h"

// The numeric characters of the open key as the windows show them: their names and units, the
// answers, and the lines of the list windows (key bytes, Windows-1252). Characters are numbered
// from 0 in key order.
namespace numericlines {

int Count();
const std::string& Name(int character);
const std::string& Unit(int character);
bool IsInteger(int character);
std::optional<keyformat::NumericAnswer> AnswerOf(int character);
// How many matching taxa have a known value for the character.
int KnownAmongMatching(int character);

// "4.5 mm", or "4.5" without a unit.
std::string WithUnit(const std::string& text, const std::string& unit);

// The lines, from the given texts (the functions below read the open key):
// an answered character "Leaf length = 4.5 mm", an unanswered one "Leaf length";
std::string AnswerLine(const std::string& name, const std::string& unit,
                       const std::optional<keyformat::NumericAnswer>& answer);
// an answer that contradicts a taxon "Leaf length 4.5 mm; taxon 1-3";
std::string MismatchLine(const std::string& name, const std::string& unit,
                         const keyformat::NumericAnswer& answer, const std::string& taxonValue);
// a character worth measuring next "Leaf length (measure; cut at 12 mm)";
std::string BestLine(const std::string& name, const std::string& unit, double cut);
// a taxon's value as written "Leaf length 2-5 mm", "Leaf length (inapplicable)";
std::string DescribeLine(const std::string& name, const std::string& unit,
                         const std::string& value);
// two taxa's values, the first taxon's first "Leaf length 2-5 / 8-12 mm" ("?" for unknown).
std::string CompareLine(const std::string& name, const std::string& unit, const std::string& first,
                        const std::string& second);

// The same for a character of the open key (and a taxon's values).
std::string AnswerLine(int character);
std::string MismatchLine(int character, int taxon);
std::string BestLine(int character, double cut);
std::string DescribeLine(int character, int taxon);
std::string CompareLine(int character, int first, int second);

}  // namespace numericlines
