#include "kivoedit/exchange/SddImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "kivoedit/exchange/DeltaIndex.h"
#include "kivoedit/exchange/XmlStream.h"
#include "platform/Files.h"
#include "platform/Translate.h"
#include "platform/Win1252.h"

namespace kivoedit {

namespace {

using platform::Arg;
using platform::Args;

// The most bytes kept of one text of the document (a label, a description); the rest is cut.
constexpr std::size_t kMostText = 1024 * 1024;
// The most taxon names and media objects kept for the descriptions to refer to.
constexpr std::size_t kMostNames = 100000;
// The most bytes of an SDD file read.
constexpr long long kMostFileBytes = 4LL * 1024 * 1024 * 1024;

// The labels of one thing in their languages ("" for none).
struct Labels {
    std::vector<std::pair<std::string, std::string>> all;  // language, UTF-8 text

    // The one with no language, else English, else the first; "" when none.
    std::string Chosen() const {
        for (const auto& label : all) {
            if (label.first.empty()) return label.second;
        }
        for (const auto& label : all) {
            if (label.first == "en" || label.first.rfind("en-", 0) == 0) return label.second;
        }
        return all.empty() ? std::string() : all.front().second;
    }
    const std::string* InLanguage(const std::string& language) const {
        for (const auto& label : all) {
            if (label.first == language) return &label.second;
        }
        return nullptr;
    }
};

struct TaxonName {
    std::string scientific;  // UTF-8
    std::string common;
};

enum class CharacterKind { Categorical, Quantitative, Text };

// A character as it is read; its states are kept only while it may still fit the key.
struct CharacterRead {
    CharacterKind kind = CharacterKind::Categorical;
    std::string id;
    Labels labels;
    std::vector<std::pair<std::string, Labels>> states;  // id and labels
    long long stateCount = 0;
    Labels unit;  // a quantitative character's measurement unit
};

// A categorical character the key keeps: where its states stand among the key's states.
struct KeptCharacter {
    int number = 0;  // in document order, from 1
    std::string name;
    int first = 0;
    int count = 0;
    bool presentAbsent = false;  // two states "present", "absent": one key state
};

// What a dependency rule says: the character is inapplicable when its controlling character
// is recorded with only `states` (InapplicableIf), or with none of them (OnlyApplicableIf).
struct Rule {
    bool onlyApplicable = false;
    int controlling = 0;   // index into kept_
    std::set<int> states;  // of the controlling character, from 0
};

struct TreeNode {
    std::string parent;
    std::vector<std::pair<bool, std::vector<std::string>>> rules;  // only-applicable?, state ids
};

// What one coded description records of one kept character.
struct Coding {
    std::vector<int> states;  // from 0, as recorded
    bool modified = false;
};

struct Description {
    Labels labels;
    std::string scope;
    std::map<int, Coding> codings;  // by index into kept_
    std::vector<std::string> textLines;
    std::vector<std::string> media;
    // The measures of each numeric character: type ("Min", "UMethLower", ...) and value.
    std::map<int, std::map<std::string, std::string>> measures;
};

struct MediaObject {
    std::string type;
    std::string href;
};

std::string Collapsed(const std::string& text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// Decodes one UTF-8 sequence at `i` (expat hands well-formed UTF-8 only).
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) code = (code << 6) | (byte(i++) & 0x3F);
    return code;
}

class Importer : public xml::Handler {
public:
    explicit Importer(std::string mediaFolder) : mediaFolder_(std::move(mediaFolder)) {}
    void StartElement(std::string_view ns, std::string_view local,
                      const xml::Attributes& attributes) override;
    void EndElement() override;
    void Text(std::string_view utf8) override;
    ImportedKey Finish();

private:
    void Report(const std::string& line) { report_.Add(line); }
    bool At(std::initializer_list<const char*> path) const;
    const std::string& Parent(std::size_t up = 1) const;
    std::string KeyText(const std::string& utf8);
    void StartInDataset(std::string_view local, const xml::Attributes& attributes);
    void EndInDataset(const std::string& local);
    void StartCharacter(CharacterKind kind, const xml::Attributes& attributes);
    void EndCharacter();
    void ResolveRules();
    void StartCoding(const xml::Attributes& attributes);
    void StartCodedState(const xml::Attributes& attributes);
    void EndDescription();
    bool Inapplicable(int kept, const Description& description, std::vector<char>& status) const;
    void FillCells(const Description& description);
    void KeepNumeric(const CharacterRead& character, const std::string& name);
    void FillNumbers(const Description& description);
    std::string MeasureText(const std::map<std::string, std::string>& measures);
    void EndNaturalLanguage();
    void AttachCompanions();
    std::optional<std::string> LocalPicture(const std::string& href, std::string& why) const;
    std::string PictureReference(const std::string& href, int taxon);
    std::string NotesName(const std::string& label, int taxon);
    std::string CharacterName(int number, const Labels& labels);
    Labels* LabelOwner();

    std::string mediaFolder_;
    std::vector<std::string> path_;  // local names of the open elements; "" for other namespaces
    int datasets_ = 0;
    bool inFirstDataset_ = false;
    bool collecting_ = false;
    std::string text_;
    long long cutTexts_ = 0;
    long long unmappable_ = 0;
    std::string lang_;  // of the label being read
    ImportReport report_;
    ImportedKey key_;

    Labels title_, titleDetail_;
    std::map<std::string, long long> skippedKinds_;  // dataset parts skipped, and their entries

    std::unordered_map<std::string, TaxonName> taxonNames_;
    std::optional<Labels> nameLabels_;
    std::string nameId_, canonical_;

    std::optional<CharacterRead> character_;
    int characterNumber_ = 0;
    bool statesFull_ = false;
    std::unordered_map<std::string, int> characters_;  // id -> index into kept_, -1 skipped
    std::unordered_map<std::string, int> numericOf_;   // id -> numeric character
    std::vector<int> numericNumbers_;                  // per numeric character: its number
    int measure_ = -1;  // the numeric character of the Quantitative being read
    long long droppedMeasures_ = 0;
    std::unordered_map<std::string, std::pair<int, int>> states_;  // id -> kept, state
    std::vector<KeptCharacter> kept_;
    std::map<std::string, std::string> textNames_;  // id -> label

    std::unordered_map<std::string, TreeNode> nodes_;
    std::vector<std::pair<std::string, TreeNode>> charNodes_;  // character id, node
    std::optional<TreeNode> node_;
    std::string nodeId_, nodeCharacter_;
    std::vector<std::string> ruleStates_;
    int trees_ = 0;
    bool rulesResolved_ = false;
    std::vector<std::vector<Rule>> rules_;  // per kept character

    std::optional<Description> description_;
    int descriptionNumber_ = 0;
    long long descriptionsOverLimit_ = 0;
    int coding_ = -2;  // the kept character of the Categorical being read; -1 none, -2 outside
    std::string codingRef_;
    std::string textRef_;
    std::string itemCells_;                             // taxon by taxon, each in key state order
    std::vector<std::vector<std::string>> notes_;       // per taxon: its notes paragraphs (1252)
    std::vector<std::string> notesLabels_;              // per taxon: a file name offered for them
    std::vector<std::vector<std::string>> media_;       // per taxon: media object ids
    std::unordered_map<std::string, int> taxonOfName_;  // taxon name id -> first taxon

    std::optional<Labels> nldLabels_;
    std::string nldScope_, nldText_;
    int nldNumber_ = 0;

    std::unordered_map<std::string, MediaObject> mediaObjects_;
    std::optional<MediaObject> mediaObject_;
    std::string mediaId_;
    std::map<std::string, std::string> pictureRefs_;  // href -> reference
    std::set<std::string> usedNames_;                 // upper case
};

bool Importer::At(std::initializer_list<const char*> path) const {
    if (path.size() > path_.size()) return false;
    auto at = path_.end() - static_cast<long>(path.size());
    for (const char* name : path) {
        if (*at++ != name) return false;
    }
    return true;
}

const std::string& Importer::Parent(std::size_t up) const {
    static const std::string none;
    return path_.size() > up ? path_[path_.size() - 1 - up] : none;
}

std::string Importer::KeyText(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = platform::UnicodeToWin1252(NextCodePoint(utf8, i));
        if (byte) {
            out += static_cast<char>(*byte);
        } else {
            out += '?';
            ++unmappable_;
        }
    }
    return out;
}

void Importer::Text(std::string_view utf8) {
    if (!collecting_) return;
    if (text_.size() + utf8.size() > kMostText) {
        if (text_.size() < kMostText) ++cutTexts_;
        utf8 = utf8.substr(0, kMostText - std::min(kMostText, text_.size()));
        // Not inside a UTF-8 sequence.
        while (!utf8.empty() && (static_cast<unsigned char>(utf8.back()) & 0xC0) == 0x80)
            utf8.remove_suffix(1);
        if (!utf8.empty() && static_cast<unsigned char>(utf8.back()) >= 0xC0) utf8.remove_suffix(1);
    }
    text_.append(utf8);
}

void Importer::StartElement(std::string_view ns, std::string_view local,
                            const xml::Attributes& attributes) {
    if (path_.empty()) {
        if (ns != kSddNamespace || local != "Datasets") {
            throw SddError(
                ns.empty()
                    ? Args(platform::Translate(
                               "SddImport",
                               "the document is not SDD: its root element is \"%1\" in no "
                               "namespace, not \"Datasets\" of \"%2\""),
                           {std::string(local), std::string(kSddNamespace)})
                    : Args(platform::Translate(
                               "SddImport",
                               "the document is not SDD: its root element is \"%1\" of the "
                               "namespace \"%2\", not \"Datasets\" of \"%3\""),
                           {std::string(local), std::string(ns), std::string(kSddNamespace)}),
                1, 1);
        }
        path_.emplace_back(local);
        return;
    }
    path_.emplace_back(ns == kSddNamespace ? std::string(local) : std::string());
    if (path_.size() == 2 && path_[1] == "Dataset") {
        inFirstDataset_ = ++datasets_ == 1;
        return;
    }
    if (!inFirstDataset_ || path_.size() < 3 || path_.back().empty()) return;
    StartInDataset(local, attributes);
}

void Importer::StartInDataset(std::string_view local, const xml::Attributes& attributes) {
    const auto attribute = [&](const char* name) {
        const char* value = attributes.Find(name);
        return std::string(value ? value : "");
    };
    if (path_.size() == 4) ++skippedKinds_[path_[2]];  // an entry of a part of the dataset
    const std::string& section = path_[2];
    if (local == "Label" || local == "Detail" || local == "Simple" || local == "Content" ||
        local == "Type" || (local == "Text" && section == "NaturalLanguageDescriptions")) {
        collecting_ = true;
        text_.clear();
        const char* lang = attributes.Find("lang", xml::kXmlNamespace);
        lang_ = lang ? lang : "";
    }
    if (section == "TaxonNames" && At({"TaxonNames", "TaxonName"})) {
        nameLabels_ = Labels{};
        nameId_ = attribute("id");
        canonical_.clear();
    } else if (section == "Characters" && path_.size() == 4) {
        if (local == "CategoricalCharacter")
            StartCharacter(CharacterKind::Categorical, attributes);
        else if (local == "QuantitativeCharacter")
            StartCharacter(CharacterKind::Quantitative, attributes);
        else if (local == "TextCharacter")
            StartCharacter(CharacterKind::Text, attributes);
    } else if (section == "Characters" && character_ && At({"States", "StateDefinition"})) {
        if (++character_->stateCount <= ImportedKey::MaxItems)
            character_->states.emplace_back(attribute("id"), Labels{});
    } else if (section == "Characters" && character_ && At({"States", "StateReference"})) {
        ++skippedKinds_["StateReference"];
    } else if (section == "CharacterTrees") {
        if (path_.size() == 4) ++trees_;
        if (At({"Nodes", "Node"}) || At({"Nodes", "CharNode"})) {
            node_ = TreeNode{};
            nodeId_ = attribute("id");
            nodeCharacter_.clear();
        } else if (node_ && local == "Parent") {
            node_->parent = attribute("ref");
        } else if (node_ && local == "Character" && Parent() == "CharNode") {
            nodeCharacter_ = attribute("ref");
        } else if (node_ && (local == "InapplicableIf" || local == "OnlyApplicableIf")) {
            ruleStates_.clear();
        } else if (node_ && local == "State" &&
                   (Parent() == "InapplicableIf" || Parent() == "OnlyApplicableIf")) {
            ruleStates_.push_back(attribute("ref"));
        }
    } else if (section == "CodedDescriptions") {
        if (At({"CodedDescriptions", "CodedDescription"})) {
            ++descriptionNumber_;
            if (!rulesResolved_) ResolveRules();
            if (static_cast<int>(key_.taxa.size()) < ImportedKey::MaxItems)
                description_ = Description{};
            else
                ++descriptionsOverLimit_;
        } else if (!description_) {
            return;
        } else if (local == "TaxonName" && Parent() == "Scope") {
            description_->scope = attribute("ref");
        } else if (local == "Categorical" && Parent() == "SummaryData") {
            StartCoding(attributes);
        } else if (local == "State" && Parent() == "Categorical") {
            StartCodedState(attributes);
        } else if (local == "Modifier" && Parent() == "State" && coding_ >= 0) {
            description_->codings[coding_].modified = true;
        } else if (local == "Quantitative" && Parent() == "SummaryData") {
            const char* ref = attributes.Find("ref");
            const auto found = numericOf_.find(ref ? ref : "");
            measure_ = found == numericOf_.end() ? -1 : found->second;
        } else if (local == "Measure" && Parent() == "Quantitative" && measure_ >= 0) {
            const char* type = attributes.Find("type");
            const char* value = attributes.Find("value");
            if (type && value) description_->measures[measure_].emplace(type, value);
        } else if (local == "TextChar" && Parent() == "SummaryData") {
            textRef_ = attribute("ref");
        } else if (local == "MediaObject") {
            description_->media.push_back(attribute("ref"));
        }
    } else if (section == "NaturalLanguageDescriptions") {
        if (At({"NaturalLanguageDescriptions", "NaturalLanguageDescription"})) {
            ++nldNumber_;
            nldLabels_ = Labels{};
            nldScope_.clear();
            nldText_.clear();
        } else if (nldLabels_ && local == "TaxonName" && Parent() == "Scope") {
            nldScope_ = attribute("ref");
        }
    } else if (section == "MediaObjects" && At({"MediaObjects", "MediaObject"})) {
        mediaObject_ = MediaObject{};
        mediaId_ = attribute("id");
    } else if (section == "MediaObjects" && mediaObject_ && local == "Source") {
        mediaObject_->href = attribute("href");
    }
}

void Importer::StartCharacter(CharacterKind kind, const xml::Attributes& attributes) {
    character_ = CharacterRead{};
    character_->kind = kind;
    const char* id = attributes.Find("id");
    character_->id = id ? id : "";
    ++characterNumber_;
}

void Importer::StartCoding(const xml::Attributes& attributes) {
    const char* ref = attributes.Find("ref");
    codingRef_ = ref ? ref : "";
    const auto found = characters_.find(codingRef_);
    coding_ = -1;
    if (found == characters_.end()) {
        Report(Args(
            platform::Translate(
                "SddImport", "coded description %1: the character \"%2\" does not exist; ignored"),
            {std::to_string(descriptionNumber_), KeyText(codingRef_)}));
    } else if (found->second >= 0) {
        coding_ = found->second;
        description_->codings[coding_];  // recorded, perhaps with a status only
    }
}

void Importer::StartCodedState(const xml::Attributes& attributes) {
    if (coding_ < 0) return;
    const char* ref = attributes.Find("ref");
    const std::string id = ref ? ref : "";
    const auto found = states_.find(id);
    const std::initializer_list<std::string> where = {std::to_string(descriptionNumber_),
                                                      KeyText(codingRef_), KeyText(id)};
    if (found == states_.end()) {
        Report(Args(
            platform::Translate("SddImport",
                                "coded description %1, character \"%2\": the state \"%3\" does not "
                                "exist; ignored"),
            where));
    } else if (found->second.first != coding_) {
        Report(Args(platform::Translate(
                        "SddImport",
                        "coded description %1, character \"%2\": the state \"%3\" is not one "
                        "of its states; ignored"),
                    where));
    } else {
        description_->codings[coding_].states.push_back(found->second.second);
    }
}

void Importer::EndElement() {
    const std::string local = path_.back();
    if (inFirstDataset_ && path_.size() >= 3 && !local.empty()) EndInDataset(local);
    if (path_.size() == 2 && local == "Dataset") inFirstDataset_ = false;
    path_.pop_back();
}

std::string Importer::CharacterName(int number, const Labels& labels) {
    const std::string name = KeyText(Collapsed(labels.Chosen()));
    return Args(
        platform::Translate("SddImport", "character %1 \"%2\""),
        {std::to_string(number),
         ShortenedText(name.empty() ? platform::Translate("SddImport", "(no label)") : name, 60)});
}

// The thing whose Representation the Label just read belongs to, or nullptr.
Labels* Importer::LabelOwner() {
    const std::string& section = path_[2];
    const std::string& owner = Parent(2);
    if (path_.size() == 4 && section == "Representation") return &title_;
    if (section == "TaxonNames" && nameLabels_) return &*nameLabels_;
    if (section == "NaturalLanguageDescriptions" && nldLabels_ &&
        owner == "NaturalLanguageDescription")
        return &*nldLabels_;
    if (section == "CodedDescriptions" && description_ && owner == "CodedDescription")
        return &description_->labels;
    if (section != "Characters" || !character_) return nullptr;
    if (Parent() == "MeasurementUnit") return &character_->unit;
    if (owner == "StateDefinition" && character_->stateCount <= ImportedKey::MaxItems &&
        !character_->states.empty())
        return &character_->states.back().second;
    return path_.size() == 6 ? &character_->labels : nullptr;
}

void Importer::EndInDataset(const std::string& local) {
    const std::string& section = path_[2];
    if (local == "Label" || local == "Detail" || local == "Simple" || local == "Content" ||
        local == "Type") {
        collecting_ = false;
        if (local == "Label" && (Parent() == "Representation" || Parent() == "MeasurementUnit")) {
            if (Labels* labels = LabelOwner()) labels->all.emplace_back(lang_, text_);
        } else if (local == "Detail" && path_.size() == 4 && section == "Representation") {
            titleDetail_.all.emplace_back(lang_, text_);
        } else if (local == "Simple" && nameLabels_ && Parent() == "CanonicalName") {
            canonical_ = text_;
        } else if (local == "Content" && description_ && Parent() == "TextChar") {
            const auto name = textNames_.find(textRef_);
            const std::string content = KeyText(Collapsed(text_));
            if (name != textNames_.end() && !content.empty())
                description_->textLines.push_back(name->second + ": " + content);
        } else if (local == "Type" && mediaObject_) {
            mediaObject_->type = Collapsed(text_);
        }
        return;
    }
    if (local == "Text" && section == "NaturalLanguageDescriptions") {
        collecting_ = false;
        if (nldLabels_) nldText_ += text_;
        return;
    }
    if (section == "TaxonNames" && local == "TaxonName" && nameLabels_) {
        const std::string* taxon = nameLabels_->InLanguage("zxx-x-taxon");
        TaxonName name;
        name.scientific = Collapsed(taxon                 ? *taxon
                                    : !canonical_.empty() ? canonical_
                                                          : nameLabels_->Chosen());
        Labels others;
        for (const auto& label : nameLabels_->all) {
            if (label.first != "zxx-x-taxon") others.all.push_back(label);
        }
        const std::string common = Collapsed(others.Chosen());
        if (common != name.scientific) name.common = common;
        if (taxonNames_.size() < kMostNames) taxonNames_[nameId_] = std::move(name);
        nameLabels_.reset();
    } else if (section == "Characters" && character_ && path_.size() == 4) {
        EndCharacter();
    } else if (section == "CharacterTrees" && node_ &&
               (local == "InapplicableIf" || local == "OnlyApplicableIf")) {
        node_->rules.emplace_back(local == "OnlyApplicableIf", ruleStates_);
    } else if (section == "CharacterTrees" && node_ && (local == "Node" || local == "CharNode") &&
               Parent() == "Nodes") {
        if (local == "Node" && nodes_.size() < kMostNames)
            nodes_[nodeId_] = std::move(*node_);
        else if (local == "CharNode")
            charNodes_.emplace_back(nodeCharacter_, std::move(*node_));
        node_.reset();
    } else if (section == "CodedDescriptions") {
        if (local == "CodedDescription" && Parent() == "CodedDescriptions" && description_)
            EndDescription();
        else if (local == "Categorical")
            coding_ = -2;
        else if (local == "Quantitative")
            measure_ = -1;
    } else if (section == "NaturalLanguageDescriptions" && local == "NaturalLanguageDescription" &&
               nldLabels_) {
        EndNaturalLanguage();
    } else if (section == "MediaObjects" && local == "MediaObject" && mediaObject_ &&
               Parent() == "MediaObjects") {
        if (mediaObjects_.size() < kMostNames) mediaObjects_[mediaId_] = std::move(*mediaObject_);
        mediaObject_.reset();
    }
}

void Importer::EndCharacter() {
    CharacterRead character = std::move(*character_);
    character_.reset();
    const std::string name = CharacterName(characterNumber_, character.labels);
    characters_[character.id] = -1;
    if (character.kind == CharacterKind::Text) {
        textNames_[character.id] = KeyText(Collapsed(character.labels.Chosen()));
        return;
    }
    if (character.kind == CharacterKind::Quantitative) {
        KeepNumeric(character, name);
        return;
    }
    const int count = static_cast<int>(character.stateCount);
    if (count == 0) {
        Report(Arg(platform::Translate("SddImport", "%1: no states; skipped"), name));
        return;
    }
    std::vector<std::string> states;
    for (const auto& state : character.states) {
        states.push_back(KeyText(Collapsed(state.second.Chosen())));
        if (states.back().empty()) states.back() = "state " + std::to_string(states.size());
    }
    const bool presentAbsent =
        states.size() == 2 && states[0] == "present" && states[1] == "absent";
    const int keyStates = presentAbsent ? 1 : count;
    statesFull_ = statesFull_ || character.stateCount > ImportedKey::MaxItems ||
                  static_cast<int>(key_.states.size()) + keyStates > ImportedKey::MaxItems;
    if (statesFull_) {
        Report(Args(
            platform::Translate("SddImport",
                                "%1: %2 states, over the editor's limit of %3 states; skipped"),
            {name, GroupedNumber(character.stateCount), GroupedNumber(ImportedKey::MaxItems)}));
        return;
    }
    const int index = static_cast<int>(kept_.size());
    KeptCharacter kept;
    kept.number = characterNumber_;
    kept.name = KeyText(Collapsed(character.labels.Chosen()));
    if (kept.name.empty() && presentAbsent) kept.name = "Character " + std::to_string(kept.number);
    kept.first = static_cast<int>(key_.states.size());
    kept.count = keyStates;
    kept.presentAbsent = presentAbsent;
    kept_.push_back(kept);
    characters_[character.id] = index;
    for (int s = 0; s < count; ++s) {
        if (!states_
                 .emplace(character.states[static_cast<std::size_t>(s)].first,
                          std::make_pair(index, s))
                 .second) {
            Report(
                Args(platform::Translate(
                         "SddImport", "%1: the state id \"%2\" is used twice; the first is kept"),
                     {name, KeyText(character.states[static_cast<std::size_t>(s)].first)}));
        }
    }
    if (presentAbsent) {
        const std::string text = ShortenedText(kept.name);
        if (text != kept.name)
            Report(Args(platform::Translate("SddImport", "%1: its name is shortened to \"%2\""),
                        {name, text}));
        key_.states.push_back(text);
        return;
    }
    std::string firstShortened;
    for (std::string& text : FeatureStateTexts(kept.name, states, firstShortened))
        key_.states.push_back(std::move(text));
    if (!firstShortened.empty()) {
        Report(
            Args(platform::Translate(
                     "SddImport", "%1: its state texts are shortened to %2 characters, as \"%3\""),
                 {name, std::to_string(ImportedKey::MaxText), firstShortened}));
    }
}

// A quantitative character becomes a numeric character: its label the name, its measurement
// unit's label the unit.
void Importer::KeepNumeric(const CharacterRead& character, const std::string& name) {
    if (static_cast<int>(key_.numeric.characters.size()) >= ImportedKey::MaxNumeric) {
        Report(Args(platform::Translate(
                        "SddImport", "%1: over the %2 numeric characters an import keeps; skipped"),
                    {name, std::to_string(ImportedKey::MaxNumeric)}));
        return;
    }
    keyformat::NumericCharacter numeric;
    std::string label = KeyText(Collapsed(character.labels.Chosen()));
    if (label.empty()) label = "Character " + std::to_string(characterNumber_);
    numeric.name = ShortenedText(label);
    if (numeric.name != label) {
        Report(Args(platform::Translate("SddImport", "%1: its name is shortened to \"%2\""),
                    {name, numeric.name}));
    }
    numeric.unit = KeyText(Collapsed(character.unit.Chosen()));
    numeric.kind = keyformat::NumericKind::Real;
    numericOf_[character.id] = static_cast<int>(key_.numeric.characters.size());
    numericNumbers_.push_back(characterNumber_);
    key_.numeric.characters.push_back(std::move(numeric));
    key_.numeric.values.emplace_back();
}

// A value of the measures: UMethLower to UMethUpper as the range, Min and Max outside it as
// extremes (Min to Max alone as the range), a Mean alone as a single value; "" for none.
std::string Importer::MeasureText(const std::map<std::string, std::string>& measures) {
    const auto get = [&](const char* type) {
        const auto found = measures.find(type);
        return found == measures.end() ? std::string() : Collapsed(found->second);
    };
    for (const auto& measure : measures) {
        if (measure.first != "Min" && measure.first != "Max" && measure.first != "UMethLower" &&
            measure.first != "UMethUpper" && measure.first != "Mean")
            ++droppedMeasures_;
    }
    const std::string min = get("Min"), max = get("Max"), lower = get("UMethLower"),
                      upper = get("UMethUpper");
    if (lower.empty() && upper.empty()) {
        if (min.empty() && max.empty()) return get("Mean");
        const std::string low = min.empty() ? max : min, high = max.empty() ? min : max;
        return low == high ? low : low + "-" + high;
    }
    const std::string low = lower.empty() ? upper : lower, high = upper.empty() ? lower : upper;
    const auto below = [](const std::string& a, const std::string& b) {
        return std::strtod(a.c_str(), nullptr) < std::strtod(b.c_str(), nullptr);
    };
    std::string text = low == high ? low : low + "-" + high;
    if (!min.empty() && below(min, low)) text = "(" + min + "-)" + text;
    if (!max.empty() && below(high, max)) text += "(-" + max + ")";
    return text;
}

void Importer::FillNumbers(const Description& description) {
    for (std::size_t c = 0; c < key_.numeric.characters.size(); ++c) {
        keyformat::NumericValue value;
        const auto measures = description.measures.find(static_cast<int>(c));
        if (measures != description.measures.end()) {
            const std::string text = MeasureText(measures->second);
            const keyformat::NumericParse parse =
                keyformat::ParseNumericValue(KeyText(text), keyformat::NumericKind::Real);
            if (parse) {
                value = *parse.value;
            } else {
                Report(Args(platform::Translate(
                                "SddImport",
                                "coded description %1, character %2: the value \"%3\" cannot be "
                                "read (%4); left unknown"),
                            {std::to_string(descriptionNumber_), std::to_string(numericNumbers_[c]),
                             ShortenedText(KeyText(text), 40),
                             platform::Translate("NumericValue", parse.refusal.c_str())}));
            }
        }
        key_.numeric.values[c].push_back(std::move(value));
    }
}

// Each character node's rules, its own and those of the nodes above it, as rules on kept
// characters.
void Importer::ResolveRules() {
    rulesResolved_ = true;
    rules_.assign(kept_.size(), {});
    for (const auto& [characterId, node] : charNodes_) {
        const auto character = characters_.find(characterId);
        if (character == characters_.end() || character->second < 0) continue;
        std::vector<const TreeNode*> chain = {&node};
        std::set<std::string> seen;
        for (std::string parent = node.parent; !parent.empty() && seen.insert(parent).second;) {
            const auto up = nodes_.find(parent);
            if (up == nodes_.end()) break;
            chain.push_back(&up->second);
            parent = up->second.parent;
        }
        for (const TreeNode* owner : chain) {
            for (const auto& [onlyApplicable, stateIds] : owner->rules) {
                std::map<int, Rule> byController;
                for (const std::string& id : stateIds) {
                    const auto state = states_.find(id);
                    if (state == states_.end()) continue;
                    Rule& rule = byController[state->second.first];
                    rule.onlyApplicable = onlyApplicable;
                    rule.controlling = state->second.first;
                    rule.states.insert(state->second.second);
                }
                for (auto& entry : byController)
                    rules_[static_cast<std::size_t>(character->second)].push_back(entry.second);
            }
        }
    }
    nodes_.clear();
    charNodes_.clear();
}

// Whether the kept character is inapplicable in the description: a rule of its own holds, or
// its controlling character is inapplicable itself. `status` per kept character: 0 not yet
// known, 'w' being worked out (a cycle is broken there), 'y' or 'n'.
bool Importer::Inapplicable(int kept, const Description& description,
                            std::vector<char>& status) const {
    char& mine = status[static_cast<std::size_t>(kept)];
    if (mine == 'y' || mine == 'n') return mine == 'y';
    if (mine == 'w') return false;
    mine = 'w';
    bool result = false;
    for (const Rule& rule : rules_[static_cast<std::size_t>(kept)]) {
        const auto coding = description.codings.find(rule.controlling);
        bool holds = Inapplicable(rule.controlling, description, status);
        if (!holds && coding != description.codings.end() && !coding->second.states.empty()) {
            const std::vector<int>& states = coding->second.states;
            const auto inRule = [&](int s) { return rule.states.count(s) > 0; };
            holds = rule.onlyApplicable ? std::none_of(states.begin(), states.end(), inRule)
                                        : !coding->second.modified &&
                                              std::all_of(states.begin(), states.end(), inRule);
        }
        if (holds) {
            result = true;
            break;
        }
    }
    mine = result ? 'y' : 'n';
    return result;
}

void Importer::FillCells(const Description& description) {
    const std::size_t start = itemCells_.size();
    itemCells_.append(key_.states.size(), '?');
    std::vector<char> status(kept_.size(), 0);
    for (const auto& [index, coding] : description.codings) {
        const KeptCharacter& kept = kept_[static_cast<std::size_t>(index)];
        if (coding.states.empty() || Inapplicable(index, description, status)) continue;
        std::vector<int> states = coding.states;
        std::sort(states.begin(), states.end());
        states.erase(std::unique(states.begin(), states.end()), states.end());
        const bool several = states.size() > 1 || coding.modified;
        char* cells = &itemCells_[start + static_cast<std::size_t>(kept.first)];
        if (kept.presentAbsent) {
            cells[0] = several ? '*' : states[0] == 0 ? '+' : '-';
            continue;
        }
        for (int s = 0; s < kept.count; ++s) cells[s] = '-';
        for (const int s : states) cells[s] = several ? '*' : '+';
    }
}

void Importer::EndDescription() {
    Description description = std::move(*description_);
    description_.reset();
    const int number = static_cast<int>(key_.taxa.size()) + 1;
    std::string scientific, common;
    const auto name = taxonNames_.find(description.scope);
    if (!description.scope.empty() && name == taxonNames_.end()) {
        Report(Args(platform::Translate(
                        "SddImport",
                        "coded description %1: the taxon name \"%2\" does not exist; named by its "
                        "own label"),
                    {std::to_string(descriptionNumber_), KeyText(description.scope)}));
    }
    if (name != taxonNames_.end()) {
        scientific = KeyText(name->second.scientific);
        common = KeyText(name->second.common);
        taxonOfName_.emplace(description.scope, number - 1);
    }
    if (scientific.empty()) scientific = KeyText(Collapsed(description.labels.Chosen()));
    // A name holds none of the separators that start a record's other parts.
    const auto plain = [](std::string text, const char* separators) {
        for (char& c : text) {
            if (std::strchr(separators, c) && c != '\0') c = ' ';
        }
        return Collapsed(text);
    };
    const std::string cleanScientific = plain(scientific, "/|>"), cleanCommon = plain(common, "|>");
    if (cleanScientific != scientific || cleanCommon != common) {
        Report(Arg(platform::Translate(
                       "SddImport",
                       "coded description %1: \"/\", \"|\" and \">\" in its name became blanks"),
                   std::to_string(descriptionNumber_)));
    }
    scientific = cleanScientific;
    common = cleanCommon;
    if (scientific.empty()) {
        scientific = "Taxon " + std::to_string(number);
        Report(Args(platform::Translate("SddImport", "coded description %1: no name; named \"%2\""),
                    {std::to_string(descriptionNumber_), scientific}));
    }
    const std::string whole = common.empty() ? scientific : scientific + "/" + common;
    const std::string record = ShortenedText(whole);
    if (record != whole) {
        Report(
            Args(platform::Translate(
                     "SddImport",
                     "coded description %1: the name of %2 characters is shortened to %3: \"%4\""),
                 {std::to_string(descriptionNumber_), std::to_string(whole.size()),
                  std::to_string(ImportedKey::MaxText), record}));
    }
    key_.taxa.push_back(record);
    FillCells(description);
    FillNumbers(description);
    notes_.emplace_back();
    if (!description.textLines.empty()) {
        std::string lines;
        for (const std::string& line : description.textLines) lines += line + "\r\n";
        notes_.back().push_back(lines);
    }
    notesLabels_.emplace_back();
    media_.push_back(std::move(description.media));
}

void Importer::EndNaturalLanguage() {
    const std::string text = KeyText(nldText_);
    const auto taxon = taxonOfName_.find(nldScope_);
    if (taxon == taxonOfName_.end()) {
        Report(
            Arg(platform::Translate(
                    "SddImport",
                    "natural-language description %1: no coded description of its taxon; skipped"),
                std::to_string(nldNumber_)));
    } else if (!text.empty()) {
        const auto t = static_cast<std::size_t>(taxon->second);
        notes_[t].push_back(text);
        if (notesLabels_[t].empty()) notesLabels_[t] = KeyText(Collapsed(nldLabels_->Chosen()));
    }
    nldLabels_.reset();
}

// The picture file that a media object's address names, if it is a local JPEG file in the
// SDD file's folder; else nothing, with the reason in `why`.
std::optional<std::string> Importer::LocalPicture(const std::string& href, std::string& why) const {
    why.clear();
    const bool url = href.find(':') != std::string::npos;
    if (mediaFolder_.empty() || href.empty() || url || href.front() == '/' ||
        href.find('\\') != std::string::npos || href.find("..") != std::string::npos) {
        why = platform::Translate("SddImport", "is not a file beside the SDD file");
        return std::nullopt;
    }
    const std::string path = platform::ResolveCase(mediaFolder_ + href);
    char real[PATH_MAX], folder[PATH_MAX];
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !::realpath(path.c_str(), real) || !::realpath(mediaFolder_.c_str(), folder)) {
        why = platform::Translate("SddImport", "is missing");
        return std::nullopt;
    }
    if (std::string(real).rfind(std::string(folder) + "/", 0) != 0) {
        why = platform::Translate("SddImport", "is not in the SDD file's folder");
        return std::nullopt;
    }
    unsigned char head[3] = {0, 0, 0};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool jpeg = fd >= 0 && ::read(fd, head, 3) == 3 && head[0] == 0xFF && head[1] == 0xD8 &&
                      head[2] == 0xFF;
    if (fd >= 0) ::close(fd);
    if (!jpeg) {
        why = platform::Translate("SddImport", "is not a JPEG file");
        return std::nullopt;
    }
    return path;
}

bool IsReferenceName(const std::string& name, std::size_t most) {
    return !name.empty() && name.size() <= most &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
           });
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Numbered(char letter, int taxon, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "%c%04d%s", letter, taxon + 1, extension);
    return name;
}

// The picture reference for a file: its name without extension in upper case where that is a
// plain name not yet taken, else "P" and the taxon's number.
std::string Importer::PictureReference(const std::string& href, int taxon) {
    const auto known = pictureRefs_.find(href);
    if (known != pictureRefs_.end()) return known->second;
    std::string base = platform::NameOf(href);
    base = Upper(base.substr(0, base.rfind('.')));
    if (!IsReferenceName(base, 12) || usedNames_.count(base + ".JPG"))
        base = Numbered('P', taxon, "");
    usedNames_.insert(base + ".JPG");
    pictureRefs_[href] = base;
    return base;
}

// The notes file's name: the description's label where it is a plain file name ending in
// ".txt" not yet taken, else "N" and the taxon's number.
std::string Importer::NotesName(const std::string& label, int taxon) {
    const std::size_t dot = label.rfind('.');
    const bool plain = dot != std::string::npos && Upper(label.substr(dot)) == ".TXT" &&
                       IsReferenceName(label.substr(0, dot), 36) && !usedNames_.count(Upper(label));
    std::string name = plain ? label : Numbered('N', taxon, ".TXT");
    usedNames_.insert(Upper(name));
    return name;
}

void Importer::AttachCompanions() {
    for (std::size_t t = 0; t < key_.taxa.size(); ++t) {
        const int taxon = static_cast<int>(t);
        const std::string where = std::to_string(t + 1);
        std::string picture, picturePath;
        for (const std::string& id : media_[t]) {
            const auto object = mediaObjects_.find(id);
            std::string why;
            if (object == mediaObjects_.end()) {
                Report(Args(platform::Translate("SddImport",
                                                "taxon %1: the media object \"%2\" does not exist"),
                            {where, KeyText(id)}));
                continue;
            }
            const std::string href = KeyText(object->second.href);
            const auto path = LocalPicture(object->second.href, why);
            if (object->second.type != "Image" || !path) {
                Report(Args(platform::Translate("SddImport",
                                                "taxon %1: the media object \"%2\" %3; left out"),
                            {where, href,
                             object->second.type != "Image"
                                 ? platform::Translate("SddImport", "is not an image")
                                 : why}));
            } else if (!picture.empty()) {
                Report(
                    Args(platform::Translate(
                             "SddImport",
                             "taxon %1: the picture \"%2\" is one more than the one a taxon shows; "
                             "left out"),
                         {where, href}));
            } else {
                picture = PictureReference(object->second.href, taxon);
                picturePath = *path;
            }
        }
        std::string notes;
        for (const std::string& paragraph : notes_[t]) {
            if (!notes.empty()) notes += "\r\n";
            notes += paragraph;
        }
        std::string record = key_.taxa[t];
        const std::string notesName = notes.empty() ? "" : NotesName(notesLabels_[t], taxon);
        const std::string withPicture = picture.empty() ? record : record + "|" + picture;
        const std::string withBoth = notes.empty() ? withPicture : withPicture + ">" + notesName;
        const std::string withNotes = notes.empty() ? record : record + ">" + notesName;
        bool keepPicture = !picture.empty(), keepNotes = !notes.empty();
        if (withBoth.size() <= ImportedKey::MaxText) {
            record = withBoth;
        } else if (keepNotes && withNotes.size() <= ImportedKey::MaxText) {
            record = withNotes;
            keepPicture = false;
        } else if (keepPicture && withPicture.size() <= ImportedKey::MaxText) {
            record = withPicture;
            keepNotes = false;
        } else {
            keepPicture = keepNotes = false;
        }
        if (!picture.empty() && !keepPicture)
            Report(
                Arg(platform::Translate(
                        "SddImport", "taxon %1: its record has no room for its picture; left out"),
                    where));
        if (!notes.empty() && !keepNotes)
            Report(Arg(platform::Translate(
                           "SddImport", "taxon %1: its record has no room for its notes; left out"),
                       where));
        key_.taxa[t] = record;
        if (keepPicture) key_.companions.push_back({picture + ".JPG", "", picturePath});
        if (keepNotes) key_.companions.push_back({notesName, notes, ""});
    }
}

ImportedKey Importer::Finish() {
    if (datasets_ == 0)
        throw SddError(platform::Translate("SddImport", "the document holds no dataset"), 0, 0);
    if (!rulesResolved_) ResolveRules();
    if (datasets_ > 1) {
        Report(Arg(
            platform::Translate("SddImport", "the file holds %1 datasets; the first is imported"),
            datasets_));
    }
    if (descriptionsOverLimit_ > 0) {
        Report(Args(platform::Translate(
                        "SddImport",
                        "coded descriptions %1 to %2: over the editor's limit of %3 taxa; skipped"),
                    {std::to_string(ImportedKey::MaxItems + 1),
                     std::to_string(ImportedKey::MaxItems + descriptionsOverLimit_),
                     GroupedNumber(ImportedKey::MaxItems)}));
    }
    AttachCompanions();
    const std::size_t taxa = key_.taxa.size(), states = key_.states.size();
    key_.cells.assign(states * taxa, '?');
    for (std::size_t t = 0; t < taxa; ++t) {
        for (std::size_t s = 0; s < states; ++s)
            key_.cells[s * taxa + t] = itemCells_[t * states + s];
    }
    std::vector<delta::KeyCharacter> characters;
    for (const KeptCharacter& kept : kept_)
        characters.push_back({kept.number, kept.name, kept.first, kept.count});
    if (!characters.empty()) {
        std::vector<std::string> lines;
        key_.index = delta::IndexOfCharacters(characters, {}, static_cast<int>(states), lines,
                                              key_.indexNote);
        for (const std::string& line : lines) Report(line);
    }
    // The dataset's representation is the title page: its label, then its detail's lines.
    key_.titleLines.push_back(KeyText(title_.Chosen()));
    const std::string detail = KeyText(titleDetail_.Chosen());
    for (std::size_t start = 0; !titleDetail_.all.empty() && start <= detail.size();) {
        const std::size_t end = std::min(detail.find('\n', start), detail.size());
        key_.titleLines.push_back(detail.substr(start, end - start));
        start = end + 1;
    }
    static const std::map<std::string, const char*> kKinds = {
        {"DescriptiveConcepts",
         KIVO_TRANSLATE_NOOP("SddImport", "descriptive concepts: %1 skipped")},
        {"TaxonHierarchies", KIVO_TRANSLATE_NOOP("SddImport", "taxon hierarchies: %1 skipped")},
        {"IdentificationKeys", KIVO_TRANSLATE_NOOP("SddImport", "identification keys: %1 skipped")},
        {"GeographicAreas", KIVO_TRANSLATE_NOOP("SddImport", "geographic areas: %1 skipped")},
        {"Specimens", KIVO_TRANSLATE_NOOP("SddImport", "specimens: %1 skipped")},
        {"Agents", KIVO_TRANSLATE_NOOP("SddImport", "agents: %1 skipped")},
        {"Publications", KIVO_TRANSLATE_NOOP("SddImport", "publications: %1 skipped")},
        {"StateReference",
         KIVO_TRANSLATE_NOOP("SddImport", "states that refer to concept states: %1 skipped")},
    };
    for (const auto& [kind, count] : skippedKinds_) {
        const auto name = kKinds.find(kind);
        if (name != kKinds.end())
            Report(Arg(platform::Translate("SddImport", name->second), GroupedNumber(count)));
    }
    if (trees_ > 0) {
        Report(
            Arg(platform::Translate(
                    "SddImport",
                    "character trees: %1 read for their dependency rules only; their grouping is "
                    "not kept"),
                GroupedNumber(trees_)));
    }
    if (unmappable_ > 0) {
        Report(Arg(platform::Translate("SddImport",
                                       "%1 characters have no Windows-1252 form and became \"?\""),
                   GroupedNumber(unmappable_)));
    }
    if (droppedMeasures_ > 0) {
        Report(
            Arg(platform::Translate(
                    "SddImport",
                    "measures other than Min, Max, UMethLower, UMethUpper and Mean (N, SD and the "
                    "like): %1 dropped"),
                GroupedNumber(droppedMeasures_)));
    }
    if (cutTexts_ > 0) {
        Report(Args(platform::Translate("SddImport", "%1 texts of over %2 bytes were cut there"),
                    {GroupedNumber(cutTexts_), GroupedNumber(kMostText)}));
    }
    key_.report = report_.Lines();
    key_.reportedThings = report_.Total();
    return std::move(key_);
}

}  // namespace

SddError::SddError(const std::string& what, long line, long column)
    : std::runtime_error(what), line_(line), column_(column) {}

ImportedKey ImportSdd(const std::function<std::size_t(char* buffer, std::size_t size)>& read,
                      const std::string& mediaFolder) {
    Importer importer(mediaFolder);
    try {
        xml::Parse(read, importer);
    } catch (const xml::XmlError& error) {
        throw SddError(error.what(), error.line(), error.column());
    }
    return importer.Finish();
}

ImportedKey ImportSddBytes(std::string_view bytes, const std::string& mediaFolder) {
    std::size_t at = 0;
    return ImportSdd(
        [&](char* buffer, std::size_t size) {
            const std::size_t n = std::min(size, bytes.size() - at);
            if (n > 0) std::memcpy(buffer, bytes.data() + at, n);
            at += n;
            return n;
        },
        mediaFolder);
}

ImportedKey ImportSddFile(const std::string& path) {
    long long size = 0;
    const int fd = keyformat::OpenRegularFile(path, kMostFileBytes, size);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const auto read = [&](char* buffer, std::size_t most) -> std::size_t {
        for (;;) {
            const ssize_t got = ::read(fd, buffer, most);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) throw keyformat::FileError::FromErrno(path, errno);
        }
    };
    try {
        return ImportSdd(read, platform::FolderOf(path));
    } catch (const SddError& error) {
        throw keyformat::FileError(
            path,
            error.line() > 0
                ? Args(platform::Translate("SddImport", "not an SDD file: line %1, column %2: %3"),
                       {std::to_string(error.line()), std::to_string(error.column()), error.what()})
                : Arg(platform::Translate("SddImport", "not an SDD file: %1"), error.what()));
    }
}

}  // namespace kivoedit
