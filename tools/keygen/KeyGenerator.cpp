#include "tools/keygen/KeyGenerator.h"

#include <algorithm>
#include <random>

#include "keyformat/KeyWriter.h"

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

void GenerateKey(const std::string& folder, const std::string& name, const KeySpec& spec) {
    std::string cells;
    keyformat::KeyContent key = MakeKeyContent(spec, cells);
    keyformat::WriteKeySet(folder, name, key, spec.longNames);
    if (spec.withIndex) {
        std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        keyformat::WriteWholeFile(base + name + ".ind",
                                  IndexText(spec.states, std::max(1, spec.statesPerButton)));
    }
}

}  // namespace keygen
