// The key document held in the main window: new, open, save, save as, close.
#include <QTabWidget>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "keyformat/Text.h"
#include "kivoedit/model/IndexCommands.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/SaveFileSystem.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/FNewKeyDialog.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "kivoedit/ui/TitlePage.h"
#include "platform/Dialogs.h"

namespace {

// Stands in FKeyPath for a key that has no file yet. It is not empty, so KeyIsOpen() holds for
// such a key, and SaveKey compares against it to send the first save to SaveKeyAs.
constexpr char kUnnamedKey[] = "$$$UnnamedKey$$$";
constexpr int kKivoWinMostItems = 1200;  // KivoWin refuses a key with more taxa or states

}  // namespace

// Puts the window back to the title page with the tabs hidden and the pages reset.
// CloseKeyDocument calls it after clearing the path and the document, so the pages reset against
// an empty document.
void TfrmKivoEditMain::ResetEditorState() {
    PageControl->hide();
    {
        // The blocker lives only inside these braces: the switch to the title page sends no tab
        // signals, and they work again before the pages are reset.
        QSignalBlocker quiet(PageControl);
        PageControl->setCurrentWidget(TitlePage);
    }
    UpdateDataEntryMode();
    DataPage->Reset();
    TaxPage->Reset();
    ChrPage->Reset();
}

void TfrmKivoEditMain::CloseKeyDocument() {
    // Cleared first, so that whatever runs while the document and the pages are emptied already
    // finds KeyIsOpen() false.
    FKeyPath.clear();
    PageControl->hide();
    FDocument->Clear();
    ResetEditorState();
    SetCaption();
}

// True means the key is closed and the caller may go on; false means it is still open. With
// nothing to save it closes without asking. After Yes, a save that returns false keeps the key
// open, and one that throws leaves before the close, so unsaved edits survive both.
bool TfrmKivoEditMain::QueryCloseKey() {
    if (KeyIsOpen() && Modified()) {
        switch (platform::ShowMessage(platform::MessageKind::Confirmation,
                                      "Save changes to the " + KeyBaseName() + " key?",
                                      platform::MessageButtons::YesNoCancel)) {
            case platform::Answer::Yes: {
                const bool saved = SaveKey();
                if (saved) CloseKeyDocument();
                return saved;
            }
            case platform::Answer::No:
                CloseKeyDocument();
                return true;
            default:
                return false;
        }
    }
    CloseKeyDocument();
    return true;
}

void TfrmKivoEditMain::EnableEditing() {
    TaxPage->EnableEditing();
    ChrPage->EnableEditing();
    DataPage->EnableEditing();
}

// Cancelling the dialog changes nothing. The placeholder path is set before the document gets its
// new size, so code that runs during the reset sees an open key.
void TfrmKivoEditMain::NewKeyDocument() {
    if (NewKeyDialog->exec() != QDialog::Accepted) return;
    const int taxa = NewKeyDialog->NumTaxa;
    const int states = NewKeyDialog->NumChars;
    FKeyPath = kUnnamedKey;
    SetCaption();
    FDocument->ResetEmpty(taxa, states);
    DataPage->SetGridCurrent(DataPage->GridCol(), DataPage->GridRow());
    EnableEditing();
    PageControl->show();
}

// If `fill` throws, the document may be partly filled, so the key is closed before the exception
// goes on to the caller. The placeholder path makes the first save ask for a name.
void TfrmKivoEditMain::OpenImportedDocument(
    const std::function<void(kivoedit::KeyDocument&)>& fill) {
    FKeyPath = kUnnamedKey;
    try {
        fill(*FDocument);
    } catch (...) {
        CloseKeyDocument();
        throw;
    }
    SetCaption();
    // Grid columns count states from 1 and rows count taxa from 0, as in GoToProblem, so (1, 0) is
    // the cell of the first state and the first taxon.
    DataPage->SetGridCurrent(1, 0);
    EnableEditing();
    PageControl->show();
}

std::optional<std::string> TfrmKivoEditMain::ChooseKeyFile() {
    platform::FileDialogRequest request;
    request.title = "Open KIVO key";
    request.filter = "KIVO keys (*.des)";
    request.defaultSuffix = "des";
    return platform::CurrentDialogs().OpenFile(request);
}

void TfrmKivoEditMain::OpenKeyDocument() {
    if (auto chosen = ChooseKeyFile()) OpenKeyDocument(*chosen);
}

// Opens in two stages: TEngKivoKey reads the files, then LoadKeyDocument moves the result into the
// document. FKeyPath has to be set first, because the folder and base name used for the stamp are
// derived from it; each handled failure clears it again, so no path is left without its key.
void TfrmKivoEditMain::OpenKeyDocument(const std::string& path) {
    FKeyPath = path;
    kivoedit::TEngKivoKey key;
    bool opened = false;
    try {
        // Stamped before reading: a save by another program while this one reads shows too.
        FDiskStamp = kivoedit::StampKeyFiles(KeyFolder(), KeyBaseName());
        opened = key.OpenKey(FKeyPath);
    } catch (...) {
        FKeyPath.clear();
        throw;
    }
    if (!opened) {
        // A key refused with a reason of its own (too large, files missing) says only that.
        if (!key.RefusalShown()) {
            platform::ShowMessage(platform::MessageKind::Error,
                                  "KIVO key '" + key.KeyName() +
                                      "' could not be opened.  Please check that the four main "
                                      "files (.des, .tax, .chr, and .dat) are present in the "
                                      "same folder.");
        }
        // The document has not been touched yet, so dropping the path is enough here; a failure
        // during loading needs the full CloseKeyDocument.
        FKeyPath.clear();
        return;
    }
    try {
        kivoedit::LoadKeyDocument(key, *FDocument);
    } catch (const keyformat::FileError& error) {
        // No half-loaded key stays in the window.
        platform::ShowMessage(platform::MessageKind::Error,
                              std::string(error.what()) + "\n\nThe key could not be loaded.");
        CloseKeyDocument();
        return;
    }
    EnableEditing();
    PageControl->show();
    SetCaption();
    // A message about the index does not stop the opening: the key is already shown when the
    // warning appears.
    const std::string& indexMessage = FDocument->IndexFile().OpenMessage();
    if (!indexMessage.empty()) platform::ShowMessage(platform::MessageKind::Warning, indexMessage);
}

// Returns true when the key is saved or none is open, false when the user backs out; a failed
// write throws. The unnamed key goes to SaveKeyAs before the limit checks, because SaveKeyAs makes
// them itself and the user would otherwise be asked twice.
bool TfrmKivoEditMain::SaveKey() {
    if (!KeyIsOpen()) return true;
    if (FKeyPath == kUnnamedKey) return SaveKeyAs();
    if (!SizeFitsTheLimits() || !IndexFitsTheLimits()) return false;
    try {
        // The stamp from the last open or save goes along, so that files changed on disk since
        // then end in the question of SaveChangedKey instead of being overwritten.
        WriteKeyFiles(FDiskStamp);
    } catch (const kivoedit::KeyChangedOnDisk& changed) {
        return SaveChangedKey(changed);
    }
    return true;
}

bool TfrmKivoEditMain::SaveChangedKey(const kivoedit::KeyChangedOnDisk& changed) {
    const platform::Answer answer =
        platform::ShowMessage(platform::MessageKind::Warning,
                              std::string(changed.what()) +
                                  "\n\nDo you want to overwrite it?  Yes overwrites the key on "
                                  "disk, No saves this key under another name, Cancel leaves "
                                  "it unsaved.",
                              platform::MessageButtons::YesNoCancel);
    if (answer == platform::Answer::No) return SaveKeyAs();
    if (answer != platform::Answer::Yes) return false;
    // Called without a stamp, since the user has just agreed to replace what is on disk.
    WriteKeyFiles();
    return true;
}

// A key over the editor's limit could not be opened again: asked before every save. A key over
// KivoWin's limit cannot be used to identify: said once per key.
bool TfrmKivoEditMain::SizeFitsTheLimits() {
    const int taxa = FDocument->TaxonCount(), states = FDocument->StateCount();
    const std::string size = "This key has " + std::to_string(taxa) + " taxa and " +
                             std::to_string(states) + " character states. ";
    const int editorMost = kivoedit::TEngKivoKey::MaxItems;
    // Each count is compared on its own, so one of them over the limit is enough to ask.
    if (taxa > editorMost || states > editorMost) {
        const std::string text =
            size + "KivoEdit and KivoWin open keys of at most " + std::to_string(editorMost) +
            " taxa and " + std::to_string(editorMost) +
            " character states, so once saved this key could not be opened again.\n\nSave it "
            "anyway? Choose No to go back without saving.";
        return platform::ShowMessage(platform::MessageKind::Confirmation, text,
                                     platform::MessageButtons::YesNo) == platform::Answer::Yes;
    }
    // Exactly 1200 taxa pass silently, while 1201 bring the warning if the editor's own limit
    // allows them. The flag keeps later saves quiet until DocumentReset clears it.
    if ((taxa > kKivoWinMostItems || states > kKivoWinMostItems) && !FToldKivoWinLimit) {
        FToldKivoWinLimit = true;
        platform::ShowMessage(platform::MessageKind::Warning,
                              size + "KivoWin opens keys of at most " +
                                  std::to_string(kKivoWinMostItems) + " taxa and " +
                                  std::to_string(kKivoWinMostItems) +
                                  " character states and will refuse this one; KivoEdit opens it.");
    }
    return true;
}

bool TfrmKivoEditMain::IndexFitsTheLimits() {
    if (!FDocument->IndexFile().HasIndex()) return true;
    const kivoedit::CharacterIndex& index = FDocument->IndexFile().index();
    const std::vector<kivoedit::IndexLimitProblem> problems = index.LimitProblems();
    if (problems.empty()) return true;
    std::string text = "The index does not fit the limits of the index file:\n";
    for (const kivoedit::IndexLimitProblem& problem : problems) text += "\n" + problem.text;
    text +=
        "\n\nSave the index cut to the limits (each button keeps its first 6 ranges, the "
        "index its first 201 buttons)? Choose No to go back without saving.";
    if (platform::ShowMessage(platform::MessageKind::Confirmation, text,
                              platform::MessageButtons::YesNo) != platform::Answer::Yes)
        return false;
    // The cut is made on a copy and handed to ChangeIndex, so the document changes through a named
    // edit and not behind its back.
    kivoedit::CharacterIndex cut = index;
    cut.CutToLimits();
    kivoedit::ChangeIndex(*FDocument, "Cut Index to Limits", std::move(cut));
    return true;
}

// The limits are checked before the dialog, so nobody picks a name for a save they then refuse.
// False means the user backed out; a failed write throws after the old name is restored.
bool TfrmKivoEditMain::SaveKeyAs() {
    if (!KeyIsOpen()) return true;
    if (!SizeFitsTheLimits() || !IndexFitsTheLimits()) return false;
    platform::FileDialogRequest request;
    request.title = "Save As";
    request.filter = "KIVO keys (*.des)";
    request.defaultSuffix = "des";
    request.initialPath = FKeyPath == kUnnamedKey ? std::string() : FKeyPath;
    auto chosen = platform::CurrentDialogs().SaveFile(request);
    if (!chosen) return false;
    const std::string previous = FKeyPath;
    // WriteKeyFiles takes the folder and base name from FKeyPath, so the new path must be in place
    // before the write.
    FKeyPath = *chosen;
    SetCaption();
    try {
        WriteKeyFiles();
    } catch (...) {
        // The key was not written under the new name: it keeps the name it had.
        FKeyPath = previous;
        SetCaption();
        throw;
    }
    return true;
}

// Writes to the place FKeyPath names. Without `unchangedSince` the guard holds no stamp to compare
// with the disk. A FileError keeps its file name and gains a sentence on the state of the files.
void TfrmKivoEditMain::WriteKeyFiles(const std::optional<kivoedit::KeyFileStamp>& unchangedSince) {
    // Pending rearrangement of the grid is finished first, so that the save does not run with it
    // outstanding.
    if (DataPage->NeedsRearranging()) DataPage->Rearrange();
    try {
        kivoedit::SaveGuard guard;
        guard.unchangedSince = unchangedSince;
        // The new stamp is stored only when the save returns; after an exception the old one
        // stays, and the next SaveKey still compares with the last known state.
        FDiskStamp = kivoedit::SaveKeyDocument(*FDocument, KeyFolder(), KeyBaseName(),
                                               *FSaveFileSystem, guard);
    } catch (const keyformat::FileError& error) {
        // The writer replaces the four files together or not at all.
        throw keyformat::FileError(error.fileName(),
                                   error.description() +
                                       "\n\nThe key was not saved; its files on disk are as "
                                       "they were before.");
    }
}
