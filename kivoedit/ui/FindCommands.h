#pragma once

#include <QObject>
#include <string>

class QAction;
class QMenu;
class QWidget;
class EditorPage;
class EditorPages;
class FindBar;
namespace kivoedit {
class KeySession;
}

// Find on the editor's pages: Find..., Find next and Find previous in the Edit menu, and the find
// bar under the pages, which asks the page shown for the next taxon or state whose name holds
// every typed word.
class FindCommands : public QObject {
    Q_OBJECT

public:
    // The find bar is made as a child of `barParent`, hidden.
    FindCommands(kivoedit::KeySession& session, EditorPages& pages, QWidget* barParent);

    ::FindBar* Bar() const { return bar_; }
    void AddActionsTo(QMenu* edit);
    // The actions offered as the page shown offers them.
    void UpdateActions(const EditorPage& page);

private:
    void Find();
    // Typing looks from the current item on, F3 and Return from the next one.
    void FindNext(bool forward, bool typed);

    kivoedit::KeySession& session_;
    EditorPages& pages_;
    ::FindBar* bar_;
    QAction* find_ = nullptr;
    QAction* findNext_ = nullptr;
    QAction* findPrevious_ = nullptr;
};
