#include "kivoedit/model/KeyCheck.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "keyformat/FileError.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivoedit/model/TaxonNameMeaning.h"
#include "platform/JpegHeader.h"
#include "platform/KeyReference.h"
#include "platform/Translate.h"

namespace kivoedit {

namespace {

using platform::Args;

// The kinds of problem, for the catalogues.
[[maybe_unused]] const char* const kKinds[] = {
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "text"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "duplicate"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "code"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "unknown"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "separates-nothing"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "pair"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "index"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "notes"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "picture"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "numeric"),
    KIVO_TRANSLATE_NOOP("KeyProblemKind", "size"),
};

// A new key, all unknown, has every pair unseparated: beyond this many the rest are counted.
constexpr long long kMostListedPairs = 10000;

std::string Num(int index) {
    return std::to_string(index + 1);
}

// Lower-case, blanks at either end dropped: two names that differ only so are the same name.
std::string NameKey(const std::string& name) {
    std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return keyformat::AsciiLower(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

// What is wrong with a companion file that cannot be opened as KivoWin opens it, to follow its
// name; `cap` is the most bytes KivoWin reads of it.
std::string FileFaultText(int errorNumber, const std::string& description, long long cap) {
    if (errorNumber == EISDIR) return platform::Translate("KeyCheck", "is a directory");
    if (errorNumber == EFBIG) {
        return platform::Arg(
            platform::Translate("KeyCheck", "is larger than the %1 MB KivoWin reads"),
            cap / (1024 * 1024));
    }
    if (errorNumber == 0 &&
        (description == keyformat::kNotARegularFile ||
         description == platform::Translate("FileError", keyformat::kNotARegularFile)))
        return platform::Translate("KeyCheck", "is not a regular file");
    return platform::Arg(platform::Translate("KeyCheck", "cannot be read: %1"), description);
}

std::string PictureFaultText(const jpeg::PictureLook& look) {
    const std::string size = std::to_string(look.width) + " x " + std::to_string(look.height);
    switch (look.fault) {
        case jpeg::PictureFault::None:
            return "";
        case jpeg::PictureFault::Unreadable:
            return FileFaultText(look.errorNumber, look.detail, jpeg::kMaxFileBytes);
        case jpeg::PictureFault::NotJpeg:
            return platform::Translate("KeyCheck", "is not a JPEG picture");
        case jpeg::PictureFault::BadHeader:
            return platform::Arg(
                platform::Translate("KeyCheck", "cannot be read as a JPEG picture: %1"),
                look.detail);
        case jpeg::PictureFault::TooManyPixels:
            return Args(platform::Translate(
                            "KeyCheck", "has %1 pixels, more than the %2 million KivoWin shows"),
                        {size, std::to_string(jpeg::kMaxSourcePixels / 1000000)});
        case jpeg::PictureFault::ProgressiveTooLarge:
            return platform::Arg(
                platform::Translate("KeyCheck",
                                    "is a progressive picture of %1 pixels, which needs more "
                                    "memory than KivoWin gives a picture"),
                size);
        case jpeg::PictureFault::CutShort:
            return platform::Translate("KeyCheck", "is cut short");
    }
    return "";
}

std::string Describe(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 0x21 && b < 0x7F) return std::string("\"") + byte + "\"";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", b);
    return hex;
}

class Checker {
public:
    Checker(const KeyCheckSubject& key, std::vector<KeyProblem>& problems)
        : key_(key), problems_(problems) {}

    void Run() {
        Texts();
        DuplicateNames();
        CellsAndSeparation();
        NumericCharacters();
        Pairs();
        Index();
        Companions();
    }

private:
    int Taxa() const { return static_cast<int>(key_.taxonTexts.size()); }
    int States() const { return static_cast<int>(key_.stateTexts.size()); }

    void Add(const std::string& kind, const std::string& message, int taxon = -1, int state = -1,
             int otherTaxon = -1) {
        problems_.push_back({kind, message, taxon, otherTaxon, state});
    }

    std::string ScientificName(int t) const {
        return keyformat::SplitTaxonText(key_.taxonTexts[t]).scientific;
    }
    std::string TaxonName(int t) const {
        return Args(platform::Translate("KeyCheck", "taxon %1 (%2)"), {Num(t), ScientificName(t)});
    }
    std::string StateName(int s) const {
        return Args(platform::Translate("KeyCheck", "state %1 (%2)"), {Num(s), key_.stateTexts[s]});
    }

    void Texts() {
        const int taxonWidth = key_.longNames ? 80 : 40;
        for (int t = 0; t < Taxa(); ++t) {
            const std::string& text = key_.taxonTexts[t];
            if (static_cast<int>(text.size()) >= taxonWidth) {
                Add("text", FillsItsRecord(TaxonName(t), taxonWidth), t);
            }
            if (!text.empty() && text[0] == keyformat::kLongNameMarker) {
                Add("text",
                    platform::Arg(platform::Translate(
                                      "KeyCheck",
                                      "%1 begins with \"$\"; a short-name key is then read as a "
                                      "long-name one"),
                                  TaxonName(t)),
                    t);
            }
        }
        for (int s = 0; s < States(); ++s) {
            if (key_.stateTexts[s].size() >= 80) {
                Add("text", FillsItsRecord(StateName(s), 80), -1, s);
            }
        }
    }

    static std::string FillsItsRecord(const std::string& name, int width) {
        return Args(platform::Translate(
                        "KeyCheck", "%1 fills its whole %2-character record and may have been cut"),
                    {name, std::to_string(width)});
    }

    // A taxon or state named as an earlier one (blank names are left to the author's other checks).
    void DuplicateNames() {
        std::map<std::string, int> taxa, states;
        for (int t = 0; t < Taxa(); ++t) {
            const std::string key = NameKey(ScientificName(t));
            if (key.empty()) continue;
            auto [first, isNew] = taxa.emplace(key, t);
            if (!isNew)
                Add("duplicate",
                    Args(platform::Translate("KeyCheck", "%1 has the name of taxon %2"),
                         {TaxonName(t), Num(first->second)}),
                    t, -1, first->second);
        }
        for (int s = 0; s < States(); ++s) {
            const std::string key = NameKey(key_.stateTexts[s]);
            if (key.empty()) continue;
            auto [first, isNew] = states.emplace(key, s);
            if (!isNew)
                Add("duplicate",
                    Args(platform::Translate("KeyCheck", "%1 has the text of state %2"),
                         {StateName(s), Num(first->second)}),
                    -1, s);
        }
    }

    void CellsAndSeparation() {
        const int taxa = Taxa(), states = key_.readableStates;
        words_ = (static_cast<std::size_t>(states) + 63) / 64;
        plus_.assign(static_cast<std::size_t>(taxa) * words_, 0);
        minus_.assign(static_cast<std::size_t>(taxa) * words_, 0);
        std::vector<bool> taxonKnown(static_cast<std::size_t>(taxa), false);
        for (int s = 0; s < states; ++s) {
            bool anyHas = false, anyLacks = false, anyKnown = false;
            for (int t = 0; t < taxa; ++t) {
                const char byte = key_.cellByte(t, s);
                if (!keyformat::IsCodeByte(byte)) {
                    Add("code",
                        Args(platform::Translate(
                                 "KeyCheck",
                                 "%1, %2: code byte %3 is not one of + - * ? and reads as unknown"),
                             {StateName(s), TaxonName(t), Describe(byte)}),
                        t, s);
                }
                const auto cell = keyformat::CellFromByte(byte);
                anyHas |= cell == keyformat::ccPresent || cell == keyformat::ccBoth;
                anyLacks |= cell == keyformat::ccAbsent;
                if (cell != keyformat::ccUnknown) anyKnown = true, taxonKnown[t] = true;
                const std::uint64_t bit = std::uint64_t{1} << (s % 64);
                if (cell == keyformat::ccPresent) plus_[t * words_ + s / 64] |= bit;
                if (cell == keyformat::ccAbsent) minus_[t * words_ + s / 64] |= bit;
            }
            if (taxa > 0 && !anyKnown)
                Add("unknown",
                    platform::Arg(platform::Translate("KeyCheck", "%1: no taxon's cell is known"),
                                  StateName(s)),
                    -1, s);
            if (taxa > 0 && !anyHas)
                Add("separates-nothing",
                    platform::Arg(platform::Translate("KeyCheck", "%1: no taxon has it"),
                                  StateName(s)),
                    -1, s);
            else if (taxa > 0 && !anyLacks)
                Add("separates-nothing",
                    platform::Arg(platform::Translate("KeyCheck", "%1: every taxon may have it"),
                                  StateName(s)),
                    -1, s);
        }
        for (int t = 0; t < taxa && states > 0; ++t) {
            if (!taxonKnown[t]) {
                Add("unknown",
                    platform::Arg(platform::Translate("KeyCheck", "%1: no cell of it is known"),
                                  TaxonName(t)),
                    t);
            }
        }
    }

    int Numerics() const {
        return key_.numeric ? static_cast<int>(key_.numeric->characters.size()) : 0;
    }

    // Each numeric character that no taxon has a value for; the full ranges of the known values
    // for the pairs.
    void NumericCharacters() {
        const int taxa = Taxa();
        ranges_.assign(static_cast<std::size_t>(Numerics()), {});
        for (int c = 0; c < Numerics(); ++c) {
            const auto& values = key_.numeric->values[static_cast<std::size_t>(c)];
            auto& ranges = ranges_[static_cast<std::size_t>(c)];
            ranges.assign(static_cast<std::size_t>(taxa), FullRange{});
            bool anyKnown = false;
            for (int t = 0; t < taxa && t < static_cast<int>(values.size()); ++t) {
                const keyformat::NumericValue& value = values[static_cast<std::size_t>(t)];
                if (!value.IsKnown()) continue;
                anyKnown = true;
                ranges[static_cast<std::size_t>(t)] = {true, value.FullLow(), value.FullHigh()};
            }
            if (taxa > 0 && !anyKnown) {
                problems_.push_back(
                    {"unknown",
                     Args(platform::Translate(
                              "KeyCheck", "numeric character %1 (%2): no taxon's value is known"),
                          {Num(c), key_.numeric->characters[static_cast<std::size_t>(c)].name})});
                problems_.back().numeric = c;
            }
        }
    }

    // Whether a numeric character separates taxa a and b: both values known, full ranges apart.
    bool NumericSeparates(int a, int b) const {
        for (const auto& ranges : ranges_) {
            const FullRange& ra = ranges[static_cast<std::size_t>(a)];
            const FullRange& rb = ranges[static_cast<std::size_t>(b)];
            if (ra.known && rb.known && (ra.high < rb.low || rb.high < ra.low)) return true;
        }
        return false;
    }

    // Two taxa are separated by a state where one is "+" and the other "-": a bitset per taxon,
    // so that a pair costs a few words, not a pass over the states. Or by a numeric character.
    void Pairs() {
        const int taxa = Taxa();
        long long pairs = 0;
        for (int a = 0; a < taxa; ++a) {
            const std::uint64_t* plusA = &plus_[a * words_];
            const std::uint64_t* minusA = &minus_[a * words_];
            for (int b = a + 1; b < taxa; ++b) {
                const std::uint64_t* plusB = &plus_[b * words_];
                const std::uint64_t* minusB = &minus_[b * words_];
                std::uint64_t separated = 0;
                for (std::size_t w = 0; w < words_ && !separated; ++w) {
                    separated = (plusA[w] & minusB[w]) | (minusA[w] & plusB[w]);
                }
                if (separated || (!ranges_.empty() && NumericSeparates(a, b))) continue;
                if (++pairs <= kMostListedPairs) {
                    Add("pair",
                        Args(platform::Translate("KeyCheck", "%1 and %2: %3"),
                             {TaxonName(a), TaxonName(b), NoneSeparates()}),
                        a, -1, b);
                }
            }
        }
        if (pairs > kMostListedPairs) {
            Add("pair",
                platform::Arg(
                    Numerics() == 0
                        ? platform::Translate("KeyCheck",
                                              "%1 more pairs of taxa that no state separates")
                        : platform::Translate("KeyCheck",
                                              "%1 more pairs of taxa that no state or numeric "
                                              "character separates"),
                    pairs - kMostListedPairs));
        }
    }

    // What a pair lacks: no state, or with numeric characters neither a state nor one of them.
    std::string NoneSeparates() const {
        return Numerics() == 0 ? platform::Translate("KeyCheck", "no state separates them")
                               : platform::Translate(
                                     "KeyCheck", "no state or numeric character separates them");
    }

    void Index() {
        if (key_.index == nullptr) return;
        const keyformat::IndexDefinition& index = *key_.index;
        for (const std::string& problem : index.problems)
            Add("index",
                Args(platform::Translate("KeyCheck", "%1: %2"), {key_.indexFileName, problem}));
        std::map<int, int> buttonsInGroup;
        for (const keyformat::IndexEntry& entry : index.entries) {
            const int button = buttonsInGroup[entry.group]++;
            const std::size_t before = problems_.size();
            const std::string caption = index.CaptionOf(entry);
            if (entry.hasImage) {
                Picture(
                    entry.image,
                    platform::Arg(platform::Translate("KeyCheck", "index button \"%1\""), caption),
                    -1);
            }
            if (entry.ranges.empty()) {
                Add("index",
                    Args(platform::Translate("KeyCheck", "%1: index button \"%2\" lists no states"),
                         {key_.indexFileName, caption}));
            }
            for (std::size_t p = before; p < problems_.size(); ++p) {
                problems_[p].indexGroup = entry.group;
                problems_[p].indexButton = button;
            }
        }
        if (!index.entries.empty()) StatesInNoButton(index);
    }

    // Runs of states that no button of the index opens, one line a run.
    void StatesInNoButton(const keyformat::IndexDefinition& index) {
        std::vector<bool> covered(static_cast<std::size_t>(States()), false);
        for (const keyformat::IndexEntry& entry : index.entries) {
            for (const keyformat::IndexRange& range : entry.ranges) {
                for (int s = std::max(range.first, 0); s <= range.last && s < States(); ++s)
                    covered[s] = true;
            }
        }
        for (int s = 0; s < States();) {
            if (covered[s]) {
                ++s;
                continue;
            }
            int last = s;
            while (last + 1 < States() && !covered[last + 1]) ++last;
            const std::string text =
                last == s ? Args(platform::Translate("KeyCheck", "%1: %2 is in no index button"),
                                 {key_.indexFileName, StateName(s)})
                          : Args(platform::Translate("KeyCheck",
                                                     "%1: states %2-%3 are in no index button"),
                                 {key_.indexFileName, Num(s), Num(last)});
            Add("index", text, -1, s);
            s = last + 1;
        }
    }

    void Companions() {
        for (int t = 0; t < Taxa(); ++t) {
            keyformat::TaxonParts parts = keyformat::SplitTaxonText(key_.taxonTexts[t]);
            if (parts.hasNotes) Notes(parts.notes, t);
            if (parts.hasImage) Picture(parts.image, TaxonName(t), t);
        }
    }

    void Notes(const std::string& reference, int taxon) {
        const CompanionFile notes = FindNotesFile(key_.folder, reference);
        const std::initializer_list<std::string> file = {TaxonName(taxon), reference};
        if (notes.state == CompanionState::OutsideFolder) {
            Add("notes",
                Args(platform::Translate("KeyCheck",
                                         "%1: notes file \"%2\" is not in the key's folder"),
                     file),
                taxon);
        } else if (notes.state != CompanionState::Found) {
            Add("notes",
                Args(platform::Translate("KeyCheck", "%1: notes file \"%2\" is missing"), file),
                taxon);
        } else {
            try {
                long long size = 0;
                ::close(
                    keyformat::OpenRegularFile(notes.path, keyformat::kMaxNotesFileBytes, size));
            } catch (const keyformat::FileError& error) {
                Add("notes",
                    Args(platform::Translate("KeyCheck", "%1: notes file \"%2\" %3"),
                         {TaxonName(taxon), reference,
                          FileFaultText(error.errorNumber(), error.description(),
                                        keyformat::kMaxNotesFileBytes)}),
                    taxon);
            }
        }
    }

    // Pictures are the reference in upper case with ".JPG" and the numbered series
    // REFERENCE01.JPG, REFERENCE02.JPG, ... after it, or a numbered ".GIF" series. Each JPEG is
    // looked at as KivoWin's picture window takes it, from its header and its end.
    void Picture(const std::string& reference, const std::string& owner, int taxon) {
        const CompanionFile picture = FindPicture(key_.folder, reference);
        const std::vector<std::string> series = JpegSeries(reference);
        if (picture.state == CompanionState::OutsideFolder) {
            Add("picture",
                Args(platform::Translate("KeyCheck",
                                         "%1: picture \"%2\" is not in the key's folder"),
                     {owner, reference}),
                taxon);
        } else if (picture.state != CompanionState::Found && series.empty()) {
            Add("picture",
                Args(platform::Translate("KeyCheck", "%1: neither %2 nor %3 exists"),
                     {owner, keyref::ImageFileName(reference),
                      keyref::NumberedFileName(reference, 1, ".GIF", false)}),
                taxon);
        } else if (picture.isJpeg) {
            JudgeJpeg(picture.path, keyref::ImageFileName(reference), owner, taxon);
        }
        for (std::size_t k = 0; k < series.size(); ++k) {
            const int number = static_cast<int>(k) + 1;
            JudgeJpeg(series[k], keyref::NumberedFileName(reference, number, ".JPG", true), owner,
                      taxon);
        }
    }

    void JudgeJpeg(const std::string& path, const std::string& name, const std::string& owner,
                   int taxon) {
        const std::string fault = PictureFaultText(jpeg::LookAtPictureFile(path));
        if (!fault.empty()) {
            Add("picture",
                Args(platform::Translate("KeyCheck", "%1: picture %2 %3"), {owner, name, fault}),
                taxon);
        }
    }

    // The pictures of the numbered JPEG series that the picture window steps through.
    std::vector<std::string> JpegSeries(const std::string& reference) {
        std::vector<std::string> paths;
        for (int k = 1; k <= keyref::kMostSeriesPictures; ++k) {
            const std::string name = keyref::NumberedFileName(reference, k, ".JPG", true);
            if (!MayBeInFolder(name)) break;
            std::optional<std::string> path = keyref::Resolve(key_.folder, name);
            if (!path) break;
            paths.push_back(std::move(*path));
        }
        return paths;
    }

    // False when the key's folder has no entry of that name in any letter case. The folder is
    // listed once, so that the series most pictures do not have cost no lookup each.
    bool MayBeInFolder(const std::string& name) {
        if (name.find('/') != std::string::npos) return true;
        if (!folderListed_) {
            folderListed_ = true;
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(key_.folder, error))
                folderNames_.insert(keyformat::AsciiLower(entry.path().filename().string()));
        }
        return folderNames_.count(keyformat::AsciiLower(name)) > 0;
    }

    const KeyCheckSubject& key_;
    std::vector<KeyProblem>& problems_;
    std::vector<std::uint64_t> plus_, minus_;
    struct FullRange {
        bool known = false;
        double low = 0, high = 0;
    };
    std::vector<std::vector<FullRange>> ranges_;  // [numeric character][taxon]
    std::size_t words_ = 0;
    bool folderListed_ = false;
    std::set<std::string> folderNames_;
};

}  // namespace

std::string ShownKind(const std::string& kind) {
    return platform::Translate("KeyProblemKind", kind.c_str());
}

void CheckKey(const KeyCheckSubject& subject, std::vector<KeyProblem>& problems) {
    Checker(subject, problems).Run();
}

}  // namespace kivoedit
