#pragma once

#include <string>
#include <vector>

#include "kivoedit/model/CharacterIndex.h"

namespace kivoedit {

// How "New index from state names" groups the buttons it makes.
struct StateNameGrouping {
    enum class Kind {
        OneGroup,     // every button in one group named `caption`
        ByFirstWord,  // a group for each first word of the features ("Leaf" for "Leaf shape")
        Columns,      // groups named `caption` of at most `buttonsPerGroup` buttons each
    };
    Kind kind = Kind::OneGroup;
    std::string caption = "Characters";
    int buttonsPerGroup = 20;
};

// The feature of a state text written "Feature: state": the text before the first ":",
// without spaces around it; "" when the text has no such prefix.
std::string FeatureOf(const std::string& stateText);

// A new index with one button per feature of the state texts, in the order the features first
// appear, each listing the states of that feature. States without a feature join no button.
CharacterIndex IndexFromStateNames(const std::vector<std::string>& states,
                                   const StateNameGrouping& grouping);

}  // namespace kivoedit
