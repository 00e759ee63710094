// The main window's file commands on the key session: new, open, save, save as, close, each
// outcome shown as a message box.
#include <QTabWidget>

#include "keyformat/FileError.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/FNewKeyDialog.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "kivoedit/ui/TitlePage.h"
#include "platform/Dialogs.h"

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
    PageControl->hide();
    FSession->Close();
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

void TfrmKivoEditMain::NewKeyDocument() {
    if (NewKeyDialog->exec() != QDialog::Accepted) return;
    FSession->New(NewKeyDialog->NumTaxa, NewKeyDialog->NumChars);
    SetCaption();
    DataPage->SetGridCurrent(DataPage->GridCol(), DataPage->GridRow());
    EnableEditing();
    PageControl->show();
}

void TfrmKivoEditMain::OpenImportedDocument(
    const std::function<void(kivoedit::KeyDocument&)>& fill) {
    FSession->NewFilledBy(fill);
    SetCaption();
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

void TfrmKivoEditMain::OpenKeyDocument(const std::string& path) {
    using Status = kivoedit::OpenOutcome::Status;
    const kivoedit::OpenOutcome outcome = FSession->Open(path);
    if (!outcome.KeyOpened()) {
        ShowNotOpened(outcome);
        // No half-loaded key stays in the window.
        if (outcome.status == Status::LoadFailed) CloseKeyDocument();
        return;
    }
    EnableEditing();
    PageControl->show();
    SetCaption();
    if (outcome.status == Status::IndexWarning)
        platform::ShowMessage(platform::MessageKind::Warning, outcome.text);
}

void TfrmKivoEditMain::ShowNotOpened(const kivoedit::OpenOutcome& outcome) {
    if (outcome.status == kivoedit::OpenOutcome::Status::LoadFailed) {
        platform::ShowMessage(platform::MessageKind::Error, std::string(outcome.loadError->what()) +
                                                                "\n\nThe key could not be loaded.");
        return;
    }
    // A key refused with a reason of its own (too large, files missing) says only that.
    platform::ShowMessage(platform::MessageKind::Error,
                          !outcome.text.empty() ? outcome.text : CouldNotOpen(outcome.keyName));
}

std::string TfrmKivoEditMain::CouldNotOpen(const std::string& keyName) {
    return "KIVO key '" + keyName +
           "' could not be opened.  Please check that the four main files (.des, .tax, .chr, "
           "and .dat) are present in the same folder.";
}

bool TfrmKivoEditMain::SaveKey() {
    if (!KeyIsOpen()) return true;
    if (FSession->IsUnnamed()) return SaveKeyAs();
    kivoedit::SaveConsent consent;
    if (!AgreeBeforeSave(consent)) return false;
    return WriteOwnFiles(consent);
}

bool TfrmKivoEditMain::WriteOwnFiles(kivoedit::SaveConsent consent) {
    const kivoedit::SaveOutcome outcome = Saved([&] { return FSession->Save(consent); });
    if (outcome.status != kivoedit::SaveOutcome::Status::ChangedOnDisk) return true;
    const platform::Answer answer =
        platform::ShowMessage(platform::MessageKind::Warning,
                              outcome.text +
                                  "\n\nDo you want to overwrite it?  Yes overwrites the key on "
                                  "disk, No saves this key under another name, Cancel leaves "
                                  "it unsaved.",
                              platform::MessageButtons::YesNoCancel);
    if (answer == platform::Answer::No) return SaveKeyAs();
    if (answer != platform::Answer::Yes) return false;
    consent.overwriteChanged = true;
    Saved([&] { return FSession->Save(consent); });
    return true;
}

bool TfrmKivoEditMain::AgreeBeforeSave(kivoedit::SaveConsent& consent) {
    using Status = kivoedit::SaveOutcome::Status;
    while (true) {
        const kivoedit::SaveOutcome check = FSession->CheckBeforeSave(consent);
        switch (check.status) {
            case Status::OverEditorLimit:
                if (platform::ShowMessage(platform::MessageKind::Confirmation, check.text,
                                          platform::MessageButtons::YesNo) != platform::Answer::Yes)
                    return false;
                consent.overEditorLimit = true;
                break;
            case Status::OverKivoWinLimit:
                platform::ShowMessage(platform::MessageKind::Warning, check.text);
                break;
            case Status::IndexOverLimits:
                if (platform::ShowMessage(platform::MessageKind::Confirmation, check.text,
                                          platform::MessageButtons::YesNo) != platform::Answer::Yes)
                    return false;
                consent.cutIndex = true;
                break;
            default:
                return true;
        }
    }
}

bool TfrmKivoEditMain::SaveKeyAs() {
    if (!KeyIsOpen()) return true;
    kivoedit::SaveConsent consent;
    if (!AgreeBeforeSave(consent)) return false;
    platform::FileDialogRequest request;
    request.title = "Save As";
    request.filter = "KIVO keys (*.des)";
    request.defaultSuffix = "des";
    request.initialPath = FSession->IsUnnamed() ? std::string() : KeyPath();
    auto chosen = platform::CurrentDialogs().SaveFile(request);
    if (!chosen) return false;
    Saved([&] { return FSession->SaveAs(*chosen, consent); });
    SetCaption();
    return true;
}

kivoedit::SaveOutcome TfrmKivoEditMain::Saved(const std::function<kivoedit::SaveOutcome()>& save) {
    try {
        return save();
    } catch (const keyformat::FileError& error) {
        // The writer replaces the four files together or not at all.
        throw keyformat::FileError(error.fileName(),
                                   error.description() +
                                       "\n\nThe key was not saved; its files on disk are as "
                                       "they were before.");
    }
}
