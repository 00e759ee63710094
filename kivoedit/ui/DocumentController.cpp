#include "kivoedit/ui/DocumentController.h"

#include <QTabWidget>

#include "keyformat/FileError.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/EditorPages.h"
#include "kivoedit/ui/FNewKeyDialog.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

DocumentController::DocumentController(kivoedit::KeySession& session, EditorPages& pages,
                                       TfrmNewKeyDialog* newKeyDialog)
    : session_(session), pages_(pages), newKeyDialog_(newKeyDialog) {}

void DocumentController::ResetPages() {
    pages_.Reset();
}

void DocumentController::CloseKeyDocument() {
    pages_.Control()->hide();
    session_.Close();
    withFirstSave_ = nullptr;
    ResetPages();
    emit KeyChanged();
}

bool DocumentController::QueryCloseKey() {
    if (session_.IsOpen() && session_.Document().Modified()) {
        switch (platform::ShowMessage(
            platform::MessageKind::Confirmation,
            platform::MessageText(
                tr("Save changes to the %1 key?").arg(platform::ToQString(session_.BaseName()))),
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

void DocumentController::NewKey() {
    if (newKeyDialog_->exec() != QDialog::Accepted) return;
    session_.New(newKeyDialog_->NumTaxa, newKeyDialog_->NumChars);
    emit KeyChanged();
    pages_.Data()->SetGridCurrent(pages_.Data()->GridCol(), pages_.Data()->GridRow());
    pages_.ShowKey();
}

void DocumentController::OpenImported(const std::function<void(kivoedit::KeyDocument&)>& fill) {
    session_.NewFilledBy(fill);
    emit KeyChanged();
    pages_.Data()->SetGridCurrent(1, 0);
    pages_.ShowKey();
}

std::optional<std::string> DocumentController::ChooseKeyFile() {
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Open KIVO key"));
    request.filter = platform::MessageText(tr("KIVO keys (*.des)"));
    request.defaultSuffix = "des";
    return platform::CurrentDialogs().OpenFile(request);
}

void DocumentController::OpenKey() {
    if (auto chosen = ChooseKeyFile()) OpenKey(*chosen);
}

void DocumentController::OpenKey(const std::string& path) {
    using Status = kivoedit::OpenOutcome::Status;
    const kivoedit::OpenOutcome outcome = session_.Open(path);
    if (!outcome.KeyOpened()) {
        ShowNotOpened(outcome);
        // No half-loaded key stays in the window.
        if (outcome.status == Status::LoadFailed) CloseKeyDocument();
        return;
    }
    pages_.ShowKey();
    emit KeyChanged();
    if (outcome.status == Status::IndexWarning)
        platform::ShowMessage(platform::MessageKind::Warning, outcome.text);
    if (!outcome.numericWarning.empty())
        platform::ShowMessage(platform::MessageKind::Warning, outcome.numericWarning);
}

void DocumentController::ShowNotOpened(const kivoedit::OpenOutcome& outcome) {
    if (outcome.status == kivoedit::OpenOutcome::Status::LoadFailed) {
        platform::ShowMessage(platform::MessageKind::Error,
                              std::string(outcome.loadError->what()) + "\n\n" +
                                  platform::MessageText(tr("The key could not be loaded.")));
        return;
    }
    // A key refused with a reason of its own (too large, files missing) says only that.
    platform::ShowMessage(platform::MessageKind::Error,
                          !outcome.text.empty() ? outcome.text : CouldNotOpen(outcome.keyName));
}

std::string DocumentController::CouldNotOpen(const std::string& keyName) {
    return platform::MessageText(
        tr("KIVO key '%1' could not be opened.  Please check that the four main files (.des, "
           ".tax, .chr, and .dat) are present in the same folder.")
            .arg(platform::ToQString(keyName)));
}

bool DocumentController::SaveKey() {
    if (!session_.IsOpen()) return true;
    if (session_.IsUnnamed()) return SaveKeyAs();
    kivoedit::SaveConsent consent;
    if (!AgreeBeforeSave(consent)) return false;
    return WriteOwnFiles(consent);
}

bool DocumentController::SavedBefore(const std::string& question) {
    if (platform::ShowMessage(platform::MessageKind::Confirmation, question,
                              platform::MessageButtons::YesNo) != platform::Answer::Yes)
        return false;
    return SaveKey() && !session_.Document().Modified();
}

bool DocumentController::WriteOwnFiles(kivoedit::SaveConsent consent) {
    const kivoedit::SaveOutcome outcome = Saved([&] { return session_.Save(consent); });
    if (outcome.status != kivoedit::SaveOutcome::Status::ChangedOnDisk) return true;
    const platform::Answer answer = platform::ShowMessage(
        platform::MessageKind::Warning,
        outcome.text + "\n\n" +
            platform::MessageText(tr("Do you want to overwrite it?  Yes overwrites the key on "
                                     "disk, No saves this key under another name, Cancel leaves "
                                     "it unsaved.")),
        platform::MessageButtons::YesNoCancel);
    if (answer == platform::Answer::No) return SaveKeyAs();
    if (answer != platform::Answer::Yes) return false;
    consent.overwriteChanged = true;
    Saved([&] { return session_.Save(consent); });
    return true;
}

bool DocumentController::AgreeBeforeSave(kivoedit::SaveConsent& consent) {
    using Status = kivoedit::SaveOutcome::Status;
    while (true) {
        const kivoedit::SaveOutcome check = session_.CheckBeforeSave(consent);
        switch (check.status) {
            case Status::OverEditorLimit:
                if (platform::ShowMessage(platform::MessageKind::Confirmation, check.text,
                                          platform::MessageButtons::YesNo) != platform::Answer::Yes)
                    return false;
                consent.overEditorLimit = true;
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

bool DocumentController::SaveKeyAs() {
    if (!session_.IsOpen()) return true;
    kivoedit::SaveConsent consent;
    if (!AgreeBeforeSave(consent)) return false;
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Save As"));
    request.filter = platform::MessageText(tr("KIVO keys (*.des)"));
    request.defaultSuffix = "des";
    request.initialPath = session_.IsUnnamed() ? std::string() : session_.Path();
    auto chosen = platform::CurrentDialogs().SaveFile(request);
    if (!chosen) return false;
    const kivoedit::SaveOutcome outcome = Saved([&] { return session_.SaveAs(*chosen, consent); });
    emit KeyChanged();
    if (outcome.status == kivoedit::SaveOutcome::Status::Saved && withFirstSave_) {
        const auto write = std::move(withFirstSave_);
        withFirstSave_ = nullptr;
        write(session_.Folder());
    }
    return true;
}

kivoedit::SaveOutcome DocumentController::Saved(
    const std::function<kivoedit::SaveOutcome()>& save) {
    try {
        return save();
    } catch (const keyformat::FileError& error) {
        // The writer replaces the four files together or not at all.
        throw keyformat::FileError(
            error.fileName(), error.description() + "\n\n" +
                                  platform::MessageText(tr("The key was not saved; its files "
                                                           "on disk are as they were before.")));
    }
}

void DocumentController::WriteWithFirstSave(std::function<void(const std::string& folder)> write) {
    withFirstSave_ = std::move(write);
}
