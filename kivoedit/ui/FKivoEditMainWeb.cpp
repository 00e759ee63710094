// File/Export web key: the open key, once saved, or a key chosen on disk, as an offline web
// page in a folder the author chooses.
#include "kivoedit/model/UEngKivoKey.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/webkey/WebKeyExport.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

// With no key open, the author picks a key's title file, as for the SLIKS conversion.
void TfrmKivoEditMain::MenuExportWebKeyClick() {
    std::string keyPath = KeyPath();
    if (!KeyIsOpen()) {
        const std::optional<std::string> chosen = ChooseKeyFile();
        if (!chosen) return;
        keyPath = *chosen;
    } else if (Modified()) {
        const std::string question = "The " + KeyBaseName() +
                                     " key has changes that are not saved.  Save it before "
                                     "exporting it as a web key?";
        if (platform::ShowMessage(platform::MessageKind::Confirmation, question,
                                  platform::MessageButtons::YesNo) != platform::Answer::Yes)
            return;
        if (!SaveKey() || Modified()) return;
    }
    platform::FileDialogRequest request;
    request.title = "Export web key";
    request.filter = "Web page (index.html)";
    request.defaultSuffix = "html";
    kivoedit::TEngKivoKey engine;
    if (!engine.OpenKey(keyPath)) return;  // the reader has said why
    request.initialPath =
        platform::FolderOf(keyPath) + engine.KeyName() + "-web/" + kivoedit::kWebKeyPageName;
    const std::optional<std::string> chosen = platform::CurrentDialogs().SaveFile(request);
    if (!chosen) return;
    const std::string folder = platform::FolderOf(*chosen);
    const std::string target = folder.empty() ? std::string(".") : folder;
    const kivoedit::WebKeySource source = kivoedit::ReadWebKeySource(engine);
    std::vector<std::string> leftOut;
    try {
        leftOut = kivoedit::WriteWebKey(target, source);
    } catch (const kivoedit::WebKeyFolderInUse& inUse) {
        if (!ReplaceWebKeyFolder(folder, inUse.strangers())) return;
        leftOut = kivoedit::WriteWebKey(target, source, true);
    }
    std::string text = "The web key was written to " + folder +
                       ".  Open its index.html in a web browser, or copy the folder to a phone "
                       "or a web site.";
    if (!leftOut.empty()) text += "\n\nLeft out of it:\n" + SomeLines(leftOut);
    platform::ShowMessage(
        leftOut.empty() ? platform::MessageKind::Information : platform::MessageKind::Warning,
        text);
}

// The first lines of a list, and how many more there are.
std::string TfrmKivoEditMain::SomeLines(const std::vector<std::string>& lines) {
    constexpr std::size_t kShown = 20;
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) text += lines[i] + "\n";
    if (lines.size() > kShown)
        text += "... and " + std::to_string(lines.size() - kShown) + " more\n";
    return text;
}

bool TfrmKivoEditMain::ReplaceWebKeyFolder(const std::string& folder,
                                           const std::vector<std::string>& strangers) {
    const std::string question =
        "The folder " + folder + " holds files that the web export did not write:\n\n" +
        SomeLines(strangers) +
        "\nReplace the web key there?  Its page, scripts and the folder files/ are replaced "
        "whole (files/ is emptied); the other files are left alone.";
    return platform::ShowMessage(platform::MessageKind::Confirmation, question,
                                 platform::MessageButtons::YesNo) == platform::Answer::Yes;
}
