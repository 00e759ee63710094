// File/Export web key: the open key, once saved, as an offline web page in a folder the
// author chooses.
#include "FKivoEditMain.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivoedit/model/WebKeyExport.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

void TfrmKivoEditMain::MenuExportWebKeyClick() {
    if (!KeyIsOpen()) {
        platform::ShowMessage(platform::MessageKind::Information,
                              "Open a key first: the web key is made from the open key.");
        return;
    }
    if (Modified()) {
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
    request.initialPath = KeyFolder() + KeyBaseName() + "-web/" + kivoedit::kWebKeyPageName;
    const std::optional<std::string> chosen = platform::CurrentDialogs().SaveFile(request);
    if (!chosen) return;
    const std::string folder = platform::FolderOf(*chosen);
    kivoedit::TEngKivoKey engine;
    if (!engine.OpenKey(FKeyPath)) return;
    kivoedit::WriteWebKey(folder.empty() ? std::string(".") : folder,
                          kivoedit::ReadWebKeySource(engine));
    platform::ShowMessage(platform::MessageKind::Information,
                          "The web key was written to " + folder +
                              ".  Open its index.html in a web browser, or copy the folder to a "
                              "phone or a web site.");
}
