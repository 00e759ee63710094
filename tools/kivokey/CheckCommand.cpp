#include <optional>
#include <ostream>

#include "platform/Translate.h"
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
    // The JSON's messages are English in every locale, as the fields are.
    std::optional<platform::SourceTextsOnly> english;
    if (json) english.emplace();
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
        for (const Problem& p : problems) {
            io.out << kivoedit::ShownKind(p.kind) << ": " << p.message << "\n";
        }
        const int count = static_cast<int>(problems.size());
        io.out << (problems.empty()
                       ? platform::Translate("kivokey", "no problems found")
                       : platform::Translate("kivokey", "%n problems found", nullptr, count))
               << "\n";
    }
    return problems.empty() ? 0 : 1;
}

}  // namespace kivokey
