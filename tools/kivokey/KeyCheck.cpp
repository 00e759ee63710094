#include "KeyCheck.h"

#include <cstdint>
#include <vector>

#include "Util.h"
#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/RecordFile.h"
#include "keyformat/Text.h"
#include "platform/Files.h"

namespace kivokey {

namespace {

using keyformat::RecordFile;

std::string Num(int index) { return std::to_string(index + 1); }

class Checker {
public:
    explicit Checker(std::vector<Problem>& problems) : problems_(problems) {}

    void Add(const std::string& kind, const std::string& message, int taxon = -1, int state = -1,
             int otherTaxon = -1) {
        problems_.push_back({kind, message, taxon, otherTaxon, state});
    }

    std::string TaxonName(int t) { return "taxon " + Num(t) + " (" + keyformat::SplitTaxonText(Util::ReadTaxonText(t)).scientific + ")"; }
    std::string StateName(int s) { return "state " + Num(s) + " (" + Util::ReadStateText(s) + ")"; }

    // The name of a key file as it is on disk.
    static std::string OnDisk(const std::string& name) { return platform::NameOf(platform::ResolveCase(name)); }

    void FileSizes() {
        const int taxonRecord = Util::LongNames() ? 80 : 40;
        RecordFile taxa, states;
        taxa.Open(platform::ResolveCase(Util::TaxonFileName()), taxonRecord);
        states.Open(platform::ResolveCase(Util::StateFileName()), keyformat::kStateRecordSize);
        // The data file stays open for the pass over the codes.
        data_.Open(platform::ResolveCase(Util::DataFileName()), keyformat::kDataRecordSize);
        for (const RecordFile* file : {&taxa, &states, &data_}) {
            const long long partial = file->byteSize() % file->recordSize();
            if (partial != 0) {
                Add("size", platform::NameOf(file->path()) + " ends with a partial record of " +
                                std::to_string(partial) + " bytes");
            }
        }
        dataRecords_ = data_.recordCount();
        const long long needed = static_cast<long long>(Util::StateCount()) * Util::RecordsPerState();
        if (Util::TaxonCount() > 0 && dataRecords_ < needed) {
            Add("size", OnDisk(Util::DataFileName()) + " holds " + std::to_string(dataRecords_) +
                            " records; " + std::to_string(Util::StateCount()) + " states of " +
                            std::to_string(Util::TaxonCount()) + " taxa need " + std::to_string(needed));
        } else if (dataRecords_ > needed) {
            Add("size", OnDisk(Util::DataFileName()) + " holds " + std::to_string(dataRecords_ - needed) +
                            " records more than the counts use");
        }
    }

    // The states whose records are all there; the rest were reported with the sizes.
    int ReadableStates() const {
        if (Util::TaxonCount() == 0) return Util::StateCount();
        return static_cast<int>(std::min<long long>(Util::StateCount(), dataRecords_ / Util::RecordsPerState()));
    }

    void Texts() {
        const int taxonWidth = Util::LongNames() ? 80 : 40;
        for (int t = 0; t < Util::TaxonCount(); ++t) {
            const std::string text = Util::ReadTaxonText(t);
            if (static_cast<int>(text.size()) >= taxonWidth) {
                Add("text", TaxonName(t) + " fills its whole " + std::to_string(taxonWidth) +
                                "-character record and may have been cut", t);
            }
            if (!text.empty() && text[0] == keyformat::kLongNameMarker) {
                Add("text", TaxonName(t) + " begins with \"$\"; a short-name key is then read as a long-name one", t);
            }
        }
        for (int s = 0; s < Util::StateCount(); ++s) {
            if (Util::ReadStateText(s).size() >= 80) {
                Add("text", StateName(s) + " fills its whole 80-character record and may have been cut", -1, s);
            }
        }
    }

    void CodesAndSeparation() {
        const int taxa = Util::TaxonCount(), states = ReadableStates();
        const std::size_t words = (static_cast<std::size_t>(states) + 63) / 64;
        plus_.assign(static_cast<std::size_t>(taxa) * words, 0);
        minus_.assign(static_cast<std::size_t>(taxa) * words, 0);
        words_ = words;
        for (int s = 0; s < states; ++s) {
            bool anyHas = false, anyLacks = false;
            for (int t = 0; t < taxa; ++t) {
                auto position = keyformat::CellPositionOf(s, t, Util::RecordsPerState());
                const char byte = data_.RecordData(position.record)[position.offset];
                if (!keyformat::IsCodeByte(byte)) {
                    Add("code", StateName(s) + ", " + TaxonName(t) + ": code byte " + Describe(byte) +
                                    " is not one of + - * ? and reads as unknown", t, s);
                }
                const auto cell = keyformat::CellFromByte(byte);
                anyHas |= cell == keyformat::ccPresent || cell == keyformat::ccBoth;
                anyLacks |= cell == keyformat::ccAbsent;
                const std::uint64_t bit = std::uint64_t{1} << (s % 64);
                if (cell == keyformat::ccPresent) plus_[t * words + s / 64] |= bit;
                if (cell == keyformat::ccAbsent) minus_[t * words + s / 64] |= bit;
            }
            if (taxa > 0 && !anyHas) Add("separates-nothing", StateName(s) + ": no taxon has it", -1, s);
            else if (taxa > 0 && !anyLacks) Add("separates-nothing", StateName(s) + ": every taxon may have it", -1, s);
        }
    }

    // Two taxa are separated by a state where one is "+" and the other "-".
    void Pairs() {
        const int taxa = Util::TaxonCount();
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
                if (!separated) Add("pair", TaxonName(a) + " and " + TaxonName(b) + ": no state separates them", a, -1, b);
            }
        }
    }

    void Index() {
        if (Util::IndexFileName().empty()) return;
        keyformat::IndexDefinition index = keyformat::ReadIndexFile(platform::ResolveCase(Util::IndexFileName()), Util::StateCount());
        for (const std::string& problem : index.problems) Add("index", OnDisk(Util::IndexFileName()) + ": " + problem);
        for (const keyformat::IndexEntry& entry : index.entries) {
            if (entry.hasImage) Picture(entry.image, "index button \"" + entry.caption + "\"", -1);
        }
    }

    void Companions() {
        for (int t = 0; t < Util::TaxonCount(); ++t) {
            keyformat::TaxonParts parts = keyformat::SplitTaxonText(Util::ReadTaxonText(t));
            if (parts.hasNotes && !Inside(parts.notes)) {
                Add("notes", TaxonName(t) + ": notes file \"" + parts.notes + "\" is not in the key's folder", t);
            } else if (parts.hasNotes && !platform::FileExists(parts.notes)) {
                Add("notes", TaxonName(t) + ": notes file \"" + parts.notes + "\" is missing", t);
            }
            if (parts.hasImage) Picture(parts.image, TaxonName(t), t);
        }
    }

private:
    // Pictures are the reference in upper case with ".JPG", or a numbered ".GIF" series.
    void Picture(const std::string& reference, const std::string& owner, int taxon) {
        std::string upper = reference;
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        if (!Inside(reference)) {
            Add("picture", owner + ": picture \"" + reference + "\" is not in the key's folder", taxon);
        } else if (!platform::FileExists(upper + ".JPG") && !platform::FileExists(reference + "01.GIF")) {
            Add("picture", owner + ": neither " + upper + ".JPG nor " + reference + "01.GIF exists", taxon);
        }
    }

    static bool Inside(const std::string& name) {
        if (name.empty() || name[0] == '/') return false;
        std::size_t start = 0;
        while (start <= name.size()) {
            std::size_t end = name.find('/', start);
            if (name.substr(start, end == std::string::npos ? std::string::npos : end - start) == "..") return false;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return true;
    }

    static std::string Describe(char byte) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0x21 && b < 0x7F) return std::string("\"") + byte + "\"";
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", b);
        return hex;
    }

    std::vector<Problem>& problems_;
    RecordFile data_;
    long long dataRecords_ = 0;
    std::vector<std::uint64_t> plus_, minus_;
    std::size_t words_ = 0;
};

}  // namespace

std::vector<Problem> CheckOpenKey() {
    std::vector<Problem> problems;
    Checker checker(problems);
    checker.FileSizes();
    checker.Texts();
    checker.CodesAndSeparation();
    checker.Pairs();
    checker.Index();
    checker.Companions();
    return problems;
}

}  // namespace kivokey
