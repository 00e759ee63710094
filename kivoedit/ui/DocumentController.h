#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "kivoedit/model/KeySession.h"

class EditorPages;
class TfrmNewKeyDialog;

// The key's files as the File menu handles them: new, open, save, save as and close on the key
// session, with the session's outcomes and questions shown in message boxes, and the pages
// shown or reset to follow. The exports and imports ask it to save or replace the key.
class DocumentController : public QObject {
    Q_OBJECT

public:
    DocumentController(kivoedit::KeySession& session, EditorPages& pages,
                       TfrmNewKeyDialog* newKeyDialog);

    kivoedit::KeySession& Session() { return session_; }

    // The pages as with no key open.
    void ResetPages();
    // Asks whether to save a modified key, then closes it; false when the author cancels or the
    // save failed, and the key stays open.
    bool QueryCloseKey();
    // A new key of the numbers the new-key dialog asks for.
    void NewKey();
    // The key chosen in the open dialog, or the one at `path`.
    void OpenKey();
    void OpenKey(const std::string& path);
    // The open dialog for a key's title file; nothing when the user cancels.
    std::optional<std::string> ChooseKeyFile();
    // Save and Save As; true when the key was saved or there is none to save.
    bool SaveKey();
    bool SaveKeyAs();
    // Before an export of a modified key: asks `question`, then saves; false unless the key on
    // disk now holds every change.
    bool SavedBefore(const std::string& question);
    // Makes a new, unnamed key of what `fill` puts into the document, and shows it.
    void OpenImported(const std::function<void(kivoedit::KeyDocument&)>& fill);
    // What the first save of the key just imported writes beside it (its notes and pictures),
    // given the key's folder; dropped when the key is closed unsaved.
    void WriteWithFirstSave(std::function<void(const std::string& folder)> write);

    // Says why a key was not opened.
    static void ShowNotOpened(const kivoedit::OpenOutcome& outcome);
    static std::string CouldNotOpen(const std::string& keyName);

signals:
    // Another key, or none, or the key under another name: the window's caption follows.
    void KeyChanged();

private:
    void CloseKeyDocument();
    // Before a save: the session's checks, each asked or told; false when the author goes
    // back. `consent` gathers what the author agreed to.
    bool AgreeBeforeSave(kivoedit::SaveConsent& consent);
    // Writes the key to its own files; asks what to do with a key that another program saved
    // since it was opened.
    bool WriteOwnFiles(kivoedit::SaveConsent consent);
    // Runs a save of the session; a file error says that the key on disk is as it was.
    static kivoedit::SaveOutcome Saved(const std::function<kivoedit::SaveOutcome()>& save);

    kivoedit::KeySession& session_;
    EditorPages& pages_;
    TfrmNewKeyDialog* newKeyDialog_;
    std::function<void(const std::string& folder)> withFirstSave_;
};
