#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeySaveFiles.h"
#include "kivoedit/model/KeySaveLock.h"

namespace kivoedit {

class SaveFileSystem;

// How an open ended. A file error before the key's files are read (the stamp, the reader's
// checks) is raised as keyformat::FileError and leaves no key open.
struct OpenOutcome {
    enum class Status {
        Opened,        // the key is open
        IndexWarning,  // the key is open; `text` is what to tell the author of its index file
        Refused,       // no key is open; `text` is the reader's refusal, empty when it gave none
        LoadFailed,    // no key is open; `loadError` says which file was short
    };
    Status status = Status::Opened;
    std::string text;
    // The reader's name of the key (the title file's name without its extension), its folder
    // (without a final "/", "" for the current directory) and the path of its index file.
    std::string keyName;
    std::string keyFolder;
    std::string indexFile;
    std::optional<keyformat::FileError> loadError;
    // With the key open: what to tell the author when its numeric file could not be read (the
    // key is then open without numeric characters); "" otherwise.
    std::string numericWarning;

    bool KeyOpened() const { return status == Status::Opened || status == Status::IndexWarning; }
};

// What the author has agreed to for one save.
struct SaveConsent {
    // False: the key is written as it stands, over any limit (kivokey writes what it read).
    bool checkLimits = true;
    // Saved although the editor could not open it again.
    bool overEditorLimit = false;
    // The index cut to the limits of the index file.
    bool cutIndex = false;
    // Written although another program saved the key since it was opened here.
    bool overwriteChanged = false;
};

// How a save ended; nothing was written unless the status is Saved. A failed write is raised
// as keyformat::FileError with the key on disk as it was.
struct SaveOutcome {
    enum class Status {
        Saved,
        Ready,            // the checks alone (CheckBeforeSave): the save may go ahead
        OverEditorLimit,  // a question: `text` says why the key could not be opened again
        IndexOverLimits,  // a question: `text` names the problems and offers the cut
        ChangedOnDisk,    // a question: `text` says the key changed on disk since it was opened
    };
    Status status = Status::Saved;
    std::string text;
};

// The key open in the editor, without a window: its document, the path of its title file,
// the stamp of its files on disk as opened or last saved, and the save. The window, kivokey's
// resave and its exports all open and save keys through it.
class KeySession {
public:
    // The path of a new key that has no files yet.
    static const char* const kUnnamedPath;
    KeySession();
    ~KeySession();
    KeySession(const KeySession&) = delete;
    KeySession& operator=(const KeySession&) = delete;

    // The open key; no items while no key is open.
    KeyDocument& Document() { return *document_; }
    const KeyDocument& Document() const { return *document_; }

    bool IsOpen() const { return !path_.empty(); }
    // A new key that has not been saved yet, so has no folder.
    bool IsUnnamed() const { return path_ == kUnnamedPath; }
    const std::string& Path() const { return path_; }
    // The folder of the title file with its final "/"; "" for the current directory.
    std::string Folder() const;
    // "Untitled" for a new key; otherwise the title file's name cut before its first ".".
    std::string BaseName() const;
    // Folder + BaseName + `extension` (".csv"): a file named after the key, beside it.
    std::string FileNamed(const std::string& extension) const;

    // A new, unnamed key of empty texts and unknown cells.
    void New(int taxa, int states);
    // A new, unnamed key of what `fill` puts into the document; closed again when it throws.
    void NewFilledBy(const std::function<void(KeyDocument&)>& fill);
    void Close();
    // Reads the key whose title file is `path` whole into the document.
    OpenOutcome Open(const std::string& path);

    // The checks before a save, in the order the author is asked: the programs' limit, then the
    // index file's limits.
    // With `consent.cutIndex` the index is cut (an undoable change) and the save goes ahead.
    SaveOutcome CheckBeforeSave(const SaveConsent& consent);
    // The checks, then the key written to its own files; refused unless the files on disk are
    // as they were opened or last saved, or `consent.overwriteChanged`. Not for an unnamed key.
    SaveOutcome Save(const SaveConsent& consent = {});
    // The checks, then the key written as the title file `path`, which becomes the key's path;
    // with `targetAsItWas`, refused unless the files at `path` are still so.
    SaveOutcome SaveAs(const std::string& path, const SaveConsent& consent = {},
                       const std::optional<KeyFileStamp>& targetAsItWas = {});

    // The stamp of the key whose title file is `path`, named as a session names it.
    static KeyFileStamp StampOf(const std::string& path);

    // The file operations a save uses; the real file system when none.
    void SetSaveFileSystem(SaveFileSystem* fileSystem);
    // How long a save waits for another save of the same key (see KeySaveLock).
    void SetLockWait(int milliseconds) { lockWaitMilliseconds_ = milliseconds; }
    // What puts the document in list order before it is written; the document's own
    // rearrangement unless the window shows its progress.
    void SetRearranger(std::function<void()> rearrange);

private:
    // The save of the document as the key whose title file is `path`, in the order of its steps:
    // the document put in list order and its file set built; then, under the key's lock, the
    // files on disk checked against `unchangedSince` (ChangedOnDisk, with nothing written, when
    // they differ), replaced together, and stamped. keyformat::FileError when a step fails,
    // with the key on disk as it was and the document still modified.
    SaveOutcome WriteFiles(const std::string& path,
                           const std::optional<KeyFileStamp>& unchangedSince);

    std::unique_ptr<KeyDocument> document_;
    std::string path_;
    std::optional<KeyFileStamp> diskStamp_;
    SaveFileSystem* fileSystem_;
    std::function<void()> rearrange_;
    int lockWaitMilliseconds_ = KeySaveLock::kDefaultWaitMilliseconds;
};

}  // namespace kivoedit
