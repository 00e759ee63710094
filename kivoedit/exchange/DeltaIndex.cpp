#include "kivoedit/exchange/DeltaIndex.h"

#include <algorithm>

#include "keyformat/IndexFile.h"
#include "kivoedit/exchange/DeltaText.h"
#include "kivoedit/exchange/ImportedKey.h"
#include "platform/Translate.h"

namespace kivoedit::delta {

namespace {

// A "|" would start a picture reference in the index file.
std::string ButtonText(const KeyCharacter& character) {
    std::string text = character.name;
    std::replace(text.begin(), text.end(), '|', '/');
    if (text.empty()) text = "Character " + std::to_string(character.number);
    return ShortenedText(text);
}

IndexButton ButtonOf(const KeyCharacter& character) {
    IndexButton button;
    button.text = ButtonText(character);
    button.ranges = {{character.firstState, character.firstState + character.stateCount - 1}};
    return button;
}

std::string HeadingCaption(const Heading& heading) {
    const std::string caption = ShortenedText(CleanText(heading.text));
    return caption.empty() ? "Characters" : caption;
}

// The caption of a group of consecutive characters: "Characters 21-40".
std::string NumberedCaption(const KeyCharacter& first, const KeyCharacter& last) {
    return "Characters " + std::to_string(first.number) + "-" + std::to_string(last.number);
}

void GroupByHeadings(CharacterIndex& index, const std::vector<KeyCharacter>& characters,
                     const std::vector<Heading>& headings) {
    std::size_t next = 0;  // the next heading to start a group
    for (const KeyCharacter& character : characters) {
        bool starts = index.groups.empty();
        std::string caption = "Characters";
        while (next < headings.size() && headings[next].character <= character.number) {
            // A heading over characters the key leaves out names the group of the next one.
            caption = HeadingCaption(headings[next++]);
            starts = true;
        }
        if (starts) {
            index.groups.emplace_back();
            index.groups.back().caption = caption;
        }
        index.groups.back().buttons.push_back(ButtonOf(character));
    }
}

void GroupByNumbers(CharacterIndex& index, const std::vector<KeyCharacter>& characters) {
    for (std::size_t c = 0; c < characters.size(); c += kCharactersPerGroup) {
        const std::size_t end = std::min(characters.size(), c + kCharactersPerGroup);
        index.groups.emplace_back();
        index.groups.back().caption = NumberedCaption(characters[c], characters[end - 1]);
        for (std::size_t k = c; k < end; ++k)
            index.groups.back().buttons.push_back(ButtonOf(characters[k]));
    }
}

}  // namespace

CharacterIndex IndexOfCharacters(const std::vector<KeyCharacter>& characters,
                                 const std::vector<Heading>& headings, int stateCount,
                                 std::vector<std::string>& report, std::string& note) {
    CharacterIndex index;
    index.SetStateCount(stateCount);
    std::vector<KeyCharacter> indexed = characters;
    const auto most = static_cast<std::size_t>(keyformat::kMaxIndexButtons);
    if (indexed.size() > most) {
        indexed.resize(most);
        report.push_back(platform::Args(
            platform::Translate("DeltaImport",
                                "index: characters %1 to %2: over the index file's "
                                "limit of %3 buttons; no buttons"),
            {std::to_string(characters[most].number), std::to_string(characters.back().number),
             std::to_string(keyformat::kMaxIndexButtons)}));
    }
    if (indexed.empty()) return index;
    if (headings.empty())
        GroupByNumbers(index, indexed);
    else
        GroupByHeadings(index, indexed, headings);
    const std::size_t groups = index.groups.size();
    const int buttonCount = static_cast<int>(indexed.size());
    const int groupCount = static_cast<int>(groups);
    // English's own words for one; the catalogues give each language its plural forms.
    const std::string buttonsText =
        buttonCount == 1 ? platform::Translate("DeltaImport", "%n button", nullptr, buttonCount)
                         : platform::Translate("DeltaImport", "%n buttons", nullptr, buttonCount);
    const std::string groupsText =
        groupCount == 1 ? platform::Translate("DeltaImport", "%n group", nullptr, groupCount)
                        : platform::Translate("DeltaImport", "%n groups", nullptr, groupCount);
    note = headings.empty()
               ? platform::Args(platform::Translate("DeltaImport",
                                                    "%1, one per multistate character, in %2 of "
                                                    "up to %3 consecutive characters"),
                                {buttonsText, groupsText, std::to_string(kCharactersPerGroup)})
               : platform::Args(platform::Translate("DeltaImport",
                                                    "%1, one per multistate character, in %2 by "
                                                    "the data set's character headings"),
                                {buttonsText, groupsText});
    return index;
}

}  // namespace kivoedit::delta
