#include "tests/kivoedit/exchange/DeltaTestSupport.h"

#include "kivoedit/exchange/DeltaDataSet.h"
#include "kivoedit/exchange/DeltaImport.h"

namespace deltatest {

kivoedit::ImportedKey Import(const std::string& specs, const std::string& chars,
                             const std::string& items) {
    const std::string names[3] = {"specs", "chars", "items"};
    return kivoedit::ImportDeltaDataSet(kivoedit::delta::ParseDataSet(specs, chars, items, names));
}

std::string Cells(const kivoedit::ImportedKey& key, int taxon, int firstState, int count) {
    std::string out;
    for (int s = firstState; s < firstState + count; ++s) out += key.Cell(s, taxon);
    return out;
}

bool Reported(const kivoedit::ImportedKey& key, const std::string& text) {
    for (const std::string& line : key.report) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string ReportText(const kivoedit::ImportedKey& key) {
    std::string out;
    for (const std::string& line : key.report) out += line + "\n";
    return out;
}

}  // namespace deltatest
