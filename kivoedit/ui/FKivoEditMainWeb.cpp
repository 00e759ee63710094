// File/Export web key: the open key, once saved, or a key chosen on disk, as an offline web
// page in a folder the author chooses.
#include "kivoedit/model/UEngKivoKey.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/webkey/WebKeyExport.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

// With no key open, the author picks a key's title file, as for the SLIKS conversion.
void TfrmKivoEditMain::MenuExportWebKeyClick() {
    std::string keyPath = FKeyPath;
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
    kivoedit::WriteWebKey(folder.empty() ? std::string(".") : folder,
                          kivoedit::ReadWebKeySource(engine));
    platform::ShowMessage(platform::MessageKind::Information,
                          "The web key was written to " + folder +
                              ".  Open its index.html in a web browser, or copy the folder to a "
                              "phone or a web site.");
}
