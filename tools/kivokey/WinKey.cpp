#include "tools/kivokey/WinKey.h"

#include "kivowin/engine/Util.h"
#include "platform/Files.h"

namespace kivokey {

std::string Absolute(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    std::string here = platform::CurrentDirectory();
    return (here == "/" ? "" : here) + "/" + path;
}

WinKeyOpening OpenWinKey(const std::string& path) {
    WinKeyOpening result;
    Util::KeyPath parts = Util::SplitKeyPath(Absolute(path));
    if (!parts.splittable || parts.name.empty()) {
        result.message = "not the path of a key file: " + path;
        return result;
    }
    result.folder = parts.folder;
    Util::SetKeyName(parts.name);
    if (!Util::ChangeToDirectory(parts.folder)) {
        result.message = Util::DirectoryMissingMessage(parts.folder);
        return result;
    }
    Util::KeyFileCheck check = Util::CheckKeyFiles(parts.folder);
    if (check.missing != 0) {
        result.message = check.message;
        return result;
    }
    if (Util::OpenKeyFiles() == Util::OpenResult::TooLarge) {
        result.tooLarge = true;
        result.message = Util::kTooLargeMessage;
        return result;
    }
    Util::ResetScores();
    Util::SetKeyOpen(true);
    Util::ResetCellCache();
    result.opened = true;
    return result;
}

void CloseWinKey() {
    Util::CloseKeyFiles();
    Util::SetKeyOpen(false);
    Util::ClearKeyNames();
}

}  // namespace kivokey
