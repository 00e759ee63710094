#include <ostream>

#include "kivowin/engine/TaxonViews.h"
#include "kivowin/engine/Util.h"
#include "tools/kivokey/Commands.h"
#include "tools/kivokey/Json.h"
#include "tools/kivokey/WinKey.h"

// kivokey compare and kivokey describe: the two taxon views of KivoWin as JSON.
namespace kivokey {

namespace {

// A taxon number from 1 as typed; 0 when it is not one of the key's taxa.
int TaxonNumber(const std::string& text) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int number = std::stoi(text);
    return number >= 1 && number <= Util::TaxonCount() ? number : 0;
}

std::string Cell(Util::TCellCode cell) {
    return std::string("\"") + TaxonViews::CellCharacter(cell) + "\"";
}

std::string Rows(const std::vector<TaxonViews::StateCells>& rows, bool both) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += (i ? ", [" : "[") + std::to_string(rows[i].state + 1) + ", " + Cell(rows[i].first);
        if (both) out += ", " + Cell(rows[i].second);
        out += "]";
    }
    return out + "]";
}

// Opens the key and reads the taxon numbers; returns 0 when the command may go on.
int OpenWithTaxa(const std::string& command, const std::vector<std::string>& args, std::size_t taxa,
                 std::vector<int>& numbers, Streams io) {
    if (args.size() != taxa + 1) {
        io.err << "kivokey " << command << ": KEY and "
               << (taxa == 1 ? "a taxon number" : "two taxon numbers") << " are needed\n";
        return 2;
    }
    WinKeyOpening opening = OpenWinKey(args[0]);
    if (!opening.opened) return io.err << "kivokey: " << opening.message << "\n", 2;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const int number = TaxonNumber(args[i]);
        if (number == 0) {
            io.err << "kivokey " << command << ": the key has no taxon " << args[i] << " (1 to "
                   << Util::TaxonCount() << ")\n";
            CloseWinKey();
            return 2;
        }
        numbers.push_back(number);
    }
    return 0;
}

}  // namespace

int RunCompare(const std::vector<std::string>& args, Streams io) {
    std::vector<int> taxa;
    if (int status = OpenWithTaxa("compare", args, 2, taxa, io)) return status;
    const TaxonViews::Comparison comparison = TaxonViews::CompareTaxa(taxa[0] - 1, taxa[1] - 1);
    io.out << JsonObject()
                  .Raw("taxa", JsonIntArray(taxa))
                  .Raw("differing", Rows(comparison.differing, true))
                  .Raw("one_unknown", Rows(comparison.oneUnknown, true))
                  .str()
           << "\n";
    CloseWinKey();
    return 0;
}

int RunDescribe(const std::vector<std::string>& args, Streams io) {
    std::vector<int> taxa;
    if (int status = OpenWithTaxa("describe", args, 1, taxa, io)) return status;
    const auto groups = TaxonViews::DescribeTaxon(taxa[0] - 1);
    std::string list = "[";
    for (std::size_t i = 0; i < groups.size(); ++i) {
        list += (i ? ", " : "") + JsonObject()
                                      .Text("heading", groups[i].heading)
                                      .Raw("states", Rows(groups[i].states, false))
                                      .str();
    }
    io.out << JsonObject().Int("taxon", taxa[0]).Raw("groups", list + "]").str() << "\n";
    CloseWinKey();
    return 0;
}

}  // namespace kivokey
