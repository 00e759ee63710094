#include "kivoedit/exchange/DeltaImport.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "kivoedit/exchange/DeltaIndex.h"
#include "kivoedit/exchange/DeltaText.h"
#include "platform/Files.h"
#include "platform/Translate.h"

namespace kivoedit {

namespace {

using delta::Character;
using delta::CharacterType;
using delta::DataSet;
using platform::Args;

// What an item says about one multistate character.
struct Values {
    enum Kind { NotRecorded, Unknown, Inapplicable, Recorded } kind = NotRecorded;
    std::vector<int> states;  // distinct, ascending, each from 1 to the character's count
    bool variable = false;    // V: every state is one of several
    bool uncertain = false;   // U or "-" beside named states: the others are unknown
    bool explicitly = false;  // recorded in the item, not by the implicit value
};

// Where the states of a kept character start among the key's states, and how many it has.
// A character of the two states "present" and "absent" is one key state.
struct KeptCharacter {
    int number = 0;
    int first = 0;
    int count = 0;
    bool presentAbsent = false;
};

std::string Trimmed(std::string text) {
    text = delta::CollapseBlanks(text);
    return text;
}

const char* TypeName(CharacterType type) {
    switch (type) {
        case CharacterType::Integer:
            return KIVO_TRANSLATE_NOOP("DeltaImport", "an integer character");
        case CharacterType::Real:
            return KIVO_TRANSLATE_NOOP("DeltaImport", "a real character");
        case CharacterType::Text:
            return KIVO_TRANSLATE_NOOP("DeltaImport", "a text character");
        default:
            return KIVO_TRANSLATE_NOOP("DeltaImport", "a multistate character");
    }
}

// Makes the key item by item: the characters first, then each item as it is read, up to the
// editor's limit of taxa.
class Importer {
public:
    Importer(const DataSet& set, ImportReport& report) : set_(set), report_(report) {}
    void Begin();
    // Adds the item as the next taxon; false once the key holds the editor's most taxa.
    bool Add(const delta::Item& item);
    // The key, told how many items the file holds in all.
    ImportedKey Finish(long long itemsInFile);

private:
    void Report(const std::string& line) { report_.Add(line); }
    void ChooseCharacters();
    void MakeIndex();
    void SkipCharacter(int number, const std::string& why);
    void AddStateTexts(const Character& character, int count);
    void AddPresenceText(const Character& character);
    int StateCount(int number) const;
    Values ReadValues(int number, int item, const delta::Attribute* attribute);
    bool Inapplicable(int number, std::vector<char>& status, std::vector<int>& madeBy,
                      const std::vector<Values>& values) const;
    void FillItem(const delta::Item& source, int item);
    void FillCells(const KeptCharacter& kept, const Values& values);
    void KeepNumeric(int number);
    keyformat::NumericValue NumericValueOf(int number, int item, const delta::Attribute* attribute);
    void FillNumbersAndTexts(const std::vector<const delta::Attribute*>& attributes,
                             std::vector<char>& status, std::vector<int>& madeBy,
                             const std::vector<Values>& values, int item);
    void AttachNotes();

    const DataSet& set_;
    ImportReport& report_;
    ImportedKey key_;
    std::string itemCells_;  // item by item, each item's cells in key state order
    std::vector<KeptCharacter> kept_;
    std::vector<int> keptIndex_;  // per character number - 1: index into kept_, or -1
    std::vector<std::vector<const delta::Dependency*>> controllers_;
    std::vector<int> numericOf_;       // per character number - 1: its numeric character, or -1
    std::vector<int> textCharacters_;  // numbers of the text characters
    std::vector<std::vector<std::string>> notes_;  // per taxon: its "feature: text" lines
};

int Importer::StateCount(int number) const {
    const int index = keptIndex_[static_cast<std::size_t>(number - 1)];
    if (index >= 0) {
        const KeptCharacter& kept = kept_[static_cast<std::size_t>(index)];
        return kept.presentAbsent ? 2 : kept.count;
    }
    return set_.characters[static_cast<std::size_t>(number - 1)].declaredStates;
}

void Importer::AddStateTexts(const Character& character, int count) {
    std::vector<std::string> states;
    states.reserve(static_cast<std::size_t>(count));
    for (int s = 0; s < count; ++s)
        states.push_back(delta::CleanText(character.states[static_cast<std::size_t>(s)]));
    std::string firstShortened;
    for (std::string& text :
         FeatureStateTexts(delta::CleanText(character.feature), states, firstShortened))
        key_.states.push_back(std::move(text));
    if (!firstShortened.empty()) {
        Report(Args(platform::Translate(
                        "DeltaImport",
                        "character %1: its state texts are shortened to %2 characters, as \"%3\""),
                    {std::to_string(&character - set_.characters.data() + 1),
                     std::to_string(kMaxStateText), firstShortened}));
    }
}

// A character "present/absent" is the one state of its feature.
void Importer::AddPresenceText(const Character& character) {
    const std::string feature = delta::CleanText(character.feature);
    const std::string text = ShortenedText(feature);
    if (text != feature) {
        Report(Args(
            platform::Translate("DeltaImport", "character %1: its name is shortened to \"%2\""),
            {std::to_string(&character - set_.characters.data() + 1), text}));
    }
    key_.states.push_back(text);
}

// The character's name in a report line: its feature, shortened.
std::string CharacterName(const Character& character) {
    const std::string feature = delta::CleanText(character.feature);
    return "\"" +
           ShortenedText(
               feature.empty() ? platform::Translate("DeltaImport", "(no feature)") : feature, 60) +
           "\"";
}

void Importer::SkipCharacter(int number, const std::string& why) {
    Report(Args(platform::Translate("DeltaImport", "character %1 %2: %3; skipped"),
                {std::to_string(number),
                 CharacterName(set_.characters[static_cast<std::size_t>(number - 1)]), why}));
}

// An integer or real character becomes a numeric character, named by its feature, its unit
// the text after it.
void Importer::KeepNumeric(int number) {
    const Character& character = set_.characters[static_cast<std::size_t>(number - 1)];
    if (static_cast<int>(key_.numeric.characters.size()) >= ImportedKey::MaxNumeric) {
        SkipCharacter(number, platform::Arg(platform::Translate(
                                                "DeltaImport",
                                                "over the %1 numeric characters an import keeps"),
                                            ImportedKey::MaxNumeric));
        return;
    }
    keyformat::NumericCharacter numeric;
    std::string name = delta::CleanText(character.feature);
    std::replace(name.begin(), name.end(), '\t', ' ');
    if (name.empty()) name = "Character " + std::to_string(number);
    numeric.name = ShortenedText(name);
    if (numeric.name != name) {
        Report(Args(
            platform::Translate("DeltaImport", "character %1: its name is shortened to \"%2\""),
            {std::to_string(number), numeric.name}));
    }
    numeric.unit = delta::CleanText(character.unit);
    numeric.kind = character.type == CharacterType::Integer ? keyformat::NumericKind::Integer
                                                            : keyformat::NumericKind::Real;
    numericOf_[static_cast<std::size_t>(number - 1)] =
        static_cast<int>(key_.numeric.characters.size());
    key_.numeric.characters.push_back(std::move(numeric));
    key_.numeric.values.emplace_back();
}

// The value an item records for a numeric character: as written, its comments dropped;
// unknown when it is not recorded or cannot be read (reported).
keyformat::NumericValue Importer::NumericValueOf(int number, int item,
                                                 const delta::Attribute* attribute) {
    if (!attribute || !attribute->hasValue) return {};
    std::string text = Trimmed(delta::WithoutComments(attribute->value));
    if (text.empty() || text == "U" || text == "u") return {};
    const keyformat::NumericCharacter& character =
        key_.numeric
            .characters[static_cast<std::size_t>(numericOf_[static_cast<std::size_t>(number - 1)])];
    const keyformat::NumericParse parse = keyformat::ParseNumericValue(text, character.kind);
    if (parse) return *parse.value;
    Report(Args(
        platform::Translate(
            "DeltaImport",
            "character %1 \"%2\", item %3: the value \"%4\" cannot be read (%5); left unknown"),
        {std::to_string(number), ShortenedText(character.name, 60), std::to_string(item + 1),
         ShortenedText(text, 40), platform::Translate("NumericValue", parse.refusal.c_str())}));
    return {};
}

void Importer::ChooseCharacters() {
    const int n = static_cast<int>(set_.characters.size());
    keptIndex_.assign(static_cast<std::size_t>(n), -1);
    numericOf_.assign(static_cast<std::size_t>(n), -1);
    int total = 0;
    bool full = false;
    for (int c = 1; c <= n; ++c) {
        const Character& character = set_.characters[static_cast<std::size_t>(c - 1)];
        if ((character.type == CharacterType::Integer || character.type == CharacterType::Real) &&
            character.listed) {
            KeepNumeric(c);
            continue;
        }
        if (character.type == CharacterType::Text && character.listed) {
            textCharacters_.push_back(c);
            continue;
        }
        if (!character.Multistate()) {
            SkipCharacter(
                c,
                platform::Arg(platform::Translate("DeltaImport", "%1, not in the character list"),
                              platform::Translate("DeltaImport", TypeName(character.type))));
            continue;
        }
        if (!character.listed) {
            Report(platform::Arg(
                platform::Translate("DeltaImport",
                                    "character %1: not in the character list; skipped"),
                c));
            continue;
        }
        const int listed = static_cast<int>(character.states.size());
        const int count = std::min(listed, character.declaredStates);
        if (listed != character.declaredStates) {
            Report(
                count == 0
                    ? Args(platform::Translate(
                               "DeltaImport",
                               "character %1: %2 states listed but %3 declared; skipped"),
                           {std::to_string(c), std::to_string(listed),
                            std::to_string(character.declaredStates)})
                    : Args(platform::Translate(
                               "DeltaImport",
                               "character %1: %2 states listed but %3 declared; the first %4 used"),
                           {std::to_string(c), std::to_string(listed),
                            std::to_string(character.declaredStates), std::to_string(count)}));
        }
        if (count == 0) continue;
        const bool presentAbsent = count == 2 &&
                                   delta::CleanText(character.states[0]) == "present" &&
                                   delta::CleanText(character.states[1]) == "absent";
        const int keyStates = presentAbsent ? 1 : count;
        // Once a character does not fit, none after it is taken: the key keeps the first ones.
        full = full || total + keyStates > ImportedKey::MaxItems;
        if (full) {
            SkipCharacter(
                c, platform::Arg(
                       platform::Translate("DeltaImport", "over the editor's limit of %1 states"),
                       ImportedKey::MaxItems));
            continue;
        }
        if (character.implicitValue && *character.implicitValue > count) {
            Report(Args(
                platform::Translate("DeltaImport",
                                    "character %1: the implicit value %2 names no state; ignored"),
                {std::to_string(c), std::to_string(*character.implicitValue)}));
        }
        keptIndex_[static_cast<std::size_t>(c - 1)] = static_cast<int>(kept_.size());
        kept_.push_back({c, total, keyStates, presentAbsent});
        total += keyStates;
        if (presentAbsent)
            AddPresenceText(character);
        else
            AddStateTexts(character, count);
    }
}

bool Importer::Add(const delta::Item& item) {
    const int number = static_cast<int>(key_.taxa.size()) + 1;
    std::string name = delta::CleanText(item.name);
    if (name.empty()) {
        name = "Item " + std::to_string(number);
        Report(Args(platform::Translate("DeltaImport", "item %1: no name; named \"%2\""),
                    {std::to_string(number), name}));
    }
    const std::string shortened = ShortenedText(name);
    if (shortened != name) {
        Report(Args(
            platform::Translate("DeltaImport",
                                "item %1: the name of %2 characters is shortened to %3: \"%4\""),
            {std::to_string(number), std::to_string(name.size()),
             std::to_string(ImportedKey::MaxText), shortened}));
    }
    key_.taxa.push_back(shortened);
    FillItem(item, number - 1);
    return static_cast<int>(key_.taxa.size()) < ImportedKey::MaxItems;
}

Values Importer::ReadValues(int number, int item, const delta::Attribute* attribute) {
    const Character& character = set_.characters[static_cast<std::size_t>(number - 1)];
    const int count = StateCount(number);
    Values values;
    const std::string value =
        attribute && attribute->hasValue ? Trimmed(delta::WithoutComments(attribute->value)) : "";
    bool unknown = false, inapplicable = false;
    std::vector<int> named;
    std::istringstream alternatives(value);
    for (std::string alternative; std::getline(alternatives, alternative, '/');) {
        std::istringstream parts(alternative);
        for (std::string part; std::getline(parts, part, '&');) {
            part = Trimmed(part);
            if (part == "U" || part == "u") {
                unknown = true;
                continue;
            }
            if (part == "V" || part == "v") {
                values.variable = true;
                continue;
            }
            if (part == "-") {
                inapplicable = true;
                continue;
            }
            const std::size_t dash = part.find('-', 1);
            const std::string a = part.substr(0, dash),
                              b = dash == std::string::npos ? a : part.substr(dash + 1);
            const bool digits = !a.empty() && !b.empty() && a.size() < 7 && b.size() < 7 &&
                                (a + b).find_first_not_of("0123456789") == std::string::npos;
            if (!digits || std::stoi(a) > std::stoi(b)) {
                Report(Args(platform::Translate(
                                "DeltaImport",
                                "character %1, item %2: the value \"%3\" cannot be read; ignored"),
                            {std::to_string(number), std::to_string(item + 1), part}));
                continue;
            }
            for (int s = std::stoi(a); s <= std::stoi(b); ++s) {
                if (s >= 1 && s <= count)
                    named.push_back(s);
                else
                    Report(Args(
                        platform::Translate(
                            "DeltaImport",
                            "character %1, item %2: state %3 does not exist; ignored"),
                        {std::to_string(number), std::to_string(item + 1), std::to_string(s)}));
            }
        }
    }
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    values.states = named;
    values.explicitly = true;
    if (!named.empty() || values.variable) {
        values.kind = Values::Recorded;
        values.uncertain = unknown || inapplicable;
    } else if (unknown || (!value.empty() && !inapplicable)) {
        values.kind = Values::Unknown;
    } else if (inapplicable) {
        values.kind = Values::Inapplicable;
    } else if (character.implicitValue && *character.implicitValue <= count) {
        values = Values{};
        values.kind = Values::Recorded;
        values.states = {*character.implicitValue};
    }
    return values;
}

// Whether the character is inapplicable for the item: recorded so, or made so by a
// controlling character whose every value is one of the controlling states (or which is
// inapplicable itself). `madeBy` keeps the character that made it so. `status` per character:
// 0 not yet known, 'w' being worked out, 'y' or 'n'.
bool Importer::Inapplicable(int number, std::vector<char>& status, std::vector<int>& madeBy,
                            const std::vector<Values>& values) const {
    char& mine = status[static_cast<std::size_t>(number - 1)];
    if (mine == 'y' || mine == 'n') return mine == 'y';
    if (mine == 'w') return false;  // a cycle of dependencies: broken here
    mine = 'w';
    bool result = values[static_cast<std::size_t>(number - 1)].kind == Values::Inapplicable;
    for (const delta::Dependency* rule : controllers_[static_cast<std::size_t>(number - 1)]) {
        if (result) break;
        const Values& control = values[static_cast<std::size_t>(rule->controlling - 1)];
        const bool controlInapplicable = Inapplicable(rule->controlling, status, madeBy, values);
        const bool allControlling = control.kind == Values::Recorded && !control.variable &&
                                    !control.uncertain &&
                                    std::all_of(control.states.begin(), control.states.end(),
                                                [&](int s) { return rule->states.count(s) > 0; });
        if (controlInapplicable || allControlling) {
            result = true;
            madeBy[static_cast<std::size_t>(number - 1)] = rule->controlling;
        }
    }
    mine = result ? 'y' : 'n';
    return result;
}

// Sets the item's cells of the character at the end of itemCells_.
void Importer::FillCells(const KeptCharacter& kept, const Values& values) {
    const std::size_t itemStart = itemCells_.size() - key_.states.size();
    if (kept.presentAbsent) {
        const auto named = [&](int s) {
            return std::binary_search(values.states.begin(), values.states.end(), s);
        };
        char cell = '?';
        if (values.kind != Values::Recorded)
            cell = '?';
        else if (values.variable || (named(1) && named(2)))
            cell = '*';
        else if (!values.uncertain)
            cell = named(1) ? '+' : named(2) ? '-' : '?';
        itemCells_[itemStart + static_cast<std::size_t>(kept.first)] = cell;
        return;
    }
    for (int s = 1; s <= kept.count; ++s) {
        char cell = '?';
        if (values.kind == Values::Recorded) {
            const bool named = std::binary_search(values.states.begin(), values.states.end(), s);
            const bool several = values.variable || values.states.size() > 1 || values.uncertain;
            if (values.variable)
                cell = '*';
            else if (named)
                cell = several ? '*' : '+';
            else
                cell = values.uncertain ? '?' : '-';
        }
        itemCells_[itemStart + static_cast<std::size_t>(kept.first + s - 1)] = cell;
    }
}

void Importer::FillItem(const delta::Item& source, int item) {
    itemCells_.append(key_.states.size(), '?');
    const int n = static_cast<int>(set_.characters.size());
    std::vector<const delta::Attribute*> attributes(static_cast<std::size_t>(n), nullptr);
    for (const delta::Attribute& attribute : source.attributes) {
        if (attribute.character > n && attribute.character <= set_.declaredCharacters) {
            continue;  // a character beyond those read
        } else if (attribute.character < 1 || attribute.character > n) {
            Report(Args(
                platform::Translate("DeltaImport",
                                    "character %1, item %2: the character does not exist; ignored"),
                {std::to_string(attribute.character), std::to_string(item + 1)}));
        } else if (!attributes[static_cast<std::size_t>(attribute.character - 1)]) {
            attributes[static_cast<std::size_t>(attribute.character - 1)] = &attribute;
        }
    }
    std::vector<Values> values(static_cast<std::size_t>(n));
    for (int c = 1; c <= n; ++c) {
        const delta::Attribute* attribute = attributes[static_cast<std::size_t>(c - 1)];
        Values& own = values[static_cast<std::size_t>(c - 1)];
        if (set_.characters[static_cast<std::size_t>(c - 1)].Multistate())
            own = ReadValues(c, item, attribute);
        else if (attribute && Trimmed(delta::WithoutComments(attribute->value)) == "-")
            own.kind = Values::Inapplicable;
    }
    std::vector<char> status(static_cast<std::size_t>(n), 0);
    std::vector<int> madeBy(static_cast<std::size_t>(n), 0);
    for (const KeptCharacter& kept : kept_) {
        Values own = values[static_cast<std::size_t>(kept.number - 1)];
        if (Inapplicable(kept.number, status, madeBy, values)) {
            const int controller = madeBy[static_cast<std::size_t>(kept.number - 1)];
            if (controller != 0 && own.explicitly && !own.states.empty()) {
                Report(Args(platform::Translate(
                                "DeltaImport",
                                "character %1, item %2: recorded although character %3 makes it "
                                "inapplicable; ignored"),
                            {std::to_string(kept.number), std::to_string(item + 1),
                             std::to_string(controller)}));
            }
            own = Values{};
            own.kind = Values::Inapplicable;
        }
        FillCells(kept, own);
    }
    FillNumbersAndTexts(attributes, status, madeBy, values, item);
}

void Importer::FillNumbersAndTexts(const std::vector<const delta::Attribute*>& attributes,
                                   std::vector<char>& status, std::vector<int>& madeBy,
                                   const std::vector<Values>& values, int item) {
    for (std::size_t c = 0; c < numericOf_.size(); ++c) {
        const int numeric = numericOf_[c];
        if (numeric < 0) continue;
        const int number = static_cast<int>(c) + 1;
        keyformat::NumericValue value = Inapplicable(number, status, madeBy, values)
                                            ? keyformat::NumericValue::Inapplicable()
                                            : NumericValueOf(number, item, attributes[c]);
        key_.numeric.values[static_cast<std::size_t>(numeric)].push_back(std::move(value));
    }
    notes_.emplace_back();
    for (const int number : textCharacters_) {
        const delta::Attribute* attribute = attributes[static_cast<std::size_t>(number - 1)];
        if (!attribute || Inapplicable(number, status, madeBy, values)) continue;
        // A text character's text is written as a comment.
        const std::string text =
            delta::CleanText(attribute->hasValue ? attribute->value : attribute->comment);
        if (text.empty() || text == "-" || text == "U") continue;
        const std::string feature =
            delta::CleanText(set_.characters[static_cast<std::size_t>(number - 1)].feature);
        notes_.back().push_back(feature.empty() ? text : feature + ": " + text);
    }
}

// Each taxon with text characters gets a notes file of their "feature: text" lines, named in
// its record where the record has room.
void Importer::AttachNotes() {
    for (std::size_t t = 0; t < notes_.size() && t < key_.taxa.size(); ++t) {
        if (notes_[t].empty()) continue;
        char name[32];
        std::snprintf(name, sizeof name, "N%04d.TXT", static_cast<int>(t) + 1);
        const std::string record = key_.taxa[t] + ">" + name;
        if (record.size() > ImportedKey::MaxText) {
            Report(platform::Arg(
                platform::Translate("DeltaImport",
                                    "item %1: its name leaves no room in its record for its notes "
                                    "file; the notes are left out"),
                static_cast<long long>(t) + 1));
            continue;
        }
        std::string bytes;
        for (const std::string& line : notes_[t]) bytes += line + "\r\n";
        key_.taxa[t] = record;
        key_.companions.push_back({name, bytes, ""});
    }
}

void Importer::MakeIndex() {
    std::vector<delta::KeyCharacter> characters;
    for (const KeptCharacter& kept : kept_) {
        const Character& character = set_.characters[static_cast<std::size_t>(kept.number - 1)];
        characters.push_back(
            {kept.number, delta::CleanText(character.feature), kept.first, kept.count});
    }
    if (characters.empty()) return;
    std::vector<std::string> lines;
    key_.index = delta::IndexOfCharacters(
        characters, set_.headings, static_cast<int>(key_.states.size()), lines, key_.indexNote);
    for (const std::string& line : lines) Report(line);
}

void Importer::Begin() {
    ChooseCharacters();
    controllers_.assign(set_.characters.size(), {});
    for (const delta::Dependency& rule : set_.dependencies) {
        for (int d : rule.dependents)
            controllers_[static_cast<std::size_t>(d - 1)].push_back(&rule);
    }
}

ImportedKey Importer::Finish(long long itemsInFile) {
    if (itemsInFile > ImportedKey::MaxItems) {
        Report(
            Args(platform::Translate("DeltaImport",
                                     "items %1 to %2: over the editor's limit of %3 taxa; skipped"),
                 {std::to_string(ImportedKey::MaxItems + 1), std::to_string(itemsInFile),
                  std::to_string(ImportedKey::MaxItems)}));
    }
    // Item by item to states outer, taxa inner.
    const std::size_t taxa = key_.taxa.size(), states = key_.states.size();
    key_.cells.assign(states * taxa, '?');
    for (std::size_t t = 0; t < taxa; ++t) {
        for (std::size_t s = 0; s < states; ++s)
            key_.cells[s * taxa + t] = itemCells_[t * states + s];
    }
    MakeIndex();
    AttachNotes();
    const std::string show = delta::CleanText(set_.show);
    if (!show.empty()) key_.titleLines.push_back(show);
    key_.titleLines.emplace_back("Converted from DELTA.");
    key_.report = report_.Lines();
    key_.reportedThings = report_.Total();
    return std::move(key_);
}

}  // namespace

ImportedKey ImportDeltaDataSet(const DataSet& set) {
    ImportReport report = set.report;
    Importer importer(set, report);
    importer.Begin();
    long long count = 0;
    for (const delta::Item& item : set.items) {
        ++count;
        if (count <= ImportedKey::MaxItems) importer.Add(item);
    }
    return importer.Finish(count);
}

ImportedKey ImportDeltaFolder(const std::string& folder) {
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const std::string names[3] = {platform::ResolveCase(base + "specs"),
                                  platform::ResolveCase(base + "chars"),
                                  platform::ResolveCase(base + "items")};
    ImportReport notes;  // what reading the files found, first in the report
    // Each file is read and converted in place; the items are read one at a time, so that the
    // import holds little more than the files' texts and the key it makes.
    const auto read = [&names](int f, ImportReport& notes) {
        int unmappable = 0;
        std::string text = delta::ToWin1252(keyformat::ReadTextFile(names[f]), unmappable);
        if (unmappable > 0) {
            notes.Add(Args(
                platform::Translate("DeltaImport",
                                    "%1: %2 characters have no Windows-1252 form and became \"?\""),
                {platform::NameOf(names[f]), GroupedNumber(unmappable)}));
        }
        return text;
    };
    try {
        delta::DataSet set;
        {
            const std::string specs = read(0, notes), chars = read(1, notes);
            set = delta::ParseCharacters(specs, chars, names, std::move(notes));
        }
        const std::string items = read(2, set.report);
        // The items' lines and the import's follow each other in one report.
        Importer importer(set, set.report);
        importer.Begin();
        const long long count = delta::ReadItems(
            items, names[2], set, [&importer](delta::Item&& item) { return importer.Add(item); });
        return importer.Finish(count);
    } catch (const delta::NotDelta& error) {
        throw keyformat::FileError(
            error.file,
            platform::Arg(platform::Translate("DeltaImport", "not a DELTA file: %1"), error.what));
    }
}

}  // namespace kivoedit
