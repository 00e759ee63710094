#include "kivoedit/model/IndexFromStateNames.h"

#include <algorithm>
#include <map>

#include "kivoedit/model/IndexRangeText.h"

namespace kivoedit {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string FirstWord(const std::string& feature) {
    return feature.substr(0, feature.find_first_of(" \t"));
}

// Finds or adds the group of that caption.
IndexGroupOfButtons& GroupNamed(std::vector<IndexGroupOfButtons>& groups,
                                const std::string& caption) {
    for (IndexGroupOfButtons& group : groups) {
        if (group.caption == caption) return group;
    }
    groups.push_back({});
    groups.back().caption = caption;
    return groups.back();
}

}  // namespace

std::string FeatureOf(const std::string& stateText) {
    const std::size_t colon = stateText.find(':');
    if (colon == std::string::npos) return "";
    return Trimmed(stateText.substr(0, colon));
}

CharacterIndex IndexFromStateNames(const std::vector<std::string>& states,
                                   const StateNameGrouping& grouping) {
    std::vector<std::string> features;
    std::map<std::string, std::vector<int>> statesOf;
    for (std::size_t s = 0; s < states.size(); ++s) {
        const std::string feature = FeatureOf(states[s]);
        if (feature.empty()) continue;
        auto& list = statesOf[feature];
        if (list.empty()) features.push_back(feature);
        list.push_back(static_cast<int>(s));
    }
    CharacterIndex index;
    index.SetStateCount(static_cast<int>(states.size()));
    const int perGroup = std::max(1, grouping.buttonsPerGroup);
    for (std::size_t f = 0; f < features.size(); ++f) {
        IndexButton button;
        button.text = features[f];
        button.ranges = RangesOfStates(statesOf[features[f]]);
        switch (grouping.kind) {
            case StateNameGrouping::Kind::OneGroup:
                GroupNamed(index.groups, grouping.caption).buttons.push_back(std::move(button));
                break;
            case StateNameGrouping::Kind::ByFirstWord:
                GroupNamed(index.groups, FirstWord(features[f]))
                    .buttons.push_back(std::move(button));
                break;
            case StateNameGrouping::Kind::Columns:
                if (f % static_cast<std::size_t>(perGroup) == 0) {
                    index.groups.push_back({});
                    index.groups.back().caption = grouping.caption;
                }
                index.groups.back().buttons.push_back(std::move(button));
                break;
        }
    }
    return index;
}

}  // namespace kivoedit
