#include "tools/keygen/KeyGenerator.h"

#include <algorithm>
#include <random>

#include "keyformat/KeyWriter.h"
#include "keyformat/NumericFile.h"

namespace keygen {

keyformat::KeyContent MakeKeyContent(const KeySpec& spec, std::string& cells) {
    keyformat::KeyContent key;
    key.titleLines = {"Generated key", "", "Key to " + std::to_string(spec.taxa) + " taxa",
                      "(c) the KIVO test suite"};
    const int taxonWidth = spec.longNames ? 80 : 40;
    for (int t = 0; t < spec.taxa; ++t) {
        std::string text = "Taxon " + std::to_string(t + 1) + "/common " + std::to_string(t + 1);
        key.taxa.push_back(text.substr(0, static_cast<std::size_t>(taxonWidth)));
    }
    for (int s = 0; s < spec.states; ++s) key.states.push_back("State " + std::to_string(s + 1));
    std::mt19937 random(spec.seed);
    std::discrete_distribution<int> pick({45, 45, 5, 5});
    const char codes[] = {'+', '-', '*', '?'};
    cells.assign(static_cast<std::size_t>(spec.taxa) * spec.states, '?');
    for (char& cell : cells) cell = codes[pick(random)];
    const int taxa = spec.taxa;
    const std::string* matrix = &cells;
    key.cell = [matrix, taxa](int s, int t) {
        return (*matrix)[static_cast<std::size_t>(s) * taxa + t];
    };
    return key;
}

namespace {

// One taxon's value: mostly a range around a centre of the character's own scale.
std::string RandomValue(std::mt19937& random, bool integer, int scale) {
    std::uniform_int_distribution<int> percent(0, 99);
    const int kind = percent(random);
    if (kind < 10) return "";
    if (kind < 13) return "-";
    std::uniform_int_distribution<int> centre(1, 100);
    const int low = centre(random) * scale;
    const int width = std::uniform_int_distribution<int>(0, 20)(random) * scale;
    const auto number = [integer](int tenths) {
        if (integer) return std::to_string(tenths);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    };
    std::string text = width == 0 ? number(low) : number(low) + "-" + number(low + width);
    if (kind < 25 && low > scale) text = "(" + number(low - scale) + "-)" + text;
    if (kind >= 90) text += "(-" + number(low + width + scale) + ")";
    if (kind >= 85 && kind < 90) text += "/" + number(low + width + 3 * scale);
    return text;
}

std::string IndexText(int states, int perButton) {
    const int buttons = (states + perButton - 1) / perButton;
    const int groups = (buttons + 19) / 20;
    std::string text = std::to_string(groups) + " 20 2\n";
    for (int g = 0; g < groups; ++g) {
        const int first = g * 20;
        const int count = std::min(20, buttons - first);
        text += "Group " + std::to_string(g + 1) + "\n" + std::to_string(count) + "\n";
        for (int b = first; b < first + count; ++b) {
            const int from = b * perButton + 1;
            const int to = std::min(states, from + perButton - 1);
            text += "States " + std::to_string(from) + "-" + std::to_string(to) + "\n" +
                    std::to_string(from) + " " + std::to_string(to) + "\n";
        }
    }
    return text;
}
}  // namespace

keyformat::NumericData MakeNumericData(const KeySpec& spec) {
    keyformat::NumericData data;
    std::mt19937 random(spec.seed * 7919U + 17U);
    for (int c = 0; c < spec.numeric; ++c) {
        const bool integer = c % 2 == 0;
        data.characters.push_back(
            {"Measure " + std::to_string(c + 1), integer ? "" : "mm",
             integer ? keyformat::NumericKind::Integer : keyformat::NumericKind::Real});
        const int scale = 1 + c % 3;
        std::vector<keyformat::NumericValue> column;
        column.reserve(static_cast<std::size_t>(spec.taxa));
        for (int t = 0; t < spec.taxa; ++t) {
            column.push_back(*keyformat::ParseNumericValue(RandomValue(random, integer, scale),
                                                           data.characters.back().kind)
                                  .value);
        }
        data.values.push_back(std::move(column));
    }
    return data;
}

void GenerateKey(const std::string& folder, const std::string& name, const KeySpec& spec) {
    std::string cells;
    keyformat::KeyContent key = MakeKeyContent(spec, cells);
    keyformat::WriteKeySet(folder, name, key, spec.longNames);
    if (spec.withIndex) {
        std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        keyformat::WriteWholeFile(base + name + ".ind",
                                  IndexText(spec.states, std::max(1, spec.statesPerButton)));
    }
    if (spec.numeric > 0) {
        std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        keyformat::WriteWholeFile(base + name + ".num",
                                  keyformat::BuildNumericFile(MakeNumericData(spec), spec.taxa));
    }
}

}  // namespace keygen
