#include "tools/kivokey/EditorKey.h"

#include <ostream>

#include "platform/Translate.h"
#include "tools/kivokey/WinKey.h"

namespace kivokey {

bool OpenEditorSession(kivoedit::KeySession& session, const std::string& path, std::ostream& err,
                       kivoedit::OpenOutcome* opened) {
    const kivoedit::OpenOutcome outcome = session.Open(Absolute(path));
    if (opened) *opened = outcome;
    if (outcome.KeyOpened()) {
        if (!outcome.numericWarning.empty()) err << "kivokey: " << outcome.numericWarning << "\n";
        return true;
    }
    if (outcome.loadError) throw *outcome.loadError;
    err << "kivokey: "
        << (outcome.text.empty()
                ? platform::Arg(platform::Translate("kivokey", "the key could not be opened: %1"),
                                path)
                : outcome.text)
        << "\n";
    return false;
}

}  // namespace kivokey
