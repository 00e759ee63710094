#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "kivoedit/model/KeyDocument.h"

class QAction;
class QMenu;
class QWidget;
class EditorPages;
class FindCommands;
namespace kivoedit {
class KeySession;
}

// The Edit menu: undo and redo of the key's history, copy, paste and fill, find and move to,
// each routed to the text box that has the focus or to the page shown, and offered as that page
// offers it.
class EditCommands : public QObject, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    // `window` is the parent of the dialogs the commands ask with.
    EditCommands(kivoedit::KeySession& session, EditorPages& pages, FindCommands& find,
                 QWidget* window);
    ~EditCommands() override;

    // The Edit menu, added to the window's menu bar.
    void AddMenuTo(QMenu* edit);
    // The commands offered as the page shown offers them.
    void UpdatePageActions();
    // What asks for the value Fill gives the selection (nothing when cancelled); a dialog unless
    // a test gives another.
    void SetFillValueChooser(std::function<std::optional<char>()> choose);

private:
    void AddClipboardActions(QMenu* edit);
    void Undo();
    void Redo();
    // The pages after an undo or redo: the grid in list order, the edit boxes bound again.
    void AfterHistoryStep();
    // A focused text box takes Copy and Paste itself, unless the page takes them from it.
    void Copy(bool withNames);
    void Paste();
    void Fill();
    void MoveTo();
    // The captions and states of Undo and Redo after a change of the history.
    void UpdateHistoryActions();
    void HistoryChanged() override { UpdateHistoryActions(); }

    kivoedit::KeySession& session_;
    EditorPages& pages_;
    FindCommands& find_;
    QWidget* window_;
    std::function<std::optional<char>()> chooseFillValue_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* copyWithNames_ = nullptr;
    QAction* fill_ = nullptr;
};
