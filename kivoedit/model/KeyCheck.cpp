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

namespace kivoedit {

namespace {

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
    if (errorNumber == EISDIR) return "is a directory";
    if (errorNumber == EFBIG)
        return "is larger than the " + std::to_string(cap / (1024 * 1024)) + " MB KivoWin reads";
    if (errorNumber == 0 && description == keyformat::kNotARegularFile)
        return "is not a regular file";
    return "cannot be read: " + description;
}

std::string PictureFaultText(const jpeg::PictureLook& look) {
    const std::string size = std::to_string(look.width) + " x " + std::to_string(look.height);
    switch (look.fault) {
        case jpeg::PictureFault::None:
            return "";
        case jpeg::PictureFault::Unreadable:
            return FileFaultText(look.errorNumber, look.detail, jpeg::kMaxFileBytes);
        case jpeg::PictureFault::NotJpeg:
            return "is not a JPEG picture";
        case jpeg::PictureFault::BadHeader:
            return "cannot be read as a JPEG picture: " + look.detail;
        case jpeg::PictureFault::TooManyPixels:
            return "has " + size + " pixels, more than the " +
                   std::to_string(jpeg::kMaxSourcePixels / 1000000) + " million KivoWin shows";
        case jpeg::PictureFault::ProgressiveTooLarge:
            return "is a progressive picture of " + size +
                   " pixels, which needs more memory than KivoWin gives a picture";
        case jpeg::PictureFault::CutShort:
            return "is cut short";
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
        return "taxon " + Num(t) + " (" + ScientificName(t) + ")";
    }
    std::string StateName(int s) const {
        return "state " + Num(s) + " (" + key_.stateTexts[s] + ")";
    }

    void Texts() {
        const int taxonWidth = key_.longNames ? 80 : 40;
        for (int t = 0; t < Taxa(); ++t) {
            const std::string& text = key_.taxonTexts[t];
            if (static_cast<int>(text.size()) >= taxonWidth) {
                Add("text",
                    TaxonName(t) + " fills its whole " + std::to_string(taxonWidth) +
                        "-character record and may have been cut",
                    t);
            }
            if (!text.empty() && text[0] == keyformat::kLongNameMarker) {
                Add("text",
                    TaxonName(t) +
                        " begins with \"$\"; a short-name key is then read as a long-name one",
                    t);
            }
        }
        for (int s = 0; s < States(); ++s) {
            if (key_.stateTexts[s].size() >= 80) {
                Add("text",
                    StateName(s) + " fills its whole 80-character record and may have been cut", -1,
                    s);
            }
        }
    }

    // A taxon or state named as an earlier one (blank names are left to the author's other checks).
    void DuplicateNames() {
        std::map<std::string, int> taxa, states;
        for (int t = 0; t < Taxa(); ++t) {
            const std::string key = NameKey(ScientificName(t));
            if (key.empty()) continue;
            auto [first, isNew] = taxa.emplace(key, t);
            if (!isNew)
                Add("duplicate", TaxonName(t) + " has the name of taxon " + Num(first->second), t,
                    -1, first->second);
        }
        for (int s = 0; s < States(); ++s) {
            const std::string key = NameKey(key_.stateTexts[s]);
            if (key.empty()) continue;
            auto [first, isNew] = states.emplace(key, s);
            if (!isNew)
                Add("duplicate", StateName(s) + " has the text of state " + Num(first->second), -1,
                    s);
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
                        StateName(s) + ", " + TaxonName(t) + ": code byte " + Describe(byte) +
                            " is not one of + - * ? and reads as unknown",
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
                Add("unknown", StateName(s) + ": no taxon's cell is known", -1, s);
            if (taxa > 0 && !anyHas)
                Add("separates-nothing", StateName(s) + ": no taxon has it", -1, s);
            else if (taxa > 0 && !anyLacks)
                Add("separates-nothing", StateName(s) + ": every taxon may have it", -1, s);
        }
        for (int t = 0; t < taxa && states > 0; ++t) {
            if (!taxonKnown[t]) Add("unknown", TaxonName(t) + ": no cell of it is known", t);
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
                    {"unknown", "numeric character " + Num(c) + " (" +
                                    key_.numeric->characters[static_cast<std::size_t>(c)].name +
                                    "): no taxon's value is known"});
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
                    Add("pair", TaxonName(a) + " and " + TaxonName(b) + ": " + NoneSeparates(), a,
                        -1, b);
                }
            }
        }
        if (pairs > kMostListedPairs) {
            Add("pair", std::to_string(pairs - kMostListedPairs) + " more pairs of taxa that " +
                            (Numerics() == 0 ? "no state separates"
                                             : "no state or numeric character separates"));
        }
    }

    // What a pair lacks: no state, or with numeric characters neither a state nor one of them.
    std::string NoneSeparates() const {
        return Numerics() == 0 ? "no state separates them"
                               : "no state or numeric character separates them";
    }

    void Index() {
        if (key_.index == nullptr) return;
        const keyformat::IndexDefinition& index = *key_.index;
        for (const std::string& problem : index.problems)
            Add("index", key_.indexFileName + ": " + problem);
        std::map<int, int> buttonsInGroup;
        for (const keyformat::IndexEntry& entry : index.entries) {
            const int button = buttonsInGroup[entry.group]++;
            const std::size_t before = problems_.size();
            const std::string caption = index.CaptionOf(entry);
            if (entry.hasImage) Picture(entry.image, "index button \"" + caption + "\"", -1);
            if (entry.ranges.empty())
                Add("index",
                    key_.indexFileName + ": index button \"" + caption + "\" lists no states");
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
            const std::string which =
                last == s ? StateName(s) + " is" : "states " + Num(s) + "-" + Num(last) + " are";
            Add("index", key_.indexFileName + ": " + which + " in no index button", -1, s);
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
        const std::string file = TaxonName(taxon) + ": notes file \"" + reference + "\" ";
        if (notes.state == CompanionState::OutsideFolder) {
            Add("notes", file + "is not in the key's folder", taxon);
        } else if (notes.state != CompanionState::Found) {
            Add("notes", file + "is missing", taxon);
        } else {
            try {
                long long size = 0;
                ::close(
                    keyformat::OpenRegularFile(notes.path, keyformat::kMaxNotesFileBytes, size));
            } catch (const keyformat::FileError& error) {
                Add("notes",
                    file + FileFaultText(error.errorNumber(), error.description(),
                                         keyformat::kMaxNotesFileBytes),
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
            Add("picture", owner + ": picture \"" + reference + "\" is not in the key's folder",
                taxon);
        } else if (picture.state != CompanionState::Found && series.empty()) {
            Add("picture",
                owner + ": neither " + keyref::ImageFileName(reference) + " nor " +
                    keyref::NumberedFileName(reference, 1, ".GIF", false) + " exists",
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
        if (!fault.empty()) Add("picture", owner + ": picture " + name + " " + fault, taxon);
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

void CheckKey(const KeyCheckSubject& subject, std::vector<KeyProblem>& problems) {
    Checker(subject, problems).Run();
}

}  // namespace kivoedit
