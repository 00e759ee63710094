#include "kivoedit/ui/PublishCommands.h"

#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/SliksExport.h"
#include "kivoedit/ui/DocumentController.h"
#include "kivoedit/webkey/WebKeyExport.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/qt/QtText.h"

namespace {

// What the export wrote, and what the page needs beside it to run.
std::string SliksCompletedMessage(const std::string& name, const std::string& folder) {
    return platform::MessageText(
        PublishCommands::tr(
            "Conversion to SLIKS completed.  The converted SLIKS key consists of two files: an "
            "HTML file \"%1.html\" and a javascript file \"%1.js\".\n\nThese files are located "
            "in %2.\n\nThe page runs in a web browser together with the SLIKS program's main "
            "script, \"SLIKS-mainscript.js\", which is not part of KIVO: copy it from SLIKS into "
            "the same folder before you open %1.html.")
            .arg(platform::MessageToQString(name), platform::MessageToQString(folder)));
}

std::string UnsavedQuestion(const std::string& keyName, const QString& question) {
    return platform::MessageText(question.arg(platform::ToQString(keyName)));
}

// The message, and after it what the export left out of a key with numeric characters.
std::string WithNumericNote(const std::string& message, const std::string& numericFile,
                            int taxonCount) {
    const std::string note = kivoedit::SliksNumericNote(numericFile, taxonCount);
    return note.empty() ? message : message + "\n\n" + note;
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
    // A session of its own: the window stays without a key.
    kivoedit::KeySession own;
    const kivoedit::OpenOutcome outcome = own.Open(*chosen);
    if (outcome.status == kivoedit::OpenOutcome::Status::LoadFailed) throw *outcome.loadError;
    if (!outcome.KeyOpened()) {
        DocumentController::ShowNotOpened(outcome);
        return;
    }
    const std::string folder = platform::FolderOf(*chosen);
    kivoedit::WriteSliksFiles(folder, kivoedit::SliksSourceOf(own.Document(), outcome.keyName),
                              kivoedit::Today());
    platform::ShowMessage(platform::MessageKind::Information,
                          WithNumericNote(SliksCompletedMessage(outcome.keyName, folder),
                                          own.FileNamed(".num"), own.Document().TaxonCount()));
}

void PublishCommands::ConvertOpenKeyToSliks() {
    const kivoedit::KeySession& session = documents_.Session();
    if (session.Document().Modified() &&
        !documents_.SavedBefore(
            UnsavedQuestion(session.BaseName(), tr("The %1 key has changes that are not saved.  "
                                                   "Save it before converting it to SLIKS?"))))
        return;
    kivoedit::WriteSliksFiles(session.Folder(),
                              kivoedit::SliksSourceOf(session.Document(), session.BaseName()),
                              kivoedit::Today());
    platform::ShowMessage(
        platform::MessageKind::Information,
        WithNumericNote(SliksCompletedMessage(session.BaseName(), session.Folder()),
                        session.FileNamed(".num"), session.Document().TaxonCount()));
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
        if (session.Document().Modified() &&
            !documents_.SavedBefore(UnsavedQuestion(
                session.BaseName(), tr("The %1 key has changes that are not saved.  Save it before "
                                       "exporting it as a web key?"))))
            return;
        // A new key has its path once Save As has given it one.
        keyPath = session.Path();
    }
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Export web key"));
    request.filter = platform::MessageText(tr("Web page (index.html)"));
    request.defaultSuffix = "html";
    // The key as it is on disk, in a session of its own.
    kivoedit::KeySession own;
    const kivoedit::OpenOutcome opened = own.Open(keyPath);
    if (opened.status == kivoedit::OpenOutcome::Status::LoadFailed) throw *opened.loadError;
    if (!opened.KeyOpened()) {
        if (!opened.text.empty()) platform::ShowMessage(platform::MessageKind::Error, opened.text);
        return;
    }
    request.initialPath =
        platform::FolderOf(keyPath) + opened.keyName + "-web/" + kivoedit::kWebKeyPageName;
    const std::optional<std::string> chosen = platform::CurrentDialogs().SaveFile(request);
    if (!chosen) return;
    const std::string folder = platform::FolderOf(*chosen);
    const std::string target = folder.empty() ? std::string(".") : folder;
    const kivoedit::WebKeySource source = kivoedit::WebKeySourceOf(own.Document(), opened);
    std::vector<std::string> leftOut;
    try {
        leftOut = kivoedit::WriteWebKey(target, source);
    } catch (const kivoedit::WebKeyFolderInUse& inUse) {
        if (!ReplaceWebKeyFolder(folder, inUse.strangers())) return;
        leftOut = kivoedit::WriteWebKey(target, source, true);
    }
    std::string text = platform::MessageText(
        tr("The web key was written to %1.  Open its index.html in a web browser, or copy the "
           "folder to a phone or a web site.")
            .arg(platform::MessageToQString(folder)));
    if (!leftOut.empty()) {
        text += "\n\n" + platform::MessageText(tr("Left out of it:")) + "\n" + SomeLines(leftOut);
    }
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
        text += platform::MessageText(tr("... and %1 more").arg(lines.size() - kShown)) + "\n";
    return text;
}

bool PublishCommands::ReplaceWebKeyFolder(const std::string& folder,
                                          const std::vector<std::string>& strangers) {
    const std::string question =
        platform::MessageText(tr("The folder %1 holds files that the web export did not write:")
                                  .arg(platform::MessageToQString(folder))) +
        "\n\n" + SomeLines(strangers) + "\n" +
        platform::MessageText(tr("Replace the web key there?  Its page, scripts and the folder "
                                 "files/ are replaced whole (files/ is emptied); the other files "
                                 "are left alone."));
    return platform::ShowMessage(platform::MessageKind::Confirmation, question,
                                 platform::MessageButtons::YesNo) == platform::Answer::Yes;
}
