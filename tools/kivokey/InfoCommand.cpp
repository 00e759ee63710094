#include <optional>
#include <ostream>

#include "keyformat/FileError.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivowin/engine/Util.h"
#include "platform/Files.h"
#include "platform/Translate.h"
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
    // The JSON's texts are English in every locale, as its fields are.
    std::optional<platform::SourceTextsOnly> english;
    if (json) english.emplace();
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
        const auto line = [&io](const char* text, const std::string& value) {
            io.out << platform::Arg(platform::Translate("kivokey", text), value) << "\n";
        };
        line(KIVO_TRANSLATE_NOOP("kivokey", "key: %1"), Util::KeyName());
        line(KIVO_TRANSLATE_NOOP("kivokey", "taxa: %1"), std::to_string(taxa));
        line(KIVO_TRANSLATE_NOOP("kivokey", "states: %1"), std::to_string(states));
        line(KIVO_TRANSLATE_NOOP("kivokey", "taxon layout: %1"),
             Util::LongNames() ? platform::Translate("kivokey", "long-name")
                               : platform::Translate("kivokey", "short-name"));
        line(KIVO_TRANSLATE_NOOP("kivokey", "records per state: %1"), std::to_string(perState));
        line(KIVO_TRANSLATE_NOOP("kivokey", "index file: %1"),
             index ? Util::IndexFileName() : platform::Translate("kivokey", "none"));
        if (numeric > 0) {
            line(KIVO_TRANSLATE_NOOP("kivokey", "numeric characters: %1"), std::to_string(numeric));
        }
        if (!numericProblem.empty()) {
            line(KIVO_TRANSLATE_NOOP("kivokey", "numeric file: %1"), numericProblem);
        }
        const std::string opens = platform::Translate("kivokey", "opens it");
        const std::string refuses = platform::Translate("kivokey", "refuses it");
        io.out << platform::Args(platform::Translate("kivokey", "KivoWin (at most %1): %2"),
                                 {std::to_string(Util::MaxItems), winAdmits ? opens : refuses})
               << "\n"
               << platform::Args(platform::Translate("kivokey", "KivoEdit (at most %1): %2"),
                                 {std::to_string(kEditorLimit), editAdmits ? opens : refuses})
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
