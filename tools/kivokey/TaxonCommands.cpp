#include <ostream>

#include "keyformat/Text.h"
#include "kivowin/engine/TaxonViews.h"
#include "kivowin/engine/Util.h"
#include "platform/Translate.h"
#include "platform/Win1252.h"
#include "tools/kivokey/Commands.h"
#include "tools/kivokey/Json.h"
#include "tools/kivokey/WinKey.h"

// kivokey compare and kivokey describe: the two taxon views of KivoWin as JSON.
namespace kivokey {

namespace {

// The taxa whose scientific or common name is `text` (UTF-8 as typed), letter case aside;
// numbers from 1.
std::vector<int> TaxaNamed(const std::string& text) {
    std::vector<int> taxa;
    const std::optional<std::string> name = platform::Utf8ToWin1252(text);
    if (!name || name->empty()) return taxa;
    const std::string wanted = keyformat::AsciiLower(*name);
    for (int t = 0; t < Util::TaxonCount(); ++t) {
        const keyformat::TaxonParts parts = keyformat::SplitTaxonText(Util::ReadTaxonText(t));
        if (keyformat::AsciiLower(parts.scientific) == wanted ||
            (parts.hasCommon && keyformat::AsciiLower(parts.common) == wanted))
            taxa.push_back(t + 1);
    }
    return taxa;
}

// The taxa a word names: its number from 1, else the taxa of that name (none, one or several).
std::vector<int> TaxaOf(const std::string& text) {
    if (!text.empty() && text.size() <= 6 &&
        text.find_first_not_of("0123456789") == std::string::npos) {
        const int number = std::stoi(text);
        if (number >= 1 && number <= Util::TaxonCount()) return {number};
        return {};
    }
    return TaxaNamed(text);
}

std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) out += (out.empty() ? "" : ", ") + std::to_string(n);
    return out;
}

std::string Cell(Util::TCellCode cell) {
    return std::string("\"") + TaxonViews::CellCharacter(cell) + "\"";
}

std::string Rows(const std::vector<TaxonViews::StateCells>& rows, bool both) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += (i ? ", [" : "[") + std::to_string(rows[i].state + 1) + ", " +
               JsonString(Util::ReadStateText(rows[i].state)) + ", " + Cell(rows[i].first);
        if (both) out += ", " + Cell(rows[i].second);
        out += "]";
    }
    return out + "]";
}

// A taxon's value for a numeric character as written.
std::string ValueText(int character, int taxon) {
    return Util::Numeric().Value(character, taxon).Text();
}

// Numeric characters as [[character, name, value of each taxon..., unit], ...], from 1.
std::string NumericRows(const std::vector<int>& characters, const std::vector<int>& taxa) {
    std::string out = "[";
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const int c = characters[i];
        const keyformat::NumericCharacter& character = Util::Numeric().Character(c);
        out += (i ? ", [" : "[") + std::to_string(c + 1) + ", " + JsonString(character.name);
        for (int t : taxa) out += ", " + JsonString(ValueText(c, t - 1));
        out += ", " + JsonString(character.unit) + "]";
    }
    return out + "]";
}

// Opens the key and reads the taxon numbers; returns 0 when the command may go on.
int OpenWithTaxa(const std::string& command, const std::vector<std::string>& args, std::size_t taxa,
                 std::vector<int>& numbers, Streams io) {
    if (args.size() != taxa + 1) {
        io.err << "kivokey " << command << ": "
               << (taxa == 1 ? platform::Translate("kivokey",
                                                   "KEY and a taxon (number or name) are needed")
                             : platform::Translate(
                                   "kivokey", "KEY and two taxa (numbers or names) are needed"))
               << "\n";
        return 2;
    }
    WinKeyOpening opening = OpenWinKey(args[0]);
    if (!opening.opened) return io.err << "kivokey: " << opening.message << "\n", 2;
    if (!Util::NumericProblem().empty()) io.err << "kivokey: " << Util::NumericProblem() << "\n";
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::vector<int> named = TaxaOf(args[i]);
        if (named.size() != 1) {
            io.err << "kivokey " << command << ": ";
            if (named.empty())
                io.err << platform::Arg(
                              platform::Arg(platform::Translate("kivokey",
                                                                "the key has no taxon %1 (1 to "
                                                                "%2, or a taxon's name)"),
                                            args[i]),
                              Util::TaxonCount())
                       << "\n";
            else
                io.err << platform::Arg(platform::Arg(platform::Translate(
                                                          "kivokey",
                                                          "several taxa are named %1 (%2); give "
                                                          "the number"),
                                                      args[i]),
                                        JoinNumbers(named))
                       << "\n";
            CloseWinKey();
            return 2;
        }
        numbers.push_back(named[0]);
    }
    return 0;
}

}  // namespace

int RunCompare(const std::vector<std::string>& args, Streams io) {
    std::vector<int> taxa;
    if (int status = OpenWithTaxa("compare", args, 2, taxa, io)) return status;
    const TaxonViews::Comparison comparison = TaxonViews::CompareTaxa(taxa[0] - 1, taxa[1] - 1);
    JsonObject object;
    object.Raw("taxa", JsonIntArray(taxa))
        .Raw("differing", Rows(comparison.differing, true))
        .Raw("one_unknown", Rows(comparison.oneUnknown, true));
    if (Util::NumericCount() > 0) {
        object.Raw("numeric_differing", NumericRows(comparison.numericDiffering, taxa))
            .Raw("numeric_one_known", NumericRows(comparison.numericOneKnown, taxa));
    }
    io.out << object.str() << "\n";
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
    JsonObject object;
    object.Int("taxon", taxa[0]).Raw("groups", list + "]");
    if (Util::NumericCount() > 0)
        object.Raw("numeric", NumericRows(TaxonViews::DescribeMeasures(taxa[0] - 1), taxa));
    io.out << object.str() << "\n";
    CloseWinKey();
    return 0;
}

}  // namespace kivokey
