#include "tools/kivokey/KeyCheck.h"

#include <algorithm>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/KeyReader.h"
#include "keyformat/TextFile.h"
#include "kivoedit/model/KeyCheck.h"
#include "kivowin/engine/Util.h"
#include "platform/Files.h"
#include "platform/Translate.h"

namespace kivokey {

namespace {

using keyformat::RecordFile;
using platform::Args;

class Checker {
public:
    explicit Checker(std::vector<Problem>& problems) : problems_(problems) {}

    void Add(const std::string& kind, const std::string& message, int taxon = -1, int state = -1,
             int otherTaxon = -1) {
        problems_.push_back({kind, message, taxon, otherTaxon, state});
    }

    // The name of a key file as it is on disk.
    static std::string OnDisk(const std::string& name) {
        return platform::NameOf(Util::PathOf(name));
    }

    void FileSizes() {
        const keyformat::KeyReader& files = Util::ProgramKey().Reader();
        const long long needed = files.DataRecordsNeeded();
        for (const RecordFile* file : {&files.Taxa(), &files.States(), &files.Data()}) {
            const long long partial = file->byteSize() % file->recordSize();
            if (partial != 0) {
                Add("size", Args(platform::Translate("KeyCheck",
                                                     "%1 ends with a partial record of %2 bytes"),
                                 {platform::NameOf(file->path()), std::to_string(partial)}));
            }
        }
        dataRecords_ = files.Data().recordCount();
        if (Util::TaxonCount() > 0 && dataRecords_ < needed) {
            Add("size", Args(platform::Translate(
                                 "KeyCheck", "%1 holds %2 records; %3 states of %4 taxa need %5"),
                             {OnDisk(Util::DataFileName()), std::to_string(dataRecords_),
                              std::to_string(Util::StateCount()),
                              std::to_string(Util::TaxonCount()), std::to_string(needed)}));
        } else if (dataRecords_ > needed) {
            Add("size",
                Args(
                    platform::Translate("KeyCheck", "%1 holds %2 records more than the counts use"),
                    {OnDisk(Util::DataFileName()), std::to_string(dataRecords_ - needed)}));
        }
    }

    // The title file as KivoEdit and every export read it: one that they refuse is a problem
    // of the key, whatever KivoWin's store makes of the record files.
    void TitleFile() {
        const std::string refusal = TitleFileRefusal();
        if (!refusal.empty()) {
            Add("size", Args(platform::Translate(
                                 "KeyCheck",
                                 "%1: %2; KivoEdit and the exports refuse it (a title file holds "
                                 "at most %3 KB)"),
                             {OnDisk(Util::TitleFileName()), refusal,
                              std::to_string(keyformat::kMaxTitleFileBytes / 1024)}));
        }
    }

    // A numeric file that cannot be read: the programs open the key without its numeric
    // characters.
    void NumericFile() {
        const std::string& problem = Util::NumericProblem();
        if (!problem.empty()) Add("numeric", problem);
    }

    // The states whose records are all there; the rest were reported with the sizes.
    int ReadableStates() const {
        if (Util::TaxonCount() == 0) return Util::StateCount();
        const long long loaded = Util::ProgramKey().Reader().Data().loadedRecords();
        return static_cast<int>(
            std::min<long long>(Util::StateCount(), loaded / Util::RecordsPerState()));
    }

    // The author's checks over the key as the store reads it.
    void KeyContents() {
        kivoedit::KeyCheckSubject key;
        for (int t = 0; t < Util::TaxonCount(); ++t)
            key.taxonTexts.push_back(Util::ReadTaxonText(t));
        for (int s = 0; s < Util::StateCount(); ++s)
            key.stateTexts.push_back(Util::ReadStateText(s));
        key.longNames = Util::LongNames();
        key.readableStates = ReadableStates();
        Util::KeyStore& store = Util::ProgramKey();
        key.cellByte = [&store](int taxon, int state) { return store.CellByte(state, taxon); };
        key.folder = Util::Folder();
        // Taxa whose ranges of a numeric character are apart are separated by it.
        if (Util::NumericCount() > 0) key.numeric = &Util::Numeric().Data();
        keyformat::IndexDefinition index;
        if (!Util::IndexFileName().empty()) {
            index = Util::ReadKeyFile(Util::IndexFileName(), [](const std::string& path) {
                return keyformat::ReadIndexFile(path, Util::StateCount());
            });
            key.index = &index;
            key.indexFileName = OnDisk(Util::IndexFileName());
        }
        kivoedit::CheckKey(key, problems_);
    }

private:
    std::vector<Problem>& problems_;
    long long dataRecords_ = 0;
};

}  // namespace

std::string TitleFileRefusal() {
    return keyformat::TextFileRefusal(Util::PathOf(Util::TitleFileName()),
                                      keyformat::kMaxTitleFileBytes);
}

std::vector<Problem> CheckOpenKey() {
    std::vector<Problem> problems;
    Checker checker(problems);
    checker.FileSizes();
    checker.TitleFile();
    checker.NumericFile();
    checker.KeyContents();
    return problems;
}

}  // namespace kivokey
