#include "kivoedit/model/KeySession.h"

#include <utility>
#include <vector>

#include "kivoedit/model/CharacterIndex.h"
#include "kivoedit/model/FileReplacement.h"
#include "kivoedit/model/IndexCommands.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/SaveFileSystem.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "platform/Files.h"
#include "platform/Translate.h"

namespace kivoedit {

const char* const KeySession::kUnnamedPath = "$$$UnnamedKey$$$";

namespace {

std::string FolderOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The title file's name cut before its first ".": oak.old.des is the key oak.
std::string BaseNameOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

std::string SizeText(int taxa, int states) {
    return platform::Arg(
        platform::Arg(
            platform::Translate("KeySession", "This key has %1 taxa and %2 character states. "),
            taxa),
        states);
}

SaveOutcome Outcome(SaveOutcome::Status status, std::string text = {}) {
    return {status, std::move(text)};
}

}  // namespace

KeySession::KeySession()
    : document_(std::make_unique<KeyDocument>()), fileSystem_(&SaveFileSystem::Real()) {
    rearrange_ = [this] { document_->Rearrange(); };
}

KeySession::~KeySession() = default;

std::string KeySession::Folder() const {
    return FolderOfPath(path_);
}

std::string KeySession::BaseName() const {
    return IsUnnamed() ? "Untitled" : BaseNameOfPath(path_);
}

std::string KeySession::FileNamed(const std::string& extension) const {
    return Folder() + BaseName() + extension;
}

void KeySession::New(int taxa, int states) {
    path_ = kUnnamedPath;
    diskStamp_.reset();
    document_->ResetEmpty(taxa, states);
}

void KeySession::NewFilledBy(const std::function<void(KeyDocument&)>& fill) {
    path_ = kUnnamedPath;
    diskStamp_.reset();
    try {
        fill(*document_);
    } catch (...) {
        Close();
        throw;
    }
}

void KeySession::Close() {
    path_.clear();
    diskStamp_.reset();
    document_->Clear();
}

OpenOutcome KeySession::Open(const std::string& path) {
    path_ = path;
    TEngKivoKey key;
    bool opened = false;
    try {
        // Stamped before reading: a save by another program while this one reads shows too.
        diskStamp_ = StampOf(path);
        opened = key.TryOpenKey(path);
    } catch (...) {
        path_.clear();
        throw;
    }
    OpenOutcome outcome;
    outcome.keyName = key.KeyName();
    outcome.keyFolder = key.Directory();
    outcome.indexFile = key.GetIndFileName();
    if (!opened) {
        path_.clear();
        outcome.status = OpenOutcome::Status::Refused;
        outcome.text = key.Refusal();
        return outcome;
    }
    try {
        LoadKeyDocument(key, *document_);
        outcome.numericWarning = LoadNumericCharacters(key, *document_);
    } catch (const keyformat::FileError& error) {
        // No half-loaded key stays open.
        Close();
        outcome.status = OpenOutcome::Status::LoadFailed;
        outcome.loadError = error;
        return outcome;
    }
    outcome.text = document_->IndexFile().OpenMessage();
    outcome.status =
        outcome.text.empty() ? OpenOutcome::Status::Opened : OpenOutcome::Status::IndexWarning;
    return outcome;
}

SaveOutcome KeySession::CheckBeforeSave(const SaveConsent& consent) {
    if (!consent.checkLimits) return Outcome(SaveOutcome::Status::Ready);
    const int taxa = document_->TaxonCount(), states = document_->StateCount();
    const int editorMost = TEngKivoKey::MaxItems;
    // A key over the editor's limit could not be opened again: asked before every save.
    if ((taxa > editorMost || states > editorMost) && !consent.overEditorLimit) {
        return Outcome(
            SaveOutcome::Status::OverEditorLimit,
            SizeText(taxa, states) +
                platform::Arg(
                    platform::Arg(platform::Translate("KeySession",
                                                      "KivoEdit and KivoWin open keys of at "
                                                      "most %1 taxa and %2 character states, "
                                                      "so once saved this key could not be "
                                                      "opened again."),
                                  editorMost),
                    editorMost) +
                "\n\n" +
                platform::Translate("KeySession",
                                    "Save it anyway? Choose No to go back without saving."));
    }
    if (!document_->IndexFile().HasIndex()) return Outcome(SaveOutcome::Status::Ready);
    const CharacterIndex& index = document_->IndexFile().index();
    const std::vector<IndexLimitProblem> problems = index.LimitProblems();
    if (problems.empty()) return Outcome(SaveOutcome::Status::Ready);
    if (!consent.cutIndex) {
        std::string text =
            platform::Translate("KeySession",
                                "The index does not fit the limits of the index file:") +
            "\n";
        for (const IndexLimitProblem& problem : problems) text += "\n" + problem.text;
        text += "\n\n" + platform::Translate("KeySession",
                                             "Save the index cut to the limits (each button keeps "
                                             "its first 6 ranges, the index its first 201 "
                                             "buttons)? Choose No to go back without saving.");
        return Outcome(SaveOutcome::Status::IndexOverLimits, std::move(text));
    }
    CharacterIndex cut = index;
    cut.CutToLimits();
    ChangeIndex(*document_, "Cut Index to Limits", std::move(cut));
    return Outcome(SaveOutcome::Status::Ready);
}

SaveOutcome KeySession::Save(const SaveConsent& consent) {
    SaveOutcome checked = CheckBeforeSave(consent);
    if (checked.status != SaveOutcome::Status::Ready) return checked;
    return WriteFiles(path_, consent.overwriteChanged ? std::nullopt : diskStamp_);
}

SaveOutcome KeySession::SaveAs(const std::string& path, const SaveConsent& consent,
                               const std::optional<KeyFileStamp>& targetAsItWas) {
    SaveOutcome checked = CheckBeforeSave(consent);
    if (checked.status != SaveOutcome::Status::Ready) return checked;
    SaveOutcome written = WriteFiles(path, consent.overwriteChanged ? std::nullopt : targetAsItWas);
    // Only a key written under the new name takes it.
    if (written.status == SaveOutcome::Status::Saved) path_ = path;
    return written;
}

KeyFileStamp KeySession::StampOf(const std::string& path) {
    return StampKeyFiles(SaveNames(FolderOfPath(path), BaseNameOfPath(path)));
}

SaveOutcome KeySession::WriteFiles(const std::string& path,
                                   const std::optional<KeyFileStamp>& unchangedSince) {
    if (document_->NeedsRearranging()) rearrange_();
    const std::string folder = FolderOfPath(path), baseName = BaseNameOfPath(path);
    const KeySaveNames names = SaveNames(folder, baseName);
    // Built before the lock is taken, so that it is held only while files are replaced.
    const std::vector<NewFile> files = KeyFilesToSave(names, SaveDataAs(*document_, names));
    // Saves of one key, in this program or another, run one at a time: from the check of the
    // stamp to the last file replaced.
    const KeySaveLock lock(folder, baseName, platform::PathForWriting(names.title),
                           lockWaitMilliseconds_);
    if (unchangedSince && StampKeyFiles(names) != *unchangedSince) {
        return Outcome(
            SaveOutcome::Status::ChangedOnDisk,
            platform::Arg(platform::Translate(
                              "KeySession", "The key %1 has changed on disk since it was opened."),
                          baseName));
    }
    ReplaceFilesTogether(files, *fileSystem_);
    diskStamp_ = StampKeyFiles(names);
    document_->MarkSaved();
    return Outcome(SaveOutcome::Status::Saved);
}

void KeySession::SetSaveFileSystem(SaveFileSystem* fileSystem) {
    fileSystem_ = fileSystem ? fileSystem : &SaveFileSystem::Real();
}

void KeySession::SetRearranger(std::function<void()> rearrange) {
    rearrange_ = rearrange ? std::move(rearrange) : [this] { document_->Rearrange(); };
}

}  // namespace kivoedit
