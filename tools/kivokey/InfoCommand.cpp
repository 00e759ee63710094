#include <ostream>

#include "keyformat/FileError.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivowin/engine/Util.h"
#include "platform/Files.h"
#include "tools/kivokey/Commands.h"
#include "tools/kivokey/Json.h"
#include "tools/kivokey/KeyCheck.h"
#include "tools/kivokey/WinKey.h"

namespace kivokey {

namespace {
constexpr int kEditorLimit = kivoedit::TEngKivoKey::MaxItems;

const char* KindName(keyformat::NumericKind kind) {
    return kind == keyformat::NumericKind::Integer ? "integer" : "real";
}

// The numeric characters as [{"name", "unit", "kind"}, ...] in key order.
std::string NumericList() {
    std::string list = "[";
    for (int c = 0; c < Util::NumericCount(); ++c) {
        const keyformat::NumericCharacter& character = Util::Numeric().Character(c);
        list += (c ? ", " : "") + JsonObject()
                                      .Text("name", character.name)
                                      .Text("unit", character.unit)
                                      .Text("kind", KindName(character.kind))
                                      .str();
    }
    return list + "]";
}
}  // namespace

int RunInfo(const std::vector<std::string>& args, Streams io) {
    const std::optional<KeyArguments> read = ReadKeyArguments("info", args, io);
    if (!read) return 2;
    const std::string& key = read->key;
    const bool json = read->json;
    WinKeyOpening opening = OpenWinKey(key);
    if (!opening.opened && !opening.tooLarge)
        return io.err << "kivokey: " << opening.message << "\n", 2;
    const int taxa = Util::TaxonCount(), states = Util::StateCount();
    const bool index = !Util::IndexFileName().empty();
    const bool winAdmits = !opening.tooLarge;
    // The editor reads the title file whole when it opens a key; the exports too.
    const std::string titleRefusal = TitleFileRefusal();
    const bool editAdmits = taxa <= kEditorLimit && states <= kEditorLimit && titleRefusal.empty();
    const std::string layout = Util::LongNames() ? "long-name" : "short-name";
    const int perState = keyformat::RecordsPerState(taxa);
    // A key without numeric characters (and without a numeric file) is told as before.
    const int numeric = Util::NumericCount();
    const std::string& numericProblem = Util::NumericProblem();
    if (json) {
        JsonObject object;
        object.Text("key", Util::KeyName())
            .Int("taxa", taxa)
            .Int("states", states)
            .Text("taxon_layout", layout)
            .Int("records_per_state", perState)
            .Bool("index", index)
            .Bool("kivowin_admits", winAdmits)
            .Bool("kivoedit_admits", editAdmits);
        if (numeric > 0) object.Raw("numeric", NumericList());
        if (!numericProblem.empty()) object.Text("numeric_problem", numericProblem);
        io.out << object.str() << "\n";
    } else {
        io.out << "key: " << Util::KeyName() << "\n"
               << "taxa: " << taxa << "\n"
               << "states: " << states << "\n"
               << "taxon layout: " << layout << "\n"
               << "records per state: " << perState << "\n"
               << "index file: " << (index ? Util::IndexFileName() : "none") << "\n";
        if (numeric > 0) io.out << "numeric characters: " << numeric << "\n";
        if (!numericProblem.empty()) io.out << "numeric file: " << numericProblem << "\n";
        io.out << "KivoWin (at most " << Util::MaxItems
               << "): " << (winAdmits ? "opens it" : "refuses it") << "\n"
               << "KivoEdit (at most " << kEditorLimit
               << "): " << (editAdmits ? "opens it" : "refuses it")
               << (titleRefusal.empty()
                       ? std::string()
                       : " (" + platform::NameOf(Util::PathOf(Util::TitleFileName())) + ": " +
                             titleRefusal + ")")
               << "\n";
    }
    CloseWinKey();
    return 0;
}

}  // namespace kivokey
