#include "kivoedit/ui/PublishCommands.h"

#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/SliksExport.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivoedit/ui/DocumentController.h"
#include "kivoedit/webkey/WebKeyExport.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace {

// What the export wrote, and what the page needs beside it to run.
std::string SliksCompletedMessage(const std::string& name, const std::string& folder) {
    return "Conversion to SLIKS completed.  The converted SLIKS key consists of two files: an "
           "HTML file \"" +
           name + ".html\" and a javascript file \"" + name +
           ".js\".\n\nThese files are located in " + folder +
           ".\n\nThe page runs in a web browser together with the SLIKS program's main script, "
           "\"SLIKS-mainscript.js\", which is not part of KIVO: copy it from SLIKS into the same "
           "folder before you open " +
           name + ".html.";
}

std::string UnsavedQuestion(const std::string& keyName, const std::string& before) {
    return "The " + keyName + " key has changes that are not saved.  Save it before " + before +
           "?";
}

}  // namespace

PublishCommands::PublishCommands(DocumentController& documents) : documents_(documents) {}

// With a key open, the export converts it as it stands in the editor, once it is saved; with
// none, it converts a key chosen on disk.
void PublishCommands::ConvertToSliks() {
    if (documents_.Session().IsOpen()) {
        ConvertOpenKeyToSliks();
        return;
    }
    auto chosen = documents_.ChooseKeyFile();
    if (!chosen) return;
    // A reader of its own: the window stays without a key.
    kivoedit::TEngKivoKey key;
    if (key.OpenKey(*chosen)) {
        const std::string folder = platform::FolderOf(*chosen);
        key.ExportSliks(folder);
        platform::ShowMessage(platform::MessageKind::Information,
                              SliksCompletedMessage(key.KeyName(), folder));
    } else if (!key.RefusalShown()) {
        platform::ShowMessage(platform::MessageKind::Error,
                              DocumentController::CouldNotOpen(key.KeyName()));
    }
}

void PublishCommands::ConvertOpenKeyToSliks() {
    const kivoedit::KeySession& session = documents_.Session();
    if (session.Document().Modified() &&
        !documents_.SavedBefore(UnsavedQuestion(session.BaseName(), "converting it to SLIKS")))
        return;
    kivoedit::WriteSliksFiles(session.Folder(),
                              kivoedit::SliksSourceOf(session.Document(), session.BaseName()),
                              kivoedit::Today());
    platform::ShowMessage(platform::MessageKind::Information,
                          SliksCompletedMessage(session.BaseName(), session.Folder()));
}

// With no key open, the author picks a key's title file, as for the SLIKS conversion.
void PublishCommands::ExportWebKey() {
    const kivoedit::KeySession& session = documents_.Session();
    std::string keyPath;
    if (!session.IsOpen()) {
        const std::optional<std::string> chosen = documents_.ChooseKeyFile();
        if (!chosen) return;
        keyPath = *chosen;
    } else {
        if (session.Document().Modified() && !documents_.SavedBefore(UnsavedQuestion(
                                                 session.BaseName(), "exporting it as a web key")))
            return;
        // A new key has its path once Save As has given it one.
        keyPath = session.Path();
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
std::string PublishCommands::SomeLines(const std::vector<std::string>& lines) {
    constexpr std::size_t kShown = 20;
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) text += lines[i] + "\n";
    if (lines.size() > kShown)
        text += "... and " + std::to_string(lines.size() - kShown) + " more\n";
    return text;
}

bool PublishCommands::ReplaceWebKeyFolder(const std::string& folder,
                                          const std::vector<std::string>& strangers) {
    const std::string question =
        "The folder " + folder + " holds files that the web export did not write:\n\n" +
        SomeLines(strangers) +
        "\nReplace the web key there?  Its page, scripts and the folder files/ are replaced "
        "whole (files/ is emptied); the other files are left alone.";
    return platform::ShowMessage(platform::MessageKind::Confirmation, question,
                                 platform::MessageButtons::YesNo) == platform::Answer::Yes;
}
