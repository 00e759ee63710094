#include "kivoedit/exchange/DeltaDataSet.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "kivoedit/exchange/DeltaDirectives.h"
#include "kivoedit/exchange/DeltaText.h"
#include "platform/Translate.h"

namespace kivoedit::delta {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A whole positive number of up to nine digits, or nothing.
std::optional<int> Number(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    const int n = std::atoi(text.c_str());
    return n > 0 ? std::optional<int>(n) : std::nullopt;
}

// "n" or "a-b" (a <= b).
std::optional<std::pair<int, int>> Range(const std::string& text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        const auto n = Number(text);
        if (!n) return std::nullopt;
        return std::make_pair(*n, *n);
    }
    const auto a = Number(text.substr(0, dash)), b = Number(text.substr(dash + 1));
    if (!a || !b || *a > *b) return std::nullopt;
    return std::make_pair(*a, *b);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The blank-separated words of a directive's data, its comments removed.
std::vector<std::string> Words(std::string_view data) {
    std::istringstream in(WithoutComments(data));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Calls `each` with every part of a list that starts with "#" (at the start or after a blank,
// outside comments), without the "#", one at a time.
template <typename Each>
void ForEachHashPart(std::string_view data, Each each) {
    int depth = 0;
    std::size_t start = std::string::npos;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
        else if (c == '#' && depth == 0 && (i == 0 || IsBlank(data[i - 1]))) {
            if (start != std::string::npos) each(std::string(data.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (start != std::string::npos) each(std::string(data.substr(start)));
}

// Where the "/" that ends a text stands (outside comments, followed by a blank or the end),
// searching from `from`; npos when none.
std::size_t EndingSlash(const std::string& text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
        else if (c == '/' && depth == 0 && (i + 1 == text.size() || IsBlank(text[i + 1])))
            return i;
    }
    return std::string::npos;
}

std::size_t SkipBlanks(const std::string& text, std::size_t i) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i;
}

// Reads "n." at `i`: the number, and `i` moved past the dot.
std::optional<int> NumberAndDot(const std::string& text, std::size_t& i) {
    std::size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end == i || end >= text.size() || text[end] != '.') return std::nullopt;
    const auto n = Number(text.substr(i, end - i));
    if (n) i = end + 1;
    return n;
}

// A report line for a word or an entry that cannot be read, after the place it was found.
std::string CannotBeRead(const std::string& where, const std::string& what) {
    return platform::Args(platform::Translate("DeltaImport", "%1: \"%2\" cannot be read; ignored"),
                          {where, what});
}

class Reader {
public:
    Reader(DataSet& set, const std::string (&names)[3]) : set_(set), names_(names) {}

    void ReadSpecs(const std::string& text);
    void ReadChars(const std::string& text);
    long long ReadItems(const std::string& text, const std::function<bool(Item&&)>& take);

private:
    void Report(const std::string& line) { set_.report.Add(line); }
    Character* CharacterAt(int number, const std::string& where);
    template <typename Apply>
    void ForEachEntry(const Directive* directive, const std::string& where, Apply apply);
    void ReadTypes(const Directive* directive);
    void ReadStateCounts(const Directive* directive);
    void ReadImplicitValues(const Directive* directive);
    void ReadDependencies(const Directive* directive);
    void ReadCharacter(const std::string& part);
    bool ReadItem(const std::string& part, long long number, Item& item);
    void TakeShow(const std::vector<Directive>& directives);
    void TakeHeadings(const std::vector<Directive>& directives, const std::string& file);

    DataSet& set_;
    const std::string (&names_)[3];
};

Character* Reader::CharacterAt(int number, const std::string& where) {
    if (number >= 1 && number <= static_cast<int>(set_.characters.size()))
        return &set_.characters[number - 1];
    // Characters beyond those read were reported once, as a whole.
    if (number >= 1 && number <= set_.declaredCharacters) return nullptr;
    Report(platform::Args(
        platform::Translate("DeltaImport", "%1: character %2 does not exist; ignored"),
        {where, std::to_string(number)}));
    return nullptr;
}

// Calls apply(first, last, value) for each "range,value" entry of the directive.
template <typename Apply>
void Reader::ForEachEntry(const Directive* directive, const std::string& where, Apply apply) {
    if (!directive) return;
    for (const std::string& word : Words(directive->data)) {
        const std::size_t comma = word.find(',');
        const auto range = comma == std::string::npos ? std::nullopt : Range(word.substr(0, comma));
        if (!range || !apply(range->first, range->second, word.substr(comma + 1))) {
            Report(CannotBeRead(where, word));
        }
    }
}

void Reader::ReadTypes(const Directive* directive) {
    const std::string where = "specs, *CHARACTER TYPES";
    ForEachEntry(directive, where, [&](int first, int last, const std::string& value) {
        static const std::pair<const char*, CharacterType> types[] = {
            {"UM", CharacterType::UnorderedMultistate},
            {"OM", CharacterType::OrderedMultistate},
            {"IN", CharacterType::Integer},
            {"RN", CharacterType::Real},
            {"TE", CharacterType::Text}};
        for (const auto& [code, type] : types) {
            if (value != code) continue;
            for (int c = first; c <= last; ++c) {
                if (Character* character = CharacterAt(c, where)) character->type = type;
            }
            return true;
        }
        return false;
    });
}

void Reader::ReadStateCounts(const Directive* directive) {
    const std::string where = "specs, *NUMBERS OF STATES";
    ForEachEntry(directive, where, [&](int first, int last, const std::string& value) {
        const auto count = Number(value);
        if (!count) return false;
        for (int c = first; c <= last; ++c) {
            if (Character* character = CharacterAt(c, where)) character->declaredStates = *count;
        }
        return true;
    });
}

void Reader::ReadImplicitValues(const Directive* directive) {
    const std::string where = "specs, *IMPLICIT VALUES";
    ForEachEntry(directive, where, [&](int first, int last, const std::string& value) {
        // "i:j" gives a second value for other programs; the first is the implicit value.
        const auto state = Number(value.substr(0, value.find(':')));
        if (!state) return false;
        for (int c = first; c <= last; ++c) {
            if (Character* character = CharacterAt(c, where)) character->implicitValue = *state;
        }
        return true;
    });
}

void Reader::ReadDependencies(const Directive* directive) {
    const std::string where = "specs, *DEPENDENT CHARACTERS";
    ForEachEntry(directive, where, [&](int first, int last, const std::string& value) {
        // c,s1/s2:d1:d2-d3
        std::vector<std::string> parts = Split(value, ':');
        if (first != last || parts.size() < 2) return false;
        Dependency dependency;
        dependency.controlling = first;
        for (const std::string& s : Split(parts[0], '/')) {
            const auto states = Range(s);
            if (!states) return false;
            for (int state = states->first; state <= states->second; ++state)
                dependency.states.insert(state);
        }
        for (std::size_t k = 1; k < parts.size(); ++k) {
            const auto dependents = Range(parts[k]);
            if (!dependents) return false;
            for (int d = dependents->first; d <= dependents->second; ++d) {
                if (CharacterAt(d, where)) dependency.dependents.push_back(d);
            }
        }
        if (CharacterAt(first, where)) set_.dependencies.push_back(dependency);
        return true;
    });
}

void Reader::TakeShow(const std::vector<Directive>& directives) {
    const Directive* show = FindDirective(directives, "SHOW");
    if (!show || !set_.show.empty()) return;
    std::string text = CollapseBlanks(show->data);
    if (!text.empty() && text.front() == '~') text = CollapseBlanks(text.substr(1));
    set_.show = text;
}

// "#n. heading/" entries; the first file that has the directive gives them.
void Reader::TakeHeadings(const std::vector<Directive>& directives, const std::string& file) {
    const Directive* headings = FindDirective(directives, "CHARACTER HEADINGS");
    if (!headings || !set_.headings.empty()) return;
    const std::string where = file + ", *CHARACTER HEADINGS";
    // The first heading of each character, in character order; a file that repeats one holds
    // no more than one per character.
    std::vector<std::optional<std::string>> byCharacter(set_.characters.size());
    ForEachHashPart(headings->data, [&](const std::string& part) {
        std::size_t i = SkipBlanks(part, 0);
        const auto number = NumberAndDot(part, i);
        const std::size_t slash = number ? EndingSlash(part, i) : std::string::npos;
        if (!number || slash == std::string::npos) {
            Report(CannotBeRead(where, "#" + CollapseBlanks(part.substr(0, 20))));
            return;
        }
        if (!CharacterAt(*number, where)) return;
        std::optional<std::string>& heading = byCharacter[static_cast<std::size_t>(*number - 1)];
        if (heading) {
            Report(
                platform::Args(platform::Translate(
                                   "DeltaImport", "%1: a second heading for character %2; ignored"),
                               {where, std::to_string(*number)}));
            return;
        }
        heading = part.substr(i, slash - i);
    });
    for (std::size_t c = 0; c < byCharacter.size(); ++c) {
        if (byCharacter[c]) set_.headings.push_back({static_cast<int>(c) + 1, *byCharacter[c]});
    }
}

void Reader::ReadSpecs(const std::string& text) {
    const std::vector<Directive> directives = SplitDirectives(text);
    const Directive* count = FindDirective(directives, "NUMBER OF CHARACTERS");
    const std::vector<std::string> words = count ? Words(count->data) : std::vector<std::string>{};
    const auto n = words.size() == 1 ? Number(words[0]) : std::nullopt;
    if (!n) {
        throw NotDelta{names_[0], platform::Translate("DeltaImport",
                                                      "no *NUMBER OF CHARACTERS with a number")};
    }
    set_.declaredCharacters = *n;
    if (*n > kMostCharacters) {
        Report(platform::Args(
            platform::Translate(
                "DeltaImport",
                "characters %1 to %2: beyond the %3 characters an import reads; skipped"),
            {std::to_string(kMostCharacters + 1), std::to_string(*n),
             std::to_string(kMostCharacters)}));
    }
    set_.characters.resize(static_cast<std::size_t>(std::min(*n, kMostCharacters)));
    ReadTypes(FindDirective(directives, "CHARACTER TYPES"));
    ReadStateCounts(FindDirective(directives, "NUMBERS OF STATES"));
    ReadImplicitValues(FindDirective(directives, "IMPLICIT VALUES"));
    ReadDependencies(FindDirective(directives, "DEPENDENT CHARACTERS"));
    TakeShow(directives);
    TakeHeadings(directives, "specs");
}

void Reader::ReadCharacter(const std::string& part) {
    std::size_t i = SkipBlanks(part, 0);
    const auto number = NumberAndDot(part, i);
    if (!number) {
        Report(platform::Arg(
            platform::Translate("DeltaImport", "chars: \"%1\" has no character number; ignored"),
            "#" + CollapseBlanks(part.substr(0, 20))));
        return;
    }
    // The place for a report line, worded only when there is one.
    const auto where = [&number] {
        return platform::Arg(platform::Translate("DeltaImport", "chars, character %1"), *number);
    };
    Character* character = CharacterAt(*number, "chars");
    if (!character) return;
    const std::size_t slash = EndingSlash(part, i);
    if (character->listed) {
        Report(platform::Arg(platform::Translate("DeltaImport", "%1: listed again; ignored"),
                             where()));
        return;
    }
    character->listed = true;
    character->feature = part.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
    if (slash == std::string::npos) return;
    if (character->type == CharacterType::Integer || character->type == CharacterType::Real) {
        const std::size_t start = SkipBlanks(part, slash + 1);
        const std::size_t end = EndingSlash(part, start);
        if (end != std::string::npos) character->unit = part.substr(start, end - start);
        return;
    }
    if (!character->Multistate()) return;
    for (i = SkipBlanks(part, slash + 1); i < part.size(); i = SkipBlanks(part, i)) {
        const auto state = NumberAndDot(part, i);
        const std::size_t end = EndingSlash(part, i);
        if (!state || end == std::string::npos) {
            Report(platform::Args(
                platform::Translate("DeltaImport",
                                    "%1: the text after state %2 cannot be read; ignored"),
                {where(), std::to_string(character->states.size())}));
            return;
        }
        if (*state != static_cast<int>(character->states.size()) + 1) {
            Report(platform::Args(
                platform::Translate("DeltaImport", "%1: state %2 is out of order; ignored"),
                {where(), std::to_string(*state)}));
        } else {
            character->states.push_back(part.substr(i, end - i));
        }
        i = end + 1;
    }
}

void Reader::ReadChars(const std::string& text) {
    const std::vector<Directive> directives = SplitDirectives(text);
    const Directive* list = FindDirective(directives, "CHARACTER LIST");
    if (!list) throw NotDelta{names_[1], platform::Translate("DeltaImport", "no *CHARACTER LIST")};
    ForEachHashPart(list->data, [this](const std::string& part) { ReadCharacter(part); });
    TakeShow(directives);
    TakeHeadings(directives, "chars");
}

// Reads item `number` (from 1) into `item`; false when it cannot be read (reported).
bool Reader::ReadItem(const std::string& part, long long number, Item& item) {
    // The place for a report line, worded only when there is one.
    const auto where = [number] {
        return platform::Arg(platform::Translate("DeltaImport", "item %1"), number);
    };
    const std::size_t slash = EndingSlash(part, 0);
    if (slash == std::string::npos) {
        Report(platform::Arg(
            platform::Translate("DeltaImport", "%1: no \"/\" ends its name; skipped"), where()));
        return false;
    }
    item.name = part.substr(0, slash);
    item.attributes.clear();
    // The first attribute of each character counts; later ones are ignored.
    std::vector<bool> given(set_.characters.size(), false);
    int depth = 0;
    std::string word;
    const auto takeWord = [&]() {
        if (word.empty()) return;
        std::size_t end = 0;
        while (end < word.size() && std::isdigit(static_cast<unsigned char>(word[end]))) ++end;
        const auto character = Number(word.substr(0, end));
        // Comments may stand between the number and its comma.
        std::size_t rest = end;
        while (rest < word.size() && word[rest] == '<') {
            int d = 0;
            do {
                if (word[rest] == '<')
                    ++d;
                else if (word[rest] == '>')
                    --d;
                ++rest;
            } while (rest < word.size() && d > 0);
        }
        if (!character || (rest < word.size() && word[rest] != ',')) {
            Report(CannotBeRead(where(), word));
        } else if (*character > set_.declaredCharacters) {
            Report(platform::Args(
                platform::Translate("DeltaImport",
                                    "character %1, %2: the character does not exist; ignored"),
                {std::to_string(*character), where()}));
        } else if (*character <= static_cast<int>(given.size()) && !given[*character - 1]) {
            given[*character - 1] = true;
            const bool hasValue = rest < word.size();
            item.attributes.push_back({*character, hasValue, hasValue ? word.substr(rest + 1) : "",
                                       word.substr(end, rest - end)});
        }
        word.clear();
    };
    for (std::size_t i = slash + 1; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
        if (depth == 0 && IsBlank(c))
            takeWord();
        else
            word += c;
    }
    takeWord();
    return true;
}

long long Reader::ReadItems(const std::string& text, const std::function<bool(Item&&)>& take) {
    const std::vector<Directive> directives = SplitDirectives(text);
    const Directive* descriptions = FindDirective(directives, "ITEM DESCRIPTIONS");
    if (!descriptions) {
        throw NotDelta{names_[2], platform::Translate("DeltaImport", "no *ITEM DESCRIPTIONS")};
    }
    long long count = 0;
    bool taking = true;
    Item item;
    ForEachHashPart(descriptions->data, [&](const std::string& part) {
        // Past the editor's limit an item is only counted: its name has to end it.
        if (!taking) {
            count += EndingSlash(part, 0) != std::string::npos;
            return;
        }
        if (!ReadItem(part, count + 1, item)) return;
        ++count;
        taking = take(std::move(item));
        item = Item();
    });
    TakeShow(directives);
    TakeHeadings(directives, "items");
    return count;
}

}  // namespace

DataSet ParseCharacters(const std::string& specs, const std::string& chars,
                        const std::string (&names)[3], ImportReport report) {
    DataSet set;
    set.report = std::move(report);
    Reader reader(set, names);
    reader.ReadSpecs(specs);
    reader.ReadChars(chars);
    return set;
}

long long ReadItems(const std::string& items, const std::string& name, DataSet& set,
                    const std::function<bool(Item&&)>& take) {
    const std::string names[3] = {"", "", name};
    return Reader(set, names).ReadItems(items, take);
}

DataSet ParseDataSet(const std::string& specs, const std::string& chars, const std::string& items,
                     const std::string (&names)[3]) {
    DataSet set = ParseCharacters(specs, chars, names);
    ReadItems(items, names[2], set, [&set](Item&& item) {
        set.items.push_back(std::move(item));
        return true;
    });
    return set;
}

}  // namespace kivoedit::delta
