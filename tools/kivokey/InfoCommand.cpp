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
}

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
    if (json) {
        io.out << JsonObject()
                      .Text("key", Util::KeyName())
                      .Int("taxa", taxa)
                      .Int("states", states)
                      .Text("taxon_layout", layout)
                      .Int("records_per_state", perState)
                      .Bool("index", index)
                      .Bool("kivowin_admits", winAdmits)
                      .Bool("kivoedit_admits", editAdmits)
                      .str()
               << "\n";
    } else {
        io.out << "key: " << Util::KeyName() << "\n"
               << "taxa: " << taxa << "\n"
               << "states: " << states << "\n"
               << "taxon layout: " << layout << "\n"
               << "records per state: " << perState << "\n"
               << "index file: " << (index ? Util::IndexFileName() : "none") << "\n"
               << "KivoWin (at most " << Util::MaxItems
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
