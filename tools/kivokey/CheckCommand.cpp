#include <ostream>

#include "tools/kivokey/Commands.h"
#include "tools/kivokey/Json.h"
#include "tools/kivokey/KeyCheck.h"
#include "tools/kivokey/WinKey.h"

namespace kivokey {

int RunCheck(const std::vector<std::string>& args, Streams io) {
    const std::optional<KeyArguments> read = ReadKeyArguments("check", args, io);
    if (!read) return 2;
    const std::string& key = read->key;
    const bool json = read->json;
    WinKeyOpening opening = OpenWinKey(key);
    if (!opening.opened) return io.err << "kivokey: " << opening.message << "\n", 2;
    std::vector<Problem> problems = CheckOpenKey();
    CloseWinKey();
    if (json) {
        std::string list = "[";
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const Problem& p = problems[i];
            JsonObject item;
            item.Text("kind", p.kind).Text("message", p.message);
            if (p.taxon >= 0) item.Int("taxon", p.taxon + 1);
            if (p.otherTaxon >= 0) item.Int("other_taxon", p.otherTaxon + 1);
            if (p.state >= 0) item.Int("state", p.state + 1);
            list += (i ? ", " : "") + item.str();
        }
        io.out << JsonObject()
                      .Int("problem_count", static_cast<long long>(problems.size()))
                      .Raw("problems", list + "]")
                      .str()
               << "\n";
    } else {
        for (const Problem& p : problems) io.out << p.kind << ": " << p.message << "\n";
        io.out << (problems.empty() ? "no problems found"
                                    : std::to_string(problems.size()) + " problems found")
               << "\n";
    }
    return problems.empty() ? 0 : 1;
}

}  // namespace kivokey
